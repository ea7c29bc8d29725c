// One PROJ coordinate operation with its own context (a PJ is not to be
// shared between threads), applied in place to arrays of doubles.
#pragma once

#include <proj.h>

#include <string>
#include <vector>

namespace tessaro::bench {

class ProjOperation {
public:
    explicit ProjOperation(const std::string& definition);
    ~ProjOperation();
    ProjOperation(const ProjOperation&) = delete;
    ProjOperation& operator=(const ProjOperation&) = delete;

    void Transform(PJ_DIRECTION direction, std::vector<double>& x, std::vector<double>& y) const;

private:
    PJ_CONTEXT* context_;
    PJ* operation_;
};

// The zone 0 Transverse Mercator and the azimuthal equidistant projection of
// the benchmark sheet, on the Bessel ellipsoid, as PROJ strings.
std::string ProjZoneTm();
std::string ProjSheetAeqd();
// Inverse zone 0 TM, then the sheet's aeqd: metres to metres.
std::string ProjUtmToSheet();

}  // namespace tessaro::bench
