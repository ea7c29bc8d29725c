#include "uninstaller/registry_tree.h"

#include "uninstaller/text.h"

namespace tessaro::uninstal {

bool DeleteRegistryTree(Registry& registry, PlatformKind kind, RegKey parent,
                        const std::string& name) {
    if (kind != PlatformKind::WindowsNt) return registry.DeleteKey(parent, name);

    OpenedKey key(registry, registry.OpenKey(parent, name, KeyAccess::ReadWrite));
    if (!key) return false;
    // Subkeys before `index` resisted deletion; they keep their places, so
    // the next candidate is always at `index`.
    std::size_t index = 0;
    for (;;) {
        const auto subkey = registry.SubkeyName(key.get(), index);
        if (!subkey || CharCount(*subkey) > kMaxSubkeyNameChars) break;
        if (registry.DeleteKey(key.get(), *subkey)) continue;
        if (!DeleteRegistryTree(registry, kind, key.get(), *subkey)) ++index;
    }
    key.Close();
    return registry.DeleteKey(parent, name);
}

}  // namespace tessaro::uninstal
