#include "uninstaller/name_block.h"

#include "uninstaller/text.h"

namespace tessaro::uninstal {

std::vector<std::string> NamesFittingBlock(const std::vector<std::string>& names,
                                           std::size_t blockChars) {
    std::vector<std::string> kept;
    std::size_t used = 1;  // the NUL that closes the list
    for (const auto& name : names) {
        // An empty name would read as the end of the list.
        if (name.empty()) break;
        const std::size_t need = CharCount(name) + 1;
        if (used + need > blockChars) break;
        used += need;
        kept.push_back(name);
    }
    return kept;
}

}  // namespace tessaro::uninstal
