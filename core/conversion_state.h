// The state of the conversion workbench: the three coordinate sets and the
// show-intermediate-systems flag. One instance lives for the whole run.
#pragma once

#include "core/syst_type.h"

namespace tessaro {

struct ConversionState {
    SystType InitialSet;   // the points as entered, in the initial system
    SystType FinalSet;     // the conversion's target (and each intermediate in turn)
    SystType InverseSet;   // the final points converted back, for the inverse check
    bool ShowIntermediate = true;

    // Sizes all three sets alike: Count = max(count, 1) in each, arrays
    // resized to Count + 1 keeping their values.
    void PrepareSets(std::int32_t count);
};

}  // namespace tessaro
