/*
 * Checks what each service sends to the partner and what it hands back, first without a thunk
 * entry and then with one. Attach puts the fake dispatch routine into the shared entry; that
 * routine records each call and returns partnerAnswer. The fixture resets this process-wide state,
 * so a test that needs the thunk has to attach first.
 */
#include "thunk/service_calls.h"

#include "thunk/library_entry.h"
#include "thunk/tests/fake_partner.h"

#include <gtest/gtest.h>

#include <functional>

namespace tessaro::zemb {
namespace {

using testing::partnerAnswer;
using testing::partnerCalls;

class Zemb32Services : public ::testing::Test {
protected:
    void SetUp() override { testing::ResetFakes(); }

    void Attach() {
        // The platform may go out of scope here: what stays in the thunk entry is the address of a
        // free function, not of this object.
        testing::FakePlatform platform;
        ASSERT_TRUE(ProcessAttach(platform, nullptr));
    }

    unsigned char record_[16] = {};
};

TEST_F(Zemb32Services, WithoutThunkEveryServiceAnswersZeroAndCallsNothing) {
    partnerAnswer = 77;  // what a wrongly made call would bring back
    EXPECT_EQ(IsCallable(), 0u);
    EXPECT_EQ(GetFreeSpace16(0), 0u);
    EXPECT_EQ(GetFreeResources16(2), 0u);
    EXPECT_EQ(NotifyRegister16(0x1234, &testing::FakeNotifyProc, 1), 0u);
    EXPECT_EQ(NotifyUnRegister16(0x1234), 0u);
    EXPECT_EQ(TaskFindHandle16(record_, 0x1234), 0u);
    EXPECT_TRUE(partnerCalls.empty());
}

TEST_F(Zemb32Services, IsCallableIsExactlyOneOnceRegistered) {
    Attach();
    EXPECT_EQ(IsCallable(), 1u);
    // Neither the registration nor IsCallable goes through the dispatch routine.
    EXPECT_TRUE(partnerCalls.empty());
}

// Each service is one call with the code in the low half of the code word and
// only the low 16 bits of its argument in the high half; the partner's answer
// comes back whole.
TEST_F(Zemb32Services, SendOneCallWithTheirCodeWordAndReturnTheAnswer) {
    struct Case {
        const char* what;
        std::function<Dword()> call;
        Dword codeWord;
        void* buffer;
    };
    // Type 2 gives 2 * 65536 + 1 = 0x00020001, and type 0x00050002 gives the same word because its
    // upper half is masked off. In the same way flags 0xFFFF0007 shrink to 7.
    const Case cases[] = {
        {"free space ignores its flags", [] { return GetFreeSpace16(0xFFFFFFFF); }, 0x00000000,
         nullptr},
        {"free resources of type 2", [] { return GetFreeResources16(2); }, 2 * 65536 + 1,
         nullptr},
        {"free resources, type beyond 16 bits", [] { return GetFreeResources16(0x00050002); },
         0x00020001, nullptr},
        {"notify register passes flags, not the task",
         [] { return NotifyRegister16(0x1234, &testing::FakeNotifyProc, 0xFFFF0007); },
         0x00070002, nullptr},
        {"notify unregister passes the task", [] { return NotifyUnRegister16(0x12345678); },
         0x56780003, nullptr},
        {"task find sends the record", [this] { return TaskFindHandle16(record_, 0xABCD2468); },
         0x24680004, record_},
    };
    Attach();
    // Uses all four bytes, so a truncated answer would not match.
    partnerAnswer = 0xFEDCBA98;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied each round so that the size below counts this service's call alone.
        partnerCalls.clear();
        EXPECT_EQ(c.call(), 0xFEDCBA98u);
        ASSERT_EQ(partnerCalls.size(), 1u);
        EXPECT_EQ(partnerCalls[0].codeWord, c.codeWord);
        EXPECT_EQ(partnerCalls[0].buffer, c.buffer);
        EXPECT_EQ(partnerCalls[0].translationList, nullptr);
    }
}

TEST_F(Zemb32Services, TaskFindHandleLetsThePartnerFillTheCallersRecord) {
    Attach();
    // The code word is 0x00070004; its low half of 4 makes the fake overwrite the first four
    // bytes, so index 3 is the last one changed and index 4 keeps its initial zero.
    TaskFindHandle16(record_, 7);
    EXPECT_EQ(record_[0], 0xA5);
    EXPECT_EQ(record_[3], 0xA5);
    EXPECT_EQ(record_[4], 0x00);
}

}  // namespace
}  // namespace tessaro::zemb
