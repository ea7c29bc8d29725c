/*
 * Defines the library's two slots, which no constructor has to fill.
 */
#include "thunk/thunk_slots.h"

namespace tessaro::zemb {

ThunkEntry thunkEntry = nullptr;
NotifyProc notifyProc = nullptr;

}  // namespace tessaro::zemb
