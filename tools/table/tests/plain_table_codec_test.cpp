/*
 * Exercises the codec in both directions with one fixed key. A small table must survive the round
 * trip, and broken input must be refused with the number of the line at fault. Each encoding gets
 * its own prompter, so dialogs from one case cannot show up in another.
 */
#include "tools/table/plain_table_codec.h"

#include "core/testing/scripted_prompter.h"
#include "data/table/table_line_codec.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TableKey Key() { return *TableKey::FromText("TessaroKeyTest"); }

// Ends in a line feed because decoding ends every line with one, and the round trip is compared
// byte for byte. The Greek letters make it pass through Windows-1253.
const std::string kPlain =
    "* intkod|φ°|φ'|±|λ°|λ'|kod|περιοχή|a0|b0|a1|b1|a2|b2|a3|b3|a4|b4|a5|b5\n"
    "19|37|45|-|0|15|20|Αθήναι-Πειραιεύς|452996,01|4178032,26|0,9996362|-0,0057297|0,0057472|0,9996069|"
    "-7,00E-011|-5,00E-011|-1,10E-010|8,00E-010|-2,80E-010|-8,70E-010\n";

TEST(PlainTableCodec, EnciphersEachLineWithCrLfAndDecodesBackToTheSameText) {
    testing::ScriptedPrompter prompter;
    const std::string file = EncodePlainTable(kPlain, Key(), prompter);
    // Base64 has no CR or LF, so the first match ends the first line. The length below drops 4
    // more characters, the CR LF found here and the one at the end of the file.
    const auto crlf = file.find("\r\n");
    ASSERT_NE(crlf, std::string::npos);
    // Each line alone, keyed afresh: the second line is that line's cipher.
    EXPECT_EQ(file.substr(crlf + 2, file.size() - crlf - 4),
              EncodeTableLine(
                  "19|37|45|-|0|15|20|\xC1\xE8\xDE\xED\xE1\xE9-\xD0\xE5\xE9\xF1\xE1\xE9\xE5\xFD\xF2|452996,01|4178032,26|0,"
                  "9996362|-0,0057297|0,0057472|0,9996069|-7,00E-011|-5,00E-011|-1,10E-010|8,00E-010|-2,80E-010|-8,70E-010",
                  Key()));
    EXPECT_EQ(DecodeTableFile(file, Key()), kPlain);
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(PlainTableCodec, RefusesWhatTheProgramCouldNotLoad) {
    const struct {
        std::string plain;
        std::size_t line;
    } cases[] = {
        {"* a comment\n\n", 2},                                          // empty line
        {"* Cyrillic Ж\n", 1},                                           // not in Windows-1253
        {"1|37|45|-|0|15|1|Name|1,0\n", 1},                              // 9 fields
        {"x|37|45|-|0|15|1|Name|||||||||||\n", 1},                       // intkod
        {"1|37|45|-|0|15|1|Name|1,0||||||||||abc|\n", 1},                // a coefficient
        {"1|37|45|-|0|15|1|Name||||||||||||\n2|3|45|-|0|15|2|N||||||||||||\n", 2},  // latitude degrees
    };
    for (const auto& c : cases) {
        testing::ScriptedPrompter prompter;
        try {
            EncodePlainTable(c.plain, Key(), prompter);
            // Does not stop the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.plain;
        } catch (const PlainTableError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.plain << e.what();
        }
    }
}

TEST(PlainTableCodec, DecodingReportsTheLineThatIsNotBase64) {
    try {
        // The second line has five characters, which cannot be Base64 in groups of four; the first
        // has twelve.
        DecodeTableFile("MT5jhVxJJQ==\r\nMT5jh\r\n", Key());
        ADD_FAILURE();
    } catch (const PlainTableError& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
}

}  // namespace
}  // namespace tessaro
