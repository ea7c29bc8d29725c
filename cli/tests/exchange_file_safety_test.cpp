// tessaro-cli convert --format run as a program on real files: the exchange
// formats follow the result file's rules. Special files are written in
// place, a replaced file keeps its permission bits, any valid name works,
// no folder and no temporary file is ever left, and an unwritable target is
// said before any work, under the user's name.
#include "data/system/temporary_files.h"
#include "data/testing/temp_folder.h"
#include "program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tessaro::cli::testing::Contains;
using tessaro::cli::testing::ProgramRun;
using tessaro::cli::testing::Shell;

// "ΣυστA UTM 3", "ΣυστB UTM 0" in Windows-1253, then two points.
const std::string kPoints =
    "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n312456.78 4234567.89\r\n312500,10 4234600,20\r\n";
const std::string kCsvFirst = "\"1\",415449.870036915,4242739.39915266";
const std::string kSqlite = "SQLite format 3";

class ExchangeFileSafety : public ::testing::Test {
protected:
    tessaro::testing::TempFolder folder;
    void SetUp() override {
        folder.Write("points.txt", kPoints);
        folder.Write("Settings.ini", "");
    }
    ProgramRun Export(const std::string& format, const std::string& output) {
        return Shell(folder.Path(), "$CLI convert points.txt --settings Settings.ini --quiet --format " + format +
                                        " -o " + output);
    }
    // A temporary file in `where`; with `ending`, one whose name ends so.
    static bool LeftoverIn(const fs::path& where, const std::string& ending = "") {
        for (const auto& e : fs::directory_iterator(where)) {
            const std::string name = e.path().filename().string();
            if ((name.rfind(tessaro::kTemporaryPrefix, 0) == 0 || Contains(name, ".part-")) &&
                name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                return true;
        }
        return false;
    }
};

TEST_F(ExchangeFileSafety, WritesFifosAndPipesInPlace) {
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "fifo", folder / "to-fifo");
    fs::create_symlink("/proc/self/fd/1", folder / "to-fd1");
    struct Case {
        const char* format;
        const char* output;
        const std::string& expected;
    } cases[] = {
        {"csv", "fifo", kCsvFirst},       {"gpkg", "fifo", kSqlite},     {"csv", "to-fifo", kCsvFirst},
        {"gpkg", "to-fifo", kSqlite},     {"dxf", "fifo", std::string("SECTION")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " -o " + c.output);
        const ProgramRun r = Shell(folder.Path(), std::string("(cat fifo > got &) ; $CLI convert points.txt --settings "
                                                              "Settings.ini --quiet --format ") +
                                                      c.format + " -o " + c.output + " && sleep 0.3 && cat got");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(Contains(r.out, c.expected)) << r.out.substr(0, 300);
        EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    }
    // Standard output as a pipe, by its name and through a link to it.
    for (const char* output : {"/dev/stdout", "to-fd1"}) {
        SCOPED_TRACE(output);
        const ProgramRun r = Shell(folder.Path(), std::string("$CLI convert points.txt --settings Settings.ini --quiet "
                                                              "--format csv -o ") + output + " | cat");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(Contains(r.out, kCsvFirst)) << r.out;
        EXPECT_TRUE(fs::is_symlink(folder / "to-fd1"));
    }
    EXPECT_FALSE(LeftoverIn(folder.Path()));
}

TEST_F(ExchangeFileSafety, ReplacesRegularFilesKeepingTheirBitsAndNeverLeavesAFolder) {
    for (const char* name : {"old.gpkg", "old.csv", "old.geojson.txt", "old.dxf"}) {
        folder.Write(name, "old\n");
        fs::permissions(folder / name, fs::perms(0640));
    }
    for (const auto& [format, name] : {std::pair{"gpkg", "old.gpkg"}, std::pair{"csv", "old.csv"},
                                       std::pair{"dxf", "old.dxf"}}) {
        SCOPED_TRACE(name);
        const ProgramRun r = Export(format, name);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(folder.Read(name), "old\n");
        EXPECT_EQ(fs::status(folder / name).permissions(), fs::perms(0640));
    }
    // A name without the format's extension is still the file written.
    for (const char* format : {"csv", "gpkg"}) {
        SCOPED_TRACE(format);
        const ProgramRun r = Export(format, "points");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(fs::is_regular_file(folder / "points"));
        fs::remove(folder / "points");
    }
    EXPECT_TRUE(Contains(folder.Read("old.csv"), kCsvFirst));
    for (const auto& e : fs::directory_iterator(folder.Path())) EXPECT_FALSE(e.is_directory()) << e.path();
    EXPECT_FALSE(LeftoverIn(folder.Path()));
}

