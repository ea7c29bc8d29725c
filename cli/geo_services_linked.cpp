/*
 * Hands out the linked-in services, so the result is never null.
 */
#include "cli/geo_services.h"

namespace tessaro::cli {

const geo::GeoServices* GeoServicesFor(std::ostream&) { return &geo::LinkedGeoServices(); }

}  // namespace tessaro::cli
