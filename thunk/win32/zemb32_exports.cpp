// ZEMB32.DLL's entry point and exports. Names and ordinals come from
// zemb32.def; the C runtime is not linked, DllMain is the image's entry.
#include "thunk/library_entry.h"
#include "thunk/service_calls.h"
#include "thunk/win32/win32_thunk_platform.h"

#include <windows.h>

namespace {

// Constant-initialised: no C runtime runs constructors before DllMain.
constinit tessaro::zemb::Win32ThunkPlatform platform;

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
    return tessaro::zemb::LibraryMain(platform, module, reason) ? TRUE : FALSE;
}

DWORD WINAPI IsCallable() { return tessaro::zemb::IsCallable(); }

DWORD WINAPI GetFreeSpace16(DWORD flags) { return tessaro::zemb::GetFreeSpace16(flags); }

DWORD WINAPI GetFreeResources16(DWORD resourceType) {
    return tessaro::zemb::GetFreeResources16(resourceType);
}

DWORD WINAPI NotifyRegister16(DWORD taskHandle, tessaro::zemb::NotifyProc proc, DWORD flags) {
    return tessaro::zemb::NotifyRegister16(taskHandle, proc, flags);
}

DWORD WINAPI NotifyUnRegister16(DWORD taskHandle) {
    return tessaro::zemb::NotifyUnRegister16(taskHandle);
}

DWORD WINAPI TaskFindHandle16(LPVOID taskEntry, DWORD taskHandle) {
    return tessaro::zemb::TaskFindHandle16(taskEntry, taskHandle);
}

}  // extern "C"
