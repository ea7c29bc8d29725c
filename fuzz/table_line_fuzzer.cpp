// One line of the coefficient table file, arbitrary bytes: read as an
// enciphered line, and enciphered first so that the bytes reach the field
// reader as a plain line. Nothing may crash, leak or add a row on failure.
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/table_line_codec.h"
#include "data/table/table_row.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tessaro::TableKey key = *tessaro::TableKey::FromText("TessaroKeyTest");
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    for (const std::string& line : {std::string(input), tessaro::EncodeTableLine(input, key)}) {
        tessaro::CoefTable table;
        tessaro::testing::ScriptedPrompter prompter;
        try {
            tessaro::LoadTableLine(table, line, key, prompter);
        } catch (const std::exception&) {
            if (table.RowCount() != 0 || table.ComboPeriox().size() != 1) std::abort();
            continue;
        }
        if (table.RowCount() != table.ComboPeriox().size() - 1) std::abort();
        if (table.RowCount() == 1) {
            // A loaded row is found again by its code and its area name.
            const tessaro::CoefRow row = *table.Current();
            if (!table.LocateByCode(row.kod) || !table.LocateByArea(row.periox)) std::abort();
        }
    }
    return 0;
}
