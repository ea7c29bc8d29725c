// The library's load and unload entry: registration of the 16-bit partner
// with the universal thunk when a process attaches, release when it detaches.
//
// The platform (the universal thunk, the last error code, the message box) is
// a template parameter so that the DLL carries no virtual tables and no C++
// runtime; the host tests hand in a fake.
#pragma once

#include "thunk/notification_forwarding.h"
#include "thunk/register_error_text.h"
#include "thunk/thunk_slots.h"
#include "thunk/thunk_types.h"

#include <concepts>

namespace tessaro::zemb {

// Reasons the platform passes to the entry point (DLL_PROCESS_DETACH etc.).
enum class EntryReason : Dword {
    ProcessDetach = 0,
    ProcessAttach = 1,
    ThreadAttach = 2,
    ThreadDetach = 3,
};

// The partner and its routines, which the thunk finds by ordinal.
inline constexpr char kPartnerLibrary[] = "ZEMB16.DLL";
inline constexpr Dword kPartnerInitOrdinal = 2;
inline constexpr Dword kPartnerDispatchOrdinal = 3;

// Handed to the partner's initialisation routine: 1 in the high 16 bits.
inline constexpr Dword kPartnerInitValue = 65536;

inline constexpr char kRegisterErrorTitle[] = "ERROR";
// Message box style bits (MB_OK, MB_ICONSTOP).
inline constexpr Dword kMessageOk = 0x00000000;
inline constexpr Dword kMessageIconStop = 0x00000010;

// The platform services the entry point uses.
template <class P>
concept ThunkPlatform = requires(P& platform, ModuleHandle module, const char* text,
                                 ThunkEntry* entrySlot, NotificationCallback callback,
                                 void* initBuffer, Dword value) {
    // UTRegister: the partner's routines are named by ordinal, not by name.
    // False on refusal, leaving the reason as the last error code.
    { platform.Register(module, text, value, value, entrySlot, callback, initBuffer) }
        -> std::same_as<bool>;
    // UTUnRegister.
    { platform.UnRegister(module) } -> std::same_as<void>;
    // The platform's last error code.
    { platform.LastError() } -> std::same_as<Dword>;
    // A message box without owner window; `style` holds the icon and buttons.
    { platform.ShowMessage(text, text, value) } -> std::same_as<void>;
};

template <ThunkPlatform Platform>
bool ProcessAttach(Platform& platform, ModuleHandle module) {
    // Lives for the whole registration call, during which the thunk hands it
    // to the partner's initialisation routine.
    Dword initBuffer = kPartnerInitValue;
    if (platform.Register(module, kPartnerLibrary, kPartnerInitOrdinal, kPartnerDispatchOrdinal,
                          &thunkEntry, &ForwardNotification, &initBuffer)) {
        return true;
    }
    const Dword lastError = platform.LastError();
    char text[kRegisterErrorTextMax + 1];
    FormatRegisterError(lastError, text);
    platform.ShowMessage(text, kRegisterErrorTitle, kMessageOk | kMessageIconStop);
    // Failing the attach keeps the library from loading at all.
    return false;
}

template <ThunkPlatform Platform>
bool ProcessDetach(Platform& platform, ModuleHandle module) {
    platform.UnRegister(module);
    return true;
}

// The entry point's work; true lets the load (or the call) succeed.
template <ThunkPlatform Platform>
bool LibraryMain(Platform& platform, ModuleHandle module, Dword reason) {
    switch (static_cast<EntryReason>(reason)) {
        case EntryReason::ProcessAttach:
            return ProcessAttach(platform, module);
        case EntryReason::ProcessDetach:
            return ProcessDetach(platform, module);
        case EntryReason::ThreadAttach:
        case EntryReason::ThreadDetach:
            break;
    }
    return true;
}

}  // namespace tessaro::zemb
