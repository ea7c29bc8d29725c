/*
 * Cuts the constant list into owned strings in their original order, which the section index
 * constants rely on.
 */
#include "uninstaller/section_names.h"

namespace tessaro::uninstal {

std::vector<std::string> BuildSectionNames() {
    std::vector<std::string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = kSectionNameList.find(';', start);
        // For the last name `end` is npos, and substr clips the oversized count to the end of the
        // text.
        names.emplace_back(kSectionNameList.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return names;
}

}  // namespace tessaro::uninstal
