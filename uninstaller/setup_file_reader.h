// Reads the installer's configuration file SETUP.CFG one section at a time.
#pragma once

#include "uninstaller/profile_files.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tessaro::uninstal {

class SetupFileReader {
public:
    static constexpr std::size_t kNameBlockChars = 4096;
    static constexpr std::size_t kMaxValueChars = 259;
    static constexpr std::size_t kMaxNumberChars = 47;

    SetupFileReader(ProfileFiles& profiles, std::string path)
        : profiles_(profiles), path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Makes `section` the current one; true when it has at least one key.
    // A file path too long for the platform reads as a missing file.
    bool OpenSection(const std::string& section);
    std::size_t KeyCount() const { return keys_.size(); }
    const std::string& KeyName(std::size_t index) const { return keys_.at(index); }

    // A key's value, empty when the key is missing. A value longer than
    // kMaxValueChars is refused rather than cut: a shortened file name would
    // name another file.
    std::optional<std::string> Value(const std::string& key) const;
    std::optional<std::string> ValueAt(std::size_t index) const;

    // The key's value, up to kMaxNumberChars characters, read as an unsigned
    // number in `base`; false when the value is empty.
    bool Number(const std::string& key, int base, unsigned long& number) const;

private:
    std::string RawValue(const std::string& key) const;

    ProfileFiles& profiles_;
    std::string path_;
    std::string section_;
    std::vector<std::string> keys_;
};

}  // namespace tessaro::uninstal
