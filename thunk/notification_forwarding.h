// The 32-bit routine the partner calls to deliver a notification; it is
// handed to the universal thunk at registration.
#pragma once

#include "thunk/thunk_types.h"

namespace tessaro::zemb {

// Reads the identifier from the first 16-bit word of `buffer` and passes it
// with `data` to the stored notification procedure, returning its answer.
// Answers 0 when no procedure is stored or no buffer came.
Dword ZEMB_STDCALL ForwardNotification(void* buffer, Dword data);

}  // namespace tessaro::zemb
