// The quick cell reader against the general one (NormalizeNumberText, then
// TryTextToNumber): the same value to the last bit wherever it answers, and
// no answer for texts the general reader takes differently. The quick cell
// writer against FormatF10_3: the same text.
#include "workbench/model/cell_number.h"
#include "workbench/model/cell_text.h"

#include "core/number_format.h"
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tessaro {
namespace {

bool GeneralRead(std::string text, real& value) {
    NormalizeNumberText(text);
    return TryTextToNumber(text, value);
}

bool SameBits(real a, real b) { return std::memcmp(&a, &b, 10) == 0; }  // the 80 bits of the value

class CellNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
    }
    void TearDown() override {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
    }
};

TEST_F(CellNumberTest, TakesTheGridsOwnTextsAndReadsThemAsTheGeneralReaderDoes) {
    for (const char* text : {"  200,000.123 ", "4,178,032.260 ", "0.000", "-0.000", "-12,345.678", "7", "  42 ",
                             "100.000 ", "007.5", "0.1", "999,999,999,999.999", "1234567.891", ".5 x"}) {
        SCOPED_TRACE(text);
        real quick = 0, general = 0;
        const bool took = ReadPlainCellNumber(text, quick);
        if (!took) {
            EXPECT_STREQ(text, ".5 x");  // the only one of these it leaves to the general reader
            continue;
        }
        ASSERT_TRUE(GeneralRead(text, general));
        EXPECT_TRUE(SameBits(quick, general)) << static_cast<double>(quick) << " " << static_cast<double>(general);
    }
}

TEST_F(CellNumberTest, LeavesEveryOtherTextToTheGeneralReader) {
    // Each is either no number or one the general reader reads another way
    // ("1,234" has its comma as the decimal mark); none may be guessed.
    for (const char* text : {"", "   ", "-", "1,234", "1,234,567", "12,34.5", "1234,567.0", "1,2345.0", ",123.0",
                             "1.", "+5", "1e5", "1.2.3", "5 6", "\t5", "12345678901234567890", "10,000,000,000,000,000.0",
                             "1 000.5", "Κ12", "1\xC2\xA0" "000.5"}) {
        SCOPED_TRACE(text);
        real value = 0;
        EXPECT_FALSE(ReadPlainCellNumber(text, value));
    }
}

TEST_F(CellNumberTest, AgreesBitForBitOnManyFormattedCoordinates) {
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> magnitude(-1e7, 1e7);
    std::uniform_int_distribution<int> decimals(0, 9);
    for (int i = 0; i < 20000; ++i) {
        const real v = static_cast<real>(magnitude(random)) / 3;
        for (const std::string& text : {FormatN10_3(v), FormatF10_3(v), FormatNumber(v, decimals(random), true, 0)}) {
            real quick = 0, general = 0;
            ASSERT_TRUE(GeneralRead(text, general)) << text;
            if (!ReadPlainCellNumber(text, quick)) {
                // Only a grouped number with no decimals is left out.
                ASSERT_EQ(text.find('.'), std::string::npos) << text;
                continue;
            }
            ASSERT_TRUE(SameBits(quick, general)) << text;
        }
    }
}

TEST_F(CellNumberTest, AnswersOnlyWhileThePointIsTheDecimalSeparator) {
    SetRegionalSample("1.500,3");
    CaptureSeparators();
    real value = 0;
    EXPECT_FALSE(ReadPlainCellNumber("200.5", value));
    EXPECT_FALSE(ReadPlainCellNumber("200000", value));
}

TEST_F(CellNumberTest, WritesWhatFormatF10_3AndFormatN10_3Write) {
    const real inf = std::numeric_limits<real>::infinity();
    const real edges[] = {0.0L, -0.0L, -0.0004L, -0.0005L, 0.0005L, 0.0015L, 999999.9995L, -999999.9995L, 1e9L, -1e9L,
                          123456789012.345L, 1e19L, 2e19L, -2e19L, 1e300L, inf, -inf, std::nanl("")};
    std::mt19937_64 random(181226);
    std::uniform_real_distribution<double> magnitude(-2e7, 2e7);
    // A thousands mark of two bytes (a no-break space) counts as one
    // character of the width; a desktop without grouping has none.
    for (const char* sample : {"1,500.3", "1.500,3", "1\xC2\xA0" "500,3", "1500.3"}) {
        SetRegionalSample(sample);
        CaptureSeparators();
        SCOPED_TRACE(sample);
        for (const real v : edges) {
            EXPECT_EQ(CellF10_3(v), FormatF10_3(v)) << static_cast<double>(v);
            EXPECT_EQ(CellN10_3(v), FormatN10_3(v)) << static_cast<double>(v);
        }
        for (int i = 0; i < 20000; ++i) {
            const real v = static_cast<real>(magnitude(random)) / 7;
            ASSERT_EQ(CellF10_3(v), FormatF10_3(v)) << static_cast<double>(v);
            ASSERT_EQ(CellN10_3(v), FormatN10_3(v)) << static_cast<double>(v);
        }
    }
}

}  // namespace
}  // namespace tessaro
