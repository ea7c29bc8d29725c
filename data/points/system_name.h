// System names as point files write them: any case, Latin or Greek letters.
#pragma once

#include <string>
#include <string_view>

namespace tessaro {

// Upper case (Latin a–z and the Greek letters of Windows-1253), characters
// of code 0–32 stripped at both ends, then the Greek capitals that look like
// Latin ones made Latin (Α→A, Ε→E, Η→H, ...; Ώ→Ω, ς→Σ). "utm", "Hatt",
// "ΕΓΣΑ" and "εγσα" become "UTM", "HATT", "EΓΣA" and "EΓΣA".
std::string NormalizeSystemName(std::string_view text);

// The kind a normalized name stands for: 1 UTM, 2 BESSEL, 3 HATT, 4 the grid
// ("EΓΣA", or "EGSA" in Latin letters), 5 for anything else.
int SystemKindOfName(const std::string& normalized);

}  // namespace tessaro
