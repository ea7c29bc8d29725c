// Helpers for tests that prepare reports from template text.
#pragma once

#include "workbench/report/prepared_report.h"
#include "workbench/report/report_layout.h"
#include "workbench/report/report_template.h"

#include <gtest/gtest.h>
#include <memory>

namespace tessaro::report::testing {

// A template that does not parse marks the test as failed with the line and message, but does not
// end it: the caller gets an empty template, never a null pointer.
inline std::shared_ptr<const ReportTemplate> TemplateFrom(const QString& text) {
    auto parsed = ParseReportTemplate(text);
    if (auto* e = std::get_if<TemplateError>(&parsed)) {
        ADD_FAILURE() << "line " << e->line << ": " << e->message.toStdString();
        return std::make_shared<const ReportTemplate>();
    }
    // The report is moved out of the variant, which is not used again.
    return std::make_shared<const ReportTemplate>(std::get<ReportTemplate>(std::move(parsed)));
}

// Pins the time to 5 March 2024, 09:30, so that nothing printed from the clock changes between
// runs.
inline PrepareOptions FixedClock() {
    PrepareOptions options;
    options.now = QDateTime(QDate(2024, 3, 5), QTime(9, 30));
    return options;
}

// The texts of a page's rows of one band, cell texts joined by '|'.
inline QStringList PageTexts(const PreparedReport& report, int page, BandKind band) {
    // The page number counts from 0, as it indexes the report's pages directly.
    QStringList out;
    // A placed row holds only an index into the report's rows, where its band and texts are kept.
    for (const PlacedRow& placed : report.pages[static_cast<std::size_t>(page)].rows) {
        const PreparedRow& row = report.rows[placed.row];
        // Rules and spaces carry no cell texts and would add empty entries; a footer made of a
        // line and one row of cells gives a single entry.
        if (row.band != band || row.row->kind != RowTemplate::Kind::Cells) continue;
        QStringList cells;
        // The page is passed along because the same row can read differently on each page, as with
        // "[PAGE]" in a footer.
        for (std::size_t i = 0; i < row.texts.size(); ++i) cells << report.CellText(row, i, page);
        out << cells.join(u'|');
    }
    return out;
}

// A two-group template in the shape of the shipped ones.
inline const QString kTwoGroupTemplate = QStringLiteral(
    "page A4 portrait\n"
    "margins 15 15 15 15\n"
    "font \"DejaVu Sans\" 9\n"
    "band title\n"
    "  row\n"
    "    cell 180 center bold size 14 \"[GENTITL]\"\n"
    "band header\n"
    "  row\n"
    "    cell 20 frame \"\"\n"
    "    cell 80 center bold frame \"[SYSNAME(1)][BASCOR(1)]\"\n"
    "    cell 80 center bold frame \"[SYSNAME(2)][BASCOR(2)]\"\n"
    "  row\n"
    "    cell 20 center bold frame \"Α/Α\"\n"
    "    cell 40 center bold frame \"[COOR(1,1)]\"\n"
    "    cell 40 center bold frame \"[COOR(1,2)]\"\n"
    "    cell 40 center bold frame \"[COOR(2,1)]\"\n"
    "    cell 40 center bold frame \"[COOR(2,2)]\"\n"
    "band record\n"
    "  row\n"
    "    cell 20 center frame \"[MY_FUNC(0)]\"\n"
    "    cell 40 right frame \"[MY_FUNC(1)]\"\n"
    "    cell 40 right frame \"[MY_FUNC(2)]\"\n"
    "    cell 40 right frame \"[MY_FUNC(3)]\"\n"
    "    cell 40 right frame \"[MY_FUNC(4)]\"\n"
    "band footer\n"
    "  line\n"
    "  row\n"
    "    cell 180 right size 8 \"Σελίδα [PAGE] από [PAGES]\"\n");

}  // namespace tessaro::report::testing
