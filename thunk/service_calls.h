// The six services the library exports. Each of the five 16-bit services is
// one call through the thunk to the partner's dispatch routine; the partner's
// 32-bit answer is returned unchanged. While no thunk entry is held every
// service answers 0 without calling anything.
#pragma once

#include "thunk/thunk_types.h"

namespace tessaro::zemb {

// Function codes understood by the partner's dispatch routine.
enum class ServiceCode : Dword {
    GetFreeSpace = 0,
    GetFreeResources = 1,
    NotifyRegister = 2,
    NotifyUnRegister = 3,
    TaskFindHandle = 4,
};

// The word sent to the partner: the 16-bit service argument in the high half,
// the function code in the low half.
constexpr Dword CodeWord(ServiceCode code, Dword argument) {
    return ((argument & 0xFFFFu) << 16) | static_cast<Dword>(code);
}

// 1 when the thunk entry is held, 0 otherwise.
Dword IsCallable();

// `flags` is not passed on: the partner's service takes no argument.
Dword GetFreeSpace16(Dword flags);

Dword GetFreeResources16(Dword resourceType);

// Stores `proc` as the notification procedure on every call, thunk or not;
// `taskHandle` is not passed on.
Dword NotifyRegister16(Dword taskHandle, NotifyProc proc, Dword flags);

// The stored notification procedure stays: notifications the partner still
// delivers keep reaching it.
Dword NotifyUnRegister16(Dword taskHandle);

// The partner fills the caller's task-entry record in place.
Dword TaskFindHandle16(void* taskEntry, Dword taskHandle);

}  // namespace tessaro::zemb
