// RTF export: the title as a borderless table, then the headings (repeated
// on every page of the reader) and one table row per record. Only a small,
// widely read part of RTF is used: font and colour tables, page set-up,
// \trowd tables, \b \i \fs, \ql \qc \qr, \line.
#include "workbench/report/export_rows.h"
#include "data/text/windows1253.h"
#include "workbench/report/page_painter.h"
#include "workbench/report/report_export.h"

#include <cmath>

namespace tessaro::report {
namespace {

// RTF measures in twips, 1440 to the inch: 210 mm gives 11905.5, rounded to 11906.
int Twips(double mm) {
    return static_cast<int>(std::lround(mm * 1440.0 / 25.4));
}

// RTF text is 7-bit: every other character becomes \uN (a signed 16-bit
// number) followed by its Windows-1253 byte for readers without Unicode.
QByteArray RtfText(const QString& text) {
    QByteArray out;
    for (QChar qc : text) {
        const char16_t c = qc.unicode();
        // These three characters are RTF syntax and need a backslash to stand for themselves.
        if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            // Control characters other than the tab are dropped; line breaks are written by
            // CellContent as \line.
            continue;
        } else {
            out += "\\u" + QByteArray::number(static_cast<int>(static_cast<std::int16_t>(c)));
            unsigned char byte = 0;
            if (CodePointToWindows1253(c, byte)) {
                out += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
            } else {
                out += '?';
            }
        }
    }
    return out;
}

QByteArray CellContent(const PreparedReport& report, const PreparedRow& row, std::size_t i) {
    const CellTemplate& cell = row.row->cells[i];
    const ReportTemplate& t = *report.layout;
    QByteArray out = "\\pard\\intbl";
    switch (cell.style.align) {
        case Align::Left: out += "\\ql"; break;
        case Align::Center: out += "\\qc"; break;
        case Align::Right: out += "\\qr"; break;
    }
    // A cell size of 0 means the template's font size.
    const double size = cell.style.size > 0 ? cell.style.size : t.fontSize;
    // \fs counts half points, so 10.5 pt is written as 21.
    out += "\\plain\\f0\\fs" + QByteArray::number(static_cast<int>(std::lround(size * 2)));
    if (cell.style.bold) out += "\\b";
    if (cell.style.italic) out += "\\i";
    // The blank ends the last control word. Without it a cell text of "123" after \fs20 would be
    // read as \fs20123.
    out += ' ';
    // Only trailing empty lines are removed; a leading one stays, so that the text below it keeps
    // its place in a heading.
    QStringList lines = DisplayLines(report.CellText(row, i, row.firstPage));
    while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k > 0) out += "\\line ";
        out += RtfText(lines[k]);
    }
    return out + "\\cell\n";
}

QByteArray Row(const PreparedReport& report, const PreparedRow& row) {
    QByteArray out = "\\trowd\\trgaph57\\trleft0";
    if (row.band == BandKind::Header) out += "\\trhdr";
    out += "\\trkeep\n";
    double right = 0;
    for (const CellTemplate& cell : row.row->cells) {
        // \cellx wants the right edge of the cell, not its width: cells of 20 and 30 mm give 1134
        // and 2835. Rounding the running total keeps rounding errors from adding up across the
        // row.
        right += cell.width;
        if (cell.style.frame) {
            out += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                   "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
        }
        out += "\\clvertalc\\cellx" + QByteArray::number(Twips(right)) + '\n';
    }
    // The contents follow after all the \cellx definitions, one \cell for each and in the same
    // order; a differing count would break the row.
    for (std::size_t i = 0; i < row.row->cells.size(); ++i) out += CellContent(report, row, i);
    return out + "\\row\n";
}

}  // namespace

QByteArray ExportRtf(const PreparedReport& report) {
    const ReportTemplate& t = *report.layout;
    const ExportRows rows = CollectExportRows(report);
    const QSizeF page = t.OrientedPageSize();

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1253\\deff0\\uc1\\deflang1032\n";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset161 " + RtfText(t.fontFamily) +
           "{\\*\\falt Arial};}{\\f1\\fswiss\\fcharset161 Arial;}}\n";
    out += "{\\info{\\title " + RtfText(ReportTitle(report)) + "}}\n";
    // The size is already turned for landscape; \landscape further down only states the
    // orientation.
    out += "\\paperw" + QByteArray::number(Twips(page.width())) + "\\paperh" + QByteArray::number(Twips(page.height()));
    out += "\\margl" + QByteArray::number(Twips(t.margins.left())) + "\\margr" +
           QByteArray::number(Twips(t.margins.right())) + "\\margt" + QByteArray::number(Twips(t.margins.top())) +
           "\\margb" + QByteArray::number(Twips(t.margins.bottom()));
    if (t.landscape) out += "\\landscape";
    out += "\n\\pard\\plain\\f0\\fs" + QByteArray::number(static_cast<int>(std::lround(t.fontSize * 2))) + '\n';

    for (const PreparedRow* row : rows.title) out += Row(report, *row);
    // The paragraph separates the two tables. Without it they would join into one, and the header
    // rows, which repeat only at the start of a table, would come after the title rows.
    if (!rows.title.empty()) out += "\\pard\\plain\\par\n";
    for (const PreparedRow* row : rows.body) out += Row(report, *row);
    out += "\\pard\\plain\\par\n}\n";
    return out;
}

}  // namespace tessaro::report
