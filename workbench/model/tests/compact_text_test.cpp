/*
 * Tests that CompactText gives back the text put into it, whether that is kept inline or on the
 * heap. The same samples run through construction, copies, moves and assignment from the value's
 * own view, since the switch between the two kinds of storage is where ownership can go wrong. A
 * last case leaves the moving and copying to a vector.
 */
#include "workbench/model/compact_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tessaro {
namespace {

// Texts on both sides of the inline limit, and a degrees-minutes-seconds
// text of the grid (two-byte marks).
std::vector<std::string> Samples() {
    return {"",
            "7",
            "  485032.071 ",
            std::string(22, 'a'),
            std::string(23, 'b'),
            std::string(24, 'c'),
            "-38\xC2\xB0 12\xCE\x84 34.56789\"",
            std::string(300, 'd') + "\xCE\xB1"};
}

TEST(ModelCompactText, KeepsEveryTextWhole) {
    for (const std::string& s : Samples()) {
        const CompactText t(s);
        EXPECT_EQ(t.View(), s);
        EXPECT_EQ(t.Empty(), s.empty());
        EXPECT_EQ(t.OnHeap(), s.size() > CompactText::kInlineMax) << s.size() << " bytes";
    }
}

TEST(ModelCompactText, EveryWriteBetweenTwoTextsLeavesBothRight) {
    // Each pair crosses inline and heap texts both ways; a copy must own its
    // text, a moved-from value must be empty and usable again.
    for (const std::string& a : Samples()) {
        for (const std::string& b : Samples()) {
            SCOPED_TRACE(std::to_string(a.size()) + " <- " + std::to_string(b.size()));
            CompactText x(a), y(b);
            x = y;
            EXPECT_EQ(x.View(), b);
            // If x shared y's buffer, rewriting y would show up in x.
            y.Assign("changed");
            EXPECT_EQ(x.View(), b);

            CompactText z(a);
            z = std::move(x);
            EXPECT_EQ(z.View(), b);
            EXPECT_TRUE(x.Empty());
            x.Assign(a);
            EXPECT_EQ(x.View(), a);

            CompactText moved(std::move(z));
            EXPECT_EQ(moved.View(), b);
            EXPECT_TRUE(z.Empty());

            CompactText copied(moved);
            moved.Clear();
            EXPECT_EQ(copied.View(), b);
            EXPECT_TRUE(moved.Empty());
        }
    }
}

TEST(ModelCompactText, TakesAPartOfItsOwnText) {
    // The view points into the value being written.
    for (const std::string& s : Samples()) {
        for (const std::size_t keep : {std::size_t{0}, std::size_t{5}, std::size_t{23}, std::size_t{200}}) {
            // Without this, s.size() - keep would wrap round and substr would throw.
            if (keep > s.size()) continue;
            CompactText t(s);
            // With the 302-byte sample and keep = 5 the view starts at byte 297 of the buffer that
            // Assign replaces, so the old text must stay readable until the new one is copied.
            t.Assign(t.View().substr(s.size() - keep));
            EXPECT_EQ(t.View(), s.substr(s.size() - keep));
        }
        CompactText t(s);
        t = t;  // self-assignment
        EXPECT_EQ(t.View(), s);
    }
}

TEST(ModelCompactText, AVectorOfThemSurvivesGrowingAndErasing) {
    std::vector<CompactText> cells;
    std::vector<std::string> expected;
    for (int i = 0; i < 200; ++i) {
        // Lengths cycle through 0 to 39 and letters through a to z, so neighbours differ and a
        // misplaced cell is noticed.
        expected.push_back(std::string(static_cast<std::size_t>(i % 40), static_cast<char>('a' + i % 26)));
        cells.emplace_back(expected.back());
    }
    cells.erase(cells.begin() + 3, cells.begin() + 50);
    expected.erase(expected.begin() + 3, expected.begin() + 50);
    // The source is an element of the same vector behind the insertion point, so it shifts during
    // the insert. After the 47 erasures index 100 is the former 147, a text of 27 letters.
    cells.insert(cells.begin() + 1, cells[100]);
    expected.insert(expected.begin() + 1, expected[100]);
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].View(), expected[i]) << i;
}

}  // namespace
}  // namespace tessaro
