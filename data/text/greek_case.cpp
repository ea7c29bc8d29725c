/*
 * Gives the capital of a single code point, and of a UTF-8 text by decoding, mapping and appending
 * one code point after another.
 */
#include "data/text/greek_case.h"

#include "data/text/utf8.h"

namespace tessaro {

char32_t UpperCaseLetter(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') return cp - 0x20;
    // Capitals lie 0x20 below, α U+03B1 to Α U+0391. Final ς would land on U+03A2, which is
    // unassigned, hence its own case.
    if (cp >= U'α' && cp <= U'ω') return cp == U'ς' ? U'Σ' : cp - 0x20;
    if (cp >= U'ϊ' && cp <= U'ϋ') return cp - 0x20;  // Ϊ Ϋ
    switch (cp) {
        case U'ά': return U'Ά';
        case U'έ': return U'Έ';
        case U'ή': return U'Ή';
        case U'ί': return U'Ί';
        case U'ό': return U'Ό';
        case U'ύ': return U'Ύ';
        case U'ώ': return U'Ώ';
        default: return cp;  // ΐ and ΰ have no capitals in the code page
    }
}

std::string UpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) utf8::Append(out, UpperCaseLetter(utf8::Next(text, pos)));
    return out;
}

}  // namespace tessaro
