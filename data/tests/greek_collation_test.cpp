#include "data/table/greek_collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tessaro {
namespace {

TEST(GreekCollation, SortsAreaNamesAsAGreekReaderExpects) {
    // Shuffled input; the expected order is the alphabet's, accents not
    // counting (Άβδηρα among the Α's), punctuation before letters, so that
    // abbreviations stay together (Αγ.*, Άγ.* before Αγαθονήσιον).
    std::vector<std::string> names = {"Ωρωπός", "Αβ", "Αγιά", "Άβδηρα", "Ζάκυνθος", "Αγ.Ειρήνη", "Έδεσσα",
                                      "Αθήναι-Πειραιεύς", "Αθήναι", "Βόλος", "Ψαρά", "Ήπειρος", "Ίος",
                                      "Αθήναι-Ελευσίς", "Άγ.Κήρυκος", "Αγαθονήσιον", "Αλ", "Άρτα", "Σάμος", "Ρόδος", "Ιθάκη", "Ελασσών"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return CompareGreek(a, b) < 0; });
    const std::vector<std::string> expected = {
        "Αβ", "Άβδηρα", "Αγ.Ειρήνη", "Άγ.Κήρυκος", "Αγαθονήσιον", "Αγιά", "Αθήναι", "Αθήναι-Ελευσίς", "Αθήναι-Πειραιεύς", "Αλ", "Άρτα", "Βόλος", "Έδεσσα",
        "Ελασσών", "Ζάκυνθος", "Ήπειρος", "Ιθάκη", "Ίος", "Ρόδος", "Σάμος", "Ψαρά", "Ωρωπός"};
    EXPECT_EQ(names, expected);
}

TEST(GreekCollation, AccentsCaseAndFinalSigmaOnlyBreakTies) {
    EXPECT_LT(CompareGreek("αβ", "άγ"), 0);        // letters first
    EXPECT_LT(CompareGreek("Αρτα", "Άρτα"), 0);     // then unaccented before accented
    EXPECT_LT(CompareGreek("άρτα", "Άρτα"), 0);     // then lower case first
    EXPECT_LT(CompareGreek("Νάξος", "Νάξοσα"), 0);  // ς is σ
    EXPECT_LT(CompareGreek("Νάξο", "Νάξος"), 0);    // a prefix first
    EXPECT_EQ(CompareGreek("Νάξος", "Νάξος"), 0);
    EXPECT_NE(CompareGreek("Νάξος", "Ναξος"), 0);   // equal only when identical
}

}  // namespace
}  // namespace tessaro
