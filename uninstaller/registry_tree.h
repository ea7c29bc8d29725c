// Deleting a registry key with everything below it.
#pragma once

#include "uninstaller/platform_kind.h"
#include "uninstaller/registry.h"

#include <string>

namespace tessaro::uninstal {

// Subkey names longer than this are not read; the walk ends there.
inline constexpr std::size_t kMaxSubkeyNameChars = 259;

// Deletes parent\name and its subkeys; true when parent\name is gone.
//
// The Windows NT family deletes only keys without subkeys, so there the
// subkeys are walked depth first. A subkey that resists deletion even after
// its own subkeys are gone is left in place and the walk goes on with its
// siblings (it reads the next index instead of index 0 again), so it ends
// after one pass; the key itself then stays too. Elsewhere one deletion takes
// the whole tree.
bool DeleteRegistryTree(Registry& registry, PlatformKind kind, RegKey parent,
                        const std::string& name);

}  // namespace tessaro::uninstal
