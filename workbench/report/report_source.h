// What a report reads while it is prepared: a data source walked record by
// record, and the report functions that templates call by name. Both are
// plain interfaces (UTF-8 text, no Qt) so that the workbench model can serve
// them without knowing about the engine.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tessaro::report {

// One record per data row. The engine calls First, then reads the record's
// fields through the report functions, then Next, until EndReached.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual bool EndReached() = 0;
};

// A template calls a function by its name with up to three numeric arguments.
// An implementation writes `result` for the names it knows and leaves it
// untouched for any other name.
class ReportFunctions {
public:
    virtual ~ReportFunctions() = default;
    virtual void Call(std::string_view name, std::span<const double> args, std::string& result) = 0;
};

}  // namespace tessaro::report
