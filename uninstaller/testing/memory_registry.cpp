/*
 * Holds four separate trees of keys, one for each root, and a table of handles that point into
 * them. Tests reach keys by full text path through NodeAt and CreatePath, which ignore the
 * read-only mark; the Registry overrides start from a root or a handle and respect the mark when
 * opening for writing or creating. An opened handle stays in the table until CloseKey, even after
 * DeleteKey has removed its key, so deleting must detach handles before it frees nodes.
 */
#include "uninstaller/testing/memory_registry.h"

#include <stdexcept>

namespace tessaro::uninstal::testing {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = path.find('\\', start);
        // For the last part the length runs past the end and substr stops there. "A\" yields "A"
        // and an empty part, and Walk and CreateKey refuse empty parts.
        parts.push_back(path.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

MemoryRegistry::MemoryRegistry(Deletion deletion) : deletion_(deletion) {}

MemoryRegistry::Node* MemoryRegistry::Root(RegKey key) {
    if (key == kClassesRoot) return &classesRoot_;
    if (key == kCurrentUser) return &currentUser_;
    if (key == kLocalMachine) return &localMachine_;
    if (key == kLocalMachine32) return &localMachine32_;
    return nullptr;
}

MemoryRegistry::Node* MemoryRegistry::Resolve(RegKey key) {
    if (Node* root = Root(key)) return root;
    // A handle whose key was deleted is still found here but gives null, so callers treat it like
    // an unknown one.
    const auto it = handles_.find(static_cast<std::uintptr_t>(key));
    return it == handles_.end() ? nullptr : it->second.node;
}

MemoryRegistry::Node* MemoryRegistry::Walk(Node* from, const std::string& path) const {
    if (path.empty()) return from;
    Node* node = from;
    for (const auto& part : SplitPath(path)) {
        if (!node || part.empty()) return nullptr;
        const auto it = node->subkeys.find(part);
        node = it == node->subkeys.end() ? nullptr : it->second.get();
    }
    return node;
}

MemoryRegistry::Node* MemoryRegistry::NodeAt(const std::string& fullPath) const {
    const std::size_t slash = fullPath.find('\\');
    const std::string root = fullPath.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : fullPath.substr(slash + 1);
    auto* self = const_cast<MemoryRegistry*>(this);
    if (root == "HKCR") return Walk(&self->classesRoot_, rest);
    if (root == "HKCU") return Walk(&self->currentUser_, rest);
    if (root == "HKLM") return Walk(&self->localMachine_, rest);
    if (root == "HKLM32") return Walk(&self->localMachine32_, rest);
    // Throws rather than returning null, so a misspelt root cannot pass for an absent key.
    throw std::invalid_argument("registry path must start with HKCR, HKCU, HKLM or HKLM32: " +
                                fullPath);
}

MemoryRegistry::Node* MemoryRegistry::CreatePath(const std::string& fullPath) {
    const auto parts = SplitPath(fullPath);
    Node* node = NodeAt(parts.front());
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto& child = node->subkeys[parts[i]];
        if (!child) {
            child = std::make_unique<Node>();
            child->parent = node;
        }
        node = child.get();
    }
    return node;
}

void MemoryRegistry::AddKey(const std::string& path) { CreatePath(path); }

void MemoryRegistry::SetValue(const std::string& keyPath, const std::string& name,
                              const std::string& data) {
    Node* node = CreatePath(keyPath);
    // Replacing in place keeps the value's position, and so its index in ValueAt.
    for (auto& [n, d] : node->values) {
        if (EqualsIgnoringCase(n, name)) {
            d = data;
            return;
        }
    }
    node->values.emplace_back(name, data);
}

bool MemoryRegistry::HasKey(const std::string& path) const { return NodeAt(path) != nullptr; }

std::optional<std::string> MemoryRegistry::ValueOf(const std::string& keyPath,
                                                   const std::string& name) const {
    const Node* node = NodeAt(keyPath);
    if (!node) return std::nullopt;
    for (const auto& [n, d] : node->values)
        if (EqualsIgnoringCase(n, name)) return d;
    return std::nullopt;
}

std::vector<std::string> MemoryRegistry::SubkeysOf(const std::string& path) const {
    std::vector<std::string> names;
    if (const Node* node = NodeAt(path))
        for (const auto& entry : node->subkeys) names.push_back(entry.first);
    return names;
}

void MemoryRegistry::MakeUndeletable(const std::string& path) { CreatePath(path)->undeletable = true; }

void MemoryRegistry::MakeReadOnly(const std::string& path) { CreatePath(path)->readOnly = true; }

RegKey MemoryRegistry::NewHandle(Node* node, bool writable) {
    // Numbers are not reused, so a closed handle cannot come to mean a key opened later.
    const std::uintptr_t id = nextHandle_++;
    handles_[id] = {node, writable};
    return RegKey{id};
}

std::optional<RegKey> MemoryRegistry::OpenKey(RegKey parent, const std::string& path,
                                              KeyAccess access) {
    Node* node = Walk(Resolve(parent), path);
    if (!node) return std::nullopt;
    const bool writable = access == KeyAccess::ReadWrite;
    // Looks at this key's own mark only; a read-only parent does not bar opening a key below it.
    if (writable && node->readOnly) return std::nullopt;
    return NewHandle(node, writable);
}

std::optional<RegKey> MemoryRegistry::CreateKey(RegKey parent, const std::string& path) {
    Node* node = Resolve(parent);
    if (!node) return std::nullopt;
    for (const auto& part : SplitPath(path)) {
        // An empty path splits into one empty part and is refused, whereas OpenKey with an empty
        // path opens the parent itself.
        if (part.empty()) return std::nullopt;
        auto it = node->subkeys.find(part);
        if (it == node->subkeys.end()) {
            // A read-only key refuses new subkeys, but existing ones can still be passed through.
            if (node->readOnly) return std::nullopt;
            auto child = std::make_unique<Node>();
            child->parent = node;
            it = node->subkeys.emplace(part, std::move(child)).first;
        }
        node = it->second.get();
    }
    if (node->readOnly) return std::nullopt;
    return NewHandle(node, true);
}

std::optional<std::string> MemoryRegistry::SubkeyName(RegKey key, std::size_t index) {
    Node* node = Resolve(key);
    if (!node || index >= node->subkeys.size()) return std::nullopt;
    // Indexes follow name order and close up after a deletion: of A, B and C, index 1 is B, and
    // once A is gone it is C.
    return std::next(node->subkeys.begin(), static_cast<std::ptrdiff_t>(index))->first;
}

std::optional<RegistryValue> MemoryRegistry::ValueAt(RegKey key, std::size_t index) {
    Node* node = Resolve(key);
    if (!node || index >= node->values.size()) return std::nullopt;
    return RegistryValue{node->values[index].first, node->values[index].second};
}

std::optional<std::string> MemoryRegistry::QueryText(RegKey key, const std::string& name) {
    Node* node = Resolve(key);
    if (!node) return std::nullopt;
    for (const auto& [n, d] : node->values)
        if (EqualsIgnoringCase(n, name)) return d;
    return std::nullopt;
}

bool MemoryRegistry::SetDefaultText(RegKey key, const std::string& text) {
    const auto it = handles_.find(static_cast<std::uintptr_t>(key));
    // Roots have no entry in the table, so this call needs a handle that was opened for writing.
    if (it == handles_.end() || !it->second.node || !it->second.writable) return false;
    for (auto& [n, d] : it->second.node->values) {
        if (n.empty()) {
            d = text;
            return true;
        }
    }
    it->second.node->values.emplace_back("", text);
    return true;
}

void MemoryRegistry::ForgetHandlesInto(const Node* subtree) {
    for (auto& [id, handle] : handles_) {
        // Climbs from the handle's key towards the root, so handles to the deleted key and to
        // those below it are both caught. DeleteKey must call this before erasing, as the climb
        // reads nodes that the erase frees.
        for (const Node* n = handle.node; n; n = n->parent) {
            if (n == subtree) {
                handle.node = nullptr;  // the handle stays open but leads nowhere
                break;
            }
        }
    }
}

bool MemoryRegistry::DeleteKey(RegKey parent, const std::string& path) {
    ++deleteCalls_;
    Node* node = Walk(Resolve(parent), path);
    // A root has no parent and cannot be deleted. Only the named key's mark is tested, so
    // WholeTree takes marked keys below it along.
    if (!node || !node->parent || node->undeletable) return false;
    if (deletion_ == Deletion::KeyWithoutSubkeys && !node->subkeys.empty()) return false;
    ForgetHandlesInto(node);
    auto& siblings = node->parent->subkeys;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->second.get() == node) {
            // Erasing the map entry destroys the node and, through its owned children, the whole
            // subtree.
            siblings.erase(it);
            return true;
        }
    }
    return false;
}

void MemoryRegistry::CloseKey(RegKey key) {
    // Closing a root is ignored and not counted as a bad close.
    if (Root(key)) return;
    // A handle whose key was deleted still has its entry, so closing it once is correct; a second
    // close counts as bad.
    if (handles_.erase(static_cast<std::uintptr_t>(key)) == 0) ++badCloses_;
}

}  // namespace tessaro::uninstal::testing
