#include "thunk/notification_forwarding.h"

#include "thunk/thunk_slots.h"

namespace tessaro::zemb {

Dword ZEMB_STDCALL ForwardNotification(void* buffer, Dword data) {
    if (notifyProc == nullptr) return 0;
    // A notification without its buffer carries no identifier; reading
    // through it would bring the caller's process down.
    if (buffer == nullptr) return 0;
    // The partner's buffer is little-endian x86 memory; read the word byte
    // by byte so its alignment does not matter.
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    const Dword identifier = static_cast<Dword>(bytes[0]) | (static_cast<Dword>(bytes[1]) << 8);
    return notifyProc(identifier, data);
}

}  // namespace tessaro::zemb
