/*
 * Stores each new value before running the callback, so a listener that reads the session back
 * sees it; the callback also runs when the value is unchanged, so calling a setter from inside it
 * would recurse.
 */
#include "workbench/model/workbench_session.h"

namespace tessaro {

void WorkbenchSession::SetCheckBox1(bool checked) {
    checkBox1_ = checked;
    Changed();
}

void WorkbenchSession::SetEditTitlos(std::string title) {
    editTitlos_ = std::move(title);
    Changed();
}

void WorkbenchSession::SetLastLoadPath(std::string path) {
    lastLoadPath_ = std::move(path);
    Changed();
}

void WorkbenchSession::SetLastSavePath(std::string path) {
    lastSavePath_ = std::move(path);
    Changed();
}

void WorkbenchSession::SetProgramFolder(std::string folder) {
    programFolder_ = std::move(folder);
    Changed();
}

void WorkbenchSession::SetComboPeriox(std::vector<std::string> names) {
    comboPeriox_ = std::move(names);
    Changed();
}

}  // namespace tessaro
