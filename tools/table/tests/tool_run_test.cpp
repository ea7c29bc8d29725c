// tessaro-table as users run it.
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/table_key.h"
#include "data/testing/temp_folder.h"

#include "tools/table/tests/table_tool_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tessaro {
namespace {

using table_tool_test::Quoted;
using table_tool_test::RunTableTool;
using table_tool_test::ToolRun;

TEST(TableTool, EncodesDecodesAndChecksAPlainTable) {
    testing::TempFolder folder;
    // The key line ends in CR LF here and in a bare LF in other tests; neither line end may count
    // as part of the key.
    folder.Write("Egsa_Enc.Key", "QuietKeyLetter\r\n");
    // The first line is a comment and the last six coefficients of both rows are empty. Decoding
    // has to give back both as they were, not drop the comment or fill in zeros.
    folder.Write("plain.txt",
                 "* test\n1|38|15|+|0|30|7|Αλφα|1,5|2|1|0|0|1||||||\n2|38|15|-|0|30|8|Βήτα|0|0|1|0|0|1||||||\n");
    const ToolRun encode = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "Egsa_Enc.Dat"));
    ASSERT_EQ(encode.status, 0) << encode.output;

    const ToolRun check = RunTableTool("check " + Quoted(folder / "Egsa_Enc.Dat"));
    EXPECT_EQ(check.status, 0);
    // The file has three lines, so a count of 2 also shows that the comment line is not taken for
    // a row.
    EXPECT_NE(check.output.find("2 rows"), std::string::npos) << check.output;

    const ToolRun decode = RunTableTool("decode " + Quoted(folder / "Egsa_Enc.Dat") + " " + Quoted(folder / "back.txt"));
    EXPECT_EQ(decode.status, 0);
    EXPECT_EQ(folder.Read("back.txt"), folder.Read("plain.txt"));
    // The key must not show up in what any of the three commands prints, standard error included.
    for (const ToolRun* r : {&encode, &check, &decode})
        EXPECT_EQ(r->output.find("QuietKeyLetter"), std::string::npos);
}

TEST(TableTool, RefusesAFileUnderAnotherKeyWithoutShowingEitherKey) {
    testing::TempFolder folder;
    // Has the form of a usable key, so the tool gets past the key file and fails only when the
    // table's first line decodes to something that is not a row.
    folder.Write("wrong.key", "WrongKeyWrongK\n");
    const ToolRun check = RunTableTool(std::string("check '") + TESSARO_BIN_DIR + "/Egsa_Enc.Dat' --key " +
                              Quoted(folder / "wrong.key"));
    EXPECT_NE(check.status, 0);
    EXPECT_NE(check.output.find("line 1 does not read"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("WrongKeyWrongK"), std::string::npos);
}

TEST(TableTool, NamesAMissingOrUnusableKeyFile) {
    testing::TempFolder folder;
    folder.Write("plain.txt", "* nothing\n");
    // No key file has been written yet, so this run meets the missing one; the next run finds a
    // file whose content is refused.
    const ToolRun missing = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "out.Dat"));
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("no key file"), std::string::npos) << missing.output;
    // A blank inside the line makes the key unusable.
    folder.Write("Egsa_Enc.Key", "two words\n");
    const ToolRun unusable = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "out.Dat"));
    EXPECT_NE(unusable.status, 0);
    EXPECT_NE(unusable.output.find("no usable key"), std::string::npos) << unusable.output;
    // Covers both runs: the key has to be settled before the output file is created.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.Dat"));
}

