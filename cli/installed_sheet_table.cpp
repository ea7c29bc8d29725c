/*
 * Serves sheet lookups, coefficients and rows from a single CoefTable. OpenInstalledSheetTable
 * fills that table before it hands the object out, and the lookups then work on the rows in
 * memory.
 */
#include "cli/sheet_table.h"

#include "cli/stream_prompter.h"
#include "data/table/coef_table.h"
#include "data/table/doubtful_sheets.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/sheet_lookup.h"

namespace tessaro::cli {

namespace {

// The table file and key file of the program folder, loaded as the desktop
// program loads them.
class InstalledSheetTable : public CliSheetTable {
public:
    bool FindSheet(const std::string& codeOrArea, SystType& finalSet, Prompter& prompter) override {
        if (!tessaro::FindSheet(table_, codeOrArea, finalSet, prompter)) return false;
        // Must follow the lookup, which sets the Periox that the note is found by. The warning
        // does not change the outcome: a doubtful sheet is still found and used.
        if (const auto note = DoubtfulSheetNote(finalSet.Periox)) {
            prompter.ShowMessage(*DoubtfulSheetWarning(finalSet.Periox) + "\rWarning: the published coefficients of sheet \"" +
                                     note->area + "\" disagree with its geometry: " + note->english,
                                 IconKind::Warning, ButtonSet::Ok);
        }
        return true;
    }

    SheetCoefficientSource& Coefficients() override { return table_; }
    CoefTable* Table() override { return &table_; }

    CoefTable table_;
};

}  // namespace

std::unique_ptr<CliSheetTable> OpenInstalledSheetTable(const std::filesystem::path& programFolder, std::ostream& err) {
    // Loaded in place inside the heap object, so what Coefficients() and Table() give out stays
    // valid as long as the caller keeps the returned pointer.
    auto installed = std::make_unique<InstalledSheetTable>();
    StreamPrompter prompter(err);
    const TableLoadResult result = LoadEgsaTable(installed->table_, programFolder, prompter);
    switch (result.status) {
        case TableLoadStatus::FileMissing:
        case TableLoadStatus::KeyMissing:
        case TableLoadStatus::KeyUnusable:
            return nullptr;  // already told
        case TableLoadStatus::Loaded:
        case TableLoadStatus::ReadProblem:  // the rows read before the damaged line serve
            break;
    }
    return installed;
}

}  // namespace tessaro::cli
