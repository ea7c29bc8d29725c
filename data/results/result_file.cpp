/*
 * Turns final coordinates into the lines of a result file and writes them. Numbers are first
 * formatted with the separators in force, then ApplyExportCharacters exchanges these for the
 * characters of the settings. ResultFileLines puts the heading before one line per point, built
 * with ResultFields, and WriteResultFile encodes the finished lines.
 */
#include "data/results/result_file.h"

#include "core/angle_text.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/syst_caption.h"
#include "core/system_kind.h"
#include "data/system/path_text.h"
#include "data/text/text_file.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

namespace tessaro {

namespace {

// Builds a new text and resumes the search behind each hit, so inserted text is never searched
// again. An empty `from` would match at the same place forever, hence the early return.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty() || from == to) return;
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// 0 stands for "no character" and gives an empty text, so replacing the grouping places with it
// removes them.
std::string CharText(char32_t c) { return c == 0 ? std::string() : utf8::FromCodePoint(c); }

// Numbers are formatted with the separators in force and then given the
// characters of the settings. Placeholders keep the steps apart: "a" holds
// the grouping places while the decimal character changes (the two may be
// the same character), "~" holds the field places so that no replacement
// touches ExpSep.
void ApplyExportCharacters(std::string& t, bool grouped, const SettingsType& s) {
    const SeparatorPair inForce = SeparatorTexts();
    // With "," and "." in force and the two swapped in the settings, "1,234.5~2.0" becomes
    // "1a234.5~2.0", then "1a234,5~2,0", then "1.234,5~2,0", and last "~" gives way to ExpSep.
    if (grouped) ReplaceAll(t, inForce.thousand, "a");
    ReplaceAll(t, inForce.decimal, CharText(s.ExpDec));
    if (grouped) ReplaceAll(t, "a", CharText(s.ExpThous));
    ReplaceAll(t, "~", s.ExpSep);
}

int Decimals(const SettingsType& s) { return std::clamp(s.ExpNoDec, 0, kMaxExportDecimals); }

}  // namespace

std::string ResultHeading(const SystType& finalSet) {
    return "$ Συντεταγμένες στο σύστημα " +
           SystCaption(finalSet.Kind, " με συν/νες αναφοράς ", true, finalSet.Fo, finalSet.Lo, finalSet);
}

std::string ExportNumber(real value, const SettingsType& settings) {
    std::string t = FormatNumber(value, Decimals(settings), true);
    ApplyExportCharacters(t, true, settings);
    return t;
}

std::string ResultFields(int kind, real x, real y, real height, const SettingsType& s) {
    std::string t;
    if (!IsAngleKind(kind)) {
        const int decimals = Decimals(s);
        t = FormatNumber(x, decimals, true) + "~" + FormatNumber(y, decimals, true);
        if (s.OutZ) t += "~" + FormatNumber(height, decimals, true);
        ApplyExportCharacters(t, true, s);
    } else {
        t = DegreesToDms(x) + "~" + DegreesToDms(y);
        if (s.OutZ) t += "~" + FormatGeneral(height);
        // Without the grouping pass ExpThous has no effect on angle lines, and ExpNoDec has none
        // either; the decimal mark and the field places still change.
        ApplyExportCharacters(t, false, s);
    }
    return t;
}

std::vector<std::string> ResultFileLines(const SystType& finalSet, const std::function<std::string(int)>& nameOfPoint,
                                         const std::vector<real>& heights, const SettingsType& settings) {
    std::vector<std::string> lines;
    // A negative Count is taken as no points, which leaves the heading alone and keeps the cast
    // below from becoming huge.
    const int count = std::max(finalSet.Count, 0);
    lines.reserve(static_cast<std::size_t>(count) + 1);
    lines.push_back(ResultHeading(finalSet));
    for (int i = 1; i <= count; ++i) {
        // Points are numbered from 1 and stored at their own number, so element 0 is not read. An
        // array too short for the point gives 0.
        const auto k = static_cast<std::size_t>(i);
        const real x = k < finalSet.X.size() ? finalSet.X[k] : 0;
        const real y = k < finalSet.Y.size() ? finalSet.Y[k] : 0;
        const real h = k < heights.size() ? heights[k] : 0;
        lines.push_back(nameOfPoint(i) + settings.ExpSep + ResultFields(finalSet.Kind, x, y, h, settings));
    }
    return lines;
}

void WriteResultFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += EncodeWindows1253(line);
        // The last line gets its CR LF too.
        bytes += "\r\n";
    }
    WriteFileAtomically(path, bytes);
}

std::string CannotWriteMessage(const std::filesystem::path& path, const std::string& reason) {
    return "Δεν ήταν δυνατή η εγγραφή του αρχείου:\r" + PathText(path) + "\r" + reason;
}

}  // namespace tessaro
