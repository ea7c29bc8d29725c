#include "core/inverse_check.h"

#include "core/angle_text.h"
#include "core/number_format.h"
#include "core/system_kind.h"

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

std::vector<PointDifference> InverseDifferences(const ConversionState& st) {
    std::vector<PointDifference> out;
    const int n = st.InitialSet.Count;
    const bool angles = IsAngleKind(st.InverseSet.Kind);
    for (int i = 1; i <= n; ++i) {
        const auto at = [i](const std::vector<real>& v) {
            return static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0L;
        };
        PointDifference d;
        d.dX = at(st.InverseSet.X) - at(st.InitialSet.X);
        d.dY = at(st.InverseSet.Y) - at(st.InitialSet.Y);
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
