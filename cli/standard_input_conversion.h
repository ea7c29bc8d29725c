// The points of standard input converted on every core: the input read in
// pieces of whole lines, each piece read, converted and formatted by a core
// of its own, the results taken back in input order into the spool. Nothing
// is written unless every point converts; the first line in input order
// that fails (a line that is not a point, a point without a result) is the
// one told.
#pragma once

#include "cli/result_spool.h"
#include "core/conversion_plan.h"
#include "core/prompter.h"
#include "core/service_region.h"

#include <istream>
#include <ostream>

namespace tessaro::cli {

struct StandardInputJob {
    const ConversionPlan& plan;
    int initialKind;
    bool angles;    // the final values as degrees, minutes and seconds
    int decimals;   // of the final values otherwise
    bool heights;   // a third value on a line is the point's height (TM07, HTRS07)
};

// Reads the points of `in` (two values a line, three with heights; blank
// lines and lines starting with '$' or '#' left out), converts them and
// puts their result lines into `spool`, counting the points far outside
// the region of the series in `outside`. False after the reason on `err`
// (and a number's own message through `prompter`).
bool ConvertStandardInput(std::istream& in, const StandardInputJob& job, ResultSpool& spool,
                          OutOfRegionCount& outside, Prompter& prompter, std::ostream& err);

}  // namespace tessaro::cli
