// The system dialog's and the imports' view of the coefficient table memT:
// a sheet's origin texts by area name, and FindSheet for the final set.
#pragma once

#include "core/prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/sheet_lookup.h"

namespace tessaro {

class CoefTableLookup : public SheetLookup {
public:
    CoefTableLookup(CoefTable& table, Prompter& prompter) : table_(table), prompter_(prompter) {}

    bool OriginByArea(const std::string& name, std::string& f, std::string& l) override;
    void FindSheet(const std::string& text, SystType& finalSet) override;

private:
    CoefTable& table_;
    Prompter& prompter_;
};

}  // namespace tessaro
