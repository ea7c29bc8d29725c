#include "thunk/win32/win32_thunk_platform.h"

#include "thunk/library_entry.h"

#include <windows.h>

namespace tessaro::zemb {
namespace {

// Neither function is declared by the SDK headers: the universal thunk exists
// on Win32s only. The partner's routine names go in as ordinals
// (MAKEINTRESOURCE), the callback as a generic procedure address.
using UTRegisterProc = BOOL(WINAPI*)(HANDLE module, LPCSTR library16, LPCSTR initName,
                                     LPCSTR procName, ThunkEntry* thunk32, FARPROC callback,
                                     LPVOID buffer);

static_assert(kMessageOk == MB_OK && kMessageIconStop == MB_ICONSTOP);
static_assert(static_cast<Dword>(EntryReason::ProcessDetach) == DLL_PROCESS_DETACH &&
              static_cast<Dword>(EntryReason::ProcessAttach) == DLL_PROCESS_ATTACH &&
              static_cast<Dword>(EntryReason::ThreadAttach) == DLL_THREAD_ATTACH &&
              static_cast<Dword>(EntryReason::ThreadDetach) == DLL_THREAD_DETACH);

// Function pointers of different types meet only through void(*)().
template <class To, class From>
To ProcCast(From proc) {
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(proc));
}

}  // namespace

bool Win32ThunkPlatform::Register(ModuleHandle module, const char* partnerLibrary,
                                  Dword initOrdinal, Dword dispatchOrdinal,
                                  ThunkEntry* entrySlot, NotificationCallback callback,
                                  void* initBuffer) {
    const HMODULE kernel = GetModuleHandleA("KERNEL32.DLL");
    unRegister_ = ProcCast<UnRegisterProc>(GetProcAddress(kernel, "UTUnRegister"));
    // Looked up last so that a failed lookup leaves its own error code.
    const auto utRegister = ProcCast<UTRegisterProc>(GetProcAddress(kernel, "UTRegister"));
    if (utRegister == nullptr) return false;
    return utRegister(static_cast<HANDLE>(module), partnerLibrary,
                      MAKEINTRESOURCEA(initOrdinal), MAKEINTRESOURCEA(dispatchOrdinal),
                      entrySlot, ProcCast<FARPROC>(callback), initBuffer) != FALSE;
}

void Win32ThunkPlatform::UnRegister(ModuleHandle module) {
    // Windows calls the entry point to detach even after a failed attach, when
    // the universal thunk may not exist at all.
    if (unRegister_ == nullptr) return;
    unRegister_(module);
}

Dword Win32ThunkPlatform::LastError() { return GetLastError(); }

void Win32ThunkPlatform::ShowMessage(const char* text, const char* title, Dword style) {
    MessageBoxA(nullptr, text, title, style);
}

static_assert(ThunkPlatform<Win32ThunkPlatform>);

}  // namespace tessaro::zemb
