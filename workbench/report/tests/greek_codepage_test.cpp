/*
 * Checks the Windows-1253 table in both directions and the choice of encoding when a text file is
 * decoded. The table tests go byte to character and back; the file test feeds raw bytes to
 * DecodeTextFile and compares the text.
 */
#include "workbench/report/greek_codepage.h"

#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

TEST(GreekCodepage, EveryDefinedByteRoundTrips) {
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
        const char16_t u = Windows1253ToUnicode(static_cast<unsigned char>(b));
        // U+FFFD marks a byte without a character, which has no way back and is left out of the
        // count.
        if (u == 0xFFFD) continue;
        ++defined;
        auto back = UnicodeToWindows1253(u);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    EXPECT_EQ(defined, 256 - 17);  // the code page leaves 17 bytes undefined
}

TEST(GreekCodepage, GreekLettersAndTheMinutesMark) {
    EXPECT_EQ(Windows1253ToUnicode(0xC1), u'Α');
    EXPECT_EQ(Windows1253ToUnicode(0xD3), u'Σ');
    EXPECT_EQ(Windows1253ToUnicode(0xF9), u'ω');
    EXPECT_EQ(Windows1253ToUnicode(0xB4), u'\u0384');
    EXPECT_EQ(UnicodeToWindows1253(u'φ'), 0xF6);
    EXPECT_FALSE(UnicodeToWindows1253(u'Ж').has_value());
}

TEST(GreekCodepage, DecodesFilesByWhatIsCertain) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // Bytes that are valid UTF-8 are read as such, and others as Windows-1253. In the third case
    // D3 would open a two-byte UTF-8 sequence, but E5 cannot continue it.
    const Case cases[] = {
        {"utf-8 with byte-order mark", QByteArray("\xEF\xBB\xBF\xCE\xA3\xCE\xB5\xCE\xBB"), QStringLiteral("Σελ")},
        {"utf-8 without mark", QByteArray("\xCE\xA3\xCE\xB5\xCE\xBB"), QStringLiteral("Σελ")},
        {"windows-1253 (not valid utf-8)", QByteArray("\xD3\xE5\xEB\xDF\xE4\xE1"), QStringLiteral("Σελίδα")},
        {"plain ascii", QByteArray("cell 20 \"x\""), QStringLiteral("cell 20 \"x\"")},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeTextFile(c.bytes), c.text) << c.what;
}

}  // namespace
}  // namespace tessaro::report
