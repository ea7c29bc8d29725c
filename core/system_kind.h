// The coordinate systems a set can be in, with their name texts and the
// captions of their two coordinate columns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessaro {

// Codes as stored in SystType::Kind. A point file may name a system that is
// none of these; its set then carries kUnknownSystemKind (8), which the
// pre-check refuses.
enum SystKind : std::int8_t {
    skNone = 0,
    skUTM = 1,
    skBessel = 2,
    skHatt = 3,
    skEgsa = 4,
    skWgs84 = 5,  // WGS84 latitude/longitude, reached from and to the grid (geo/)
    skTm07 = 6,   // HTRS07 (HEPOS) in the TM07 projection, easting/northing
    skHtrs07 = 7, // HTRS07 (HEPOS) latitude/longitude on GRS80
};

inline constexpr std::int8_t kUnknownSystemKind = 8;

// Name text by kind 0..7. Kind 4 is Latin E, Greek Gamma and Sigma, Latin A.
extern const std::array<std::string, 8> SystNames;

// Column captions: first coordinate of kind k at 2k, second at 2k + 1.
extern const std::array<std::string, 16> AxisCaptions;

// True for the codes 0..7.
constexpr bool IsKnownKind(int kind) { return kind >= skNone && kind <= skHtrs07; }

// The kinds whose values are angles (degrees, shown as degrees-minutes-seconds).
constexpr bool IsAngleKind(int kind) { return kind == skBessel || kind == skWgs84 || kind == skHtrs07; }

// The HEPOS systems, reached from and to the grid by the official
// transformation (core/hepos_transformation.h).
constexpr bool IsHeposKind(int kind) { return kind == skTm07 || kind == skHtrs07; }

// The kinds that carry a map sheet (Fo, Lo, Kod, Periox): the grid, and
// WGS84, TM07 and HTRS07, which reach the old systems through the grid of a
// sheet.
constexpr bool HasSheet(int kind) { return kind == skEgsa || kind == skWgs84 || IsHeposKind(kind); }

// The name text of `kind`, empty for unknown codes.
const std::string& SystName(int kind);

// The caption of coordinate `axis` (0 = first, 1 = second) of `kind`, empty
// for codes outside 0..7.
const std::string& AxisCaption(int kind, int axis);

}  // namespace tessaro
