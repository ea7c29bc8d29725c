/*
 * Checks the uninstaller's message texts in two ways. The first tests expand %s in a format and
 * cut overlong results. The others read the resource script as plain text, rebuild its string
 * table as a map from number to text and compare that with MessageTable, then look at the dialog's
 * buttons. UNINSTAL_RC_FILE has to be defined by the build as the path of that script.
 */
#include "uninstaller/message_format.h"
#include "uninstaller/message_table.h"
#include "uninstaller/text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace tessaro::uninstal {
namespace {

TEST(UninstalMessageFormat, ExpandsPercentS) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* expected;
    };
    // An argument is inserted as it is and not expanded again, so the "%s" inside the path
    // survives. A missing argument counts as empty and a surplus one is ignored.
    const Case cases[] = {
        {"'%s' not found\nor missing section '%s'", {"C:\\Q\\SETUP.CFG", "Config"},
         "'C:\\Q\\SETUP.CFG' not found\nor missing section 'Config'"},
        {"Deleting:\n%s", {"C:\\100%s\\%d.txt"}, "Deleting:\nC:\\100%s\\%d.txt"},
        {"%s and %s", {"one"}, "one and "},
        {"100%% done", {}, "100% done"},
        {"%d stays, as does a trailing %", {"x"}, "%d stays, as does a trailing %"},
        {"no conversions", {"ignored"}, "no conversions"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMessageText(c.format, c.args), c.expected);
}

// The limit counts characters, not bytes: 10 from "Deleting:\n" and 1014 Greek letters make 1024
// characters in 2038 bytes.
TEST(UninstalMessageFormat, CutsTheResultAt1024Characters) {
    const std::string greek = "\xce\xb1";  // one character, two bytes
    std::string longArg;
    for (int i = 0; i < 1100; ++i) longArg += greek;
    const std::string text = FormatMessageText("Deleting:\n%s", {longArg});
    EXPECT_EQ(CharCount(text), kMaxFormattedChars);
    EXPECT_EQ(text.substr(0, 10), "Deleting:\n");
    // The last two bytes are a whole letter, so the cut did not split one.
    EXPECT_EQ(text.substr(text.size() - 2), greek);
}

// The Windows program takes its texts from the string table of its resource
// script; they must be the same texts under the same numbers.
std::string ResourceScript() {
    std::ifstream in(UNINSTAL_RC_FILE);
    EXPECT_TRUE(in) << UNINSTAL_RC_FILE;
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::map<unsigned, std::string> StringTableOfResourceScript() {
    const std::string script = ResourceScript();
    const std::size_t table = script.find("STRINGTABLE");
    EXPECT_NE(table, std::string::npos);
    const std::size_t begin = script.find("BEGIN", table);
    // Looks for END at the start of a line, so the same letters inside a text do not end the
    // table.
    const std::size_t end = script.find("\nEND", begin);
    const std::string body = script.substr(begin, end - begin);

    std::map<unsigned, std::string> strings;
    // An entry starts on a new line with its number, an optional comma and a quoted text, in which
    // a doubled quote does not end the text.
    const std::regex entry(R"rx(\n\s*(\d+)\s*,?\s*"((?:[^"]|"")*)")rx");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), entry);
         it != std::sregex_iterator(); ++it) {
        std::string text;
        const std::string raw = (*it)[2];
        // Undoes the script's escapes: a backslash followed by n becomes a line break and a
        // doubled quote a single one. Other backslashes stay.
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                text += '\n';
                ++i;
            } else if (raw[i] == '"' && i + 1 < raw.size() && raw[i + 1] == '"') {
                text += '"';
                ++i;
            } else {
                text += raw[i];
            }
        }
        // A number used twice leaves one map entry, which then shows in the comparison of sizes.
        strings[static_cast<unsigned>(std::stoul((*it)[1]))] = text;
    }
    return strings;
}

TEST(UninstalResourceScript, HoldsTheSameTextsAsTheMessageTable) {
    const auto strings = StringTableOfResourceScript();
    // Catches texts that are in the script but not in the table; the loop finds the opposite case.
    EXPECT_EQ(strings.size(), MessageTable().size());
    for (const auto& m : MessageTable()) {
        const auto it = strings.find(static_cast<unsigned>(m.id));
        ASSERT_NE(it, strings.end()) << "message " << static_cast<unsigned>(m.id);
        EXPECT_EQ(it->second, m.text);
        EXPECT_LE(CharCount(m.text), kMaxStoredChars);
    }
}

// Enter pressed in the folder box goes to the default button: that must be
// Cancel, never the removal.
TEST(UninstalResourceScript, CancelIsTheDialogsDefaultButton) {
    const std::string script = ResourceScript();
    // 2 and 1 are the Windows numbers IDCANCEL and IDOK. Each pattern begins at a line start, so
    // PUSHBUTTON cannot match inside DEFPUSHBUTTON.
    EXPECT_TRUE(std::regex_search(script, std::regex(R"(\n\s*DEFPUSHBUTTON\s+"Cancel",\s*2,)")));
    EXPECT_TRUE(std::regex_search(script, std::regex(R"(\n\s*PUSHBUTTON\s+"&Uninstall",\s*1,)")));
    // First and last occurrence also agree when there is none, which the first expectation rules
    // out.
    EXPECT_EQ(script.find("DEFPUSHBUTTON"), script.rfind("DEFPUSHBUTTON"));  // only one
}

}  // namespace
}  // namespace tessaro::uninstal
