// A cell's text in 24 bytes: up to 23 bytes are kept in the value itself,
// which covers every number and degrees-minutes-seconds text the grid makes;
// only a longer text (typed or imported) takes memory of its own. A million
// rows of several columns then cost no heap call per cell, and a third less
// memory than std::string.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tessaro {

class CompactText {
public:
    static constexpr std::size_t kInlineMax = 23;

    CompactText() noexcept { SetInlineSize(0); }
    explicit CompactText(std::string_view text) {
        SetInlineSize(0);
        Assign(text);
    }
    CompactText(const CompactText& other) : CompactText(other.View()) {}
    CompactText(CompactText&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.SetInlineSize(0);
    }
    CompactText& operator=(const CompactText& other) {
        if (this != &other) Assign(other.View());
        return *this;
    }
    CompactText& operator=(CompactText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(bytes_, other.bytes_, sizeof bytes_);
            other.SetInlineSize(0);
        }
        return *this;
    }
    ~CompactText() { Release(); }

    // The text; valid until this value is next written or destroyed.
    std::string_view View() const noexcept {
        if (OnHeap()) return {HeapPointer(), HeapSize()};
        return {reinterpret_cast<const char*>(bytes_), kInlineMax - bytes_[kInlineMax]};
    }
    bool Empty() const noexcept { return bytes_[kInlineMax] == kInlineMax; }
    bool OnHeap() const noexcept { return bytes_[kInlineMax] == kHeapTag; }

    void Assign(std::string_view text);
    void Clear() noexcept {
        Release();
        SetInlineSize(0);
    }

private:
    // Inline: the text in bytes_[0, size), and kInlineMax - size in the last
    // byte (0 .. 23). On the heap: pointer and size in the first 16 bytes, and
    // kHeapTag in the last.
    static constexpr unsigned char kHeapTag = 0x80;

    void SetInlineSize(std::size_t size) noexcept { bytes_[kInlineMax] = static_cast<unsigned char>(kInlineMax - size); }
    const char* HeapPointer() const noexcept {
        const char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    std::size_t HeapSize() const noexcept {
        std::size_t n;
        std::memcpy(&n, bytes_ + sizeof(char*), sizeof n);
        return n;
    }
    void Release() noexcept {
        if (OnHeap()) delete[] HeapPointer();
    }

    alignas(alignof(char*)) unsigned char bytes_[kInlineMax + 1];
};

static_assert(sizeof(CompactText) == 24, "a cell takes 24 bytes");

}  // namespace tessaro
