// Draws prepared pages on any paint device (printer, PDF writer, image,
// preview). Positions are kept in millimetres and scaled to the device here.
#pragma once

#include "workbench/report/prepared_report.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace tessaro::report {

// A page of the program's own drawn after a report (the job's map): `page`
// is the printable area in the painter's units.
using LastPage = std::function<void(QPainter& painter, const QRectF& page)>;

struct PaintOptions {
    // Cells whose text contains this (ignoring case) get a marker background
    // (the preview's find).
    QString highlight;
    // Drawn on a page of its own after the report's last page, when the
    // pages printed reach it.
    LastPage lastPage;
};

// Draws page `page` (0-based) with the sheet's top left corner at the
// painter's origin, at the resolution of the painter's device.
void PaintPage(QPainter& painter, const PreparedReport& report, int page, const PaintOptions& options = {});

// Told after each page drawn (pages done, pages in all); returning false
// stops the drawing.
using PageProgress = std::function<bool(int done, int total)>;

enum class PrintOutcome { Done, Cancelled, Failed };

// Draws pages from..to (0-based, inclusive) on a printer set up by
// SetUpPrinter. Failed when the printer cannot be painted on; a print
// stopped through `progress` is aborted (nothing reaches the printer).
PrintOutcome PrintPages(QPrinter& printer, const PreparedReport& report, int from, int to,
                        const PaintOptions& options = {}, const PageProgress& progress = {});

// The printer's page layout for the report's sheet, without margins (the
// template places everything from the sheet's edge).
void SetUpPrinter(QPrinter& printer, const PreparedReport& report);

// The font the painter uses for a cell; exports pick the same family.
QFont CellFont(const ReportTemplate& layout, const CellStyle& style);

// A cell's text as shown: its lines, each without the blanks around it
// (number texts come padded for fixed-width columns).
QStringList DisplayLines(const QString& text);

}  // namespace tessaro::report
