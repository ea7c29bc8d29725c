/*
 * Checks how a notification gets from the partner's buffer to the stored procedure.
 * NotifyRegister16 stores the procedure, ForwardNotification reads the identifier and calls it,
 * and the fake procedure records what it received. Both the procedure and the records are
 * process-wide, so each test starts by clearing them.
 */
#include "thunk/notification_forwarding.h"

#include "thunk/library_entry.h"
#include "thunk/service_calls.h"
#include "thunk/tests/fake_partner.h"

#include <gtest/gtest.h>

namespace tessaro::zemb {
namespace {

using testing::notifications;

class Zemb32Notification : public ::testing::Test {
protected:
    void SetUp() override { testing::ResetFakes(); }

    // Identifier 0x1234 with junk after it, one byte off alignment as a
    // 16-bit buffer may well be.
    unsigned char raw_[5] = {0xEE, 0x34, 0x12, 0xCD, 0xAB};
    // Points at 0x34, 0x12, which read low byte first give 0x1234.
    void* buffer_ = raw_ + 1;
};

TEST_F(Zemb32Notification, WithoutProcedureAnswersZero) {
    EXPECT_EQ(ForwardNotification(buffer_, 9), 0u);
    EXPECT_TRUE(notifications.empty());
}

TEST_F(Zemb32Notification, ProcedureStoredWithoutThunkGetsFirstWordAndData) {
    // The 0 comes from the missing thunk entry; the procedure has been stored by then all the
    // same.
    EXPECT_EQ(NotifyRegister16(0x4321, &testing::FakeNotifyProc, 0), 0u);
    EXPECT_TRUE(testing::partnerCalls.empty());

    // The top bit is set in both the answer and the data, so a loss of the upper half would show.
    testing::notifyAnswer = 0x80000055;
    EXPECT_EQ(ForwardNotification(buffer_, 0x80000001), 0x80000055u);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].identifier, 0x1234u);
    EXPECT_EQ(notifications[0].data, 0x80000001u);
}

TEST_F(Zemb32Notification, LatestRegisteredProcedureReplacesTheEarlier) {
    NotifyRegister16(0, &testing::FakeNotifyProc, 0);
    NotifyRegister16(0, &testing::OtherNotifyProc, 0);
    ForwardNotification(buffer_, 1);
    // OtherNotifyProc records nothing, so an entry here would mean the earlier procedure was still
    // called.
    EXPECT_TRUE(notifications.empty());

    NotifyRegister16(0, nullptr, 0);
    // A 5 coming back would show that FakeNotifyProc had been called.
    testing::notifyAnswer = 5;
    EXPECT_EQ(ForwardNotification(buffer_, 1), 0u);
}

TEST_F(Zemb32Notification, StillDeliveredAfterNotifyUnRegister) {
    testing::FakePlatform platform;
    ASSERT_TRUE(ProcessAttach(platform, nullptr));
    NotifyRegister16(0, &testing::FakeNotifyProc, 0);
    NotifyUnRegister16(0x0042);

    // Delivered the way the partner does: through the callback it was given.
    ASSERT_NE(platform.callback, nullptr);
    platform.callback(buffer_, 3);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications[0].identifier, 0x1234u);
}

TEST_F(Zemb32Notification, WithoutBufferAnswersZeroAndCallsNothing) {
    NotifyRegister16(0, &testing::FakeNotifyProc, 0);
    // Nonzero, so the 0 below can only come from the check for a null buffer.
    testing::notifyAnswer = 5;
    EXPECT_EQ(ForwardNotification(nullptr, 1), 0u);
    EXPECT_TRUE(notifications.empty());
}

}  // namespace
}  // namespace tessaro::zemb
