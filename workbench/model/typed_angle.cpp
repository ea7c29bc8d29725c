/*
 * Turns blank-separated degrees, minutes and seconds into marked angle text by trimming, merging
 * blanks, supplying missing parts and then replacing each blank with a mark.
 */
#include "workbench/model/typed_angle.h"

#include "core/angle_text.h"

namespace tessaro {

namespace {

// Only the space character is removed; tabs stay.
std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string TypedAngleText(const std::string& typed) {
    std::string text = TrimBlanks(typed);
    if (text.empty() || text.find(kDegreeMark) != std::string::npos) return text;

    // One blank between the parts: "38  15" must not leave an empty minutes part.
    std::string parts;
    // The text is trimmed and not empty, so its first character is no blank and back() is not
    // reached on an empty string.
    for (char c : text)
        if (c != ' ' || parts.back() != ' ') parts += c;

    // No blank means degrees alone: "38" becomes "38 0 0". One blank lacks only seconds: "38 15"
    // becomes "38 15 0".
    const auto firstBlank = parts.find(' ');
    if (firstBlank == std::string::npos)
        parts += " 0 0";
    else if (parts.find(' ', firstBlank + 1) == std::string::npos)
        parts += " 0";

    std::string out;
    bool degreeDone = false;
    for (char c : parts) {
        if (c != ' ') {
            out += c;
        } else if (!degreeDone) {
            out += kDegreeMark;
            out += ' ';
            degreeDone = true;
        } else {
            out += kMinutesMark;
            out += ' ';
        }
    }
    out += kSecondsMark;
    return out;
}

}  // namespace tessaro
