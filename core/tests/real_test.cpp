/*
 * Checks that real keeps a 64-bit mantissa, and that the scripted prompter returns its queued
 * answers first, then No or Cancel depending on the buttons, while recording the messages shown.
 */
#include "core/real.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(Real, HoldsSixtyFourMantissaBits) {
    // 1 + 2^-63 is representable only with a 64-bit mantissa.
    real one = 1.0L;
    real tiny = 1.0L / 9223372036854775808.0L;
    EXPECT_NE(one + tiny, one);
}

TEST(ScriptedPrompter, AnswersFromScriptThenSafeDefault) {
    testing::ScriptedPrompter p;
    p.script = {Answer::Yes};
    EXPECT_EQ(p.ShowMessage("a", IconKind::Warning, ButtonSet::YesNo), Answer::Yes);
    // The first call has used up the one-entry script.
    EXPECT_EQ(p.ShowMessage("b", IconKind::Warning, ButtonSet::YesNo), Answer::No);
    EXPECT_EQ(p.ShowMessage("c", IconKind::Error, ButtonSet::YesCancel), Answer::Cancel);
    ASSERT_EQ(p.shown.size(), 3u);
    EXPECT_EQ(p.shown[1].text, "b");
}

}  // namespace
}  // namespace tessaro
