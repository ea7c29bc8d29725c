/*
 * Checks Base64Encode and Base64Decode against known pairs, by round trip and on irregular text.
 * The decoder is strict about length, throwing Base64Error when it is no multiple of four, but
 * lenient about characters, reading strange ones as '/'. Only the padding of the last group
 * shortens the result.
 */
#include "data/table/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

struct Pair {
    std::string bytes;
    std::string text;
};

// RFC 4648, section 10.
const Pair kRfcVectors[] = {
    {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
};

TEST(Base64, EncodesAndDecodesTheRfcVectors) {
    for (const auto& v : kRfcVectors) {
        EXPECT_EQ(Base64Encode(v.bytes), v.text);
        EXPECT_EQ(Base64Decode(v.text), v.bytes) << v.text;
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(255 - i);
    // The bound is inclusive, so lengths 0 to 256 are tried and each remainder modulo 3, hence
    // each form of padding, comes up.
    for (std::size_t n = 0; n <= bytes.size(); n += 1) {
        const std::string part = bytes.substr(0, n);
        const std::string text = Base64Encode(part);
        // Each started group of three bytes takes four characters: for n = 4, (4 + 2) / 3 * 4 = 8.
        ASSERT_EQ(text.size(), (n + 2) / 3 * 4);
        ASSERT_EQ(Base64Decode(text), part) << n;
    }
}

TEST(Base64, RefusesALengthThatIsNotAMultipleOfFour) {
    for (const char* text : {"A", "Zg", "Zm9", "Zm9vY", "Zm9vYmFy="}) {
        try {
            Base64Decode(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const Base64Error& e) {
            EXPECT_STREQ(e.what(), "Base64: Incorrect string format");
        }
    }
}

TEST(Base64, ReadsEveryCharacterOutsideTheAlphabetAsSlash) {
    EXPECT_EQ(Base64Decode("////"), "\xFF\xFF\xFF");
    EXPECT_EQ(Base64Decode("-_.*"), "\xFF\xFF\xFF");
    EXPECT_EQ(Base64Decode("\xCE\xB1\xCE\xB2"), "\xFF\xFF\xFF");  // UTF-8 bytes of a Greek text
    // '=' before the last group is an ordinary character, read as '/'.
    EXPECT_EQ(Base64Decode("Zg==Zm8="), std::string("f\x0F\xFF" "fo"));
}

TEST(Base64, TheLastGroupsPaddingDecidesItsLength) {
    EXPECT_EQ(Base64Decode("Zg=A"), "f");   // third character '=': one byte, whatever follows
    EXPECT_EQ(Base64Decode("Zh=="), "f");   // spare low bits ignored
    EXPECT_EQ(Base64Decode("Zm9="), "fo");  // only the fourth '=': two bytes
    EXPECT_EQ(Base64Decode("Zm9w"), "fop");
    // The third '=' leaves one byte. The first two characters are read as '/', value 63, so that
    // byte is 63 * 4 + 3 = 255.
    EXPECT_EQ(Base64Decode("===="), "\xFF");
}

}  // namespace
}  // namespace tessaro
