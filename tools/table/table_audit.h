// tessaro-table audit: every row of a coefficient table against the geometric
// route its polynomial approximates, worst first, and the list of doubtful
// sheets the programs warn about.
#pragma once

#include "data/table/coef_table.h"
#include "data/table/doubtful_sheets.h"
#include "geo/audit/sheet_audit.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessaro {

struct AuditOptions {
    std::optional<std::filesystem::path> table;          // the table file; the installed one when none
    double bound = audit::kDoubtfulSpread;               // rows beyond it are doubtful, m
    std::optional<std::filesystem::path> doubtfulList;   // --write-doubtful: where the list goes
    std::optional<std::filesystem::path> notes;          // --notes: hand-written notes by area name
};

// The words after "audit" (without --key and its value). False, with the
// reason in `error`, for words it does not take.
bool ParseAuditOptions(const std::vector<std::string>& words, AuditOptions& options, std::string& error);

// The rows of the table as the audit takes them; a row whose origin texts are
// out of form is left out.
std::vector<audit::TableSheet> SheetsForAudit(const CoefTable& table);

// The report: one line per row, worst first, those beyond `bound` marked,
// then the median and the count beyond the bound.
void WriteAuditReport(const std::vector<audit::SheetAudit>& audits, double bound, std::ostream& out);

// The doubtful list ("area|Greek|English" lines, '#' comments) of the rows
// beyond `bound`, in table code order. A row with a hand-written note keeps
// it; the others get a note with the measured spread.
std::string DoubtfulListText(const std::vector<audit::SheetAudit>& audits, double bound,
                             const std::vector<DoubtfulSheet>& notes, const std::string& tableName);

}  // namespace tessaro
