/*
 * Checks whether a system's parameters make sense and whether points lie where the series hold,
 * and words the message for each case. A parameter fault is a single value, while a point outside
 * its region yields a bit that callers collect in an OutOfRegionCount. OutOfRegionWarning turns
 * those bits back into system names, using the same OutsideMark that set them.
 */
#include "core/service_region.h"

#include "core/system_kind.h"

#include <cmath>

namespace tessaro {

namespace {

// Both ends count as inside. A NaN compares false and so lies outside every range.
bool Within(real v, real low, real high) { return v >= low && v <= high; }

}  // namespace

SystemParameterFault CheckSystemParameters(const SystType& set) {
    switch (set.Kind) {
        case skUTM:
            if (!Within(set.Lo, -kLargestZoneOffset, kLargestZoneOffset)) return SystemParameterFault::ZoneOffset;
            break;
        case skHatt:
            // Latitude is tested first, so a set with both values wrong reports only the latitude.
            if (!Within(set.Fo, -90, 90)) return SystemParameterFault::Latitude;
            if (!Within(set.Lo, -180, 180)) return SystemParameterFault::Longitude;
            break;
        default:
            break;
    }
    return SystemParameterFault::None;
}

std::string SystemParameterMessage(SystemParameterFault fault, int line) {
    std::string what;
    switch (fault) {
        case SystemParameterFault::ZoneOffset:
            what = "η ζώνη UTM απέχει από τον μεσημβρινό των Αθηνών από -3 έως 3 μοίρες";
            break;
        case SystemParameterFault::Latitude: what = "το πλάτος της αρχής του φύλλου είναι από -90 έως 90 μοίρες"; break;
        case SystemParameterFault::Longitude:
            what = "το μήκος της αρχής του φύλλου από τις Αθήνες είναι από -180 έως 180 μοίρες";
            break;
        // No fault returns an empty text before the heading sentence below is added.
        case SystemParameterFault::None: return {};
    }
    return "Οι παράμετροι του συστήματος στη " + std::to_string(line) + "η σειρά δεν έχουν νόημα:\r" + what;
}

bool InServiceRegion(int kind, real x, real y) {
    switch (kind) {
        // The central meridian has easting 200000, so x may run from -300000 to 700000.
        case skUTM: return Within(x, 200000 - 500000, 200000 + 500000) && Within(y, -3800000, 6300000);
        case skBessel: return Within(x, 0, 90) && Within(y, -180, 180);
        case skHatt: return Within(x, -100000, 100000) && Within(y, -100000, 100000);
        case skWgs84:
        case skHtrs07: return Within(x, 33, 43) && Within(y, 18, 31);
        // The correction grids' rectangle: points beyond it have no result at all.
        case skTm07: return Within(x, 41600, 883600) && Within(y, 1845619, 2659619);
        default: return true;
    }
}

unsigned OutsideMark(int kind, bool intermediate) {
    // Kind 2 gives bit 2 (value 4), or bit 10 (1024) as an intermediate set.
    return 1u << (kind + (intermediate ? kIntermediateMarks : 0));
}

unsigned RegionMark(int kind, real x, real y, bool intermediate) {
    // The bounds on `kind` keep the shift valid and the two groups of bits apart: a kind of 8
    // would land on the intermediate bit of kind 0.
    if (InServiceRegion(kind, x, y) || kind < 0 || kind >= static_cast<int>(kIntermediateMarks)) return 0;
    return OutsideMark(kind, intermediate);
}

std::string OutOfRegionWarning(const OutOfRegionCount& count, const std::string& placeWord) {
    std::string names;
    int named = 0;
    for (int kind = skUTM; kind <= skHtrs07; ++kind) {
        // A system marked in both roles is named twice, the second time as intermediate.
        for (const bool intermediate : {false, true}) {
            if ((count.sets & OutsideMark(kind, intermediate)) == 0) continue;
            if (named++ != 0) names += ", ";
            names += SystName(kind);
            if (intermediate) names += " (ενδιάμεσο)";
        }
    }
    // The wording follows the counts: singular or plural for the points, and for the systems none,
    // one or several.
    return "Προσοχή: " + std::to_string(count.points) +
           (count.points == 1 ? " σημείο βρίσκεται" : " σημεία βρίσκονται") +
           " πολύ έξω από την περιοχή για την οποία έχουν γίνει οι σειρές (το πρώτο στη " + std::to_string(count.first) +
           "η " + placeWord + ")" + (named == 0 ? "" : named == 1 ? ", στο σύστημα " : ", στα συστήματα ") + names +
           ".\rΜετατράπηκαν, αλλά με μικρότερη ακρίβεια.";
}

}  // namespace tessaro
