/*
 * Checks how an INI-style setup file is read section by section, using files held in memory. A
 * section has to be opened first; counts, names and values then refer to it until another one is
 * opened. The remaining cases sit on the edges of the length limits for numbers, values, the list
 * of key names and the file path, and show which excess is cut, refused or left out.
 */
#include "uninstaller/setup_file_reader.h"
#include "uninstaller/testing/memory_file_system.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

using testing::MemoryFileSystem;

constexpr const char* kPath = "C:\\QUILLO\\SETUP.CFG";

TEST(UninstalSetupFileReader, SectionsKeysAndValues) {
    MemoryFileSystem files("C:\\WINDOWS");
    files.AddFile(kPath,
                  "[Config]\r\nMode=12\r\nLang=\r\n[Quillo 16]\r\nb=0,Y,Y,D,0,B\r\na=0,Y,Y,D,0,A\r\n"
                  "[Empty]\r\n");
    SetupFileReader reader(files, kPath);

    ASSERT_TRUE(reader.OpenSection("config"));
    EXPECT_EQ(reader.KeyCount(), 2u);
    unsigned long mode = 0;
    EXPECT_TRUE(reader.Number("Mode", 10, mode));
    EXPECT_EQ(mode, 12u);
    EXPECT_FALSE(reader.Number("Lang", 10, mode));
    EXPECT_FALSE(reader.Number("Missing", 10, mode));
    // Value gives an empty string for a missing key, so a caller cannot tell from it whether the
    // key is there.
    EXPECT_EQ(reader.Value("Missing"), "");

    ASSERT_TRUE(reader.OpenSection("Quillo 16"));
    ASSERT_EQ(reader.KeyCount(), 2u);
    EXPECT_EQ(reader.KeyName(0), "b");  // file order, not name order
    EXPECT_EQ(reader.ValueAt(1), "0,Y,Y,D,0,A");
    EXPECT_EQ(reader.Value("Mode"), "");  // the section in force is the new one

    // A section without keys fails to open just like one that does not exist, and the keys of the
    // section opened before it are gone.
    EXPECT_FALSE(reader.OpenSection("Empty"));
    EXPECT_EQ(reader.KeyCount(), 0u);
    EXPECT_FALSE(reader.OpenSection("Spelling"));
    EXPECT_FALSE(SetupFileReader(files, "C:\\NOWHERE\\SETUP.CFG").OpenSection("Config"));
}

TEST(UninstalSetupFileReader, ModeIsReadUpTo47Characters) {
    MemoryFileSystem files("C:\\WINDOWS");
    // The 9 is the 48th character. Reading 47 gives 0, reading all of them would give 9, and the
    // starting value 99 shows that the result was written.
    files.AddFile(kPath, "[Config]\r\nMode=" + std::string(47, '0') + "9\r\n");
    SetupFileReader reader(files, kPath);
    ASSERT_TRUE(reader.OpenSection("Config"));
    unsigned long mode = 99;
    EXPECT_TRUE(reader.Number("Mode", 10, mode));
    EXPECT_EQ(mode, 0u);
}

TEST(UninstalSetupFileReader, ValuesLongerThan259CharactersAreRefusedNotCut) {
    MemoryFileSystem files("C:\\WINDOWS");
    // The prefix has 10 characters, so 10 + 249 = 259; the extra x in b makes 260.
    const std::string fits = "0,Y,Y,D,0," + std::string(249, 'f');  // 259 characters
    files.AddFile(kPath, "[Quillo 32]\r\na=" + fits + "\r\nb=" + fits + "x\r\n");
    SetupFileReader reader(files, kPath);
    ASSERT_TRUE(reader.OpenSection("Quillo 32"));
    EXPECT_EQ(reader.ValueAt(0), fits);
    EXPECT_EQ(reader.ValueAt(1), std::nullopt);
}

TEST(UninstalSetupFileReader, KeyNamesThatDoNotFitTheBlockAreLeftOut) {
    MemoryFileSystem files("C:\\WINDOWS");
    // Three names of 1023 characters and one of 1022, each with its NUL, and
    // the NUL closing the list fill the 4096 characters exactly; the name
    // after them no longer fits.
    std::string cfg = "[Spelling]\r\n";
    for (char c : std::string("abc")) cfg += std::string(1023, c) + "=0,Y,Y,D,0,x\r\n";
    cfg += std::string(1022, 'd') + "=0,Y,Y,D,0,x\r\n";
    // Even a one-letter name needs two more characters, its own and a NUL.
    cfg += "e=0,Y,Y,D,0,y\r\n";
    files.AddFile(kPath, cfg);
    SetupFileReader reader(files, kPath);
    ASSERT_TRUE(reader.OpenSection("Spelling"));
    EXPECT_EQ(reader.KeyCount(), 4u);
    EXPECT_EQ(reader.KeyName(3), std::string(1022, 'd'));
}

TEST(UninstalSetupFileReader, AFilePathBeyond259CharactersReadsAsMissing) {
    MemoryFileSystem files("C:\\WINDOWS");
    const std::string longPath = "C:\\" + std::string(247, 'q') + "\\SETUP.CFG";  // 260
    // The file does exist under the long path, so only the length can make the open fail.
    files.AddFile(longPath, "[Config]\r\nMode=1\r\n");
    EXPECT_FALSE(SetupFileReader(files, longPath).OpenSection("Config"));
    const std::string fitting = "C:\\" + std::string(246, 'q') + "\\SETUP.CFG";  // 259
    files.AddFile(fitting, "[Config]\r\nMode=1\r\n");
    EXPECT_TRUE(SetupFileReader(files, fitting).OpenSection("Config"));
}

}  // namespace
}  // namespace tessaro::uninstal
