// How the data layer's values read in a failed expectation: field by field
// and by name, not as bytes.
#pragma once

#include "data/settings/settings.h"
#include "data/table/coef_table.h"
#include "data/table/egsa_table_loader.h"
#include "data/table/sheet_blocks.h"
#include "data/table/table_key.h"
#include "data/table/table_record.h"

#include <cstdint>
#include <iterator>
#include <ostream>

namespace tessaro {

namespace testing_detail {
// A character of the settings: U+0000 for none, otherwise its code point,
// with the character itself where it is plain ASCII.
inline void PrintChar(char32_t c, std::ostream& os) {
    os << "U+" << std::hex << static_cast<std::uint32_t>(c) << std::dec;
    if (c >= 0x20 && c < 0x7F) os << " '" << static_cast<char>(c) << "'";
}
}  // namespace testing_detail

inline void PrintTo(const SettingsType& s, std::ostream* os) {
    *os << "{ImpSep ";
    testing_detail::PrintChar(s.ImpSep, *os);
    *os << ", Rem \"" << s.Rem << "\", SystA \"" << s.SystA << "\", SystB \"" << s.SystB
        << "\", ImpNames " << s.ImpNames << ", ExpSep \"" << s.ExpSep << "\", ExpDec ";
    testing_detail::PrintChar(s.ExpDec, *os);
    *os << ", ExpThous ";
    testing_detail::PrintChar(s.ExpThous, *os);
    *os << ", ExpNoDec " << s.ExpNoDec << ", ExpFormat \"" << s.ExpFormat << "\", OutZ " << s.OutZ << "}";
}

inline void PrintTo(const SheetOrigin& o, std::ostream* os) {
    *os << "{" << o.latMinutes << "' N, " << o.lonMinutes << "' from Athens}";
}

inline void PrintTo(const TableRecord& r, std::ostream* os) {
    *os << "{rows " << r.rows << ", sha256 " << r.sha256 << "}";
}

inline void PrintTo(TableLoadStatus status, std::ostream* os) {
    static const char* const names[] = {"Loaded", "FileMissing", "KeyMissing", "KeyUnusable", "ReadProblem"};
    const auto i = static_cast<unsigned>(status);
    *os << "TableLoadStatus::" << (i < std::size(names) ? names[i] : "?");
}

inline void PrintTo(TableKeyStatus status, std::ostream* os) {
    static const char* const names[] = {"Ok", "Missing", "Unusable"};
    const auto i = static_cast<unsigned>(status);
    *os << "TableKeyStatus::" << (i < std::size(names) ? names[i] : "?");
}

inline void PrintTo(CoefOrder order, std::ostream* os) { *os << (order == CoefOrder::Kod ? "CoefOrder::Kod" : "CoefOrder::Periox"); }

}  // namespace tessaro
