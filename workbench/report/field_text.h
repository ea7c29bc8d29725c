// The text of a template cell: literal text with fields in square brackets.
//   [GENTITL]  [SYSNAME(1)]  [COOR(2, 1)]  [MY_FUNC(0)]
// A field is a function name with up to three numeric arguments; the engine
// knows PAGE, PAGES, DATE, TIME and LINE itself and hands every other name to
// the report functions. "[[" stands for a literal "[".
#pragma once

#include "workbench/report/report_source.h"

#include <QString>
#include <variant>
#include <vector>

namespace tessaro::report {

struct FieldCall {
    QString name;
    std::vector<double> args;
};

struct FieldTextError {
    QString message;
};

// What the engine knows at the moment a cell is prepared.
struct FieldContext {
    ReportFunctions* functions = nullptr;
    int line = 0;  // records prepared so far, the current one included
    QString date;
    QString time;
};

class FieldText {
public:
    static std::variant<FieldText, FieldTextError> Parse(const QString& source);

    // The cell's text with every field filled in except the page number and
    // the page count, which stay as markers until the pages are known.
    QString Prepare(const FieldContext& context) const;

    bool Empty() const { return parts_.empty(); }

private:
    using Part = std::variant<QString, FieldCall>;
    std::vector<Part> parts_;
};

// Markers for the page fields inside prepared text.
inline constexpr char16_t kPageNumberMarker = 0xE000;
inline constexpr char16_t kPageCountMarker = 0xE001;

// Prepared text with the page markers replaced.
QString ResolvePageFields(const QString& prepared, int page, int pages);

}  // namespace tessaro::report
