// The registry through the Win32 registry functions.
#pragma once

#include "uninstaller/registry.h"

#include <set>

namespace tessaro::uninstal::win32 {

class Win32Registry : public Registry {
public:
    std::optional<RegKey> OpenKey(RegKey parent, const std::string& path, KeyAccess access) override;
    std::optional<RegKey> CreateKey(RegKey parent, const std::string& path) override;
    std::optional<std::string> SubkeyName(RegKey key, std::size_t index) override;
    std::optional<RegistryValue> ValueAt(RegKey key, std::size_t index) override;
    std::optional<std::string> QueryText(RegKey key, const std::string& name) override;
    bool SetDefaultText(RegKey key, const std::string& text) override;
    bool DeleteKey(RegKey parent, const std::string& path) override;
    void CloseKey(RegKey key) override;

private:
    // The access flag that keeps an operation below `key` in the registry
    // view `key` belongs to.
    unsigned long ViewOf(RegKey key) const;
    RegKey Opened(RegKey parent, void* handle);

    // Keys opened in the 32-bit view (64-bit build only).
    std::set<std::uintptr_t> view32_;
};

}  // namespace tessaro::uninstal::win32
