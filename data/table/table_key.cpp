/*
 * Reads the table key from its file and limits how long copies of it stay in memory.
 * ReadTableKeyFile loads a bounded amount, trims blanks and lets FromText check and copy the
 * bytes; the text buffer is then overwritten, and moves and the destructor wipe the TableKey
 * objects left behind.
 */
#include "data/table/table_key.h"

#include "data/table/secure_fill.h"

#include <fstream>
#include <iterator>
#include <string>

namespace tessaro {

std::optional<TableKey> TableKey::FromText(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > kMaxBytes) return std::nullopt;
    // Bytes above 0x7E fail whether char is signed or not: as signed values they are negative and
    // fall below 0x21.
    for (char c : bytes)
        if (c < 0x21 || c > 0x7E) return std::nullopt;
    TableKey key;
    for (std::size_t i = 0; i < bytes.size(); ++i) key.bytes_[i] = bytes[i];
    key.size_ = bytes.size();
    return key;
}

// Moving a std::array copies its bytes, so the source has to be wiped explicitly.
TableKey::TableKey(TableKey&& other) noexcept : bytes_(other.bytes_), size_(other.size_) { other.Wipe(); }

TableKey& TableKey::operator=(TableKey&& other) noexcept {
    if (this != &other) {
        bytes_ = other.bytes_;
        size_ = other.size_;
        other.Wipe();
    }
    return *this;
}

TableKey::~TableKey() { Wipe(); }

void TableKey::Wipe() {
    SecureFill(bytes_.data(), bytes_.size(), 0);
    size_ = 0;
}

TableKeyFileReading ReadTableKeyFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {TableKeyStatus::Missing, std::nullopt};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {TableKeyStatus::Unusable, std::nullopt};
    // A key file is a few bytes; anything much larger is not one.
    std::string text;
    text.resize(4 * TableKey::kMaxBytes);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The buffer holds 224 bytes; if another byte follows, the file is refused rather than cut
    // short.
    const bool whole = in.peek() == std::char_traits<char>::eof();

    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    auto key = whole ? TableKey::FromText(std::string_view(text).substr(b, e - b)) : std::nullopt;
    SecureFill(text.data(), text.size(), 0);
    if (!key) return {TableKeyStatus::Unusable, std::nullopt};
    return {TableKeyStatus::Ok, std::move(key)};
}

}  // namespace tessaro
