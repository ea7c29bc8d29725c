// The desktop program on the offscreen platform with a scripted prompter,
// scripted file dialogs, a one-sheet coefficient table and a program folder
// of its own.
#pragma once

#include "core/number_text.h"
#include "core/sheet_coefficients.h"
#include "core/testing/scripted_prompter.h"
#include "workbench/model/sheet_lookup.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/workbench_app.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <deque>
#include <memory>

namespace tessaro::ui_test {

// One sheet, "Αθήναι", code 7, origin 37o 45, -0o 15:
// grid X = 400000 + x, grid Y = 4000000 + y.
struct OneSheetTable : SheetLookup, SheetCoefficientSource {
    explicit OneSheetTable(Prompter& p) : prompter(p) {}
    Prompter& prompter;
    int lookups = 0;

    // On any other name it returns false and leaves both texts as the caller passed them.
    bool OriginByArea(const std::string& name, std::string& f, std::string& l) override {
        if (name != "Αθήναι") return false;
        f = "37o 45";
        l = "-0o 15";
        return true;
    }
    // Takes the sheet by name or by its code typed as text. A miss shows one error through the
    // prompter and leaves finalSet untouched; a hit writes the same origin as OriginByArea in
    // degrees, 37 + 45/60 = 37.75 and -(15/60) = -0.25.
    void FindSheet(const std::string& text, SystType& finalSet) override {
        if (text != "Αθήναι" && text != "7") {
            prompter.ShowMessage("Δεν βρέθηκε " + text, IconKind::Error, ButtonSet::Ok);
            return;
        }
        finalSet.Fo = 37.75L;
        finalSet.Lo = -0.25L;
        finalSet.Kod = 7;
        finalSet.Periox = "Αθήναι";
    }
    // The sheets by position: none unless a test sets them.
    PositionSheets byPosition;
    // Either the same sheets for any points, or sheets by the points' system.
    std::function<PositionSheets(const SystType&)> byPoints;
    PositionSheets SheetsByPosition(const SystType& points) override {
        return byPoints ? byPoints(points) : byPosition;
    }
    // Counts the call before checking the code, so failed lookups count too. Resetting out drops
    // what the caller had in it before the four terms are set: x = 250 then gives X = 400250.
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        ++lookups;
        if (code != 7) return false;
        out = {};
        out.a[0] = 400000;
        out.a[1] = 1;
        out.b[0] = 4000000;
        out.b[2] = 1;
        return true;
    }
};

struct ScriptedDialogs : FileDialogs {
    std::deque<QString> answers;
    std::vector<FileDialogRequest> asked;
    QString OpenFile(const FileDialogRequest& r) override { return Next(r); }
    QString SaveFile(const FileDialogRequest& r) override { return Next(r); }
    // Records the request even when no answer is left. An empty queue gives a null string, which
    // is what Qt's own file dialogs return on cancel.
    QString Next(const FileDialogRequest& r) {
        asked.push_back(r);
        if (answers.empty()) return {};
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
};

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
        // Stored settings outlive a test, so they are cleared before the program object is built.
        QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")).clear();
        ProgramSetup setup;
        setup.programFolder = folder.path();
        setup.version = QStringLiteral("1.7.1.76");
        setup.helpFile = folder.filePath(QStringLiteral("Tessaro.hlp"));
        app = std::make_unique<WorkbenchApp>(prompter, dialogs, setup, &table, &table);
        app->SetAreaNames({"", "Αθήναι"});
    }
    ~AppTest() override {
        // The program goes first, then deletions left to the event loop are delivered by hand,
        // while the prompter, dialogs and table still exist.
        app.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TMainF& main() { return app->Main(); }
    Workbench& wb() { return app->Model(); }

    void ShowMain() {
        main().show();
        // Keyboard focus goes to a widget in the active window, and tests that type find the cell
        // editor through focusWidget().
        QApplication::setActiveWindow(&main());
        QApplication::processEvents();
    }

    QTemporaryDir folder;
    testing::ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    // Keeps a reference to prompter, so it must stay declared after it.
    OneSheetTable table{prompter};
    std::unique_ptr<WorkbenchApp> app;
};

}  // namespace tessaro::ui_test
