// Makes a folder truly read-only for the running test, also when the tests
// run as root (whom permission bits do not stop): as root, the folder is
// bind-mounted read-only over itself in a mount namespace of this process
// alone; otherwise its write permission is taken away. `Made()` is false
// when neither works here (the test then skips).
#pragma once

#include <filesystem>
#include <string>

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace tessaro::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
#ifdef __linux__
        if (geteuid() != 0) {
            std::error_code ec;
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                      std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove, ec);
            made_ = !ec;
            chmodded_ = made_;
            return;
        }
        const char* f = folder_.c_str();
        made_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount(f, f, nullptr, MS_BIND, nullptr) == 0 &&
                mount(nullptr, f, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        mounted_ = made_;
#endif
    }
    ~ReadOnlyFolder() {
#ifdef __linux__
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        if (chmodded_) {
            std::error_code ec;
            std::filesystem::permissions(folder_, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        }
#endif
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made() const { return made_; }

private:
    std::filesystem::path folder_;
    bool made_ = false;
    bool mounted_ = false;
    bool chmodded_ = false;
};

}  // namespace tessaro::testing
