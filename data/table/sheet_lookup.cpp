#include "data/table/sheet_lookup.h"

#include "core/angle_text.h"
#include "core/number_text.h"
#include "data/table/table_row.h"

#include <string>

namespace tessaro {

namespace {

// A point file's fields are read as numbers would be, so an area name on a
// system line has lost its dots ("Αγ.Νικόλαος-Νότ." reads as
// "ΑγΝικόλαος-Νότ") or had its one dot turned into the decimal separator.
// The name of the table that reads so is the one meant.
bool LocateByReadArea(CoefTable& table, std::string_view text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < table.RowCount(); ++i) {
        std::string read = table.RowAt(i).periox;
        NormalizeNumberText(read);
        if (read == text) {
            const std::string name = table.RowAt(i).periox;
            return table.LocateByArea(name);
        }
    }
    return false;
}

}  // namespace

bool FindSheet(CoefTable& table, std::string_view text, SystType& finalSet, Prompter& prompter) {
    // Byte-wise, as the original comparison: "1".."8..." and "0x..." lie
    // strictly between "0" and "9"; "0" itself and "9..." do not.
    bool found = false;
    if (text > std::string_view("0") && text < std::string_view("9")) {
        std::int32_t code = 0;
        found = ParseDecimalInt32(text, code) && table.LocateByCode(code);
    } else {
        found = table.LocateByArea(text) || LocateByReadArea(table, text);
    }
    if (!found) {
        ReportNoSheet(text, prompter);
        return false;
    }
    SelectSheet(table, finalSet, prompter);
    return true;
}

void SelectSheet(const CoefTable& table, SystType& finalSet, Prompter& prompter) {
    const CoefRow* row = table.Current();
    if (row == nullptr) return;
    // f: degrees at characters 1-2, minutes at 5-6; l: the sign at 1, the
    // signed degrees at 1-2, minutes at 5-6 (the row's form is checked on
    // loading).
    const std::string_view f = row->f;
    const std::string_view l = row->l;
    const real fo = DmsPartsToDegrees(f.substr(0, 2), f.substr(4, 2), "0", prompter);
    const real lo = DmsPartsToDegrees(l.substr(0, 2), l.substr(4, 2), "0", prompter);
    finalSet.Fo = fo;
    finalSet.Lo = lo;
    finalSet.Kod = row->kod;
    finalSet.Periox = row->periox;
}

void ReportNoSheet(std::string_view text, Prompter& prompter) {
    std::string message;
    if (text.empty())
        message = "Δεν έχει οριστεί το φύλο χάρτου";
    else if (text < std::string_view("9999"))
        message = "Δεν υπάρχει φύλο χάρτου με κωδικό " + std::string(text);
    else
        message = "Δεν υπάρχει φύλο χάρτου που να αντιστοιχεί στο+\rόνομα περιοχής \"" + std::string(text) +
                  "\" που δόθηκε";
    prompter.ShowMessage(message, IconKind::Warning, ButtonSet::Cancel);
}

}  // namespace tessaro
