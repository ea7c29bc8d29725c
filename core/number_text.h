// Numbers as text: the user's separators, the tolerant reading of either
// decimal mark, and the conversion of a text to a number with the program's
// own error message.
#pragma once

#include "core/prompter.h"
#include "core/real.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tessaro {

// Raised by TextToNumber after its message box: the operation that asked
// for the number fails (an import stops, a conversion does not start).
class ConversionFailure : public std::runtime_error {
public:
    explicit ConversionFailure(std::string text);
    // The text that did not read as a number.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// The user's regional settings, as the text they give for 1500.3 formatted
// with "#,##0.0" (for example "1,500.3" or "1.500,3"). The desktop program
// feeds its locale here; tests and the command line set what they need.
// The default is "1,500.3".
void SetRegionalSample(std::string formatted);
const std::string& RegionalSample();

// Takes DecimalSep from the 6th and ThousandSep from the 2nd character of
// the regional sample. A sample without grouping ("1500.3") still yields its
// decimal mark; the thousands separator is then empty.
void CaptureSeparators();

// The separators in force, one character (UTF-8) each.
const std::string& DecimalSep();
const std::string& ThousandSep();

struct SeparatorPair {
    std::string decimal;
    std::string thousand;
};
// Captures the separators again, then returns them.
SeparatorPair SeparatorTexts();

// The largest magnitude that reads as a number: far beyond any coordinate,
// height or coefficient (1e15 m is beyond the solar system).
inline constexpr real kLargestNumber = 1e15L;

// The usual coordinate read where it stands, from `p` up to the first byte
// that is not part of it (or `end`): an optional sign, digits, an optional
// point and digits, 19 figures at most. Where the decimal separator in
// force is the point, the value is the one ReadNumberForm gives for that
// text (one rounded division of two exact values); TryTextToNumber gives it
// too when its magnitude is at most kLargestNumber. Returns the end of the
// number, or nullptr (value untouched) for anything else, which the general
// reading decides.
const char* ReadShortDecimal(const char* p, const char* end, real& value);

// Reads `text` as a number: blanks (0x20) around it, an optional sign,
// digits with an optional DecimalSep and fraction, an optional exponent,
// a magnitude of at most kLargestNumber. An empty text is 0. Anything else
// shows "Error in transofmation of %s to
// decimal number!" (button OK) and throws ConversionFailure.
real TextToNumber(std::string_view text, Prompter& prompter);

// The same reading without a message: false when `text` is not a number.
bool TryTextToNumber(std::string_view text, real& value);

// The form alone, without the bound on the magnitude (whatever an 80-bit
// value holds): false when `text` is not written as a number.
bool ReadNumberForm(std::string_view text, real& value);

// Decides which of "," and "." is the decimal mark of `text`, drops the other
// one as grouping, and writes the decimal mark as DecimalSep.
void NormalizeNumberText(std::string& text);

}  // namespace tessaro
