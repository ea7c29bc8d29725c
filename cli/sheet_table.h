// What the command line needs from the coefficient table to reach the
// national grid: the sheet named on the command line, and the polynomial
// coefficients of the sheets.
#pragma once

#include "core/prompter.h"
#include "core/sheet_coefficients.h"
#include "core/syst_type.h"
#include "data/table/coef_table.h"

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace tessaro::cli {

class CliSheetTable {
public:
    virtual ~CliSheetTable() = default;

    // Finds the sheet with that code or area name and sets Fo, Lo, Kod and
    // Periox of `finalSet`; false, after its own message through `prompter`,
    // when there is none.
    virtual bool FindSheet(const std::string& codeOrArea, SystType& finalSet, Prompter& prompter) = 0;

    virtual SheetCoefficientSource& Coefficients() = 0;

    // The rows themselves (the sheets command lists them); null when the
    // table is not at hand as rows.
    virtual CoefTable* Table() { return nullptr; }
};

// The table of the installation, from the folder of the program; null when
// it cannot be had (the reason is written to `err`).
std::unique_ptr<CliSheetTable> OpenInstalledSheetTable(const std::filesystem::path& programFolder,
                                                       std::ostream& err);

}  // namespace tessaro::cli
