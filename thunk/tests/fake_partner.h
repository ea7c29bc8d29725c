// Test stand-ins for the 16-bit partner and the universal thunk.
//
// The thunk entry and the notification procedure are plain function pointers
// with no context, so what they see is kept in process-wide records that
// every test empties through ResetFakes().
#pragma once

#include "thunk/library_entry.h"
#include "thunk/thunk_slots.h"
#include "thunk/thunk_types.h"

#include <string>
#include <vector>

namespace tessaro::zemb::testing {

// One call the library made into the partner's dispatch routine.
struct PartnerCall {
    void* buffer;
    Dword codeWord;
    void** translationList;
};

// One notification the stored procedure received.
struct Notification {
    Dword identifier;
    Dword data;
};

inline std::vector<PartnerCall> partnerCalls;
inline Dword partnerAnswer = 0;
inline std::vector<Notification> notifications;
inline Dword notifyAnswer = 0;

// The partner's dispatch routine: records the call, answers partnerAnswer
// and, asked to find a task, writes 0xA5 over the first bytes of the record.
inline Dword ZEMB_STDCALL FakeDispatch(void* buffer, Dword codeWord, void** translationList) {
    partnerCalls.push_back({buffer, codeWord, translationList});
    if ((codeWord & 0xFFFFu) == 4 && buffer != nullptr) {
        auto* record = static_cast<unsigned char*>(buffer);
        for (int i = 0; i < 4; ++i) record[i] = 0xA5;
    }
    return partnerAnswer;
}

inline Dword ZEMB_STDCALL FakeNotifyProc(Dword identifier, Dword data) {
    notifications.push_back({identifier, data});
    return notifyAnswer;
}

inline Dword ZEMB_STDCALL OtherNotifyProc(Dword /*identifier*/, Dword /*data*/) { return 0; }

// The universal thunk and the rest of the platform, scripted.
struct FakePlatform {
    // How the next registration ends.
    bool registrationSucceeds = true;
    Dword lastError = 0;

    // What the registration was given.
    int registerCalls = 0;
    ModuleHandle registeredModule = nullptr;
    std::string partnerLibrary;
    Dword initOrdinal = 0;
    Dword dispatchOrdinal = 0;
    ThunkEntry* entrySlot = nullptr;
    NotificationCallback callback = nullptr;
    Dword initValueDuringCall = 0;

    std::vector<ModuleHandle> unRegistered;

    struct Message {
        std::string text;
        std::string title;
        Dword style;
    };
    std::vector<Message> messages;

    // Like UTRegister: on success the partner's entry goes into the slot.
    bool Register(ModuleHandle module, const char* partner, Dword init, Dword dispatch,
                  ThunkEntry* slot, NotificationCallback notify, void* initBuffer) {
        ++registerCalls;
        registeredModule = module;
        partnerLibrary = partner;
        initOrdinal = init;
        dispatchOrdinal = dispatch;
        entrySlot = slot;
        callback = notify;
        initValueDuringCall = *static_cast<const Dword*>(initBuffer);
        if (!registrationSucceeds) return false;
        *slot = &FakeDispatch;
        return true;
    }
    void UnRegister(ModuleHandle module) { unRegistered.push_back(module); }
    Dword LastError() { return lastError; }
    void ShowMessage(const char* text, const char* title, Dword style) {
        messages.push_back({text, title, style});
    }
};

static_assert(ThunkPlatform<FakePlatform>);

// The state of a freshly loaded library, and empty records.
inline void ResetFakes() {
    thunkEntry = nullptr;
    notifyProc = nullptr;
    partnerCalls.clear();
    partnerAnswer = 0;
    notifications.clear();
    notifyAnswer = 0;
}

}  // namespace tessaro::zemb::testing
