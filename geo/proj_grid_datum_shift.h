// The national grid EGSA87 <-> WGS84 through PROJ: EPSG:2100 -> EPSG:4326
// with the standard transformation of the grid, EPSG:1272 "GGRS87 to WGS 84
// (1)", a three-parameter (geocentric translation) shift on GRS80, accurate
// to about 1 m. PROJ computes in double precision.
#pragma once

#include "core/grid_datum_shift.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace tessaro::geo {

// The name PROJ gives the operation (for help texts and messages).
inline constexpr const char* kDatumShiftName = "EPSG:1272 GGRS87 to WGS 84 (1), 1 m";

class DatumShiftError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ProjGridDatumShift final : public GridDatumShift {
public:
    // Sets the operation up in its own PROJ context. Throws DatumShiftError
    // when PROJ or its database cannot provide it.
    ProjGridDatumShift();
    ~ProjGridDatumShift() override;
    ProjGridDatumShift(const ProjGridDatumShift&) = delete;
    ProjGridDatumShift& operator=(const ProjGridDatumShift&) = delete;

    bool GridToWgs84(real x, real y, real& lat, real& lon) const override;
    bool Wgs84ToGrid(real lat, real lon, real& x, real& y) const override;

    // The operation PROJ picked, as it names it.
    std::string OperationName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tessaro::geo
