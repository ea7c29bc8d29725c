/*
 * Answers file-system and profile-file calls from containers keyed by normalised path, so lookups
 * succeed whatever case or trailing '\' the caller used. AddFolder and AddFile fill the
 * containers, Lock marks paths, and RemoveFile and HasAttributes log the path as given before they
 * look it up. Profile reads parse the stored file text afresh on each call: ProfilePath places a
 * bare name in the Windows folder, Section collects the lines, and KeyNames and Value pick from
 * them.
 */
#include "uninstaller/testing/memory_file_system.h"

#include "uninstaller/text.h"

namespace tessaro::uninstal::testing {

namespace {

// Lower case, no trailing '\' ("C:\" becomes "c:").
std::string Normalise(const std::string& path) {
    std::string p = AsciiLower(path);
    while (!p.empty() && p.back() == '\\') p.pop_back();
    return p;
}

// The folder a normalised path lies in: up to its last '\', or the drive of
// a drive-relative path ("x:file").
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('\\');
    // "c:\quillo\setup.cfg" gives "c:\quillo", while "c:" has no '\' and gives itself; AddFolder
    // uses that to recognise a drive.
    if (slash != std::string::npos) return path.substr(0, slash);
    const std::size_t colon = path.find(':');
    if (colon != std::string::npos) return path.substr(0, colon + 1);
    return "";
}

std::string Trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

}  // namespace

MemoryFileSystem::MemoryFileSystem(std::string windowsFolder)
    : windowsFolder_(std::move(windowsFolder)) {
    AddFolder(windowsFolder_);
}

void MemoryFileSystem::AddFolder(const std::string& path) {
    // Climbs from the folder to its drive: "C:\A\B" adds "c:\a\b", "c:\a" and "c:". A folder
    // already present ends the climb, since its parents went in with it.
    for (std::string p = Normalise(path); !p.empty() && !folders_.count(p); p = FolderOf(p)) {
        folders_.insert(p);
        if (FolderOf(p) == p) break;  // a drive
    }
}

void MemoryFileSystem::AddFile(const std::string& path, const std::string& content) {
    const std::string p = Normalise(path);
    AddFolder(FolderOf(p));
    files_[p] = content;
}

bool MemoryFileSystem::HasFile(const std::string& path) const {
    return files_.count(Normalise(path)) != 0;
}

void MemoryFileSystem::Lock(const std::string& path) { locked_.insert(Normalise(path)); }

DeleteOutcome MemoryFileSystem::RemoveFile(const std::string& path) {
    removals_.push_back(path);
    const std::string p = Normalise(path);
    if (files_.count(p)) {
        // Locks go by path, not by file, so a locked path without a file falls through to the
        // answers below.
        if (locked_.count(p)) return DeleteOutcome::Failed;
        files_.erase(p);
        return DeleteOutcome::Deleted;
    }
    if (folders_.count(p)) return DeleteOutcome::Failed;  // a folder is no file
    // NotFound needs an existing parent folder; with that missing too, the answer is Failed.
    return folders_.count(FolderOf(p)) ? DeleteOutcome::NotFound : DeleteOutcome::Failed;
}

bool MemoryFileSystem::HasAttributes(const std::string& path) {
    attributeQueries_.push_back(path);
    const std::string p = Normalise(path);
    return !p.empty() && (files_.count(p) || folders_.count(p));
}

std::string MemoryFileSystem::ProfilePath(const std::string& file) const {
    if (file.find('\\') == std::string::npos && file.find(':') == std::string::npos) {
        std::string folder = windowsFolder_;
        if (!EndsWithBackslash(folder)) folder += '\\';
        return folder + file;
    }
    return file;
}

// Null means no such file or section, while an empty vector means a section without keys. The
// result points into the caller's storage, which must outlive it.
const std::vector<MemoryFileSystem::Line>* MemoryFileSystem::Section(
    const std::string& file, const std::string& section, std::vector<Line>& storage) const {
    const auto it = files_.find(Normalise(ProfilePath(file)));
    if (it == files_.end()) return nullptr;
    bool inSection = false;
    bool found = false;
    std::size_t start = 0;
    const std::string& text = it->second;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = Trim(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // The first section of a name is the one that counts.
            if (found) break;
            // Without a ']' the length runs past the line and substr stops at its end, so "[Files"
            // still names Files.
            const std::size_t close = line.find(']');
            inSection = EqualsIgnoringCase(Trim(line.substr(1, close - 1)), section);
            found = inSection;
            continue;
        }
        const std::size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos) continue;
        // Only the first '=' divides, so "a = b=c" gives key "a" and value "b=c".
        storage.push_back({Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))});
    }
    return found ? &storage : nullptr;
}

std::vector<std::string> MemoryFileSystem::KeyNames(const std::string& file,
                                                    const std::string& section) {
    std::vector<Line> storage;
    std::vector<std::string> names;
    if (const auto* lines = Section(file, section, storage))
        for (const auto& l : *lines) names.push_back(l.key);
    return names;
}

std::string MemoryFileSystem::Value(const std::string& file, const std::string& section,
                                    const std::string& key, const std::string& fallback) {
    std::vector<Line> storage;
    // The first of duplicate keys wins, and a key with an empty value returns that, not the
    // fallback.
    if (const auto* lines = Section(file, section, storage))
        for (const auto& l : *lines)
            if (EqualsIgnoringCase(l.key, key)) return l.value;
    return fallback;
}

}  // namespace tessaro::uninstal::testing
