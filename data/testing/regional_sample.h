// Sets the user's separators for one test and puts the old ones back.
#pragma once

#include "core/number_text.h"

#include <string>

namespace tessaro::testing {

class RegionalSampleScope {
public:
    explicit RegionalSampleScope(std::string sample) : kept_(RegionalSample()) {
        SetRegionalSample(std::move(sample));
        CaptureSeparators();
    }
    ~RegionalSampleScope() {
        SetRegionalSample(kept_);
        CaptureSeparators();
    }
    RegionalSampleScope(const RegionalSampleScope&) = delete;
    RegionalSampleScope& operator=(const RegionalSampleScope&) = delete;

private:
    std::string kept_;
};

}  // namespace tessaro::testing
