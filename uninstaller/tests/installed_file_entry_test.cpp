/*
 * Runs a table of entry texts from SETUP.CFG through ParseInstalledFileEntry. Each EntryCase holds
 * one text and what should come out of it, and the single test body compares the two. The groups
 * vary one part at a time: the folder letter, the attribute nibble, the separators and flags, and
 * the file name. Positions are counted in characters, so in "0,Y,Y,D,0,a" the folder letter is at
 * 6, the nibble at 8 and the name starts at 10, even when a flag takes two bytes. A text that
 * fails a check gives no entry at all, not a partly filled one.
 */
#include "uninstaller/installed_file_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tessaro::uninstal {
namespace {

// One row of the table. Rows for texts that are refused give just the first two members and leave
// the rest at their defaults, which are then not compared.
struct EntryCase {
    const char* value;
    bool isEntry;
    FileLocation location = FileLocation::InstallFolder;
    // Expected result of KeepsFile, which follows the nibble alone. A system-folder file with
    // nibble 0 therefore has false here, although the removal leaves such files in place.
    bool keeps = false;
    // The name as written in the entry, with its case, blanks and subfolders unchanged.
    const char* name = "";
};

// Empty, because a row brings along what its test needs; the class ties the groups of rows to the
// one test body.
class UninstalEntryTable : public ::testing::TestWithParam<EntryCase> {};

TEST_P(UninstalEntryTable, ReadsOrPassesOver) {
    const EntryCase& c = GetParam();
    const auto entry = ParseInstalledFileEntry(c.value);
    // Ends the row when the outcome is wrong, so the lines below never look into an entry that is
    // absent. The text is printed because the rows have no names of their own.
    ASSERT_EQ(entry.has_value(), c.isEntry) << c.value;
    // A row that was rightly refused has nothing more to compare.
    if (!entry) return;
    EXPECT_EQ(entry->location, c.location);
    EXPECT_EQ(entry->KeepsFile(), c.keeps);
    EXPECT_EQ(entry->fileName, c.name);
}

using L = FileLocation;

// The letter picks the folder in either case: D for the installation folder, W for Windows, S for
// system. Another letter or none refuses the entry. The leading digit runs from 0 to 9 here
// without changing the result. Nibble f is 15 and includes the bit of value 8, so that file is
// kept; 7 is 4 + 2 + 1 and does not.
INSTANTIATE_TEST_SUITE_P(
    Locations, UninstalEntryTable,
    ::testing::Values(EntryCase{"0,Y,Y,D,0,QUILLO32.EXE", true, L::InstallFolder, false, "QUILLO32.EXE"},
                      EntryCase{"1,y,n,d,0,q.hlp", true, L::InstallFolder, false, "q.hlp"},
                      EntryCase{"2,N,N,W,1,QUILLO.DLL", true, L::WindowsFolder, false, "QUILLO.DLL"},
                      EntryCase{"3,Y,Y,w,7,x.ini", true, L::WindowsFolder, false, "x.ini"},
                      EntryCase{"9,Y,Y,S,0,CTL3D.DLL", true, L::SystemFolder, false, "CTL3D.DLL"},
                      EntryCase{"9,Y,Y,s,f,ctl3d32.dll", true, L::SystemFolder, true, "ctl3d32.dll"},
                      EntryCase{"0,Y,Y,X,0,other.txt", false},
                      EntryCase{"0,Y,Y,,0,other.txt", false}));

// The bit of value 8 in the attribute nibble keeps the file; hexadecimal in
// either case.
INSTANTIATE_TEST_SUITE_P(
    AttributeNibble, UninstalEntryTable,
    ::testing::Values(EntryCase{"0,Y,Y,D,0,a", true, L::InstallFolder, false, "a"},
                      EntryCase{"0,Y,Y,D,7,a", true, L::InstallFolder, false, "a"},
                      EntryCase{"0,Y,Y,D,8,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,9,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,A,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,c,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,F,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,f,a", true, L::InstallFolder, true, "a"},
                      EntryCase{"0,Y,Y,D,G,a", false},
                      EntryCase{"0,Y,Y,D,g,a", false}));

// Every fixed position is checked; the flags read anything but Y as no and
// still make an entry, even a character of several bytes.
INSTANTIATE_TEST_SUITE_P(
    FixedPositions, UninstalEntryTable,
    ::testing::Values(EntryCase{"A,Y,Y,D,0,a", false},
                      EntryCase{" ,Y,Y,D,0,a", false},
                      EntryCase{"0;Y,Y,D,0,a", false},
                      EntryCase{"0,YY,D,0,a", false},
                      EntryCase{"0,Y,Y;D,0,a", false},
                      EntryCase{"0,Y,Y,D;0,a", false},
                      EntryCase{"0,Y,Y,D,0;a", false},
                      EntryCase{"0,Y,Y,D,0a", false},
                      EntryCase{"0,x,?,D,0,a", true, L::InstallFolder, false, "a"},
                      EntryCase{"0,\xce\x9d,\xce\xbd,D,0,a", true, L::InstallFolder, false, "a"},
                      EntryCase{"0,Y,Y,\xce\x94,0,a", false},
                      EntryCase{"", false},
                      EntryCase{"0,Y,Y,D,0", false},
                      EntryCase{"0,Y,Y,D,0,", false},
                      EntryCase{"0,Y,Y,D,0,\xce\xb1\xce\xb2.txt", true, L::InstallFolder, false,
                                "\xce\xb1\xce\xb2.txt"},
                      EntryCase{"0,Y,Y,D,0,SUB\\HELP\\Q.HLP", true, L::InstallFolder, false,
                                "SUB\\HELP\\Q.HLP"},
                      EntryCase{"0,Y,Y,D,0,name with blanks.txt", true, L::InstallFolder, false,
                                "name with blanks.txt"}));

// File names that would lead the deletion out of the location's folder.
INSTANTIATE_TEST_SUITE_P(
    NamesLeavingTheirFolder, UninstalEntryTable,
    ::testing::Values(EntryCase{"0,Y,Y,D,0,..\\AUTOEXEC.BAT", false},
                      EntryCase{"0,Y,Y,D,0,SUB\\..\\..\\X.DLL", false},
                      EntryCase{"0,Y,Y,W,0,../win.ini", false},
                      EntryCase{"0,Y,Y,D,0,...\\X", false},
                      EntryCase{"0,Y,Y,D,0,. .\\X", false},
                      EntryCase{"0,Y,Y,D,0,..", false},
                      EntryCase{"0,Y,Y,D,0,\\WINDOWS\\WIN.INI", false},
                      EntryCase{"0,Y,Y,D,0,/etc/passwd", false},
                      EntryCase{"0,Y,Y,D,0,\\\\server\\share\\x", false},
                      EntryCase{"0,Y,Y,D,0,C:\\WINDOWS\\WIN.INI", false},
                      EntryCase{"0,Y,Y,D,0,C:WIN.INI", false},
                      EntryCase{"0,Y,Y,D,0,Q.EXE:stream", false},
                      EntryCase{"0,Y,Y,D,0,SUB\\", false},
                      EntryCase{"0,Y,Y,D,0,SUB\\.", false},
                      EntryCase{"0,Y,Y,D,0,..name", true, L::InstallFolder, false, "..name"}));

}  // namespace
}  // namespace tessaro::uninstal