TEST(TableTool, NeverWritesOverItsOwnInput) {
    testing::TempFolder folder;
    folder.Write("Egsa_Enc.Key", "QuietKeyLetter\r\n");
    folder.Write("plain.txt", "* test\n1|38|15|+|0|30|7|Αλφα|1,5|2|1|0|0|1||||||\n");
    ASSERT_EQ(RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "T.Dat")).status, 0);
    // The links give the same files a second name, so comparing the two path strings would not be
    // enough to notice that input and output are one file.
    std::filesystem::create_symlink(folder / "plain.txt", folder / "link.txt");
    std::filesystem::create_symlink(folder / "T.Dat", folder / "link.Dat");
    // Taken after the encoding and before the refused runs, as the state both files must still
    // have.
    const std::string plain = folder.Read("plain.txt"), table = folder.Read("T.Dat");
    const std::string key = " --key " + Quoted(folder / "Egsa_Enc.Key");
    // Both commands are tried with the same path twice and with a link on one side: as the output
    // for encode, as the input for decode.
    for (const std::string& arguments : {"encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "plain.txt"),
                                        "encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "link.txt") + key,
                                        "decode " + Quoted(folder / "T.Dat") + " " + Quoted(folder / "T.Dat"),
                                        "decode " + Quoted(folder / "link.Dat") + " " + Quoted(folder / "T.Dat")}) {
        SCOPED_TRACE(arguments);
        const ToolRun run = RunTableTool(arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find("is the input file"), std::string::npos) << run.output;
        // Opening an output for writing would already empty it, so a refusal that came too late
        // would show in the contents even with the right message.
        EXPECT_EQ(folder.Read("plain.txt"), plain);
        EXPECT_EQ(folder.Read("T.Dat"), table);
    }
}

// The shipped table, its key and its record in a folder of their own.
class ShippedCopy : public ::testing::Test {
protected:
    testing::TempFolder folder;
    std::string shipped;
    // Tests here damage or remove these files, so they work on copies and leave the build's own
    // folder alone for the other tests.
    void SetUp() override {
        for (const char* name : {"Egsa_Enc.Dat", "Egsa_Enc.Key", "Egsa_Enc.Sum"})
            std::filesystem::copy_file(std::filesystem::path(TESSARO_BIN_DIR) / name, folder / name);
        // Kept in memory as the source for damaged versions and for putting the table back.
        shipped = folder.Read("Egsa_Enc.Dat");
    }
    // Names only the table, so key and record have to be found beside it in the folder.
    ToolRun Check() { return RunTableTool("check " + Quoted(folder / "Egsa_Enc.Dat")); }
};

TEST_F(ShippedCopy, OneChangedByteThatStillReadsIsNoticed) {
    // Find a change of a line's last character that every line still reads
    // with: the table loads whole, one coefficient silently different.
    const auto key = ReadTableKeyFile(folder / "Egsa_Enc.Key");
    // The loads below dereference key.key, so the test cannot go on without it.
    ASSERT_TRUE(key.key);
    std::string damaged;
    // Walks the line ends from the last one back. end is where a CR LF starts, so end - 1 is the
    // line's last character, and searching from there finds the line before. The lower limit keeps
    // end - 1 from wrapping below zero.
    for (std::size_t end = shipped.rfind("\r\n"); end != std::string::npos && damaged.empty() && end > 2;
         end = shipped.rfind("\r\n", end - 1)) {
        for (const char replacement : {'A', 'B', 'Q', 'g', 'w'}) {
            std::string candidate = shipped;
            // A line ending in '=' is left as it is, and putting in the letter already there would
            // change nothing.
            if (candidate[end - 1] == '=' || candidate[end - 1] == replacement) continue;
            candidate[end - 1] = replacement;
            folder.Write("probe.Dat", candidate);
            CoefTable table;
            testing::ScriptedPrompter quiet;
            const auto loaded = LoadEgsaTableFile(table, folder / "probe.Dat", *key.key, quiet);
            // All 390 rows are required as well as the status, so a change that costs a row does
            // not count as silent.
            if (loaded.status == TableLoadStatus::Loaded && loaded.rowsAdded == 390) {
                damaged = candidate;
                // Leaves only the inner loop; the outer one ends because damaged is no longer
                // empty.
                break;
            }
        }
    }
    ASSERT_FALSE(damaged.empty()) << "no single-byte change reads silently";
    folder.Write("Egsa_Enc.Dat", damaged);

    const ToolRun check = Check();
    // The rows still read one by one, so only the comparison with the record can make this check
    // fail.
    EXPECT_NE(check.status, 0);
    EXPECT_NE(check.output.find("differs from its record"), std::string::npos) << check.output;

    // Loading warns once and still gives the table.
    CoefTable table;
    testing::ScriptedPrompter prompter;
    const auto loaded = LoadEgsaTable(table, folder.Path(), prompter);
    EXPECT_EQ(loaded.status, TableLoadStatus::Loaded);
    EXPECT_EQ(table.RowCount(), 390u);
    // Has to be fatal, because shown[0] is read next.
    ASSERT_EQ(prompter.shown.size(), 1u);
    // rfind with position 0 tests whether the text starts with these words.
    EXPECT_EQ(prompter.shown[0].text.rfind("Ο πίνακας συντελεστών διαφέρει", 0), 0u);

    // The shipped table itself loads without a word.
    folder.Write("Egsa_Enc.Dat", shipped);
    testing::ScriptedPrompter none;
    CoefTable whole;
    LoadEgsaTable(whole, folder.Path(), none);
    EXPECT_TRUE(none.shown.empty());
}

