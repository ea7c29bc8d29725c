/*
 * Checks that degrees, minutes and seconds typed with blanks between them become one angle text,
 * with missing parts filled in as 0 and a minus kept even before a zero.
 */
#include "workbench/model/typed_angle.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(ModelTypedAngle, BlankSeparatedPartsBecomeAnAngleText) {
    // The minutes mark is the Greek tonos, not an apostrophe, though the two look alike.
    const std::string m = "\u0384";
    const struct {
        const char* typed;
        std::string angle;
    } cases[] = {
        {"38 15 20.5", "38o 15" + m + " 20.5\""},
        {"38 15", "38o 15" + m + " 0\""},
        {"38", "38o 0" + m + " 0\""},
        {"  -0 30  ", "-0o 30" + m + " 0\""},
        {"38  15   20", "38o 15" + m + " 20\""},
        {"", ""},
        {"   ", ""},
        {"38o 15" "\u0384" " 0\"", "38o 15" + m + " 0\""},  // already an angle text
    };
    for (const auto& c : cases) EXPECT_EQ(TypedAngleText(c.typed), c.angle) << '"' << c.typed << '"';
}

}  // namespace
}  // namespace tessaro
