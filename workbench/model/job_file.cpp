/*
 * Turns the job into the lines of a point file. JobFileLines writes up to two system lines, then
 * walks the grid rows, reads each coordinate pair back to numbers and writes them as exact numbers
 * or as degrees, minutes and seconds. The helpers above it make the single fields, and the
 * separator from the settings joins them all.
 */
#include "workbench/model/job_file.h"

#include "core/angle_text.h"
#include "core/system_kind.h"
#include "data/text/utf8.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tessaro {

// Tries 15 digits first and adds one until the text reads back equal, so 0.5 stays "0.5". If no
// try compares equal, as with a NaN, the 21-digit text is returned.
std::string ExactNumberText(real value) {
    char buf[64];
    // The fewest digits that read back to the same value.
    for (int digits = 15; digits <= 21; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*Lg", digits, static_cast<long double>(value));
        if (std::strtold(buf, nullptr) == static_cast<long double>(value)) break;
    }
    return buf;
}

namespace {

// An angle as degrees, minutes and seconds fields; the sign on the degrees.
std::string DmsFields(real degrees, const std::string& sep) {
    // The sign is kept apart because whole degrees can be zero: -0.5 becomes the fields -0, 30 and
    // 0.000000000, where an integer 0 would lose it.
    const bool negative = degrees < 0;
    real a = std::fabs(degrees);
    real d = std::floor(a);
    real minutes = (a - d) * 60;
    real m = std::floor(minutes);
    real s = (minutes - m) * 60;
    char sec[48];
    std::snprintf(sec, sizeof sec, "%.9Lf", static_cast<long double>(s));
    // Tested on the printed text, since only printing rounds: 59.9999999996 seconds prints as
    // 60.000000000. The carry can run on, so 12 degrees 59 minutes then become 13 degrees 0
    // minutes.
    if (std::string(sec).rfind("60.", 0) == 0) {  // rounded up to a whole minute
        std::snprintf(sec, sizeof sec, "%.9Lf", 0.0L);
        if (++m == 60) {
            m = 0;
            ++d;
        }
    }
    return (negative ? "-" : "") + std::to_string(static_cast<long long>(d)) + sep +
           std::to_string(static_cast<long long>(m)) + sep + sec;
}

std::string SystemLine(const std::string& keyword, const SystType& set, const std::string& sep) {
    // Keeps the index into SystNames in range; the empty result makes JobFileLines leave the line
    // out.
    if (set.Kind <= skNone || set.Kind > skWgs84) return {};
    std::string line = keyword + sep + SystNames[static_cast<std::size_t>(set.Kind)];
    switch (set.Kind) {
        case skUTM: line += sep + ExactNumberText(set.Lo); break;
        case skHatt: line += sep + ExactNumberText(set.Fo) + sep + ExactNumberText(set.Lo); break;
        case skEgsa:
            // The code number goes first; Periox stands in when it is 0. For skWgs84 a zero code
            // adds no field.
            line += sep + (set.Kod != 0 ? std::to_string(set.Kod) : set.Periox);
            break;
        case skWgs84:
            if (set.Kod != 0) line += sep + std::to_string(set.Kod);
            break;
        default: break;
    }
    return line;
}

// A name as one field: the separator (and the '*' a blank separator
// becomes) would cut it.
std::string NameField(std::string name, char32_t separator) {
    // A separator of 0 counts as a blank, as in JobFileLines. With blanks "P 1*a" becomes "P_1_a";
    // with ';' only the semicolons change.
    const bool blanks = separator == U' ' || separator == 0;
    for (char& c : name) {
        if (blanks ? c == ' ' || c == '\t' || c == '*' : separator < 0x80 && c == static_cast<char>(separator))
            c = '_';
    }
    return name;
}

std::string Trimmed(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}

}  // namespace

std::vector<std::string> JobFileLines(Workbench& workbench, const SettingsType& settings,
                                      const std::vector<real>& heights) {
    const std::string sep = settings.ImpSep == U' ' || settings.ImpSep == 0 ? std::string(" ")
                                                                             : utf8::FromCodePoint(settings.ImpSep);
    const SystType& initial = workbench.Sets().InitialSet;
    std::vector<std::string> lines;
    for (const std::string& line :
         {SystemLine(settings.SystA, initial, sep), SystemLine(settings.SystB, workbench.Sets().FinalSet, sep)})
        if (!line.empty()) lines.push_back(line);

    const PointGrid& hg = workbench.HG();
    // Row 0 is the header, so the grid holds one point row fewer than RowCount.
    const int rows = std::min(workbench.Job().Sp1(), hg.RowCount() - 1);
    bool withHeights = false;
    // One height other than zero gives every point line a height field, so all lines have the same
    // layout. heights is indexed by grid row; entry 0 is not looked at.
    for (int r = 1; r <= rows && static_cast<std::size_t>(r) < heights.size(); ++r)
        if (heights[static_cast<std::size_t>(r)] != 0) withHeights = true;
    const bool angles = IsAngleKind(initial.Kind);
    for (int r = 1; r <= rows; ++r) {
        const std::string tx = Trimmed(hg.Cell(1, r)), ty = Trimmed(hg.Cell(2, r));
        if (tx.empty() || ty.empty()) continue;
        real x = 0, y = 0;
        ReadCoordinateCells(tx, ty, angles, workbench.Messages(), x, y);
        std::string line;
        if (settings.ImpNames) line = NameField(workbench.Job().PointName(r), settings.ImpSep) + sep;
        // Angles as degrees, minutes, seconds: the layout every kind reads,
        // with or without a height. Numbers by value: the grid's texts carry
        // digit grouping, which the import would take for decimal marks.
        line += angles ? DmsFields(x, sep) + sep + DmsFields(y, sep)
                       : ExactNumberText(x) + sep + ExactNumberText(y);
        if (withHeights) {
            // A row beyond the end of heights is written with height 0.
            const real h = static_cast<std::size_t>(r) < heights.size() ? heights[static_cast<std::size_t>(r)] : 0;
            line += sep + ExactNumberText(h);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace tessaro
