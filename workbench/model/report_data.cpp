/*
 * Answers a report from the workbench's current state: which template to load, the text of each
 * function a template calls, and a name and folder for saving. Call turns a function name and its
 * numeric arguments into text; MY_FUNC reads the grid at the row that First, Next and Prior move.
 * A group number out of range gives empty text.
 */
#include "workbench/model/report_data.h"

#include "core/syst_caption.h"
#include "core/system_kind.h"
#include "workbench/model/report_template.h"

#include <cmath>

namespace tessaro {

namespace {

// The whole part of a numeric argument, or -1 for one no column could have.
int WholePart(real v) {
    if (!std::isfinite(v)) return -1;
    const real t = std::trunc(v);
    // The range is checked before the cast, which is undefined for a value int cannot hold. 2.9
    // gives 2, and -0.5 gives 0.
    return t >= -1 && t <= 1'000'000'000 ? static_cast<int>(t) : -1;
}

}  // namespace

std::string ReportData::TemplateName() const {
    return ReportTemplateName(PointsAreNamed(workbench_.Job().Label4(), workbench_.Job().ImportHasNames()),
                              workbench_.HG().ColCount());
}

std::string ReportData::TemplatePath() const {
    return ReportTemplatePath(workbench_.Session().ProgramFolder(), TemplateName());
}

void ReportData::First() { reportRow_ = 1; }
void ReportData::Next() { ++reportRow_; }
void ReportData::Prior() { --reportRow_; }
// With a RowCount of 5 the records are rows 1 to 4; with 1, the end is reached right after First.
bool ReportData::EndReached() const { return reportRow_ == workbench_.HG().RowCount(); }

int ReportData::GroupOf(real arg) const {
    const int g = WholePart(arg);
    return g >= 1 && g <= workbench_.HG().GroupCount() ? g : 0;
}

std::string ReportData::GENTITL() const { return workbench_.Session().EditTitlos(); }

std::string ReportData::SYSNAME(real group) const {
    const int g = GroupOf(group);
    return g ? SystName(workbench_.Job().GroupKind(g)) : std::string();
}

std::string ReportData::BASCOR(real group) const {
    const int g = GroupOf(group);
    if (!g) return {};
    const SystType& params = workbench_.Job().GroupSystem(g);
    return SystCaption(workbench_.Job().GroupKind(g), "\r", false, params.Fo, params.Lo, params);
}

std::string ReportData::COOR(real group, real column) const {
    const int g = GroupOf(group);
    const int c = WholePart(column);
    if (!g || (c != 1 && c != 2)) return {};
    return AxisCaption(workbench_.Job().GroupKind(g), c - 1);
}

std::string ReportData::MY_FUNC(real column) const {
    const int c = WholePart(column);
    if (c < 0) return {};
    // In a row whose column 1 is empty, column 0 is printed as the cell stands.
    const int row = reportRow_;
    // A point without a name is printed with its number.
    if (c == 0 && !workbench_.HG().Cell(1, row).empty()) return workbench_.Job().PointName(row);
    return std::string(workbench_.HG().Cell(c, row));
}

bool ReportData::Call(const std::string& name, const std::vector<real>& args, std::string& result) const {
    // A missing argument counts as 0: no group for SYSNAME, but column 0 for MY_FUNC.
    const auto arg = [&](std::size_t i) { return i < args.size() ? args[i] : real(0); };
    if (name == "GENTITL") result = GENTITL();
    else if (name == "SYSNAME") result = SYSNAME(arg(0));
    else if (name == "BASCOR") result = BASCOR(arg(0));
    else if (name == "COOR") result = COOR(arg(0), arg(1));
    else if (name == "MY_FUNC") result = MY_FUNC(arg(0));
    else return false;
    return true;
}

std::string ReportData::SaveName() const {
    const std::string& title = workbench_.Session().EditTitlos();
    const std::string& label = workbench_.Job().Label4();
    std::string file;
    // The longer prefix comes first because the shorter one also matches its start and would leave
    // "Lidra2: " in the name.
    for (const char* prefix : {"Αρχείο Lidra2: ", "Αρχείο "}) {
        if (label.rfind(prefix, 0) == 0) {
            file = label.substr(std::string(prefix).size());
            break;
        }
    }
    // Only the last suffix goes: "a.b.txt" becomes "a.b", while ".txt" stays whole.
    if (const auto dot = file.rfind('.'); dot != std::string::npos && dot > 0) file.erase(dot);
    const bool ownTitle = title.find_first_not_of(' ') != std::string::npos && title != kDefaultPrintTitle;
    // Without a file name the title is returned even when it is blank or the default.
    if (ownTitle || file.empty()) return title;
    return file;
}

std::string ReportData::SaveFolder() const {
    return workbench_.Session().LastSavePath().empty() ? workbench_.Session().LastLoadPath() : workbench_.Session().LastSavePath();
}

}  // namespace tessaro
