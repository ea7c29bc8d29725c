/*
 * Sizes and clears a coordinate set: Resize(3) leaves arrays of 4 elements, so that indices 1 to 3
 * are valid.
 */
#include "core/syst_type.h"

namespace tessaro {

void SystType::Resize(std::int32_t count) {
    if (count < 0) count = 0;
    Count = count;
    X.resize(static_cast<std::size_t>(count) + 1, 0.0L);
    Y.resize(static_cast<std::size_t>(count) + 1, 0.0L);
}

void SystType::ResetSystem() {
    Kind = 0;
    Count = 0;
    Fo = 0;
    Lo = 0;
    Kod = 0;
    Periox.clear();
}

}  // namespace tessaro
