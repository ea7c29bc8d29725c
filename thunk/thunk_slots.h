// The library's two process-wide slots, both null when it is loaded.
//
// No locks: `thunkEntry` is written only while the library attaches, before
// any export can run; `notifyProc` is one pointer-sized store.
#pragma once

#include "thunk/thunk_types.h"

namespace tessaro::zemb {

// Written by the universal thunk during registration (its address is handed
// over), never cleared.
extern ThunkEntry thunkEntry;

// The last procedure given to NotifyRegister16; kept until the library is
// unloaded, even across NotifyUnRegister16.
extern NotifyProc notifyProc;

}  // namespace tessaro::zemb
