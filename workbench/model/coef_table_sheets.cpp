/*
 * Answers the sheet queries of SheetLookup from the coefficient table, and shows the warning about
 * doubtful sheets through the prompter.
 */
#include "workbench/model/coef_table_sheets.h"

#include "data/table/doubtful_sheets.h"
#include "data/table/sheet_lookup.h"
#include "data/table/sheet_suggestion.h"

namespace tessaro {

bool CoefTableSheets::OriginByArea(const std::string& name, std::string& f, std::string& l) {
    if (name.empty() || !table_.LocateByArea(name)) return false;
    // Current reads the row LocateByArea has just found, so no other lookup may come between them.
    // On failure f and l stay unchanged.
    const CoefRow* row = table_.Current();
    if (!row) return false;
    f = row->f;
    l = row->l;
    return true;
}

void CoefTableSheets::FindSheet(const std::string& text, SystType& finalSet) {
    // The lookup runs first because the warning goes by the Periox it leaves in finalSet.
    if (!tessaro::FindSheet(table_, text, finalSet, prompter_) || doubtful_ == DoubtfulSheets::Quiet) return;
    if (const auto warning = DoubtfulSheetWarning(finalSet.Periox))
        prompter_.ShowMessage(*warning, IconKind::Warning, ButtonSet::Ok);
}

SheetLookup::PositionSheets CoefTableSheets::SheetsByPosition(const SystType& points) {
    const SheetSuggestion suggestion = SuggestSheets(table_, points);
    PositionSheets out;
    out.blocks = static_cast<int>(suggestion.blocks.size());
    for (const CoefRow* row : suggestion.Sheets()) out.areas.push_back(row->periox);
    return out;
}

}  // namespace tessaro
