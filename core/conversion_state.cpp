/*
 * Sizes the three coordinate sets together, raising a count below one to one.
 */
#include "core/conversion_state.h"

namespace tessaro {

void ConversionState::PrepareSets(std::int32_t count) {
    if (count < 1) count = 1;
    InitialSet.Resize(count);
    FinalSet.Resize(count);
    InverseSet.Resize(count);
}

}  // namespace tessaro
