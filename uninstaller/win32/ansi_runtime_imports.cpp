// The ANSI build's stand-ins for the few wide functions that the compiler's
// own runtime calls: the thread support of libgcc creates unnamed
// semaphores with CreateSemaphoreW, and the C runtime's helpers look up
// MSVCRT.DLL with GetModuleHandleW and LoadLibraryW. Win32s and the Windows
// 95 family do not implement those, so the program would not load there.
//
// The runtime calls them through their import slots (__imp_ pointers);
// defining the slots here, in an object linked before the libraries, binds
// those calls to the ANSI forms below, and KERNEL32's wide functions are
// left out of the import table.
#include <windows.h>

#include <cstddef>

namespace {

// The names these are called with are DLL names, ASCII; anything else
// becomes '?' and is then not found.
class NarrowName {
public:
    explicit NarrowName(const wchar_t* name) {
        if (!name) return;
        std::size_t i = 0;
        for (; name[i] && i + 1 < sizeof text_; ++i)
            text_[i] = name[i] < 0x80 ? static_cast<char>(name[i]) : '?';
        text_[i] = '\0';
        given_ = true;
    }
    const char* get() const { return given_ ? text_ : nullptr; }

private:
    char text_[MAX_PATH] = {};
    bool given_ = false;
};

HANDLE WINAPI CreateSemaphoreAnsi(LPSECURITY_ATTRIBUTES security, LONG initial, LONG maximum,
                                  LPCWSTR name) {
    const NarrowName narrow(name);
    return CreateSemaphoreA(security, initial, maximum, narrow.get());
}

HMODULE WINAPI GetModuleHandleAnsi(LPCWSTR name) {
    const NarrowName narrow(name);
    return GetModuleHandleA(narrow.get());
}

HMODULE WINAPI LoadLibraryAnsi(LPCWSTR name) {
    const NarrowName narrow(name);
    return LoadLibraryA(narrow.get());
}

}  // namespace

extern "C" {
// The import slots of stdcall functions on i686: "__imp__" Name "@" bytes of arguments.
decltype(&CreateSemaphoreAnsi) importCreateSemaphoreW __asm__("__imp__CreateSemaphoreW@16") =
    &CreateSemaphoreAnsi;
decltype(&GetModuleHandleAnsi) importGetModuleHandleW __asm__("__imp__GetModuleHandleW@4") =
    &GetModuleHandleAnsi;
decltype(&LoadLibraryAnsi) importLoadLibraryW __asm__("__imp__LoadLibraryW@4") = &LoadLibraryAnsi;
}
