#include "data/table/table_line_codec.h"

#include "data/table/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace tessaro {
namespace {

TableKey TestKey() { return *TableKey::FromText("TessaroKeyTest"); }

// Computed independently from the textbook modes (Python's cryptography
// Blowfish: CBC with IV V over the whole blocks, the tail XORed with E(C),
// then CFB-8 with IV V written out by hand), key "TessaroKeyTest".
TEST(TableLineCodec, MatchesAnIndependentComputation) {
    const struct {
        std::string plain;
        std::string line;
    } cases[] = {
        {"", ""},
        {"1|38|15", "MT5jhVxJJQ=="},                                    // tail only
        {"ABCDEFGHIJKLMNOP", "qi1GfwtZ6h5ztZG8jowzlg=="},                // whole blocks only
        {"ABCDEFGHIJKLMNOPQRSTU", "qi1GfwtZ6h5ztZG8jowzlj2jv2r7"},      // both
        {"19|37|45|-|0|15|19|\xC1\xE8\xDE\xED\xE1\xE9-\xD0\xE5\xE9\xF1\xE1\xE9\xE5\xFD\xF2|452996,01",
         "J+YX24C29gygVgkEwJR8X13ZoDbvX0lYFYHj3RjQGFTLXyVSDJXg5UVyZwBo"},  // Windows-1253 bytes
    };
    const TableKey key = TestKey();
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeTableLine(c.plain, key), c.line) << c.plain;
        EXPECT_EQ(DecodeTableLine(c.line, key), c.plain) << c.line;
    }
}

TEST(TableLineCodec, KeepsTheLengthAndRoundTripsEveryLength) {
    const TableKey key = TestKey();
    std::string plain;
    for (int n = 0; n <= 70; ++n) {
        const std::string bytes = Base64Decode(EncodeTableLine(plain, key));
        ASSERT_EQ(bytes.size(), plain.size());
        ASSERT_EQ(DecodeTableLine(EncodeTableLine(plain, key), key), plain) << n;
        plain += static_cast<char>(0x7C + 37 * n);
    }
}

TEST(TableLineCodec, LinesWithTheSameBeginningShareTheirEncipheredBeginning) {
    const TableKey key = TestKey();
    // Both passes start afresh from V on every line, so whole blocks that
    // agree encipher alike, and the key schedule of one line leaves nothing
    // behind for the next.
    const std::string a = Base64Decode(EncodeTableLine("12|38|15|+|0|30|12|Alpha|1,5", key));
    const std::string b = Base64Decode(EncodeTableLine("12|38|15|+|0|30|99|Beta", key));
    EXPECT_EQ(a.substr(0, 16), b.substr(0, 16));
    EXPECT_NE(a.substr(16, 2), b.substr(16, 2));
}

TEST(TableLineCodec, AnotherKeyDoesNotGiveThePlainLineBack) {
    const std::string line = EncodeTableLine("1|38|15|+|0|30|1|Alpha", TestKey());
    EXPECT_NE(DecodeTableLine(line, *TableKey::FromText("TessaroKeyTesu")), "1|38|15|+|0|30|1|Alpha");
}

TEST(TableLineCodec, ALineThatIsNotBase64FailsAsBase64) {
    EXPECT_THROW(DecodeTableLine("MT5jh", TestKey()), Base64Error);
}

}  // namespace
}  // namespace tessaro
