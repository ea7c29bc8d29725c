// A report template: page set-up and five bands of rows. The file format is
// line based text (see templates/ and the README):
//
//   page A4 portrait
//   margins 15 15 15 15
//   font "DejaVu Sans" 9
//   band record
//     row
//       cell 20 center frame "[MY_FUNC(0)]"
//
// Lengths are millimetres, font sizes points.
#pragma once

#include "workbench/report/field_text.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <array>
#include <variant>
#include <vector>

namespace tessaro::report {

enum class BandKind {
    Title,    // once, at the top of the first page
    Header,   // at the top of every page, below the title
    Record,   // once per record of the data source
    Summary,  // once, after the last record
    Footer,   // at the bottom of every page
};
inline constexpr std::size_t kBandCount = 5;

enum class Align { Left, Center, Right };

struct CellStyle {
    Align align = Align::Left;
    bool bold = false;
    bool italic = false;
    bool frame = false;
    double size = 0;  // points; 0 = the template's font size
};

struct CellTemplate {
    double width = 0;
    CellStyle style;
    FieldText text;
};

struct RowTemplate {
    enum class Kind { Cells, Rule, Space };
    Kind kind = Kind::Cells;
    double height = 0;     // minimum height; cells grow it to fit their lines
    double thickness = 0;  // Rule: pen width
    std::vector<CellTemplate> cells;
};

struct ReportTemplate {
    QSizeF pageSize{210, 297};  // portrait width x height
    bool landscape = false;
    QMarginsF margins{15, 15, 15, 15};
    QString fontFamily = QStringLiteral("DejaVu Sans");
    double fontSize = 9;
    std::array<std::vector<RowTemplate>, kBandCount> bands;

    const std::vector<RowTemplate>& Band(BandKind kind) const {
        return bands[static_cast<std::size_t>(kind)];
    }
    // The sheet as it lies when printed.
    QSizeF OrientedPageSize() const {
        return landscape ? pageSize.transposed() : pageSize;
    }
};

struct TemplateError {
    int line = 0;  // 1-based; 0 when the file itself is at fault
    QString message;
};

std::variant<ReportTemplate, TemplateError> ParseReportTemplate(const QString& text);

struct TemplateFile {
    enum class Status { Loaded, Missing, Invalid };
    Status status = Status::Missing;
    ReportTemplate report;
    TemplateError error;
};

TemplateFile ReadReportTemplate(const QString& path);

}  // namespace tessaro::report
