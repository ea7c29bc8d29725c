// The shipped templates on the workbench's own grid: the template the model
// picks for each grid shape, and a real conversion printed through it.
#include "workbench/report/workbench_report.h"

#include "core/number_text.h"
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "data/table/coef_table.h"
#include "workbench/model/workbench.h"
#include "workbench/report/report_export.h"

#include <QDir>
#include <gtest/gtest.h>

namespace tessaro::report {
namespace {

// The published row of the sheet "Αθήναι-Πειραιεύς" (origin 37°45', -0°15').
CoefRow AthensPiraeus() {
    CoefRow row;
    row.intkod = 19;
    row.f = "37o 45";
    row.l = "-0o 15";
    row.kod = 19;
    row.periox = "Αθήναι-Πειραιεύς";
    row.a = {452996.01, 0.9996362, 0.0057472, -7.00E-011, -1.10E-010, -2.80E-010};
    row.b = {4178032.26, -0.0057297, 0.9996069, -5.00E-11, 8.00E-10, -8.70E-10};
    return row;
}

class WorkbenchReport : public ::testing::Test {
protected:
    WorkbenchReport() {
        SetRegionalSample("1,500.3");
        CaptureSeparators();
        table.AddRow(AthensPiraeus());
        // Reports/ lies beside the built program.
        const QString bin = QFileInfo(QStringLiteral(TESSARO_REPORTS_DIR)).absolutePath();
        wb.Session().SetProgramFolder(bin.toStdString());
    }

    void Systems(int s, real sLo, int t) {
        SystType& ini = wb.Sets().InitialSet;
        SystType& fin = wb.Sets().FinalSet;
        ini.Kind = static_cast<std::int8_t>(s);
        ini.Lo = sLo;
        fin.Kind = static_cast<std::int8_t>(t);
        if (t == skHatt || t == skEgsa) {
            fin.Fo = 37.75L;
            fin.Lo = -0.25L;
        }
        if (t == skEgsa) {
            fin.Kod = 19;
            fin.Periox = "Αθήναι-Πειραιεύς";
        }
    }

    // Header row texts and record row texts of the prepared report.
    static std::vector<std::vector<std::string>> Rows(const PreparedReport& r, BandKind band) {
        std::vector<std::vector<std::string>> out;
        for (const PreparedRow& row : r.rows) {
            if (row.band != band || row.row->kind != RowTemplate::Kind::Cells || !row.exported) continue;
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < row.texts.size(); ++i) texts.push_back(r.CellText(row, i, 0).toStdString());
            out.push_back(texts);
        }
        return out;
    }

