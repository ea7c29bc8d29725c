#include "data/system/program_data.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

// The same build runs from build/bin (files beside it), from /usr/bin (files
// in /usr/share/tessaro) and from an unpacked package.
TEST(ProgramDataFolder, BesideTheProgramElseShareTessaro) {
    struct Case {
        const char* name;
        std::vector<const char*> files;  // created under the temporary root; a trailing '/' makes a folder
        const char* expected;            // relative to the root
    };
    const Case cases[] = {
        {"build/bin", {"bin/Egsa_Enc.Dat", "bin/Settings.ini"}, "bin"},
        {"an installation", {"bin/", "share/tessaro/Egsa_Enc.Dat"}, "share/tessaro"},
        {"both: the files beside win", {"bin/Settings.ini", "share/tessaro/Settings.ini"}, "bin"},
        {"only the report templates beside", {"bin/Reports/", "share/tessaro/"}, "bin"},
        {"an empty share/tessaro still counts", {"bin/", "share/tessaro/"}, "share/tessaro"},
        {"nothing anywhere: the program folder", {"bin/"}, "bin"},
        {"share/tessaro as a file is no folder", {"bin/", "share/tessaro"}, "bin"},
    };
    for (const Case& c : cases) {
        TempFolder root;
        for (const char* f : c.files) {
            const std::string name = f;
            if (name.back() == '/') {
                fs::create_directories(root / name);
            } else {
                fs::create_directories((root / name).parent_path());
                root.Write(name, "x");
            }
        }
        EXPECT_EQ(ProgramDataFolder(root / "bin"), root / c.expected) << c.name;
    }
}

}  // namespace
}  // namespace tessaro
