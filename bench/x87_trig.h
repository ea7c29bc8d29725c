// The x87 sine and cosine instructions, for measuring them against the C
// library's sinl/cosl. Not used by the conversion core: their results differ
// from sinl/cosl in the last bit for some arguments.
#pragma once

#include "core/real.h"

namespace tessaro::bench {

inline real X87Sin(real x) {
    asm("fsin" : "+t"(x));
    return x;
}

inline real X87Cos(real x) {
    asm("fcos" : "+t"(x));
    return x;
}

inline void X87SinCos(real x, real& s, real& c) {
    real cosine, sine;
    asm("fsincos" : "=t"(cosine), "=u"(sine) : "0"(x));
    s = sine;
    c = cosine;
}

}  // namespace tessaro::bench
