/*
 * Writes a box's text to the stream and takes the answer from the button set alone, without
 * waiting for input.
 */
#include "cli/stream_prompter.h"

namespace tessaro::cli {

Answer StreamPrompter::ShowMessage(const std::string& text, IconKind /*icon*/, ButtonSet buttons) {
    ++count_;
    std::string shown = text;
    for (char& ch : shown) {
        if (ch == '\r') ch = '\n';
    }
    err_ << shown << '\n';
    switch (buttons) {
        case ButtonSet::Ok: return Answer::Ok;
        case ButtonSet::YesNo: return Answer::No;
        case ButtonSet::YesCancel:
        case ButtonSet::Cancel: return Answer::Cancel;
    }
    // A ButtonSet value outside the cases above also answers Cancel.
    return Answer::Cancel;
}

}  // namespace tessaro::cli
