// The fields of the input line being read, and the reading of one point's
// values from them by layout.
#pragma once

#include "core/prompter.h"
#include "core/real.h"

#include <array>
#include <string>

namespace tessaro {

// Eight texts numbered 1..8; an index outside that range reads as "0" and
// writes nowhere.
class LineFields {
public:
    static constexpr int kCount = 8;

    const std::string& operator[](int k) const {
        static const std::string kZero = "0";
        if (k < 1 || k > kCount) return kZero;
        return fields_[static_cast<std::size_t>(k)];
    }
    std::string& operator[](int k) {
        if (k < 1 || k > kCount) {
            scratch_.assign(1, '0');
            return scratch_;
        }
        return fields_[static_cast<std::size_t>(k)];
    }

    // Every field empty.
    void Clear();

private:
    std::array<std::string, kCount + 1> fields_{};
    std::string scratch_;
};

// Reads X, Y and H with layout `layout` from field `first` on:
//   2: X Y           3: X Y H (initial kind not 2)
//   4: phi d m, lambda d m          5: as 4, then H (initial kind 0 or 2)
//   6: phi d m s, lambda d m s      7: as 6, then H (initial kind 0 or 2)
// False (outputs untouched) when the layout is not accepted. A field that is
// not a number leaves through TextToNumber (message, ConversionFailure).
bool ReadPointValues(const LineFields& fields, int layout, int first, int initialKind, real& x,
                     real& y, real& h, Prompter& prompter);

}  // namespace tessaro
