// The coefficient table as the system dialog and the point file import see
// it. Choosing a sheet whose published figures are known to be doubtful
// shows a warning after the sheet is taken, unless the owner warns at an
// earlier moment itself (the desktop program does so when the sheet is picked).
#pragma once

#include "core/prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/sheet_lookup.h"

namespace tessaro {

class CoefTableSheets : public SheetLookup {
public:
    enum class DoubtfulSheets { Warn, Quiet };

    CoefTableSheets(CoefTable& table, Prompter& prompter, DoubtfulSheets doubtful = DoubtfulSheets::Warn)
        : table_(table), prompter_(prompter), doubtful_(doubtful) {}

    bool OriginByArea(const std::string& name, std::string& f, std::string& l) override;
    void FindSheet(const std::string& text, SystType& finalSet) override;
    PositionSheets SheetsByPosition(const SystType& points) override;

private:
    CoefTable& table_;
    Prompter& prompter_;
    DoubtfulSheets doubtful_;
};

}  // namespace tessaro
