// Constants of the Bessel ellipsoid and of the Greek projections on it, as
// 80-bit literals: each decimal form has enough digits to fix the extended
// value, and the multiples of e'^2 are literals of their own, as the series
// were published.
#pragma once

#include "core/real.h"

namespace tessaro::bessel {

inline constexpr real kRho = 0.017453292519943295769L;        // radians per degree
inline constexpr real kA = 6377397.155L;                      // semi-major axis, m
inline constexpr real kE2 = 0.0066743722374870024226L;        // e^2
inline constexpr real kAE = 6334832.0324812394065L;           // a(1 - e^2)
inline constexpr real kOneMinusE2 = 0.9933256277625129976L;   // 1 - e^2
inline constexpr real kEp2 = 0.0067192188049362696553L;       // e'^2
inline constexpr real kAthens = 23.71633889L;                 // Athens meridian, degrees E
inline constexpr real kAthensRad = 0.41392820014927728605L;   // the same in radians
inline constexpr real kK0 = 0.9999L;                          // TM3 central scale
inline constexpr real kFalseEasting = 200000.0L;              // TM3, m
inline constexpr real kPhi0 = 34.0L;                          // TM3 origin latitude, degrees
inline constexpr real kPhi0Rad = 0.59341194567807205616L;     // the same in radians
inline constexpr real kArcSecond = 0.0000048481368110953599358L;  // one second, radians
inline constexpr real kTwoThirds = 0.6666666666666666667L;
inline constexpr real kEightA = 51019177.24L;                 // 8a, TM3 inverse

// Multiples of e'^2 and e'^4.
inline constexpr real k3Ep2 = 0.020157656414808808966L;
inline constexpr real k6Ep2 = 0.040315312829617617932L;
inline constexpr real k8Ep2 = 0.053753750439490157243L;
inline constexpr real k9Ep2 = 0.0604729692444264269L;
inline constexpr real k14Ep2 = 0.09406906326910777517L;
inline constexpr real k45Ep2 = 0.30236484622213213449L;
inline constexpr real k58Ep2 = 0.38971469068630364L;
inline constexpr real k107Ep2 = 0.71895641212818085314L;
inline constexpr real k162Ep2 = 1.0885134463996756841L;
inline constexpr real k270Ep2 = 1.814189077332792807L;
inline constexpr real k330Ep2 = 2.2173422056289689862L;
inline constexpr real k4Ep4 = 0.00018059160539443676706L;
inline constexpr real k9Ep4 = 0.0004063311121374827259L;

}  // namespace tessaro::bessel
