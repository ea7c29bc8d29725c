// Angles as degrees-minutes-seconds text: 38o 30΄ 45.00000" - the Latin
// letter o as degree mark, the tonos U+0384 as minutes mark (the byte 0xB4
// in the program's files) and the double quote as seconds mark.
#pragma once

#include "core/prompter.h"
#include "core/real.h"

#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::string_view kDegreeMark = "o";
inline constexpr std::string_view kMinutesMark = "\xCE\x84";  // U+0384 GREEK TONOS
inline constexpr std::string_view kSecondsMark = "\"";

// sign(d) * (|d| + m/60 + s/3600); the sign comes from a leading "-" of the
// degrees text, so "-0" degrees gives a negative angle. Empty parts are 0.
// A part that is not a number shows the message of TextToNumber and throws.
real DmsPartsToDegrees(std::string_view degrees, std::string_view minutes,
                       std::string_view seconds, Prompter& prompter);

// Reads what DegreesToDms writes. A text without degree mark is read as
// seconds, less its last character (the seconds mark). The acute accent
// U+00B4 is taken as a minutes mark too.
real DmsToDegrees(std::string_view text, Prompter& prompter);

// 38.5125 -> 38o 30΄ 45.00000" (decimal separator in force); no seconds
// part when the seconds are exactly zero; -0.5 -> -00o 30΄.
std::string DegreesToDms(real degrees);
// The same text written over `out`, whose room is kept: no allocation once
// `out` has grown to a text's length.
void DegreesToDmsInto(real degrees, std::string& out);

}  // namespace tessaro
