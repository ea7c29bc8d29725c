/*
 * Finds the system kind for a name as typed. NormalizeSystemName must run first, since
 * SystemKindOfName compares exactly with the entries of SystNames.
 */
#include "data/points/system_name.h"

#include "core/system_kind.h"
#include "data/text/greek_case.h"
#include "data/text/utf8.h"

namespace tessaro {

namespace {

// Expects upper case. Letters without a Latin twin stay Greek, so an all-Greek "ΕΓΣΑ" becomes
// "EΓΣA" with Latin E and A.
char32_t LatinLookalike(char32_t cp) {
    switch (cp) {
        case U'Ά': case U'Α': return U'A';
        case U'Β': return U'B';
        case U'Έ': case U'Ε': return U'E';
        case U'Ζ': return U'Z';
        case U'Ή': case U'Η': return U'H';
        case U'Ί': case U'Ι': case U'Ϊ': return U'I';
        case U'Κ': return U'K';
        case U'Μ': return U'M';
        case U'Ν': return U'N';
        case U'Ό': case U'Ο': return U'O';
        case U'Ρ': return U'P';
        case U'Τ': return U'T';
        case U'Ύ': case U'Υ': case U'Ϋ': return U'Y';
        case U'Χ': return U'X';
        case U'Ώ': return U'Ω';
        case U'ς': return U'Σ';
        default: return cp;
    }
}

}  // namespace

std::string NormalizeSystemName(std::string_view text) {
    std::u32string s = utf8::ToU32(UpperCase(text));
    std::size_t first = 0, last = s.size();
    while (first < last && s[first] <= 32) ++first;
    while (last > first && s[last - 1] <= 32) --last;
    std::string out;
    for (std::size_t k = first; k < last; ++k) utf8::Append(out, LatinLookalike(s[k]));
    return out;
}

int SystemKindOfName(const std::string& normalized) {
    // The all-Latin spelling is accepted as another name for the table's entry.
    const std::string& name = normalized == "EGSA" ? SystNames[skEgsa] : normalized;
    // Relies on the kinds from skUTM to skHtrs07 being consecutive and indexing SystNames.
    for (int kind = skUTM; kind <= skHtrs07; ++kind)
        if (name == SystNames[static_cast<std::size_t>(kind)]) return kind;
    return kUnknownSystemKind;
}

}  // namespace tessaro
