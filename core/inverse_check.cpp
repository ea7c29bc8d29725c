#include "core/inverse_check.h"

#include "core/angle_text.h"
#include "core/grs80_transverse_mercator.h"
#include "core/number_format.h"
#include "core/system_kind.h"

#include <cmath>

namespace tessaro {

void ComputeInverseSet(Converter& converter) {
    ConversionState& st = converter.State();
    st.ShowIntermediate = false;
    st.InverseSet.Fo = st.InitialSet.Fo;
    st.InverseSet.Lo = st.InitialSet.Lo;
    st.InverseSet.Kind = st.InitialSet.Kind;
    st.InverseSet.Kod = st.InitialSet.Kod;  // an initial grid's sheet
    st.InverseSet.Periox = st.InitialSet.Periox;
    converter.ConvertChain(st.FinalSet, st.InverseSet);
}

bool DifferencesInMetres(int kind) { return kind == skWgs84 || kind == skHtrs07; }

namespace {

// Latitude and longitude differences on the GRS80 ellipsoid as metres on the
// ground: north along the meridian, east along the parallel of `latitude`.
void AnglesToMetres(real latitude, real& dLat, real& dLon) {
    const real e2 = kGrs80F * (2 - kGrs80F);
    const real phi = latitude * std::acos(-1.0L) / 180;
    const real s = std::sin(phi);
    const real w = std::sqrt(1 - e2 * s * s);
    const real meridian = kGrs80A * (1 - e2) / (w * w * w);
    const real normal = kGrs80A / w;
    const real radian = std::acos(-1.0L) / 180;
    dLat *= meridian * radian;
    dLon *= normal * std::cos(phi) * radian;
}

}  // namespace

std::vector<PointDifference> InverseDifferences(const ConversionState& st) {
    std::vector<PointDifference> out;
    const int n = st.InitialSet.Count;
    // Bessel differences stay angles; those of the satellite systems are
    // read by surveyors in metres (a few millimetres, not 0.0001").
    const bool metres = DifferencesInMetres(st.InverseSet.Kind);
    const bool angles = IsAngleKind(st.InverseSet.Kind) && !metres;
    for (int i = 1; i <= n; ++i) {
        const auto at = [i](const std::vector<real>& v) {
            return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0L;
        };
        PointDifference d;
        d.dX = at(st.InverseSet.X) - at(st.InitialSet.X);
        d.dY = at(st.InverseSet.Y) - at(st.InitialSet.Y);
        if (metres) AnglesToMetres(at(st.InitialSet.X), d.dX, d.dY);
        d.dXText = angles ? DegreesToDms(d.dX) : FormatGrouped(d.dX, 3);
        d.dYText = angles ? DegreesToDms(d.dY) : FormatGrouped(d.dY, 3);
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<PointDifference> RunInverseCheck(Converter& converter) {
    ComputeInverseSet(converter);
    return InverseDifferences(converter.State());
}

}  // namespace tessaro