// Without its record a table cannot be vouched for: check fails and says
// so, loading warns once and still gives the table.
TEST_F(ShippedCopy, AMissingRecordIsSaidNotPassedOver) {
    // Table and key stay intact, so the missing record is the only thing left to complain about.
    std::filesystem::remove(folder / "Egsa_Enc.Sum");
    const ToolRun check = Check();
    EXPECT_NE(check.status, 0);
    EXPECT_NE(check.output.find("there is no record"), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("Egsa_Enc.Sum"), std::string::npos) << check.output;

    CoefTable table;
    testing::ScriptedPrompter prompter;
    EXPECT_EQ(LoadEgsaTable(table, folder.Path(), prompter).status, TableLoadStatus::Loaded);
    EXPECT_EQ(table.RowCount(), 390u);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_NE(prompter.shown[0].text.find("there is no record"), std::string::npos) << prompter.shown[0].text;
}

TEST_F(ShippedCopy, CheckFailsOnAnEmptyOrShortTable) {
    // Searches from the middle for the next CR LF and keeps those two bytes, so the shortened
    // table ends in a whole line and only its row count gives it away.
    const std::size_t cut = shipped.find("\r\n", shipped.size() / 2) + 2;  // at a line end
    // The case without a record has to stay last, since the loop deletes the record and does not
    // put it back.
    struct Case {
        const char* what;
        std::string bytes;
        bool withRecord;
        const char* says;
    } cases[] = {
        {"cut at a line end", shipped.substr(0, cut), true, "rows, the record says 390"},
        {"empty, with the record", "", true, "no rows"},
        {"empty, without a record", "", false, "no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("Egsa_Enc.Dat", c.bytes);
        if (!c.withRecord) std::filesystem::remove(folder / "Egsa_Enc.Sum");
        const ToolRun check = Check();
        EXPECT_NE(check.status, 0);
        EXPECT_NE(check.output.find(c.says), std::string::npos) << check.output;
    }
}

TEST_F(ShippedCopy, DecodeUnderAWrongKeyWritesNothing) {
    folder.Write("wrong.key", "WrongKeyWrongK\n");
    const std::string keyOption = " --key " + Quoted(folder / "wrong.key");
    // With an output path the decoded text would go to that file, so the file must not even be
    // created.
    const ToolRun toFile = RunTableTool("decode " + Quoted(folder / "Egsa_Enc.Dat") + " " + Quoted(folder / "plain.txt") + keyOption);
    EXPECT_NE(toFile.status, 0);
    EXPECT_NE(toFile.output.find("nothing written"), std::string::npos) << toFile.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "plain.txt"));
    // Without an output path the text goes to standard output. Fields are separated by '|', so a
    // single one there would mean that decoded text got out before the refusal.
    const ToolRun toStdout = RunTableTool("decode " + Quoted(folder / "Egsa_Enc.Dat") + keyOption);
    EXPECT_NE(toStdout.status, 0);
    EXPECT_EQ(toStdout.output.find('|'), std::string::npos) << "no decoded text: " << toStdout.output;
}

}  // namespace
}  // namespace tessaro
