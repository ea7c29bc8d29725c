// Everything through which the uninstaller touches the machine.
#pragma once

#include "uninstaller/file_system.h"
#include "uninstaller/profile_files.h"
#include "uninstaller/registry.h"
#include "uninstaller/system_info.h"
#include "uninstaller/user_interface.h"

namespace tessaro::uninstal {

struct Platform {
    Registry& registry;
    ProfileFiles& profiles;
    FileSystem& files;
    SystemInfo& system;
    UserInterface& ui;
};

}  // namespace tessaro::uninstal
