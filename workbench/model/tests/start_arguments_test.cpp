/*
 * Checks how the program's arguments turn into a file to open, a Lidra flag and a help flag.
 * ParseStartArguments returns an empty optional for a list it refuses and puts the reason in
 * problem.
 */
#include "workbench/model/start_arguments.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

TEST(StartArguments, NamesTheFileToOpenAndItsFormat) {
    struct Case {
        std::vector<std::string> args;
        std::string file;
        bool lidra;
    };
    // The option may stand before or after the file name. An empty list is accepted and leaves the
    // file name empty.
    const Case cases[] = {
        {{}, "", false},
        {{"points.txt"}, "points.txt", false},
        {{"/home/μηχανικός/Μετρήσεις 2024/σημεία.TXT"}, "/home/μηχανικός/Μετρήσεις 2024/σημεία.TXT", false},
        {{"--lidra", "P12.TXT"}, "P12.TXT", true},
        {{"P12.TXT", "--lidra"}, "P12.TXT", true},
        // A file whose name starts with '-' follows "--"; a lone "-" is a name.
        {{"--", "-odd.txt"}, "-odd.txt", false},
        {{"-"}, "-", false},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto a = ParseStartArguments(c.args, problem);
        // The first case has no args[0], so the failure text must test for an empty list before it
        // indexes.
        ASSERT_TRUE(a.has_value()) << (c.args.empty() ? "(none)" : c.args[0]) << ": " << problem;
        EXPECT_EQ(a->file, c.file);
        EXPECT_EQ(a->lidra, c.lidra) << c.file;
        EXPECT_FALSE(a->help) << c.file;
    }
    std::string problem;
    EXPECT_TRUE(ParseStartArguments({"--help"}, problem).value().help);
}

TEST(StartArguments, RefusesWhatItCannotOpen) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    // An argument that is present but empty is refused, unlike an empty list. The option alone is
    // refused too, since it qualifies a file that was not given.
    const Case cases[] = {
        {{"--lidra"}, "--lidra names a Lidra2 point file"},
        {{"a.txt", "b.txt"}, "one point file at a time"},
        {{"--print", "a.txt"}, "unknown option \"--print\""},
        {{""}, "an empty file name"},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_FALSE(ParseStartArguments(c.args, problem).has_value()) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
}  // namespace tessaro
