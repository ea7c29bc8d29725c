// tessaro-cli convert INPUT run as a program on real files: a result never
// replaces its own input, special files stay what they are, input that can
// be read only once is read whole, every write error is an error, a run
// that converts nothing leaves an older result alone, and an interrupted
// run leaves no temporary file.
#include "program_run.h"
#include "data/system/temporary_files.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// "ΣυστA UTM 3", "ΣυστB UTM 0" in Windows-1253, then two points.
const std::string kPoints =
    "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n312456.78 4234567.89\r\n312500,10 4234600,20\r\n";
// The line keeps its number and its CR LF ending, so finding it shows that the first point was
// converted and its line written to the end.
const std::string kFirstResult = "1 415449.870 4242739.399\r\n";

using tessaro::cli::testing::Contains;
using tessaro::cli::testing::ProgramRun;
using tessaro::cli::testing::Shell;

class ResultFileSafety : public ::testing::Test {
protected:
    tessaro::testing::TempFolder folder;
    void SetUp() override {
        folder.Write("points.txt", kPoints);
        folder.Write("Settings.ini", "");
    }
    // The settings option goes after `rest`, so `rest` may hold only arguments. A pipe or
    // redirection in it would hand the option to the wrong command, which is why tests with pipes
    // spell out their whole command line.
    ProgramRun Convert(const std::string& rest) {
        return Shell(folder.Path(), "$CLI convert " + rest + " --settings Settings.ini");
    }
    // `rfind` at position 0 tests for a leading prefix. Only the folder itself is searched, not
    // its subfolders, which suits outputs written directly into it.
    bool LeftoverTemporary() const {
        for (const auto& e : fs::directory_iterator(folder.Path()))
            if (e.path().filename().string().rfind(tessaro::kTemporaryPrefix, 0) == 0) return true;
        return false;
    }
};

// Each name defeats a simpler check. The path through `sub` differs as text, the symbolic link has
// to be followed, and the hard link is an equal name for the same file that no path comparison
// would reveal. The link is also checked afterwards, since replacing it with a regular file would
// leave the input's contents intact.
TEST_F(ResultFileSafety, RefusesAnOutputThatIsTheInputUnderAnyName) {
    fs::create_hard_link(folder / "points.txt", folder / "hard.txt");
    fs::create_symlink(folder / "points.txt", folder / "soft.txt");
    fs::create_directory(folder / "sub");
    for (const std::string output : {"points.txt", "./sub/../points.txt", "hard.txt", "soft.txt"}) {
        SCOPED_TRACE(output);
        const ProgramRun r = Convert("points.txt -o " + output);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_TRUE(Contains(r.out, "is the input file")) << r.out;
        EXPECT_EQ(folder.Read("points.txt"), kPoints);
        EXPECT_TRUE(fs::is_symlink(folder / "soft.txt"));
    }
}

TEST_F(ResultFileSafety, WritesDevicesAndFifosInPlaceAndKeepsPermissionBits) {
    // A device stays a device.
    ProgramRun r = Convert("points.txt -o /dev/null");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A FIFO, directly and through a link, stays a FIFO and its reader gets the result.
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "fifo", folder / "to-fifo");
    for (const std::string name : {"fifo", "to-fifo"}) {
        SCOPED_TRACE(name);
        // The reader must start first and in the background, because opening a FIFO for writing
        // waits for a reader. The short sleep lets `cat` finish writing `got` before it is read.
        r = Shell(folder.Path(), "(cat fifo > got &) ; $CLI convert points.txt -o " + name +
                                     " --settings Settings.ini && sleep 0.2 && cat got");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(Contains(r.out, kFirstResult)) << r.out;
        EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    }
    // /dev/stdout when it is a pipe.
    r = Shell(folder.Path(), "$CLI convert points.txt -o /dev/stdout --settings Settings.ini --quiet | cat");
    EXPECT_TRUE(Contains(r.out, kFirstResult)) << r.out;

    // A regular file that is replaced keeps its permission bits.
    folder.Write("old.out", "old\r\n");
    // Mode 0640 is chosen to differ from the 0644 that a new file gets under the common umask 022,
    // so a replacement that forgot to copy the bits would show.
    fs::permissions(folder / "old.out", fs::perms(0640));
    r = Convert("points.txt -o old.out");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Contains(folder.Read("old.out"), kFirstResult));
    EXPECT_EQ(fs::status(folder / "old.out").permissions(), fs::perms(0640));
    EXPECT_FALSE(LeftoverTemporary());
}

