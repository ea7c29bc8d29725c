// The platform of the real ZEMB32.DLL: the universal thunk of Win32s, found
// in KERNEL32 when the library loads, the last error code and MessageBoxA.
#pragma once

#include "thunk/thunk_types.h"

namespace tessaro::zemb {

class Win32ThunkPlatform {
public:
    // Looks UTRegister and UTUnRegister up in KERNEL32 and registers. Where
    // the system has no universal thunk the lookup's own error
    // (ERROR_PROC_NOT_FOUND) is the last error code, so the library still
    // loads far enough to say why it cannot.
    bool Register(ModuleHandle module, const char* partnerLibrary, Dword initOrdinal,
                  Dword dispatchOrdinal, ThunkEntry* entrySlot, NotificationCallback callback,
                  void* initBuffer);
    void UnRegister(ModuleHandle module);
    Dword LastError();
    void ShowMessage(const char* text, const char* title, Dword style);

private:
    // UTUnRegister, null where the system has none.
    using UnRegisterProc = void(ZEMB_STDCALL*)(ModuleHandle module);
    UnRegisterProc unRegister_ = nullptr;
};

}  // namespace tessaro::zemb
