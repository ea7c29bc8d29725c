/*
 * Parses the audit's options, prepares the table's rows for the audit and turns the results into a
 * report and a list. Control passes from ParseAuditOptions to SheetsForAudit, and the audits made
 * from those sheets then go to both writers. The writers use the same test against the bound, so
 * with equal bounds the rows marked in the report are the rows of the list. The report keeps the
 * order of the audits it is given, while the list sorts them by code.
 */
#include "tools/table/table_audit.h"

#include "data/table/sheet_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <sstream>

namespace tessaro {

namespace {

// An infinite or NaN value gives words instead of a number. Otherwise the value is rounded, so
// 12.34 with one decimal gives "12.3", and a text beyond 63 characters is cut to fit the buffer.
std::string Metres(double v, int decimals) {
    if (!std::isfinite(v)) return "no result";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// Pads on the left and never cuts: "20" in width 7 gets five spaces, and a longer text pushes the
// rest of its row along. Width is counted in bytes.
std::string Pad(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// A spread in words: whole metres, or kilometres past ten of them.
std::string Distance(double spread, const char* metres, const char* kilometres) {
    if (!std::isfinite(spread)) return "?";
    // The limit is tested before rounding, so 9999.6 reads as 10000 metres and 10400 as 10
    // kilometres.
    if (spread >= 10000) return Metres(spread / 1000, 0) + " " + kilometres;
    return Metres(spread, 0) + " " + metres;
}

}  // namespace

// Options are stored as they are met, so after a false return `o` may hold some of them already.
bool ParseAuditOptions(const std::vector<std::string>& words, AuditOptions& o, std::string& error) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        const bool hasValue = i + 1 < words.size();
        if (w == "--bound") {
            // The comma sets the reason first and then returns false; the other refusals here use
            // the same form.
            if (!hasValue) return error = "--bound needs a number of metres", false;
            std::istringstream s(words[++i]);
            double v;
            char extra;
            // Reading one more character catches text after the number, so "25m" is refused.
            // Writing !(v > 0) refuses zero, negative values and NaN together.
            if (!(s >> v) || s >> extra || !(v > 0) || !std::isfinite(v))
                return error = "--bound takes a positive number of metres", false;
            o.bound = v;
        } else if (w == "--write-doubtful") {
            if (!hasValue) return error = "--write-doubtful needs a file", false;
            o.doubtfulList = std::filesystem::path(words[++i]);
        } else if (w == "--notes") {
            if (!hasValue) return error = "--notes needs a file", false;
            o.notes = std::filesystem::path(words[++i]);
        } else if (w.rfind("--", 0) == 0) {
            return error = "unknown option \"" + w + "\"", false;
        } else if (!o.table) {
            o.table = std::filesystem::path(w);
        } else {
            return error = "audit takes one table file", false;
        }
    }
    // Tested after the loop so that the two options may come in either order.
    if (o.notes && !o.doubtfulList) return error = "--notes goes with --write-doubtful", false;
    return true;
}

std::vector<audit::TableSheet> SheetsForAudit(const CoefTable& table) {
    std::vector<const CoefRow*> rows;
    // Sorts pointers, since the table is const and has to keep its order. The sort is stable, so
    // rows that share a code stay in table order.
    for (std::size_t i = 0; i < table.RowCount(); ++i) rows.push_back(&table.RowAt(i));
    std::stable_sort(rows.begin(), rows.end(), [](const CoefRow* l, const CoefRow* r) { return l->kod < r->kod; });
    std::vector<audit::TableSheet> sheets;
    for (const CoefRow* row : rows) {
        const auto origin = RowOrigin(*row);
        if (!origin) continue;
        sheets.push_back({row->kod, row->periox, static_cast<double>(origin->Fo()),
                          static_cast<double>(origin->Lo()), row->a, row->b});
    }
    return sheets;
}

void WriteAuditReport(const std::vector<audit::SheetAudit>& audits, double bound, std::ostream& out) {
    out << "Each row's polynomial against the geometric route: Hatt inverse on the Bessel\n"
           "ellipsoid, datum offset " << audit::kDatumOffsetLatitude << "\" in latitude and +"
        << audit::kDatumOffsetLongitude << "\" in longitude, Transverse Mercator of\n"
           "the grid on GRS80, over 5 x 5 points within +-20 km east and +-25 km north of\n"
           "the origin. spread: the largest difference once the mean offset is taken out.\n\n";
    out << "  spread m  mean dX m  mean dY m   code  origin             area\n";
    int beyond = 0;
    for (const audit::SheetAudit& a : audits) {
        // Written as a negated <= so that a NaN spread, which fails every comparison, counts as
        // doubtful. A spread equal to the bound does not.
        const bool doubtful = !(a.spread <= bound);
        beyond += doubtful;
        // Turns degrees back into whole minutes: 37.75 gives 2265. Rounding matters because a cast
        // alone would make -14 of -14.9999.
        const auto origin = SheetOrigin{static_cast<int>(std::lround(a.sheet.fo * 60)),
                                        static_cast<int>(std::lround(a.sheet.lo * 60))};
        // A failed route leaves both mean columns blank but still padded, so the columns after
        // them stay in line.
        out << Pad(Metres(a.spread, 1), 10) << Pad(a.routeFailed ? "" : Metres(a.meanDx, 1), 11)
            << Pad(a.routeFailed ? "" : Metres(a.meanDy, 1), 11) << Pad(std::to_string(a.sheet.kod), 7) << "  "
            << OriginText(origin) << "  " << a.sheet.area << (doubtful ? "  DOUBTFUL" : "") << "\n";
    }
    // A whole bound is shown without decimals, so 25 reads "25" and 12.5 reads "12.5".
    out << "\n" << audits.size() << " rows; median spread " << Metres(audit::MedianSpread(audits), 1) << " m; "
        << beyond << " beyond the bound of " << Metres(bound, bound == std::floor(bound) ? 0 : 1)
        << " m (DOUBTFUL)\n";
}

std::string DoubtfulListText(const std::vector<audit::SheetAudit>& audits, double bound,
                             const std::vector<DoubtfulSheet>& notes, const std::string& tableName) {
    std::vector<const audit::SheetAudit*> doubtful;
    for (const audit::SheetAudit& a : audits)
        if (!(a.spread <= bound)) doubtful.push_back(&a);
    std::stable_sort(doubtful.begin(), doubtful.end(),
                     [](const audit::SheetAudit* l, const audit::SheetAudit* r) { return l->sheet.kod < r->sheet.kod; });
    std::string text = "# Made by tessaro-table audit from " + tableName +
                       ": the rows whose polynomial departs from the geometric route\n# by more than " +
                       Metres(bound, 0) + " m once the mean offset is taken out.\n#\n# area name|Greek note|English note\n";
    for (const audit::SheetAudit* a : doubtful) {
        // Matches on the exact area name, not the code. The first of several notes for one area is
        // used, and rows that share an area share its note.
        const auto note = std::find_if(notes.begin(), notes.end(),
                                       [&](const DoubtfulSheet& n) { return n.area == a->sheet.area; });
        if (note != notes.end()) {
            text += note->area + "|" + note->greek + "|" + note->english + "\n";
        } else {
            text += a->sheet.area + "|Απόκλιση έως " + Distance(a->spread, "m", "km") +
                    " από τη γεωμετρική λύση, μετά την αφαίρεση της μέσης μετάθεσης.|Up to " +
                    Distance(a->spread, "m", "km") + " from the geometric route once the mean offset is taken out.\n";
        }
    }
    return text;
}

}  // namespace tessaro
