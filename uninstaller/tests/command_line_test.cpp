/*
 * Runs ScanCommandLine over a table of lines and checks the keep-settings flag and the folder text
 * it gets from each.
 */
#include "uninstaller/command_line.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

struct LineCase {
    const char* line;
    bool keepSettings;
    const char* folderText;
};

class UninstalCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(UninstalCommandLine, Scans) {
    const auto& c = GetParam();
    const auto options = ScanCommandLine(c.line);
    // The quotes in the failure text show where an empty or space-padded line begins and ends.
    EXPECT_EQ(options.keepSettings, c.keepSettings) << '"' << c.line << '"';
    EXPECT_EQ(options.folderText, c.folderText) << '"' << c.line << '"';
}

// The t switch ends after its letter, so "-tx" sets the flag and leaves "x" as the folder.
// Switches count only before the folder text begins: in "C:\Q -t" the "-t" belongs to the folder.
INSTANTIATE_TEST_SUITE_P(
    Switches, UninstalCommandLine,
    ::testing::Values(LineCase{"", false, ""},
                      LineCase{"-t", true, ""},
                      LineCase{"-T", true, ""},
                      LineCase{"/t", true, ""},
                      LineCase{"/T", true, ""},
                      LineCase{"/x", false, ""},
                      LineCase{"   /x  -q ", false, ""},
                      LineCase{"/x -t", true, ""},
                      LineCase{"-", false, ""},
                      LineCase{"-tx", true, "x"},
                      LineCase{"-\xce\xa4 C:\\Q", false, "C:\\Q"},
                      LineCase{"  -t C:\\Program Files\\Quillo", true, "C:\\Program Files\\Quillo"},
                      LineCase{"C:\\Q -t", false, "C:\\Q -t"}));

}  // namespace
}  // namespace tessaro::uninstal
