// The session: what the workbench remembers beside the points — the folders
// files came from and went to, the print title, the choice to show the
// intermediate systems and the area names the sheet lists offer. None of it
// is undone with the points, and New keeps it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tessaro {

inline constexpr const char* kDefaultPrintTitle = "Μετατροπή Συστήματος Προβολής";

class WorkbenchSession {
public:
    // `changed` runs after every setter: the window shows the session.
    explicit WorkbenchSession(std::function<void()> changed) : changed_(std::move(changed)) {}

    // CheckBox1: show the intermediate systems; read when the headings are built.
    bool CheckBox1() const { return checkBox1_; }
    void SetCheckBox1(bool checked);

    // EditTitlos: the print title.
    const std::string& EditTitlos() const { return editTitlos_; }
    void SetEditTitlos(std::string title);

    // The folders of the last import and of the last export (with their
    // separator; "" before the first), and the program's own folder.
    const std::string& LastLoadPath() const { return lastLoadPath_; }
    void SetLastLoadPath(std::string path);
    const std::string& LastSavePath() const { return lastSavePath_; }
    void SetLastSavePath(std::string path);
    const std::string& ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(std::string folder);

    // ComboPeriox: the area names of the coefficient table, an empty entry
    // first, then one per row.
    const std::vector<std::string>& ComboPeriox() const { return comboPeriox_; }
    void SetComboPeriox(std::vector<std::string> names);

private:
    void Changed() { if (changed_) changed_(); }

    std::function<void()> changed_;
    bool checkBox1_ = true;
    std::string editTitlos_ = kDefaultPrintTitle;
    std::string lastLoadPath_;
    std::string lastSavePath_;
    std::string programFolder_;
    std::vector<std::string> comboPeriox_{std::string()};
};

}  // namespace tessaro
