// The form shared by every elementary conversion step: it reads the point's
// two input values and writes its two results through the references. The
// chain passes a point's own storage both as references and as inputs, so a
// step transforms the point in place. P1 is the last value a step receives,
// P2 the one before it; a step that needs fewer ignores the rest.
#pragma once

#include "core/real.h"

#include <functional>

namespace tessaro {

using ProjectionStep = std::function<void(real& first, real& second, real firstIn, real secondIn,
                                          real p2, real p1)>;

}  // namespace tessaro
