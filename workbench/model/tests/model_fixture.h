// A workbench with a scripted prompter, point separators and one map sheet.
#pragma once

#include "core/number_text.h"
#include "core/sheet_coefficients.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "workbench/model/workbench.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessaro::model_test {

// One sheet, code 7: grid X = 400000 + x, grid Y = 4000000 + y.
struct OneSheet : SheetCoefficientSource {
    bool LocateSheetByCode(std::int32_t code, SheetCoefficients& out) override {
        if (code != 7) return false;
        out = {};
        // The other coefficients stay zero, so x and y pass through unscaled: x = 10000, y = 10000
        // gives grid 410000, 4010000.
        out.a[0] = 400000;
        out.a[1] = 1;
        out.b[0] = 4000000;
        out.b[2] = 1;
        return true;
    }
};

class WorkbenchTest : public ::testing::Test {
protected:
    // The sample makes the comma the group mark and the point the decimal mark. It is set first,
    // so that the capture takes these separators and not those in force before.
    WorkbenchTest() {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
    }

    testing::ScriptedPrompter prompter;
    OneSheet sheets;
    // Declared after prompter and sheets because it is built from both: members are built in this
    // order and destroyed in reverse.
    Workbench wb{prompter, &sheets};

    PointGrid& hg() { return wb.HG(); }
    SystType& ini() { return wb.Sets().InitialSet; }
    SystType& fin() { return wb.Sets().FinalSet; }

    // Leaves the initial Fo and both sheet codes as they were, so a second call in one test
    // inherits them unless the test sets them itself.
    void SetSystems(int s, real sLo, int t, real tFo = 0, real tLo = 0) {
        ini().Kind = static_cast<std::int8_t>(s);
        ini().Lo = sLo;
        fin().Kind = static_cast<std::int8_t>(t);
        fin().Fo = tFo;
        fin().Lo = tLo;
    }

    void SheetTarget() {
        fin().Kind = skEgsa;
        fin().Fo = 38;
        fin().Lo = 0;
        fin().Kod = 7;
        fin().Periox = "Αθήναι";
    }

    // Types a point into a row the way the user does, cell by cell.
    void Type(int row, const std::string& x, const std::string& y) {
        wb.EditCell(1, row, x);
        wb.EditCell(2, row, y);
    }

    // Starts at row 1 because row 0 is not a point: a RowCount of 3 gives two texts.
    std::vector<std::string> Col(int col) const {
        std::vector<std::string> out;
        for (int r = 1; r < wb.HG().RowCount(); ++r) out.emplace_back(wb.HG().Cell(col, r));
        return out;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> out;
        for (int c = 0; c < wb.HG().ColCount(); ++c) out.push_back(wb.HG().ColumnTitle(c));
        return out;
    }
    std::vector<int> Widths() const {
        std::vector<int> out;
        for (int c = 0; c < wb.HG().ColCount(); ++c) out.push_back(wb.HG().ColumnWidth(c));
        return out;
    }
    // Bands count from 1 up to and including GroupCount, while columns start at 0.
    std::vector<std::string> Bands() const {
        std::vector<std::string> out;
        for (int g = 1; g <= wb.HG().GroupCount(); ++g) out.push_back(wb.HG().BandText(g));
        return out;
    }
};

}  // namespace tessaro::model_test
