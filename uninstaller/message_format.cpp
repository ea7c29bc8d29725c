/*
 * Copies the format byte by byte in one pass, looking one byte ahead at each '%', and applies the
 * length limit only to the finished text.
 */
#include "uninstaller/message_format.h"

#include "uninstaller/message_table.h"
#include "uninstaller/text.h"

namespace tessaro::uninstal {

std::string FormatMessageText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        const char conversion = format[i + 1];
        if (conversion == 's') {
            if (next < args.size()) out += args[next];
            ++next;
            ++i;
        } else if (conversion == '%') {
            out += '%';
            ++i;
        } else {
            // Only the '%' is consumed, so the next byte is copied as ordinary text: "%d" stays
            // "%d".
            out += c;
        }
    }
    return FirstChars(out, kMaxFormattedChars);
}

}  // namespace tessaro::uninstal
