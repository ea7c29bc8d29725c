/*
 * Checks how IniFile looks up, rewrites and saves settings. The first two tests parse one sample
 * from memory, and a write is judged by the whole resulting text, so a change to any other line
 * shows. The last goes through Load, WriteString and Save in a temporary folder, since the
 * encoding matters only in the bytes on disk.
 */
#include "data/settings/ini_file.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>

namespace tessaro {
namespace {

const char kSample[] =
    "; written by hand\r\n"
    "[ΑΡΧΕΙΟ ΔΕΔ.]\r\n"
    "ImpSep= ;  \r\n"
    "Rem=$\r\n"
    "\r\n"
    "[Other]\r\n"
    "Keep=me\r\n";

TEST(IniFile, ReadsTrimmedValuesWithoutRegardToCase) {
    const IniFile ini = IniFile::FromText(kSample);
    EXPECT_EQ(ini.Value("ΑΡΧΕΙΟ ΔΕΔ.", "ImpSep"), ";");
    EXPECT_EQ(ini.Value("αρχειο δεδ.", "impsep"), ";");
    // Rem does exist, but in the Greek section: a lookup must not wander into another one.
    EXPECT_EQ(ini.Value("Other", "Rem"), std::nullopt);
    EXPECT_EQ(ini.Value("Missing", "Rem"), std::nullopt);
    // The fallback is trimmed just as a stored value is.
    EXPECT_EQ(ini.ReadString("Other", "None", "  x y  "), "x y");
}

TEST(IniFile, WritingAKeyLeavesEveryOtherLineAlone) {
    IniFile ini = IniFile::FromText(kSample);
    ini.WriteString("ΑΡΧΕΙΟ ΔΕΔ.", "Rem", "#");
    // A new key goes after the section's last entry, before the blank line; an unknown section
    // goes at the end.
    ini.WriteString("ΑΡΧΕΙΟ ΔΕΔ.", "SystA", "ΣυστA");
    ini.WriteString("ΑΡΧΕΙΟ ΑΠΟΤΕΛ.", "OutZ", "1");
    EXPECT_EQ(ini.Text(),
              "; written by hand\r\n"
              "[ΑΡΧΕΙΟ ΔΕΔ.]\r\n"
              "ImpSep= ;  \r\n"
              "Rem=#\r\n"
              "SystA=ΣυστA\r\n"
              "\r\n"
              "[Other]\r\n"
              "Keep=me\r\n"
              "[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]\r\n"
              "OutZ=1\r\n");
}

TEST(IniFile, SavesInTheEncodingItWasReadIn) {
    testing::TempFolder dir;
    // Windows-1253 on disk, with a byte the code page leaves unassigned in a
    // section nobody reads: it must survive a save.
    const auto path = dir.Write("a.ini", "[\xC1\xD1\xD7\xC5\xC9\xCF \xC4\xC5\xC4.]\r\nRem=$\r\n[X]\r\nK=\xFF\r\n");
    IniFile ini = IniFile::Load(path);
    EXPECT_EQ(ini.Value("ΑΡΧΕΙΟ ΔΕΔ.", "Rem"), "$");
    ini.WriteString("ΑΡΧΕΙΟ ΔΕΔ.", "Rem", "\xCE\xA3");  // Σ
    ini.Save(path);
    EXPECT_EQ(dir.Read("a.ini"), "[\xC1\xD1\xD7\xC5\xC9\xCF \xC4\xC5\xC4.]\r\nRem=\xD3\r\n[X]\r\nK=\xFF\r\n");

    // A UTF-8 file stays UTF-8, so characters outside the code page survive.
    const auto u = dir.Write("u.ini", "\xEF\xBB\xBF[X]\r\nName=Żółw\r\n");
    IniFile ui = IniFile::Load(u);
    ui.WriteString("X", "Rem", "$");
    ui.Save(u);
    EXPECT_EQ(dir.Read("u.ini"), "\xEF\xBB\xBF[X]\r\nName=Żółw\r\nRem=$\r\n");

    // A missing file loads as no lines instead of throwing.
    EXPECT_TRUE(IniFile::Load(dir / "missing.ini").Lines().empty());
}

}  // namespace
}  // namespace tessaro
