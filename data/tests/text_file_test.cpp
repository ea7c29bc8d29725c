/*
 * Checks the recognition and conversion of text encodings, the splitting into lines, and the
 * reading and writing of whole files. Text is compared as UTF-8 whatever the bytes were, and file
 * errors must carry the path and the system's reason. The file tests work in temporary folders,
 * where counting the files afterwards shows whether a write left anything behind.
 */
#include "data/testing/temp_folder.h"
#include "data/text/text_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace tessaro {
namespace {

using testing::TempFolder;

TEST(TextEncodingDetection, TakesUnicodeOnlyWhenCertain) {
    struct Case {
        std::string bytes;
        TextEncoding expected;
    };
    // The byte order marks settle their cases by themselves. Without a mark, the bytes must be
    // valid UTF-8 throughout and hold a Greek letter to count as UTF-8; plain ASCII falls to
    // Windows-1253, where it reads the same.
    const Case cases[] = {
        {"\xEF\xBB\xBF" "abc", TextEncoding::Utf8WithBom},
        {"\xCE\xA3\xCF\x85\xCF\x83\xCF\x84" "A UTM 3", TextEncoding::Utf8},  // ΣυστA in UTF-8
        {"\xD3\xF5\xF3\xF4" "A UTM 3", TextEncoding::Windows1253},
        {"plain ascii 1 2", TextEncoding::Windows1253},
        {"", TextEncoding::Windows1253},
        {"\xFF\xFE" "a\0", TextEncoding::Utf16LE},
        {"\xFE\xFF\0a", TextEncoding::Utf16BE},
        // Valid UTF-8 for a moment, then not: Windows-1253.
        {"\xCE\xA3 \xD3", TextEncoding::Windows1253},
        // Windows-1253 that is valid UTF-8 throughout: "Β΄1 Μ΄2" reads in
        // UTF-8 as accents and symbols, no Greek letter.
        {"\xC2\xB4" "1 \xCC\xB4" "2 312456.78", TextEncoding::Windows1253},
        {"\xC2\xB0 \xC2\xB1", TextEncoding::Windows1253},
        // One Greek letter in the UTF-8 reading settles it.
        {"\xC2\xB4" "1 \xCE\xB1", TextEncoding::Utf8},
    };
    for (const auto& c : cases) EXPECT_EQ(DetectEncoding(c.bytes), c.expected) << ::testing::PrintToString(c.bytes);
}

TEST(TextEncodingDetection, DecodesEachEncodingToTheSameText) {
    const std::string expected = "ΣυστA 38o 15΄";
    // The UTF-16 form contains zero bytes, so its length is given: the mark and 13 characters make
    // 14 units, 28 bytes. Σ, U+03A3, stands there as A3 03, low byte first.
    for (const std::string& bytes : {std::string("\xD3\xF5\xF3\xF4" "A 38o 15\xB4"),
                                    std::string("\xEF\xBB\xBF") + expected, expected,
                                    std::string("\xFF\xFE\xA3\x03\xC5\x03\xC3\x03\xC4\x03" "A\0 \0" "3\0" "8\0o\0 \0"
                                                "1\0" "5\0\x84\x03", 28)}) {
        EXPECT_EQ(DecodeText(bytes).text, expected);
    }
}

TEST(TextEncodingDetection, EncodesBackInTheEncodingRead) {
    // The Greek letters in the text are needed for the round trip: UTF-8 without a mark is
    // recognised by them, and plain ASCII would come back as Windows-1253.
    for (auto enc : {TextEncoding::Windows1253, TextEncoding::Utf8, TextEncoding::Utf8WithBom, TextEncoding::Utf16LE,
                     TextEncoding::Utf16BE}) {
        const std::string bytes = EncodeText("Ρυθμίσεις €\r\n", enc);
        const DecodedText back = DecodeText(bytes);
        EXPECT_EQ(back.text, "Ρυθμίσεις €\r\n");
        EXPECT_EQ(back.encoding, enc);
    }
}

TEST(SplitLines, EndsLinesAtCrLfLfOrCr) {
    using V = std::vector<std::string>;
    // A line end closes a line and does not open another, so the final one adds no empty line.
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\rb\r\n\r\nc"), (V{"a", "b", "", "c"}));
    // A line end alone is one empty line, while an empty text has no lines at all.
    EXPECT_EQ(SplitLines("\r\n"), (V{""}));
    EXPECT_EQ(SplitLines(""), V{});
    // The trailing 1A, the old DOS end-of-file character, is dropped and does not become a line.
    EXPECT_EQ(SplitLines("a\r\n\x1A"), (V{"a"}));
}

TEST(ReadFileBytes, ReportsPathAndReason) {
    TempFolder dir;
    try {
        ReadFileBytes(dir / "missing.txt");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Path(), dir / "missing.txt");
        EXPECT_EQ(e.Reason(), "No such file or directory");
    }
    EXPECT_THROW(ReadFileBytes(dir.Path()), FileError);
    // The explicit length keeps the zero byte, which must come through the reading like any other.
    EXPECT_EQ(ReadFileBytes(dir.Write("x", std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST(WriteFileAtomically, ReplacesTheFileAndLeavesNoTemporaryFile) {
    TempFolder dir;
    WriteFileAtomically(dir / "r.out", "first\r\n");
    EXPECT_EQ(dir.Read("r.out"), "first\r\n");
    WriteFileAtomically(dir / "r.out", "second\r\n");
    EXPECT_EQ(dir.Read("r.out"), "second\r\n");
    WriteFileAtomically(dir / "empty.out", "");
    EXPECT_EQ(dir.Read("empty.out"), "");
    // Three writes to two names leave exactly two files, so no temporary file has remained.
    EXPECT_EQ(dir.FileCount(), 2u);
}

TEST(WriteFileAtomically, AFolderThatCannotHoldTheFileIsReported) {
    TempFolder dir;
    dir.Write("plainfile", "x");
    // Three different obstacles: a parent that does not exist, a parent that is a plain file, and
    // a target that is itself a folder. The error must name the path asked for, not that of a
    // temporary file.
    for (const auto& path : {dir / "no-such-folder" / "r.out", dir / "plainfile" / "r.out", dir.Path()}) {
        try {
            WriteFileAtomically(path, "data");
            FAIL() << path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), path);
            EXPECT_FALSE(e.Reason().empty());
        }
    }
    EXPECT_EQ(dir.FileCount(), 1u);
}

TEST(WriteFileAtomically, LeavesAReadOnlyFileAlone) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    TempFolder dir;
    const auto path = dir.Write("r.out", "old");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // Replacing a file by renaming needs write permission on the folder only, so the file's own
    // permission has to be respected separately.
    EXPECT_THROW(WriteFileAtomically(path, "new"), FileError);
    EXPECT_EQ(dir.Read("r.out"), "old");
    // Without write permission on the folder no new file can be created in it, though it can still
    // be entered and listed.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomically(dir / "other.out", "new"), FileError);
}

}  // namespace
}  // namespace tessaro
