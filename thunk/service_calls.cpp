/*
 * Packs each service's code and argument into one word and sends it through the shared thunk
 * entry, which registration fills.
 */
#include "thunk/service_calls.h"

#include "thunk/thunk_slots.h"

namespace tessaro::zemb {
namespace {

Dword CallPartner(ServiceCode code, Dword argument, void* buffer) {
    if (thunkEntry == nullptr) return 0;
    return thunkEntry(buffer, CodeWord(code, argument), nullptr);
}

}  // namespace

Dword IsCallable() { return thunkEntry != nullptr ? 1 : 0; }

Dword GetFreeSpace16(Dword /*flags*/) {
    return CallPartner(ServiceCode::GetFreeSpace, 0, nullptr);
}

Dword GetFreeResources16(Dword resourceType) {
    return CallPartner(ServiceCode::GetFreeResources, resourceType, nullptr);
}

Dword NotifyRegister16(Dword /*taskHandle*/, NotifyProc proc, Dword flags) {
    // Stored before the partner is called, so a notification arriving during that call already
    // reaches the new procedure. A null procedure switches delivery off.
    notifyProc = proc;
    return CallPartner(ServiceCode::NotifyRegister, flags, nullptr);
}

Dword NotifyUnRegister16(Dword taskHandle) {
    return CallPartner(ServiceCode::NotifyUnRegister, taskHandle, nullptr);
}

Dword TaskFindHandle16(void* taskEntry, Dword taskHandle) {
    // Handle 0xABCD2468 travels as code word 0x24680004.
    return CallPartner(ServiceCode::TaskFindHandle, taskHandle, taskEntry);
}

}  // namespace tessaro::zemb
