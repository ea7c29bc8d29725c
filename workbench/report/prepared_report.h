// A report after preparation: the template's rows filled with the data, and
// the pages they were laid out on. Painting and the exports read this; none
// of them goes back to the data source.
#pragma once

#include "workbench/report/report_template.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace tessaro::report {

// One template row as prepared for one occurrence (a record, a page header).
struct PreparedRow {
    BandKind band = BandKind::Record;
    const RowTemplate* row = nullptr;  // geometry and styles, owned by the report's template
    std::vector<QString> texts;        // one per cell; may hold page-field markers
    double height = 0;
    int firstPage = 0;   // 0-based page the row was first placed on
    bool exported = false;  // part of the exports (page headers and footers count once or never)
};

struct PlacedRow {
    std::size_t row = 0;  // index into PreparedReport::rows
    double top = 0;       // mm from the top edge of the sheet
};

struct PreparedPage {
    std::vector<PlacedRow> rows;
};

struct PreparedReport {
    std::shared_ptr<const ReportTemplate> layout;
    std::vector<PreparedRow> rows;
    std::vector<PreparedPage> pages;
    int recordCount = 0;
    bool truncated = false;  // the data source did not end within the record limit

    int PageCount() const { return static_cast<int>(pages.size()); }

    // A cell's text with the page fields of the page it stands on.
    QString CellText(const PreparedRow& row, std::size_t cell, int page) const {
        return ResolvePageFields(row.texts[cell], page + 1, PageCount());
    }
};

// Geometry shared by the painter and the exports: the height of one line of
// text in a font of `points`, and the blank kept around a cell's text.
inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;
inline constexpr double kLineSpacing = 1.2;
inline constexpr double kCellPaddingX = 1.0;
inline constexpr double kCellPaddingY = 0.6;

inline double LineHeight(double points) {
    return points * kLineSpacing * kMillimetresPerPoint;
}

// The lines of a cell's text; a carriage return, a line feed or both make
// one break.
QStringList TextLines(const QString& text);

}  // namespace tessaro::report
