/*
 * Reads the setup file one section at a time. OpenSection must come first: it sets the section and
 * key list that the later lookups use, while values are fetched anew on each call.
 */
#include "uninstaller/setup_file_reader.h"

#include "uninstaller/name_block.h"
#include "uninstaller/text.h"

#include <cstdlib>

namespace tessaro::uninstal {

bool SetupFileReader::OpenSection(const std::string& section) {
    section_ = section;
    // Cleared before the path check, so a failed open leaves no keys of the previous section
    // behind.
    keys_.clear();
    if (path_.empty() || !FitsInPath(path_)) return false;
    keys_ = NamesFittingBlock(profiles_.KeyNames(path_, section_), kNameBlockChars);
    return !keys_.empty();
}

std::string SetupFileReader::RawValue(const std::string& key) const {
    return profiles_.Value(path_, section_, key, "");
}

std::optional<std::string> SetupFileReader::Value(const std::string& key) const {
    std::string value = RawValue(key);
    // An overlong value is refused whole, whereas Number cuts its text to the limit.
    if (CharCount(value) > kMaxValueChars) return std::nullopt;
    return value;
}

std::optional<std::string> SetupFileReader::ValueAt(std::size_t index) const {
    if (index >= keys_.size()) return std::nullopt;
    return Value(keys_[index]);
}

bool SetupFileReader::Number(const std::string& key, int base, unsigned long& number) const {
    const std::string text = FirstChars(RawValue(key), kMaxNumberChars);
    if (text.empty()) return false;
    number = std::strtoul(text.c_str(), nullptr, base);
    return true;
}

}  // namespace tessaro::uninstal
