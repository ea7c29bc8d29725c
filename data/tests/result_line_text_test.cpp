#include "core/system_kind.h"
#include "data/results/result_file.h"
#include "data/results/result_line_text.h"
#include "data/testing/regional_sample.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tessaro {
namespace {

using testing::RegionalSampleScope;

// The lines written straight from the numbers must be the bytes of
// ResultFields encoded, for every separator the user and the settings may
// have: the ones written in place and the ones that are not.
TEST(ResultLineText, WritesTheBytesOfResultFieldsEncoded) {
    struct Layout {
        const char* regional;
        char32_t dec, thous;
        std::string sep;
        int decimals;
        bool outZ;
    };
    const Layout layouts[] = {
        {"1,500.3", U'.', 0, " ", 3, false},
        {"1,500.3", U'.', U',', " ", 3, true},
        {"1,500.3", U',', U'.', "\t", 2, false},
        {"1.500,3", U',', U'.', " ; ", 4, true},
        {"1\u00A0500,3", U'.', U',', " ", 3, false},  // a grouping mark of two bytes
        {"1500.3", U'.', U',', " ", 3, false},         // a locale that does not group
        {"1,500.3", U'.', U' ', ",", 0, true},
        {"1,500.3", U'.', 0, " ", kMaxExportDecimals, false},
        {"1,500.3", U'α', U'·', "\u03a7", 3, true},  // Greek characters to encode
        {"1,500.3", U'a', U'~', "~", 3, true},        // characters the rewriting uses itself
        {"1,500.3", U'~', U'a', "a", 1, false},
    };
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coordinate(-5e6, 5e6);
    std::vector<real> values = {0.0L, -0.0L, -0.0004L, 0.0005L, -0.0005L, 999.9995L, 1234567.8915L, -999999.9999L,
                                1e15L, -1e15L, 18446744073709551615.0L, 3e19L};
    for (int k = 0; k < 300; ++k) values.push_back(static_cast<real>(coordinate(random)) / 7);
    for (const int kind : {static_cast<int>(skUTM), static_cast<int>(skEgsa), static_cast<int>(skBessel)}) {
        for (const Layout& l : layouts) {
            RegionalSampleScope regional(l.regional);
            SettingsType s = DefaultSettings();
            s.ExpDec = l.dec;
            s.ExpThous = l.thous;
            s.ExpSep = l.sep;
            s.ExpNoDec = l.decimals;
            s.ExpFormat = MakeExpFormat(l.decimals);
            s.OutZ = l.outZ;
            for (const TextEncoding encoding : {TextEncoding::Windows1253, TextEncoding::Utf8}) {
                const ResultLineText text(kind, s, encoding);
                std::string expectedSeparator;
                AppendInEncoding(expectedSeparator, s.ExpSep, encoding);
                EXPECT_EQ(text.Separator(), expectedSeparator);
                for (std::size_t i = 0; i + 2 < values.size(); ++i) {
                    std::string expected = "line:", got = "line:";
                    AppendInEncoding(expected, ResultFields(kind, values[i], values[i + 1], values[i + 2], s), encoding);
                    text.AppendFields(values[i], values[i + 1], values[i + 2], got);
                    ASSERT_EQ(got, expected) << "kind " << kind << ", " << l.regional << ", decimals " << l.decimals
                                             << ", value " << static_cast<double>(values[i]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace tessaro
