// tessaro-table as users run it.
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tessaro {
namespace {

struct ToolRun {
    int status;
    std::string output;  // standard output and standard error
};

ToolRun RunTableTool(const std::string& arguments) {
    const std::string command = std::string("'") + TESSARO_TABLE_TOOL + "' " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    run.status = pclose(pipe);
    return run;
}

std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(TableTool, EncodesDecodesAndChecksAPlainTable) {
    testing::TempFolder folder;
    folder.Write("Egsa_Enc.Key", "QuietKeyLetter\r\n");
    folder.Write("plain.txt",
                 "* test\n1|38|15|+|0|30|7|Αλφα|1,5|2|1|0|0|1||||||\n2|38|15|-|0|30|8|Βήτα|0|0|1|0|0|1||||||\n");
    const ToolRun encode = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "Egsa_Enc.Dat"));
    ASSERT_EQ(encode.status, 0) << encode.output;

    const ToolRun check = RunTableTool("check " + Quoted(folder / "Egsa_Enc.Dat"));
    EXPECT_EQ(check.status, 0);
    EXPECT_NE(check.output.find("2 rows"), std::string::npos) << check.output;

    const ToolRun decode = RunTableTool("decode " + Quoted(folder / "Egsa_Enc.Dat") + " " + Quoted(folder / "back.txt"));
    EXPECT_EQ(decode.status, 0);
    EXPECT_EQ(folder.Read("back.txt"), folder.Read("plain.txt"));
    for (const ToolRun* r : {&encode, &check, &decode})
        EXPECT_EQ(r->output.find("QuietKeyLetter"), std::string::npos);
}

TEST(TableTool, RefusesAFileUnderAnotherKeyWithoutShowingEitherKey) {
    testing::TempFolder folder;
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
    const ToolRun missing = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "out.Dat"));
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("no key file"), std::string::npos) << missing.output;
    folder.Write("Egsa_Enc.Key", "two words\n");
    const ToolRun unusable = RunTableTool("encode " + Quoted(folder / "plain.txt") + " " + Quoted(folder / "out.Dat"));
    EXPECT_NE(unusable.status, 0);
    EXPECT_NE(unusable.output.find("no usable key"), std::string::npos) << unusable.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.Dat"));
}

}  // namespace
}  // namespace tessaro
