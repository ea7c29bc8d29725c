/*
 * Switches a cell's text between inline bytes and a heap block, reading the source completely
 * before the old block is freed.
 */
#include "workbench/model/compact_text.h"

namespace tessaro {

void CompactText::Assign(std::string_view text) {
    if (text.size() <= kInlineMax) {
        // Copied first: the text may be this value's own heap text.
        unsigned char copy[kInlineMax];
        if (!text.empty()) std::memcpy(copy, text.data(), text.size());
        Release();
        if (!text.empty()) std::memcpy(bytes_, copy, text.size());
        SetInlineSize(text.size());
        return;
    }
    // Allocated before Release, so a throwing new leaves the old text intact.
    char* p = new char[text.size()];
    std::memcpy(p, text.data(), text.size());
    const std::size_t n = text.size();
    Release();
    std::memcpy(bytes_, &p, sizeof p);
    std::memcpy(bytes_ + sizeof p, &n, sizeof n);
    bytes_[kInlineMax] = kHeapTag;
}

}  // namespace tessaro
