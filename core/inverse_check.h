// The arithmetic of the inverse check: the final points converted back into
// the initial system, and their differences from the initial points.
#pragma once

#include "core/conversion_chain.h"
#include "core/real.h"

#include <string>
#include <vector>

namespace tessaro {

struct PointDifference {
    real dX = 0;
    real dY = 0;
    std::string dXText;  // DegreesToDms for Bessel, else "#,##0.000"
    std::string dYText;
};

// Clears ShowIntermediate, gives InverseSet the initial kind, parameters and sheet
// and runs the chain from FinalSet into InverseSet. A refusal of the
// pre-check shows its boxes and leaves InverseSet as it was.
void ComputeInverseSet(Converter& converter);

// InverseSet minus InitialSet for points 1..InitialSet.Count (element 0 of
// the result is point 1).
std::vector<PointDifference> InverseDifferences(const ConversionState& state);

// ComputeInverseSet, then InverseDifferences.
std::vector<PointDifference> RunInverseCheck(Converter& converter);

}  // namespace tessaro
