// How the workbench's undo states read in a failed expectation: the rows
// as texts, not as bytes.
#pragma once

#include "workbench/model/edit_history.h"

#include <ostream>

namespace tessaro {

inline void PrintTo(const InputState& s, std::ostream* os) {
    *os << "{count " << s.count << ", label \"" << s.label << "\", rows from " << s.first << ":";
    for (const InputRow& row : s.rows) *os << " [\"" << row[0] << "\" \"" << row[1] << "\" \"" << row[2] << "\"]";
    *os << "}";
}

}  // namespace tessaro