TEST_F(ResultFileSafety, ReadsInputThatCanBeReadOnlyOnce) {
    folder.Write("old.out", "old\r\n");
    for (const std::string command : {"cat points.txt | $CLI convert /dev/stdin -o old.out --settings Settings.ini",
                                      "$CLI convert /dev/stdin -o old.out --settings Settings.ini < points.txt"}) {
        SCOPED_TRACE(command);
        const ProgramRun r = Shell(folder.Path(), command);
        EXPECT_EQ(r.status, 0) << r.out;
        // The system lines have to be found before the points are converted. With a pipe the
        // program cannot go back to the start, so a count of two shows that nothing was lost while
        // looking for them.
        EXPECT_TRUE(Contains(r.out, "2 points, 2 converted")) << r.out;
        EXPECT_TRUE(Contains(folder.Read("old.out"), kFirstResult));
        fs::remove(folder / "old.out");
        folder.Write("old.out", "old\r\n");
    }
    ASSERT_EQ(mkfifo((folder / "in-fifo").c_str(), 0600), 0);
    // `cat` waits until the program opens the FIFO, writes once and leaves. Opening the input a
    // second time would wait for a writer that no longer exists.
    const ProgramRun r = Shell(folder.Path(), "(cat points.txt > in-fifo &) ; $CLI convert in-fifo -o old.out --settings Settings.ini");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Contains(folder.Read("old.out"), kFirstResult));
}

TEST_F(ResultFileSafety, EveryWriteErrorIsAMessageAndAFailure) {
    std::string many = kPoints;
    // The result of some 20000 points is far larger than a pipe holds, so the program is still
    // writing when `head` leaves after 10 bytes. A small result could fit in the pipe and no error
    // would occur.
    for (int i = 0; i < 20000; ++i) many += "312456.78 4234567.89\r\n";
    folder.Write("many.txt", many);
    struct Case {
        const char* command;
    } cases[] = {
        {"$CLI convert points.txt -o /dev/full --settings Settings.ini"},
        {"$CLI convert points.txt --settings Settings.ini > /dev/full"},
        {"echo 1 2 | $CLI convert --from UTM 0 --to UTM 3 > /dev/full"},
        // A pipe whose reader has gone.
        {"$CLI convert many.txt --settings Settings.ini | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // `PIPESTATUS` needs bash, while `popen` uses `sh`. The single quotes keep the outer shell
        // from expanding it, so the commands above must not contain single quotes themselves.
        // `$CLI` still works because `Shell` exports it.
        const ProgramRun r = Shell(folder.Path(), std::string("bash -c '") + c.command + "'");
        EXPECT_NE(r.status, 0) << r.out;
        EXPECT_FALSE(Contains(r.out, "converted\n") && !Contains(r.out, "tessaro-cli: ")) << r.out;
        // A message is required as well as a failing status. Being killed silently by SIGPIPE
        // would give a nonzero status but no text, and would fail here.
        EXPECT_TRUE(Contains(r.out, "εγγραφή") || Contains(r.out, "standard output")) << r.out;
    }
}

TEST_F(ResultFileSafety, ARunThatConvertsNoPointLeavesTheOldResult) {
    // Neither of the two data lines counts as a point: one starts with a word and the other has
    // nine values. The system lines are valid, so the run gets as far as the points.
    folder.Write("bad.txt", "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\nabc 1 2\r\n1 2 3 4 5 6 7 8 9\r\n");
    folder.Write("old.out", "old result\r\n");
    const ProgramRun r = Convert("bad.txt -o old.out");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(Contains(r.out, "no point converted")) << r.out;
    EXPECT_EQ(folder.Read("old.out"), "old result\r\n");
    const ProgramRun toStdout = Convert("bad.txt --quiet");
    EXPECT_EQ(toStdout.status, 1);
    EXPECT_FALSE(Contains(toStdout.out, "$ ")) << "no heading-only result";
}

TEST_F(ResultFileSafety, AnInterruptedRunRemovesItsTemporaryFile) {
    // Enough points that the run is still converting when the signal comes,
    // on a loaded machine too.
    std::string many = kPoints;
    for (int i = 0; i < 2000000; ++i) many += "312456.78 4234567.89\r\n";
    folder.Write("many.txt", many);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The program is started directly rather than through `Shell`, so that `kill` reaches it
        // and not a shell in between. `_exit` ends a child that could not start the program
        // without running the test program's own exit handlers.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (chdir(folder.Path().c_str()) != 0) _exit(99);
            execl(TESSARO_CLI, TESSARO_CLI, "convert", "many.txt", "-o", "many.out", "--settings", "Settings.ini",
                  "--threads", "1", static_cast<char*>(nullptr));
            _exit(98);
        }
        // Wait until the temporary file is there, then interrupt.
        for (int i = 0; i < 400 && !LeftoverTemporary(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(LeftoverTemporary()) << "the run ended before it could be interrupted";
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);
        // The run has to end by the signal itself, not by an ordinary exit after cleaning up, so
        // that whoever started it can tell it was interrupted.
        EXPECT_TRUE(WIFSIGNALED(status)) << "exit status " << status;
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), signal);
        }
        EXPECT_FALSE(LeftoverTemporary());
        EXPECT_FALSE(fs::exists(folder / "many.out"));
    }
}

TEST_F(ResultFileSafety, TheLongestValidOutputNameIsWritten) {
    // With ".out" the name is 251 + 4 = 255 bytes, the usual limit for one file name on Linux. A
    // temporary name made by adding a prefix to the full output name would be too long to create.
    const std::string name(255 - 4, 'r');
    const ProgramRun r = Convert("points.txt -o " + name + ".out");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(Contains(folder.Read(name + ".out"), kFirstResult));
}

}  // namespace
