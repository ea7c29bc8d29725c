// tessaro-cli with the user's own Settings.ini gone wrong, run as the user
// runs it: the file is named with what is wrong, never passed over for the
// installation's defaults in silence, and nothing is written.
#include "program_run.h"

#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tessaro::cli {
namespace {

using testing::Contains;
using testing::ProgramRun;
using testing::Shell;

TEST(UserSettingsProgram, AUserFileThatIsWrongIsNamedAndNothingIsWritten) {
    struct Case {
        const char* what;
        const char* make;  // shell commands making cfg/tessaro/Settings.ini
        const char* says;
        bool asRootToo;
    } cases[] = {
        {"a folder", "mkdir -p cfg/tessaro/Settings.ini", "cannot read CFG/tessaro/Settings.ini: Is a directory; nothing done",
         true},
        {"no read permission",
         "mkdir -p cfg/tessaro && printf 'ExpNoDec=2\\r\\n' > cfg/tessaro/Settings.ini && chmod 000 cfg/tessaro/Settings.ini",
         "cannot read CFG/tessaro/Settings.ini: Permission denied; nothing done", false},
        {"too many decimals",
         "mkdir -p cfg/tessaro && printf '[\\301\\321\\327\\305\\311\\317 \\301\\320\\317\\324\\305\\313.]\\r\\nExpNoDec=99\\r\\n' "
         "> cfg/tessaro/Settings.ini",
         "ExpNoDec=99: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.asRootToo && geteuid() == 0) continue;  // permission bits do not stop root
        tessaro::testing::TempFolder dir;
        dir.Write("points.txt", "\xD3\xF5\xF3\xF4\x41 UTM 3\r\n\xD3\xF5\xF3\xF4\x42 UTM 0\r\n312456.78 4234567.89\r\n");
        const ProgramRun r = Shell(dir.Path(), std::string(c.make) +
                                                   " && XDG_CONFIG_HOME=\"$PWD/cfg\" $CLI convert points.txt -o out.txt");
        std::string says = c.says;
        if (const auto at = says.find("CFG"); at != std::string::npos) says.replace(at, 3, (dir / "cfg").string());
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_TRUE(Contains(r.out, says)) << r.out;
        EXPECT_FALSE(Contains(r.out, "έχει αλλοιωθεί")) << r.out;
        EXPECT_FALSE(std::filesystem::exists(dir / "out.txt"));
        std::error_code ec;
        std::filesystem::permissions(dir / "cfg" / "tessaro" / "Settings.ini", std::filesystem::perms::owner_all, ec);
    }
}

}  // namespace
}  // namespace tessaro::cli
