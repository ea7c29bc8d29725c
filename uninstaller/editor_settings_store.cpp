/*
 * Reads the editor's settings from the profile file or the registry, as kind_ decides on each
 * call. Value fetches one setting and ReadSettingsSection lists a section. On the registry side
 * both open the section's key first, and a key that does not open gives the fallback or an empty
 * list, not an error.
 */
#include "uninstaller/editor_settings_store.h"

#include "uninstaller/name_block.h"
#include "uninstaller/text.h"

namespace tessaro::uninstal {

std::string EditorSettingsStore::Value(const std::string& section, const std::string& name,
                                       const std::string& fallback) const {
    if (kind_ == SettingsStoreKind::ProfileFile)
        return profiles_.Value(kEditorProfileFile, section, name, fallback);

    OpenedKey key(registry_,
                  registry_.OpenKey(kCurrentUser, kEditorSettingsKey + section, KeyAccess::Read));
    if (!key) return fallback;
    return registry_.QueryText(key.get(), name).value_or(fallback);
}

std::vector<SettingPair> EditorSettingsStore::ReadSettingsSection(
    const std::string& section) const {
    std::vector<SettingPair> pairs;
    if (kind_ == SettingsStoreKind::ProfileFile) {
        // Names beyond the block are dropped before any value is read.
        const auto names = NamesFittingBlock(profiles_.KeyNames(kEditorProfileFile, section),
                                             kProfileNameBlockChars);
        for (const auto& name : names) {
            pairs.push_back(
                {name, FirstChars(profiles_.Value(kEditorProfileFile, section, name, ""),
                                  kMaxProfileValueChars)});
        }
        return pairs;
    }

    OpenedKey key(registry_,
                  registry_.OpenKey(kCurrentUser, kEditorSettingsKey + section, KeyAccess::Read));
    if (!key) return pairs;
    for (std::size_t index = 0;; ++index) {
        // Stops at the first value that is missing or too long: if the third has 256 characters of
        // data, two pairs are returned, even when later values would fit.
        auto value = registry_.ValueAt(key.get(), index);
        // The registry refuses a value that does not fit the reading buffers,
        // which ends the section there.
        if (!value || CharCount(value->name) > kMaxRegistryNameChars ||
            CharCount(value->data) > kMaxRegistryDataChars)
            break;
        pairs.push_back({std::move(value->name), std::move(value->data)});
    }
    return pairs;
}

}  // namespace tessaro::uninstal
