/*
 * Checks how the texts of one line become a point. LineFields holds the texts under numbers
 * starting at 1, and ReadPointValues picks x, y and sometimes a height from them according to a
 * layout number, the first field to use and the kind of system. A layout that does not suit the
 * kind is refused quietly, whereas an unreadable number raises a message and an exception.
 */
#include "core/line_fields.h"
#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scoped_separators.h"
#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tessaro {
namespace {

using testing::ScopedSeparators;
using testing::ScriptedPrompter;

LineFields Fields(std::initializer_list<const char*> texts) {
    LineFields f;
    int k = 1;
    for (const char* t : texts) f[k++] = t;
    // Padding with "0" gives every field up to kCount a readable number.
    for (; k <= LineFields::kCount; ++k) f[k] = "0";
    return f;
}

TEST(LineFields, OutOfRangeReadsZeroAndWritesNowhere) {
    LineFields f = Fields({"a", "b"});
    f[9] = "x";
    f[0] = "y";
    EXPECT_EQ(f[9], "0");
    EXPECT_EQ(std::as_const(f)[0], "0");
    EXPECT_EQ(f[1], "a");
}

TEST(ReadPointValues, LayoutsAndTheKindsThatAcceptThem) {
    ScopedSeparators scope("1,500.3");
    // Fields from 2 on: as plane values and as degrees/minutes/seconds.
    const LineFields f = Fields({"P1", "38", "15", "-0", "30", "45", "12.5", "7"});
    struct Case {
        int layout, kind;
        bool accepted;
        real x, y, h;
    };
    // The minus stands on a zero degree field and must still count: -0 30 is -0.5 degrees, not
    // 0.5.
    const real dms4x = 38.25L, dms4y = -(0 + 30.0L / 60);           // 38 15 | -0 30
    const real dms6x = 38 + 15.0L / 60 - 0.0L / 3600;              // 38 15 -0
    const real dms6y = 30 + 45.0L / 60 + 12.5L / 3600;             // 30 45 12.5
    // Layouts 3, 5 and 7 end with a height. Plane kinds take it in layout 3 only and Bessel in 5
    // and 7 only.
    const Case cases[] = {
        {2, skBessel, true, 38, 15, 0},
        {3, skUTM, true, 38, 15, -0.0L},
        {3, skNone, true, 38, 15, 0},
        {3, skBessel, false, 0, 0, 0},
        {4, skUTM, true, dms4x, dms4y, 0},
        {4, skHatt, true, dms4x, dms4y, 0},
        {5, skBessel, true, dms4x, dms4y, 45},
        {5, skNone, true, dms4x, dms4y, 45},
        {5, skUTM, false, 0, 0, 0},
        {6, skEgsa, true, dms6x, dms6y, 0},
        {7, skBessel, true, dms6x, dms6y, 7},
        {7, skHatt, false, 0, 0, 0},
        {1, skNone, false, 0, 0, 0},
        {8, skNone, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p;
        real x = 111, y = 222, h = 333;
        const bool ok = ReadPointValues(f, c.layout, 2, c.kind, x, y, h, p);
        EXPECT_EQ(ok, c.accepted) << "layout " << c.layout << " kind " << c.kind;
        if (ok) {
            EXPECT_NEAR(x, c.x, 1e-15L) << "layout " << c.layout;
            EXPECT_NEAR(y, c.y, 1e-15L) << "layout " << c.layout;
            EXPECT_EQ(h, c.h) << "layout " << c.layout;
        } else {
            EXPECT_EQ(x, 111);
            EXPECT_EQ(y, 222);
            EXPECT_EQ(h, 333);
        }
        EXPECT_TRUE(p.shown.empty());
    }
}

TEST(ReadPointValues, BadNumberLeavesThroughTextToNumber) {
    ScopedSeparators scope("1,500.3");
    const LineFields f = Fields({"312456.78", "4234567,89"});
    ScriptedPrompter p;
    real x = 1, y = 2, h = 3;
    EXPECT_THROW(ReadPointValues(f, 2, 1, skUTM, x, y, h, p), ConversionFailure);
    EXPECT_EQ(p.shown.size(), 1u);
    // The first field reads well, yet x keeps its 1: no value is stored before the second has been
    // read.
    EXPECT_EQ(x, 1);
}

}  // namespace
}  // namespace tessaro
