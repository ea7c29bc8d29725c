// One coordinate set: points in one system together with the system's
// parameters. Points are numbered from 1; element 0 of X and Y is unused.
#pragma once

#include "core/real.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

struct SystType {
    std::int32_t Count = 0;
    std::vector<real> X = std::vector<real>(1);
    std::vector<real> Y = std::vector<real>(1);
    std::int8_t Kind = 0;
    real Fo = 0;  // latitude of the Hatt sheet origin, degrees (kinds 3, 4)
    real Lo = 0;  // from the Athens meridian, degrees: zone offset (1) or sheet origin (3, 4)
    std::int32_t Kod = 0;  // map sheet code (kind 4)
    std::string Periox;    // area name of the map sheet (kind 4)

    // Count := count and X, Y resized to count + 1 elements, keeping the
    // values already there (new elements are 0). A negative count counts as 0.
    void Resize(std::int32_t count);

    // Forgets the system: kind, parameters, sheet and count; the arrays stay.
    void ResetSystem();
};

}  // namespace tessaro
