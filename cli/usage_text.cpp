// The text of tessaro-cli --help (and of a command line without a command).
#include "cli/usage_text.h"

#include "cli/datum_shift.h"
#include "cli/exchange_formats.h"

#include <string>

namespace tessaro::cli {

namespace {

// @WGS84@ and @FORMAT@ are filled in for the build.
constexpr char kUsageTemplate[] = R"(Usage:
  tessaro-cli convert --from SYSTEM --to SYSTEM [--decimals N] [--angles dms|decimal]
  tessaro-cli convert INPUT [-o OUTPUT] [--from SYSTEM] [--to SYSTEM]
                      [--settings Settings.ini] [--lidra] [--utf8]
                      [--strict] [--quiet] [--threads N]
@FORMAT@  tessaro-cli sheets --from SYSTEM X Y
  tessaro-cli --help

Converts survey points between the Greek map projection systems. Reads one
point per line from standard input: two values X Y separated by blanks, with
either "," or "." as decimal mark (empty lines and lines starting with $ or #
are skipped). Writes one line per point to standard output: the point number
and the two converted values. Nothing is written unless every point converts.

SYSTEM is written as in the system line of a point file:
  UTM LO                    3-degree Transverse Mercator zone on the Bessel
                            ellipsoid; LO = -3, 0 or 3, the offset of the
                            central meridian from the Athens meridian
  BESSEL                    latitude and longitude on the Bessel ellipsoid
  HATT FO LO                Hatt projection of the map sheet with origin
  HATT FD FM LD LM          FO, LO (LO from the Athens meridian), in decimal
  HATT FD FM FS LD LM LS    degrees, degrees and minutes, or degrees, minutes
                            and seconds; "-0 30" is half a degree west
  EGSA CODE|AREA            the national grid, through the Hatt sheet with
                            that sheet code or area name (needs the
                            coefficient table); as --from it is converted
                            back by inverting the sheet's polynomial, which
                            departs from the true datum transformation by
                            up to several metres; EGSA to EGSA is refused;
                            beside WGS84, TM07 and HTRS07 EGSA needs no sheet
@WGS84@  TM07 [CODE|AREA]          HEPOS: HTRS07 in the TM07 projection (easting,
                            northing), from and to the grid by the official
                            HTRS07 transformation (Helmert and the correction
                            grids Hepos_East.grd, Hepos_North.grd): a few
                            centimetres; a third value X Y H on a line (or the
                            height column of a point file) is the height used
                            (orthometric: within about 2 mm); to or from UTM,
                            BESSEL and HATT through the grid of the sheet
  HTRS07 [CODE|AREA]        HEPOS latitude and longitude on GRS80, likewise
The words of a SYSTEM may also be given as one quoted argument.

Values in and out: UTM and TM07 easting and northing in metres; BESSEL, WGS84
and HTRS07 latitude and longitude east of Greenwich in degrees; HATT and EGSA
X (east) and Y (north) in metres.

Options:
  --decimals N              decimals written for metres (and for degrees under
                            --angles decimal); 0 to 15, default 3
  --angles dms|decimal      BESSEL, WGS84, HTRS07 results as degrees-minutes-seconds text
                            (default, e.g. 38o 30΄ 45.00000") or as decimal
                            degrees
  --help                    this text

Point files (convert INPUT):
  Reads a point file of the program's own format (system lines included;
  --from and --to replace them) or, with --lidra, a Lidra2 file, and writes
  the result file exactly as the workbench exports it, with the settings of
  Settings.ini: the user's own ($XDG_CONFIG_HOME/tessaro, ~/.config/tessaro)
  when there is one, else the program's (or the one --settings names).
  Without -o the result goes to standard output, in Windows-1253 unless
  --utf8. The file is streamed: memory stays the same however long it is, and
  the points are converted on every core, in file order. A result file is put
  in place only when complete.
  Lines that are not points are reported on standard error with their line
  numbers, in the workbench's words, and left out; the rest goes on.
  --strict                  stop at the first such line (exit status 1,
                            no result file)
  --quiet                   no progress line and no summary
  --threads N               convert on N threads (default: every core; never
                            more than the machine's hardware threads)
  A progress line shows on standard error when the file takes more than a
  second and standard error is a terminal; a summary (lines and points read,
  converted, lines skipped by reason) ends every run.

Map sheets by position (sheets --from SYSTEM X Y):
  Lists the sheets of the coefficient table whose 30' x 30' block holds the
  point X Y of SYSTEM: the block is centred on the sheets' Hatt origin, which
  up to six sheets share. One line per sheet: its code, area name, origin
  (latitude / longitude from the Athens meridian) and whether its published
  figures are sound or doubtful (tessaro-table audit). A point on a block
  edge belongs to the block north or east of it. Exit status 1 when no sheet
  has its origin there, 3 without the coefficient table.

Exit status:
  0  every point converted and written
  1  nothing written: the two systems cannot be converted, a line does not
     hold two numbers, the sheet is unknown, or a point has no result; for
     point files also a file that cannot be read or written, or a --strict
     stop
  2  usage error: unknown option, or a SYSTEM that does not read
  3  EGSA was asked for and the coefficient table is not available
  4  (point files) the result was written, but lines were left out: they
     are listed on standard error
)";

}  // namespace

// Returns the help as a C string. The first call assembles it from the template and what the build
// reports about itself; later calls hand out the same pointer, so callers neither free it nor
// write to it.
const char* UsageText() {
    // The lambda runs once, when control first reaches this line, and the language makes other
    // threads wait for it, so no lock is needed here. What BuildHasWgs84 and HasExchangeFormats
    // answer at that moment stays in the text for the rest of the process. Should the lambda
    // throw, the static remains uninitialised and the next call tries again.
    static const std::string text = [] {
        // The template is a constant array, so the markers are replaced in a string copy, which
        // can grow by several lines or shrink when a marker gives way to nothing.
        std::string t = kUsageTemplate;
        // Wgs84TransformationName is evaluated only when BuildHasWgs84 is true, since the
        // conditional operator skips the branch it does not take. Both branches end in a line
        // break because the marker stands directly before the TM07 entry on the same template
        // line; without the break TM07 would be glued to the end of the WGS84 text.
        const std::string wgs84 =
            BuildHasWgs84()
                ? std::string("  WGS84 [CODE|AREA]        WGS84 latitude and longitude (GPS), from and to\n"
                              "                            the national grid by PROJ's transformation\n"
                              "                            ") + Wgs84TransformationName() + ";\n"
                      "                            to or from UTM, BESSEL and HATT through the\n"
                      "                            grid of the sheet CODE|AREA\n"
                : std::string("  (WGS84 is not in this build: it has no PROJ)\n");
        // The 7 is the marker's length, both at signs included, and must change with it: a smaller
        // count would leave part of the marker in the help, a larger one would eat the blanks that
        // indent TM07. The marker must also occur in the template, since find otherwise returns
        // npos and replace throws std::out_of_range. Only the first occurrence is replaced.
        t.replace(t.find("@WGS84@"), 7, wgs84);
        // A build without the exchange formats refuses --format: not offered.
        const std::string format =
            HasExchangeFormats() ? "                      [--format geojson|kml|dxf|gpkg|csv [--sheet CODE|AREA]]\n" : "";
        // The marker opens the line of the sheets command. With the formats, the option becomes
        // one more continuation line of convert INPUT, and its line break lets sheets start on the
        // next line. Without them the empty text just removes the 8 characters and sheets follows
        // directly. On a line of its own the marker would leave an empty line behind.
        t.replace(t.find("@FORMAT@"), 8, format);
        return t;
    }();
    // The pointer leads into the static's own buffer, which stays put because the string is const.
    // It becomes invalid when statics are destroyed at exit.
    return text.c_str();
}

}  // namespace tessaro::cli
