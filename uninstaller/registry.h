// The registry as the uninstaller uses it. Keys are opaque handles; the
// roots are fixed handles that are never closed. Every operation
// reports failure by an empty result or false and never throws.
//
// Implementations return names and data whole; the size limits of the
// removal procedure are applied by its own code, so that they hold the same
// on every platform layer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tessaro::uninstal {

enum class RegKey : std::uintptr_t {};

inline constexpr RegKey kClassesRoot{1};
inline constexpr RegKey kCurrentUser{2};
inline constexpr RegKey kLocalMachine{3};
// HKEY_LOCAL_MACHINE as a 32-bit program sees it, where the editor's 32-bit
// installer wrote its keys. 64-bit Windows keeps a separate view of most of
// HKLM\Software for 32-bit programs; keys opened below this root stay in
// that view. A 32-bit Windows has only the one view.
inline constexpr RegKey kLocalMachine32{4};

enum class KeyAccess { Read, ReadWrite };

struct RegistryValue {
    std::string name;
    std::string data;  // taken as text up to its first NUL
};

class Registry {
public:
    virtual ~Registry() = default;

    // `path` may name a key several levels below `parent` ("a\b\c").
    virtual std::optional<RegKey> OpenKey(RegKey parent, const std::string& path,
                                          KeyAccess access) = 0;
    // Opens the key, creating the missing levels; the key is open for
    // reading and writing.
    virtual std::optional<RegKey> CreateKey(RegKey parent, const std::string& path) = 0;
    // Name of the subkey at `index`; empty when there is none.
    virtual std::optional<std::string> SubkeyName(RegKey key, std::size_t index) = 0;
    // Name and data of the value at `index`; empty when there is none.
    virtual std::optional<RegistryValue> ValueAt(RegKey key, std::size_t index) = 0;
    // A named value taken as text; empty when it is missing.
    virtual std::optional<std::string> QueryText(RegKey key, const std::string& name) = 0;
    // Sets the key's default value to `text`, stored as a string with its NUL.
    virtual bool SetDefaultText(RegKey key, const std::string& text) = 0;
    // Deletes parent\path in one step. What happens to its subkeys is the
    // platform's business: the Windows 95 family deletes them with it, the
    // Windows NT family refuses to delete a key that has any.
    virtual bool DeleteKey(RegKey parent, const std::string& path) = 0;
    virtual void CloseKey(RegKey key) = 0;
};

// Closes an opened key when it goes out of scope.
class OpenedKey {
public:
    OpenedKey(Registry& registry, std::optional<RegKey> key) : registry_(&registry), key_(key) {}
    OpenedKey(const OpenedKey&) = delete;
    OpenedKey& operator=(const OpenedKey&) = delete;
    ~OpenedKey() { Close(); }

    explicit operator bool() const { return key_.has_value(); }
    RegKey get() const { return *key_; }

    void Close() {
        if (key_) registry_->CloseKey(*key_);
        key_.reset();
    }

private:
    Registry* registry_;
    std::optional<RegKey> key_;
};

}  // namespace tessaro::uninstal
