// The entry point of the loadable module: everything else in it stays
// local (geo_module.map), and what it needs of core and data it takes from
// the program that loads it, so that state such as the registry of
// temporary files exists once.
#include "geo/geo_services.h"

extern "C" const tessaro::geo::GeoServices* tessaro_geo_services_1() { return &tessaro::geo::LinkedGeoServices(); }
