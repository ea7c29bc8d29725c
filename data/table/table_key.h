// TableKey: the key of the coefficient table file's line cipher. It is a
// setting of the installation, kept in a key file beside the table, never
// part of the program. The key is never printed, logged or shown; the object
// wipes its bytes when it goes away.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tessaro {

inline constexpr std::string_view kTableKeyFileName = "Egsa_Enc.Key";

class TableKey {
public:
    static constexpr std::size_t kMaxBytes = 56;

    // Nothing when `bytes` is empty, longer than 56 bytes, or holds anything
    // but printable ASCII without blanks.
    static std::optional<TableKey> FromText(std::string_view bytes);

    TableKey(TableKey&& other) noexcept;
    TableKey& operator=(TableKey&& other) noexcept;
    TableKey(const TableKey&) = delete;
    TableKey& operator=(const TableKey&) = delete;
    ~TableKey();

    std::string_view Bytes() const { return {bytes_.data(), size_}; }

private:
    TableKey() = default;
    void Wipe();

    std::array<char, kMaxBytes> bytes_{};
    std::size_t size_ = 0;
};

enum class TableKeyStatus { Ok, Missing, Unusable };

struct TableKeyFileReading {
    TableKeyStatus status;
    std::optional<TableKey> key;  // set when status is Ok
};

// The key file holds the key on its one line; a line end after it (CR LF or
// LF) and blanks around it are allowed.
TableKeyFileReading ReadTableKeyFile(const std::filesystem::path& path);

}  // namespace tessaro
