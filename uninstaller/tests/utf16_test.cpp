#include "uninstaller/utf16.h"

#include <gtest/gtest.h>

namespace tessaro::uninstal {
namespace {

TEST(UninstalUtf16, WellFormedTextGoesBothWays) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"C:\\QUILLO\\SETUP.CFG", u"C:\\QUILLO\\SETUP.CFG"},
        {"\xc3\xa9t\xc3\xa9", u"\u00e9t\u00e9"},                            // two-byte forms
        {"\xce\xa3\xcf\x87\xce\xad\xce\xb4\xce\xb9\xce\xb1", u"\u03a3\u03c7\u03ad\u03b4\u03b9\u03b1"},
        {"\xe2\x82\xac 5", u"\u20ac 5"},                                    // three bytes
        {"\xef\xbf\xbf", u"\uffff"},                                        // last of the BMP
        {"a\xf0\x9f\x98\x80z", u"a\U0001F600z"},                            // a surrogate pair
        {"\xf4\x8f\xbf\xbf", u"\U0010FFFF"},                                // the last code point
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(UninstalUtf16, BrokenUtf8BecomesOneReplacementPerBadByte) {
    struct Case {
        const char* utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"a\x80z", u"a\ufffdz"},                  // a stray continuation byte
        {"\xc3", u"\ufffd"},                      // cut at the end
        {"\xe2\x82z", u"\ufffd\ufffdz"},          // cut before another character
        {"\xc0\xaf", u"\ufffd\ufffd"},            // overlong '/'
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},  // a surrogate written as UTF-8
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // beyond U+10FFFF
        {"\xff", u"\ufffd"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
}

TEST(UninstalUtf16, UnpairedSurrogatesBecomeReplacements) {
    EXPECT_EQ(Utf8FromUtf16(u"a\xd800z"), "a\xef\xbf\xbdz");
    EXPECT_EQ(Utf8FromUtf16(u"\xdc00"), "\xef\xbf\xbd");
    EXPECT_EQ(Utf8FromUtf16(std::u16string(1, u'\xd83d')), "\xef\xbf\xbd");  // cut pair
}

}  // namespace
}  // namespace tessaro::uninstal