    tessaro::testing::ScriptedPrompter prompter;
    CoefTable table;
    Workbench wb{prompter, &table};
    ReportData data{wb};
    WorkbenchReportSource source{data};
    ReportEngine engine;
};

TEST_F(WorkbenchReport, TheChosenTemplateLaysOutEveryGroupAndColumnOfTheGrid) {
    struct Case {
        int s, t;
        bool intermediate;
        const char* label;
        const char* file;
        int groups;  // column groups the grid has
    };
    const Case cases[] = {
        {skUTM, skHatt, false, "Πληκτρολόγηση", "Rep_03.frf", 2},
        {skUTM, skHatt, false, "Αρχείο Lidra2: a.txt", "Rep_13.frf", 2},
        {skUTM, skHatt, true, "Πληκτρολόγηση", "Rep_02.frf", 3},
        {skHatt, skUTM, true, "Αρχείο Lidra2: b.txt", "Rep_12.frf", 3},
        {skUTM, skEgsa, true, "Πληκτρολόγηση", "Rep_01.frf", 4},
        {skUTM, skEgsa, true, "Αρχείο Lidra2: c.txt", "Rep_11.frf", 4},
        {skNone, skNone, true, "", "Rep_01.frf", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Systems(c.s, 0, c.t);
        wb.Session().SetCheckBox1(c.intermediate);
        wb.SetLabel4(c.label);
        wb.BuildHeadings(wb.Sets().InitialSet, wb.Sets().FinalSet);
        ASSERT_EQ(wb.HG().GroupCount(), c.groups);
        ASSERT_EQ(data.TemplateName(), c.file);
        ASSERT_EQ(engine.Load(QString::fromStdString(data.TemplatePath())), TemplateFile::Status::Loaded);

        const PreparedReport report = engine.Prepare(source, source);
        const auto headers = Rows(report, BandKind::Header);
        ASSERT_EQ(headers.size(), 2u);
        // One heading per group the grid has (the four-group templates also
        // serve the one-group grid, whose other headings stay empty).
        for (int g = 1; g <= c.groups; ++g) {
            EXPECT_EQ(headers[0][g], data.SYSNAME(g) + data.BASCOR(g)) << "group " << g;
            EXPECT_EQ(headers[1][2 * g - 1], data.COOR(g, 1));
            EXPECT_EQ(headers[1][2 * g], data.COOR(g, 2));
        }
        // Every grid column has its column in the records.
        const auto records = Rows(report, BandKind::Record);
        ASSERT_EQ(records.size(), static_cast<std::size_t>(wb.HG().RowCount() - 1));
        EXPECT_GE(records[0].size(), static_cast<std::size_t>(wb.HG().ColCount()));
    }
}

TEST_F(WorkbenchReport, AConversionToTheGridPrintsAsTheGridShowsIt) {
    wb.SetSp1(3);
    Systems(skUTM, 0, skEgsa);
    wb.EditCell(1, 1, "200000");
    wb.EditCell(2, 1, "440000");
    wb.EditCell(1, 2, "201234.5");
    wb.EditCell(2, 2, "441000,25");
    wb.Session().SetEditTitlos("Οικόπεδο Πειραιά");
    wb.Convert();
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;
    ASSERT_EQ(wb.HG().ColCount(), 9);
    ASSERT_EQ(data.TemplateName(), "Rep_01.frf");
    ASSERT_EQ(engine.Load(QString::fromStdString(data.TemplatePath())), TemplateFile::Status::Loaded);

    const PreparedReport report = engine.Prepare(source, source);
    EXPECT_EQ(Rows(report, BandKind::Title), (std::vector<std::vector<std::string>>{{"Οικόπεδο Πειραιά"}}));
    const auto headers = Rows(report, BandKind::Header);
    EXPECT_EQ(headers[0], (std::vector<std::string>{"", "UTM\r(λο=0.000)", "BESSEL\r ",
                                                    "HATT" + data.BASCOR(3), "EΓΣA\r(Αθήναι-Πειραιεύς[19] )"}));
    EXPECT_EQ(headers[1], (std::vector<std::string>{"Α/Α", "EAST", "NORTH", "φ", "λ", "X", "Y", "X", "Y"}));

    // One record per data row, the empty third row included, each cell as
    // the grid holds it.
    const auto records = Rows(report, BandKind::Record);
    ASSERT_EQ(records.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(records[r - 1][c], wb.HG().Cell(c, r)) << "row " << r << " column " << c;
        }
    }
    EXPECT_EQ(records[0][0], "1");
    EXPECT_NE(records[0][8], "");  // the grid Y of the first point
    EXPECT_EQ(records[2][1], "");
    // A point 40 km north of the zone origin at 34° lies on the Athens sheet.
    EXPECT_NE(records[0][7].find("4"), std::string::npos);

    // The delimited text carries the same cells, trimmed, one line a record.
    const QStringList csv = QString::fromUtf8(ExportCsv(report).mid(3)).split(QStringLiteral("\r\n"));
    QStringList first;
    for (int c = 0; c < 9; ++c) {
        QString cell = QString::fromStdString(std::string(wb.HG().Cell(c, 1))).trimmed();
        // Angle texts end in a double quote, which the delimited text quotes.
        if (cell.contains(u'"')) cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        first << cell;
    }
    EXPECT_EQ(csv[3], first.join(u';'));
    EXPECT_EQ(csv[5], QStringLiteral("3;;;;;;;;"));
}

}  // namespace
}  // namespace tessaro::report
