// The shipped table, as the programs load it (enciphered file, key, loader),
// through the Hatt -> grid step, against pairs evaluated literally from the
// published figures with exact fractions (data/table/shipped/
// make_sheet_pairs.py). A coefficient misread, two of them exchanged or a
// term of the polynomial wrong moves some pair by centimetres or more.
#include "core/hatt_to_egsa.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/egsa_table_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessaro {
namespace {

struct SheetPair {
    std::int32_t kod;
    std::string area;
    real x, y, gridX, gridY;
};

std::vector<SheetPair> ReadPairs() {
    std::ifstream in(TESSARO_SHEET_PAIRS);
    std::vector<SheetPair> pairs;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '|');) f.push_back(field);
        if (f.size() != 6) ADD_FAILURE() << "fixture line out of form: " << line;
        if (f.size() != 6) continue;
        pairs.push_back({static_cast<std::int32_t>(std::stol(f[0])), f[1], std::strtold(f[2].c_str(), nullptr),
                         std::strtold(f[3].c_str(), nullptr), std::strtold(f[4].c_str(), nullptr),
                         std::strtold(f[5].c_str(), nullptr)});
    }
    return pairs;
}

TEST(SheetPolynomialPairs, TheShippedTableGivesThePublishedPolynomialOnEverySheetOfTheFixture) {
    CoefTable table;
    testing::ScriptedPrompter prompter;
    ASSERT_EQ(LoadEgsaTable(table, TESSARO_BIN_DIR, prompter).status, TableLoadStatus::Loaded);
    const std::vector<SheetPair> pairs = ReadPairs();
    ASSERT_GE(pairs.size(), 60u);
    for (const SheetPair& p : pairs) {
        ASSERT_TRUE(table.LocateByCode(p.kod)) << p.kod;
        EXPECT_EQ(table.Current()->periox, p.area) << "sheet " << p.kod;
        real gridX = 0, gridY = 0;
        HattToEgsa(gridX, gridY, p.x, p.y, 0, p.kod, &table, prompter);
        EXPECT_NEAR(static_cast<double>(gridX - p.gridX), 0.0, 1e-9)
            << p.area << " X at (" << static_cast<double>(p.x) << ", " << static_cast<double>(p.y) << ")";
        EXPECT_NEAR(static_cast<double>(gridY - p.gridY), 0.0, 1e-9)
            << p.area << " Y at (" << static_cast<double>(p.x) << ", " << static_cast<double>(p.y) << ")";
    }
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tessaro
