/*
 * Picks the parameter text by kind and puts the separator before it, and the system's name before
 * that when asked for.
 */
#include "core/syst_caption.h"

#include "core/angle_text.h"
#include "core/number_format.h"
#include "core/system_kind.h"

namespace tessaro {

std::string SystCaption(int kind, const std::string& separator, bool withName, real fo, real lo,
                        const SystType& sheetSet) {
    std::string params;
    switch (kind) {
        case skUTM:
            params = "(λο=" + FormatNumber(lo, 3, false, 2) + ")";
            break;
        case skHatt:
            params = "(φο=" + DegreesToDms(fo) + "  λο=" + DegreesToDms(lo) + ")";
            break;
        case skEgsa:
        case skWgs84:
        case skTm07:
        case skHtrs07:
            if (sheetSet.Kod == 0) {
                params = " ";  // no sheet: reached from and to the grid only
                break;
            }
            // Area name A with code 321 reads "(A[321] )".
            params = "(" + sheetSet.Periox + "[" + std::to_string(sheetSet.Kod) + "] )";
            break;
        // Bessel lands here as well as unknown codes; for the latter SystName is empty too,
        // leaving separator and blank.
        default:
            params = " ";
            break;
    }
    return withName ? SystName(kind) + separator + params : separator + params;
}

}  // namespace tessaro
