// tessaro-cli as installed without its module of PROJ and GDAL, or with a
// broken one: a run that needs WGS84 or an exchange format says which file
// could not be loaded and why, and fails, writing nothing; every other run
// works as the build's own program does. Also: the module is found beside
// the program file itself, not beside a link to it.
#include "program_run.h"

#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tessaro::cli {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ProgramRun;
using testing::Shell;

// "ΣυστA"/"ΣυστB" in Windows-1253.
const std::string kSystA = "\xD3\xF5\xF3\xF4\x41";
const std::string kSystB = "\xD3\xF5\xF3\xF4\x42";

class GeoModuleProgram : public ::testing::Test {
protected:
    tessaro::testing::TempFolder dir;
    fs::path program;  // the copy, in dir/bin
    fs::path module;   // where the copy looks for its module

    void SetUp() override {
        fs::create_directory(dir / "bin");
        program = dir / "bin" / "tessaro-cli";
        fs::copy_file(TESSARO_CLI, program);
        // The coefficient table beside it, so that only the module is missing.
        for (const char* name : {"Egsa_Enc.Dat", "Egsa_Enc.Key", "Egsa_Enc.Sum", "Settings.ini"})
            fs::copy_file(fs::path(TESSARO_BIN_DIR) / name, dir / "bin" / name);
        module = dir / "lib" / "tessaro" / "tessaro-geo.so";
        dir.Write("Settings.ini", "");
        dir.Write("utm.txt", kSystA + " UTM 3\r\n" + kSystB + " UTM 0\r\n312456.78 4234567.89\r\n");
        dir.Write("wgs84.txt", kSystA + " EGSA\r\n" + kSystB + " WGS84\r\n476000 4205000\r\n");
    }

    // The same command line ($P the program) run by the copy and by the
    // build's program.
    ProgramRun Copy(const std::string& command) {
        return Shell(dir.Path(), "P='" + program.string() + "'; " + command);
    }
    ProgramRun Build(const std::string& command) { return Shell(dir.Path(), "P=\"$CLI\"; " + command); }
};

// What needs neither PROJ nor GDAL (and --help, which tells what the build
// has without loading it).
const char* const kWithoutModule[] = {
    "$P --help",
    "echo 312456.78 4234567.89 | $P convert --from 'UTM 3' --to 'UTM 0'",
    "echo 1000 -2000 | $P convert --from HATT 37.75 -0.25 --to EGSA 20",
    "$P convert utm.txt --settings Settings.ini --quiet",
    "$P convert utm.txt --settings Settings.ini --quiet -o utm.out && cat utm.out",
    "$P sheets --from BESSEL 37.98 23.73",
};

// What needs the module, and the file a failed run must not leave.
struct Needing {
    const char* command;
    const char* output;
};
const Needing kWithModule[] = {
    {"echo 476000 4205000 | $P convert --from EGSA --to WGS84", nullptr},
    {"echo 37.98 23.73 | $P convert --from WGS84 --to EGSA", nullptr},
    {"$P convert utm.txt --settings Settings.ini --format csv -o utm.csv", "utm.csv"},
    {"$P convert utm.txt --settings Settings.ini --format gpkg -o utm.gpkg", "utm.gpkg"},
    {"$P convert wgs84.txt --settings Settings.ini --to WGS84 -o named.out", "named.out"},
    // WGS84 named only by a system line of the file: PROJ is reached for
    // the first point that needs it.
    {"$P convert wgs84.txt --settings Settings.ini -o lines.out", nullptr},
    {"$P sheets --from WGS84 37.98 23.73", nullptr},
};

TEST_F(GeoModuleProgram, RunsThatNeedNoModuleWorkWithoutIt) {
    for (const char* command : kWithoutModule) {
        SCOPED_TRACE(command);
        const ProgramRun build = Build(command);
        ASSERT_EQ(build.status, 0) << build.out;
        const ProgramRun copy = Copy(command);
        EXPECT_EQ(copy.status, 0);
        EXPECT_EQ(copy.out, build.out);
    }
}

TEST_F(GeoModuleProgram, RunsThatNeedItSayWhichFileCouldNotBeLoadedAndWhy) {
    struct Module {
        const char* state;
        const char* contents;  // null: no file
        const char* reason;    // as the loader gives it
    } states[] = {
        {"missing", nullptr, "No such file or directory"},
        {"not a library", "this is not a shared object, only text long enough to have a header\n", "invalid ELF header"},
    };
    for (const Module& m : states) {
        if (m.contents != nullptr) {
            fs::create_directories(module.parent_path());
            dir.Write(fs::relative(module, dir.Path()).string(), m.contents);
        }
        for (const Needing& c : kWithModule) {
            SCOPED_TRACE(std::string(m.state) + ": " + c.command);
            const ProgramRun run = Copy(c.command);
            EXPECT_NE(run.status, 0);
            EXPECT_TRUE(Contains(run.out, module.string())) << run.out;
            EXPECT_TRUE(Contains(run.out, m.reason)) << run.out;
            if (c.output != nullptr) {
                EXPECT_FALSE(fs::exists(dir / c.output));
            }
            // The build's program has its module and does the job.
            const ProgramRun build = Build(c.command);
            EXPECT_EQ(build.status, 0) << build.out;
            EXPECT_FALSE(Contains(build.out, "tessaro-geo.so"));
            if (c.output != nullptr) {
                EXPECT_TRUE(fs::exists(dir / c.output));
                fs::remove(dir / c.output);
            }
        }
    }
}

TEST_F(GeoModuleProgram, AProgramReachedThroughALinkFindsTheModuleBesideItsOwnFile) {
    fs::create_symlink(TESSARO_CLI, dir / "bin" / "linked-cli");
    const ProgramRun linked =
        Shell(dir.Path(), "bin/linked-cli convert utm.txt --settings Settings.ini --format csv -o linked.csv");
    ASSERT_EQ(linked.status, 0) << linked.out;
    const ProgramRun build = Build("$P convert utm.txt --settings Settings.ini --format csv -o build.csv");
    ASSERT_EQ(build.status, 0) << build.out;
    EXPECT_EQ(dir.Read("linked.csv"), dir.Read("build.csv"));
    EXPECT_FALSE(dir.Read("build.csv").empty());
}

}  // namespace
}  // namespace tessaro::cli
