// The editor's own settings: a registry key per section under
// HKCU\Software\Morvane\Quillo, or sections of the profile file QUILLO.INI in
// the Windows folder, depending on the platform kind.
#pragma once

#include "uninstaller/platform_kind.h"
#include "uninstaller/profile_files.h"
#include "uninstaller/registry.h"

#include <string>
#include <vector>

namespace tessaro::uninstal {

inline constexpr const char* kEditorSettingsKey = "Software\\Morvane\\Quillo\\";
inline constexpr const char* kEditorProfileFile = "QUILLO.INI";

struct SettingPair {
    std::string name;
    std::string value;
};

class EditorSettingsStore {
public:
    // Reading limits of ReadSettingsSection, in characters.
    static constexpr std::size_t kMaxRegistryNameChars = 47;
    static constexpr std::size_t kMaxRegistryDataChars = 255;  // 256 with the NUL
    static constexpr std::size_t kProfileNameBlockChars = 8192;
    static constexpr std::size_t kMaxProfileValueChars = 8191;

    EditorSettingsStore(SettingsStoreKind kind, Registry& registry, ProfileFiles& profiles)
        : kind_(kind), registry_(registry), profiles_(profiles) {}

    SettingsStoreKind kind() const { return kind_; }

    // One setting; `fallback` when the value, its section or the whole store
    // is missing.
    std::string Value(const std::string& section, const std::string& name,
                      const std::string& fallback) const;

    // Every setting of a section, in store order, within the reading limits:
    // the registry store stops at the first value whose name or data is too
    // long; the profile store takes the key names that fit into its block and
    // cuts each value to its longest.
    std::vector<SettingPair> ReadSettingsSection(const std::string& section) const;

private:
    SettingsStoreKind kind_;
    Registry& registry_;
    ProfileFiles& profiles_;
};

}  // namespace tessaro::uninstal
