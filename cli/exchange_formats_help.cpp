/*
 * Keeps the help on exchange formats as two fixed texts and lets HasExchangeFormats pick one, so
 * printing help never reaches for GDAL or PROJ. RunCli writes the chosen text straight after
 * UsageText.
 */
#include "cli/exchange_formats.h"

namespace tessaro::cli {

namespace {

// The raw string starts with the line break after its opening parenthesis, which sets the section
// off from the text before it. Nothing ties the wording to the code, so a change to the options or
// formats must be made here by hand.
const char* const kPresent = R"help(
Exchange formats (convert INPUT -o OUTPUT --format FORMAT):
  --format geojson          GeoJSON (RFC 7946): WGS84 longitude/latitude
  --format kml              KML for Google Earth: a placemark named after
                            each point, in WGS84
  --format dxf              DXF for CAD: a POINT (height as Z) and a text
                            with the point's name per point, in the final
                            system's metres
  --format gpkg             GeoPackage, in the final system (EPSG:2100 for
                            the grid)
  --format csv              CSV with a heading row: name, the two final
                            coordinates, height
  Every format keeps each point's name (or number), its final coordinates
  and its height; they are written through GDAL. Without --format the result
  is the program's own result file.
  WGS84 comes from the national grid through PROJ with the grid's standard
  transformation, EPSG:1272 "GGRS87 to WGS 84 (1)" (three parameters,
  accurate to about 1 m). A final system other than EGSA reaches it through
  the grid of a map sheet:
  --sheet CODE|AREA         the sheet whose grid a UTM, BESSEL or HATT final
                            system goes through to WGS84 (needs the
                            coefficient table)
  GeoJSON and KML of such a job without --sheet are refused; nothing is
  written.
  Memory: the points go into the file as they convert, none held back, so
  memory stays bounded as for the result file (55-72 MB here for 2 million
  points, 47 MB for the result file); GeoPackage is written in one
  transaction.
)help";

// The format names are spelled out again here, so a new format has to be added to both texts.
const char* const kAbsent = R"help(
Exchange formats (--format geojson|kml|dxf|gpkg|csv) and WGS84 are not in
this build: they need GDAL and PROJ, which the Windows build leaves out.
Use the Linux build for them; this one writes the program's own result file.
)help";

}  // namespace

// The pointer is to a string literal: it stays valid for the whole run and is not the caller's to
// free.
const char* ExchangeFormatsHelp() { return HasExchangeFormats() ? kPresent : kAbsent; }

}  // namespace tessaro::cli
