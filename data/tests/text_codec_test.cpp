#include "data/text/greek_case.h"
#include "data/text/utf8.h"
#include "data/text/windows1253.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

struct CodecCase {
    const char* bytes;
    const char* text;
};

// Bytes that matter in the workbench's files and their characters.
const CodecCase kCodecCases[] = {
    {"\xD3\xF5\xF3\xF4" "A", "ΣυστA"},                  // the default keyword
    {"38o 15\xB4 20.5\"", "38o 15΄ 20.5\""},            // minutes mark = tonos U+0384
    {"\xA2\xB8\xB9\xBA\xBC\xBE\xBF", "ΆΈΉΊΌΎΏ"},         // accented capitals
    {"\xDC\xDD\xDE\xDF\xFC\xFD\xFE", "άέήίόύώ"},
    {"\xF2\xD3", "ςΣ"},
    {"\xDA\xDB\xFA\xFB\xC0\xE0", "ΪΫϊϋΐΰ"},
    {"\x80\x85\x96\xA0", "€…–\u00A0"},                   // euro, ellipsis, en dash, no-break space
    {"P1;312456,78", "P1;312456,78"},
    {"P1 312456.78 4178032.26\t\xE1", "P1 312456.78 4178032.26\tα"},  // one letter after a long plain part
    {"", ""},
};

TEST(Windows1253Codec, DecodesAndEncodesTheCodePage) {
    for (const auto& c : kCodecCases) {
        EXPECT_EQ(DecodeWindows1253(c.bytes), c.text) << c.text;
        bool exact = false;
        EXPECT_EQ(EncodeWindows1253(c.text, &exact), c.bytes) << c.text;
        EXPECT_TRUE(exact) << c.text;
    }
}

TEST(Windows1253Codec, EveryByteComesBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string text = DecodeWindows1253(all);
    EXPECT_TRUE(utf8::IsValid(text));
    EXPECT_EQ(utf8::Length(text), 256u);
    bool exact = false;
    EXPECT_EQ(EncodeWindows1253(text, &exact), all);
    EXPECT_TRUE(exact);
}

TEST(Windows1253Codec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    bool exact = true;
    EXPECT_EQ(EncodeWindows1253("café Ж ok", &exact), "caf? ? ok");
    EXPECT_FALSE(exact);
    // A private-use character that stands for an assigned byte is not a byte.
    EXPECT_EQ(EncodeWindows1253(utf8::FromCodePoint(kUnassignedByteBase + 0xC1)), "?");
}

TEST(Utf8, RejectsMalformedSequences) {
    EXPECT_TRUE(utf8::IsValid("Ελλάδα \xEF\xBF\xBD"));  // a real U+FFFD is fine
    for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xCE", "\xE2\x82", "\x80", "\xF5\x80\x80\x80",
                            "\xF0\x82\x82\xAC"})
        EXPECT_FALSE(utf8::IsValid(bad)) << ::testing::PrintToString(bad);
}

TEST(Utf8, CountsAndCutsByCodePoint) {
    EXPECT_EQ(utf8::Length("ΣυστA"), 5u);
    EXPECT_EQ(utf8::Prefix("ΑΒΓΔΕΖΗΘΙΚΛΜ", 10), "ΑΒΓΔΕΖΗΘΙΚ");
    EXPECT_EQ(utf8::Prefix("ab", 10), "ab");
    EXPECT_EQ(utf8::First("΄x"), U'΄');
    EXPECT_EQ(utf8::First(""), 0u);
    EXPECT_EQ(utf8::FromU32(utf8::ToU32("x΄y€")), "x΄y€");
}

TEST(GreekCase, UpperCasesLatinAndGreekOfTheCodePage) {
    EXPECT_EQ(UpperCase("utm hatt εγσα ΕγΣα"), "UTM HATT ΕΓΣΑ ΕΓΣΑ");
    EXPECT_EQ(UpperCase("άέήίόύώ ς ϊϋ"), "ΆΈΉΊΌΎΏ Σ ΪΫ");
    EXPECT_EQ(UpperCase("ΐΰ 1.5 é"), "ΐΰ 1.5 é");
}

}  // namespace
}  // namespace tessaro
