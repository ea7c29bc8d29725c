// What the print command hands a report template: the template choice, a
// data source walking the main grid's data rows, and the report functions
// the templates call by name.
#pragma once

#include "core/real.h"
#include "workbench/model/workbench.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessaro {

class ReportData {
public:
    explicit ReportData(Workbench& workbench) : workbench_(workbench) {}

    // The template for the grid as it is now, and its path below the program folder.
    std::string TemplateName() const;
    std::string TemplatePath() const;

    // What saving the printout proposes: the print title, or the point
    // file's name (without its suffix) while the title is empty or the
    // untouched default; and the folder of the last export, else of the
    // last import (empty: none yet).
    std::string SaveName() const;
    std::string SaveFolder() const;

    // Data source: one record per data row of the main grid, empty ones included.
    // ReportRow: the grid row of the current record (1 after First).
    std::int32_t ReportRow() const { return reportRow_; }
    void First();
    void Next();
    void Prior();
    bool EndReached() const;

    // A report function by its exact (capital) name. False for any other
    // name, which leaves `result` untouched.
    bool Call(const std::string& name, const std::vector<real>& args, std::string& result) const;

    std::string GENTITL() const;
    std::string SYSNAME(real group) const;
    std::string BASCOR(real group) const;
    std::string COOR(real group, real column) const;
    std::string MY_FUNC(real column) const;

private:
    // The group number of an argument (whole part), or 0 when not in 1..n.
    int GroupOf(real arg) const;

    Workbench& workbench_;
    std::int32_t reportRow_ = 0;
};

}  // namespace tessaro
