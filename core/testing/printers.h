// How the message box kinds read in a failed expectation: by name, not as
// the bytes of an enum.
#pragma once

#include "core/prompter.h"

#include <iterator>
#include <ostream>

namespace tessaro {

inline void PrintTo(IconKind icon, std::ostream* os) {
    static const char* const names[] = {"None", "Warning", "Error", "Confirmation", "Information"};
    const auto i = static_cast<unsigned>(icon);
    *os << "IconKind::" << (i < std::size(names) ? names[i] : "?");
}

inline void PrintTo(ButtonSet buttons, std::ostream* os) {
    static const char* const names[] = {"Ok", "YesNo", "YesCancel", "Cancel"};
    const auto i = static_cast<unsigned>(buttons);
    *os << "ButtonSet::" << (i < std::size(names) ? names[i] : "?");
}

inline void PrintTo(Answer answer, std::ostream* os) {
    static const char* const names[] = {"Ok", "Yes", "No", "Cancel"};
    const auto i = static_cast<unsigned>(answer);
    *os << "Answer::" << (i < std::size(names) ? names[i] : "?");
}

}  // namespace tessaro
