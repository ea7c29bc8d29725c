/*
 * Answers both lookups from the coefficient table; origin texts come from the row made current by
 * the area search and stay untouched when it fails.
 */
#include "workbench/ui/coef_table_lookup.h"

#include "data/table/sheet_lookup.h"

namespace tessaro {

bool CoefTableLookup::OriginByArea(const std::string& name, std::string& f, std::string& l) {
    if (name.empty() || !table_.LocateByArea(name)) return false;
    const CoefRow* row = table_.Current();
    if (!row) return false;
    f = row->f;
    l = row->l;
    return true;
}

void CoefTableLookup::FindSheet(const std::string& text, SystType& finalSet) {
    // Qualified because the member's own name hides the free function.
    tessaro::FindSheet(table_, text, finalSet, prompter_);
}

}  // namespace tessaro
