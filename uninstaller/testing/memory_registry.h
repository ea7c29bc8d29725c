// An in-memory registry for tests. Keys are named by paths that start with
// HKCR, HKCU, HKLM or HKLM32 ("HKCU\Software\Morvane"), HKLM32 being the
// 32-bit view of HKLM that 64-bit Windows keeps (here wholly apart from
// HKLM); names compare without regard to case; subkeys enumerate in name
// order, values in the order they were set. A key can be made to resist
// deletion or opening for writing.
#pragma once

#include "uninstaller/registry.h"
#include "uninstaller/text.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tessaro::uninstal::testing {

class MemoryRegistry : public Registry {
public:
    // How a one-step deletion treats subkeys: the Windows NT family refuses
    // to delete a key that has any, the Windows 95 family deletes them too.
    enum class Deletion { KeyWithoutSubkeys, WholeTree };

    explicit MemoryRegistry(Deletion deletion = Deletion::KeyWithoutSubkeys);

    void AddKey(const std::string& path);
    void SetValue(const std::string& keyPath, const std::string& name, const std::string& data);
    bool HasKey(const std::string& path) const;
    std::optional<std::string> ValueOf(const std::string& keyPath, const std::string& name) const;
    std::vector<std::string> SubkeysOf(const std::string& path) const;
    void MakeUndeletable(const std::string& path);
    void MakeReadOnly(const std::string& path);

    std::size_t openHandles() const { return handles_.size(); }
    int badCloses() const { return badCloses_; }
    int deleteCalls() const { return deleteCalls_; }

    std::optional<RegKey> OpenKey(RegKey parent, const std::string& path, KeyAccess access) override;
    std::optional<RegKey> CreateKey(RegKey parent, const std::string& path) override;
    std::optional<std::string> SubkeyName(RegKey key, std::size_t index) override;
    std::optional<RegistryValue> ValueAt(RegKey key, std::size_t index) override;
    std::optional<std::string> QueryText(RegKey key, const std::string& name) override;
    bool SetDefaultText(RegKey key, const std::string& text) override;
    bool DeleteKey(RegKey parent, const std::string& path) override;
    void CloseKey(RegKey key) override;

private:
    struct CaseLess {
        bool operator()(const std::string& a, const std::string& b) const {
            return LessIgnoringCase(a, b);
        }
    };
    struct Node {
        Node* parent = nullptr;
        std::map<std::string, std::unique_ptr<Node>, CaseLess> subkeys;
        std::vector<std::pair<std::string, std::string>> values;
        bool undeletable = false;
        bool readOnly = false;
    };
    struct Handle {
        Node* node;
        bool writable;
    };

    Node* Root(RegKey key);
    Node* Resolve(RegKey key);
    Node* Walk(Node* from, const std::string& path) const;
    Node* NodeAt(const std::string& fullPath) const;
    Node* CreatePath(const std::string& fullPath);
    RegKey NewHandle(Node* node, bool writable);
    void ForgetHandlesInto(const Node* subtree);

    Deletion deletion_;
    Node classesRoot_, currentUser_, localMachine_, localMachine32_;
    std::map<std::uintptr_t, Handle> handles_;
    std::uintptr_t nextHandle_ = 0x100;
    int badCloses_ = 0;
    int deleteCalls_ = 0;
};

}  // namespace tessaro::uninstal::testing
