// The held-back result of the standard-input form: past its memory limit it
// goes on in a temporary file and comes back whole and in order.
#include "cli/result_spool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace tessaro::cli {
namespace {

TEST(ResultSpool, SpillsPastTheLimitAndGivesBackEveryByteInOrder) {
    for (std::size_t limit : {std::size_t{0}, std::size_t{100}, std::size_t{1} << 20}) {
        ResultSpool spool(limit);
        std::string expected;
        for (int i = 0; i < 5000; ++i) {
            const std::string chunk = std::to_string(i) + " 123.456 \xCE\xA3\r\n";
            expected += chunk;
            ASSERT_TRUE(spool.Append(chunk)) << spool.Problem();
        }
        EXPECT_EQ(spool.UsesFile(), expected.size() > limit) << limit;
        std::ostringstream out;
        ASSERT_TRUE(spool.CopyTo(out)) << spool.Problem();
        EXPECT_EQ(out.str(), expected) << limit;
    }
}

}  // namespace
}  // namespace tessaro::cli
