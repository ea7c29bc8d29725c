// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace tessaro::testing {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // The number in the name is random, not reserved. create_directory returns false when a
        // folder of that name already exists, and the loop then draws another number, so a test
        // does not start in a folder with old contents. Other failures throw.
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / ("tessaro-test-" + std::to_string(rd()));
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        // A test may have left the folder without write permission, which would keep its entries
        // from being deleted, so the owner's rights come back first. Failures go to ec, because an
        // exception must not leave a destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Writes raw bytes and returns the path.
    std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
        const auto p = path_ / name;
        // The temporary stream is closed at the end of this statement, so the bytes are written
        // out before the caller gets the path.
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

    std::string Read(std::string_view name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Names of the files in the folder.
    std::size_t FileCount() const {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tessaro::testing