TEST_F(ExchangeFileSafety, TheLongestValidNamesAreWritten) {
    std::string greek;
    for (int i = 0; i < 122; ++i) greek += "\xCE\xB1";  // α: 244 bytes
    for (const char* format : {"gpkg", "csv", "dxf"}) {
        SCOPED_TRACE(format);
        const std::string name = greek + "." + format;
        const ProgramRun r = Export(format, "'" + name + "'");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(fs::is_regular_file(folder / name));
    }
    EXPECT_FALSE(LeftoverIn(folder.Path()));
}

TEST_F(ExchangeFileSafety, AnUnwritableTargetIsSaidFirstUnderTheUsersName) {
    // /proc refuses new files even to root.
    const ProgramRun r = Export("gpkg", "/proc/tessaro-test.gpkg");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(Contains(r.out, "/proc/tessaro-test.gpkg")) << r.out;
    EXPECT_FALSE(Contains(r.out, ".part-") || Contains(r.out, tessaro::kTemporaryPrefix) || Contains(r.out, "sqlite"))
        << r.out;
    EXPECT_FALSE(Contains(r.out, "converted")) << "refused before converting: " << r.out;
}

// Starts the program with `args` in `folder`, with TMPDIR there too;
// standard input from `input` when given, standard output then thrown away.
pid_t Start(const fs::path& folder, std::vector<std::string> args, const char* input = nullptr) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (chdir(folder.c_str()) != 0) _exit(99);
    setenv("TMPDIR", folder.c_str(), 1);
    if (input != nullptr) {
        const int in = open(input, O_RDONLY), out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(97);
    }
    std::vector<char*> argv{const_cast<char*>(TESSARO_CLI)};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(TESSARO_CLI, argv.data());
    _exit(98);
}

TEST_F(ExchangeFileSafety, AnInterruptedExportRemovesItsTemporaryFiles) {
    std::string many = kPoints;
    // Large enough that even the quick CSV export is still writing when the
    // signal comes, on a quiet machine too.
    for (int i = 0; i < 1000000; ++i) many += "312456.78 4234567.89\r\n";
    folder.Write("many.txt", many);
    // The standard-input form reads and converts at about ten times the
    // speed of an export: more points keep it running past the signal.
    std::string plain;
    for (int i = 0; i < 2000000; ++i) plain += "312456.78 4234567.89\n";
    folder.Write("plain.txt", plain);
    // The signal comes once the file that GDAL itself writes (under a
    // temporary name with the format's extension) is there: it is the
    // exporter that registers it for removal, not the program's own code.
    struct Case {
        std::vector<std::string> args;
        const char* input;
        const char* output;
        const char* temporaryEnding;
    } cases[] = {
        {{"convert", "many.txt", "--settings", "Settings.ini", "--format", "gpkg", "-o", "many.gpkg"}, nullptr, "many.gpkg",
         ".gpkg"},
        {{"convert", "many.txt", "--settings", "Settings.ini", "--format", "csv", "-o", "many.csv"}, nullptr, "many.csv",
         ".csv"},
        // The standard-input form holds its result back in a file of TMPDIR
        // (and writes no stdin.out).
        {{"convert", "--from", "UTM 3", "--to", "UTM 0"}, "plain.txt", "stdin.out", ""},
    };
    for (const Case& c : cases) {
        for (const int signal : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(c.output) + " signal " + std::to_string(signal));
            const pid_t child = Start(folder.Path(), c.args, c.input);
            ASSERT_GT(child, 0);
            // Seen twice 5 ms apart: not the temporary made and removed at
            // once to try the folder first.
            for (int i = 0, seen = 0; i < 6000 && seen < 2; ++i) {
                seen = LeftoverIn(folder.Path(), c.temporaryEnding) ? seen + 1 : 0;
                if (seen < 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_TRUE(LeftoverIn(folder.Path(), c.temporaryEnding)) << "the run ended before it could be interrupted";
            kill(child, signal);
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
            if (WIFSIGNALED(status)) {
                EXPECT_EQ(WTERMSIG(status), signal);
            }
            EXPECT_FALSE(LeftoverIn(folder.Path()));
            EXPECT_FALSE(fs::exists(folder / c.output));
        }
    }
}

}  // namespace
