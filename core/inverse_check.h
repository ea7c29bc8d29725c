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
    // Bessel: angles, DegreesToDms. WGS84 and HTRS07: metres north and east
    // on the ground. The projected systems: metres as they are. Numbers
    // written "#,##0.000".
    std::string dXText;
    std::string dYText;
};

// Whether the differences of an initial system of this kind are turned from
// degrees into metres.
bool DifferencesInMetres(int kind);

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
