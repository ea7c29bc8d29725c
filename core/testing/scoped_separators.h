// Test helper: the regional number sample (and so DecimalSep/ThousandSep)
// set for one scope and restored afterwards.
#pragma once

#include "core/number_text.h"

#include <string>

namespace tessaro::testing {

class ScopedSeparators {
public:
    explicit ScopedSeparators(std::string sample) : saved_(RegionalSample()) {
        SetRegionalSample(std::move(sample));
        CaptureSeparators();
    }
    ~ScopedSeparators() {
        SetRegionalSample(saved_);
        CaptureSeparators();
    }
    ScopedSeparators(const ScopedSeparators&) = delete;
    ScopedSeparators& operator=(const ScopedSeparators&) = delete;

private:
    std::string saved_;
};

}  // namespace tessaro::testing
