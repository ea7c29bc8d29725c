/*
 * Checks that a key file gives either a usable key or a status telling a missing file from an
 * unusable content, and that a moved TableKey leaves its source empty. Each file test writes its
 * content into a temporary folder of its own.
 */
#include "data/table/table_key.h"

#include "data/testing/printers.h"
#include "data/testing/temp_folder.h"

#include <gtest/gtest.h>


namespace tessaro {
namespace {

class TableKeyFile : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& content) { return folder_.Write("Egsa_Enc.Key", content); }
    std::filesystem::path Folder() const { return folder_.Path(); }

private:
    testing::TempFolder folder_;
};

TEST_F(TableKeyFile, ReadsTheKeyWithOrWithoutALineEnd) {
    for (const char* content : {"TessaroKeyTest", "TessaroKeyTest\r\n", "  TessaroKeyTest\n"}) {
        auto r = ReadTableKeyFile(Write(content));
        ASSERT_EQ(r.status, TableKeyStatus::Ok) << content;
        EXPECT_EQ(r.key->Bytes(), "TessaroKeyTest");
    }
}

TEST_F(TableKeyFile, AMissingFileIsMissing) {
    EXPECT_EQ(ReadTableKeyFile(Folder() / "Egsa_Enc.Key").status, TableKeyStatus::Missing);
    EXPECT_EQ(ReadTableKeyFile(Folder()).status, TableKeyStatus::Missing);  // a folder is no key file
}

TEST_F(TableKeyFile, AKeyTheCipherCannotTakeIsUnusable) {
    // Blowfish takes at most 56 key bytes, so 57 fail here and 56 pass below. The explicit length
    // 7 keeps the zero byte inside the last content; without it the string would end at "key" and
    // be a good key.
    for (const std::string& content : {std::string(""), std::string("\r\n"), std::string("two words"),
                                      std::string("line\r\nline"), std::string(57, 'k'),
                                      std::string("Κλειδί"), std::string("key\0key", 7)}) {
        EXPECT_EQ(ReadTableKeyFile(Write(content)).status, TableKeyStatus::Unusable) << content;
    }
    EXPECT_EQ(ReadTableKeyFile(Write(std::string(56, 'k'))).status, TableKeyStatus::Ok);
}

TEST(TableKey, MovingTakesTheKeyAlong) {
    auto key = TableKey::FromText("TessaroKeyTest");
    ASSERT_TRUE(key);
    TableKey moved = std::move(*key);
    EXPECT_EQ(moved.Bytes(), "TessaroKeyTest");
    // The bytes must not stay behind in the source, so that a single object holds the key.
    EXPECT_TRUE(key->Bytes().empty());
}

}  // namespace
}  // namespace tessaro
