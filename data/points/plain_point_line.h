// The usual line of a file of bare coordinates, two or three plain decimal
// numbers between blanks ("  431245.120 4206310.455 12.5"), read in one pass
// over its bytes. It gives exactly what PointLineReader gives for such a
// line; any other line (names, a comment, a keyword, grouping marks, an
// exponent, a fault to report) is left to PointLineReader.
#pragma once

#include "core/real.h"
#include "data/points/point_line_reader.h"
#include "data/settings/settings.h"

#include <string_view>

namespace tessaro {

class PlainPointLines {
public:
    // Whether the shortcut can hold at all is decided here, once: the own
    // format without names, blanks between the fields, the decimal point as
    // the decimal separator in force, and no comment mark or keyword that
    // such a line could be taken for.
    PlainPointLines(const SettingsType& settings, PointFileFormat format);

    bool Usable() const { return usable_; }

    // True, with the point's values, when `line` (without its line end) is
    // such a line and reads as a point while `initialKind` is the initial
    // kind; false, outputs untouched, otherwise.
    bool Read(std::string_view line, int initialKind, real& x, real& y, real& h) const;

private:
    bool usable_ = false;
};

}  // namespace tessaro
