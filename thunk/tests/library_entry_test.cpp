/*
 * Drives LibraryMain with a scripted platform and checks what each entry reason does to the
 * registration, the message box and the shared thunk entry. The entry is process-wide, so the
 * fixture empties it before each test, and IsCallable serves to read its state afterwards.
 */
#include "thunk/library_entry.h"

#include "thunk/service_calls.h"
#include "thunk/tests/fake_partner.h"

#include <gtest/gtest.h>

namespace tessaro::zemb {
namespace {

// Plain numbers rather than EntryReason values, so a renumbered attach or detach would make these
// tests fail.
constexpr Dword kAttach = 1;
constexpr Dword kDetach = 0;
constexpr Dword kThreadAttach = 2;
constexpr Dword kThreadDetach = 3;

class Zemb32Entry : public ::testing::Test {
protected:
    void SetUp() override { testing::ResetFakes(); }

    testing::FakePlatform platform_;
    // Only passed along and compared, never dereferenced, so it need not point to a loaded module.
    ModuleHandle module_ = reinterpret_cast<ModuleHandle>(0x10000000);
};

TEST_F(Zemb32Entry, AttachRegistersThePartnerByOrdinal) {
    EXPECT_TRUE(LibraryMain(platform_, module_, kAttach));

    EXPECT_EQ(platform_.registerCalls, 1);
    EXPECT_EQ(platform_.registeredModule, module_);
    EXPECT_EQ(platform_.partnerLibrary, "ZEMB16.DLL");
    EXPECT_EQ(platform_.initOrdinal, 2u);
    EXPECT_EQ(platform_.dispatchOrdinal, 3u);
    EXPECT_EQ(platform_.entrySlot, &thunkEntry);
    EXPECT_EQ(platform_.callback, &ForwardNotification);
    // The fake copies this value inside Register, because the buffer is a local of ProcessAttach
    // and is gone once that returns.
    EXPECT_EQ(platform_.initValueDuringCall, 65536u);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(IsCallable(), 1u);
}

// The last error code is shown as a signed 32-bit number.
TEST_F(Zemb32Entry, RefusedRegistrationIsReportedAndFailsTheLoad) {
    struct Case {
        Dword lastError;
        const char* text;
    };
    // The codes lie on both sides of the sign change: 0x7FFFFFFF is the largest positive number,
    // 0x80000000 the most negative one.
    const Case cases[] = {
        {1157, "ZEMB32.DLL: UTRegister error 1157"},
        {0, "ZEMB32.DLL: UTRegister error 0"},
        {0x7FFFFFFF, "ZEMB32.DLL: UTRegister error 2147483647"},
        {0xFFFFFFFF, "ZEMB32.DLL: UTRegister error -1"},
        {0x80000000, "ZEMB32.DLL: UTRegister error -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new platform for each case keeps the message count at one.
        testing::FakePlatform platform;
        platform.registrationSucceeds = false;
        platform.lastError = c.lastError;

        EXPECT_FALSE(LibraryMain(platform, module_, kAttach));
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].title, "ERROR");
        EXPECT_EQ(platform.messages[0].style, 0x10u);  // MB_ICONSTOP | MB_OK
        // The refusing fake returns before it writes the slot, so the entry is still null.
        EXPECT_EQ(IsCallable(), 0u);
    }
}

TEST_F(Zemb32Entry, DetachUnregistersTheModule) {
    ASSERT_TRUE(LibraryMain(platform_, module_, kAttach));
    EXPECT_TRUE(LibraryMain(platform_, module_, kDetach));
    ASSERT_EQ(platform_.unRegistered.size(), 1u);
    EXPECT_EQ(platform_.unRegistered[0], module_);
}

TEST_F(Zemb32Entry, ThreadsAttachingAndDetachingChangeNothing) {
    for (Dword reason : {kThreadAttach, kThreadDetach}) {
        EXPECT_TRUE(LibraryMain(platform_, module_, reason));
    }
    EXPECT_EQ(platform_.registerCalls, 0);
    EXPECT_TRUE(platform_.unRegistered.empty());
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(IsCallable(), 0u);
}

}  // namespace
}  // namespace tessaro::zemb
