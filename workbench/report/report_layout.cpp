/*
 * Turns a template and a data source into rows placed on pages, in one forward pass over the
 * records. Run opens a page, evaluates each record's band and starts another page when the rows do
 * not fit. Evaluate fills in the texts and settles row heights, and Place puts the rows at y_ and
 * moves it down. The current page is always the last in out_.pages, so StartPage has to come
 * before any Place.
 */
#include "workbench/report/report_layout.h"

#include <algorithm>

namespace tessaro::report {

QStringList TextLines(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return {text};
    QString unified = text;
    // The pair has to go first; replacing single carriage returns before it would turn one break
    // into two.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace(u'\r', u'\n');
    return unified.split(u'\n');
}

namespace {

// As TextLines(text).size(), without building the lines.
int LineCount(const QString& text) {
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A carriage return counts only when no line feed follows, so "a\r\nb" has two lines, as
        // in TextLines. Row heights depend on the two agreeing.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))) ++lines;
    }
    return lines;
}

// Rows may end this close to the foot of the body without forcing a new page
// (rounding of the millimetre sums).
constexpr double kFitTolerance = 1e-6;

class Layouter {
public:
    Layouter(std::shared_ptr<const ReportTemplate> layout, ReportDataSource& data, ReportFunctions& functions,
             const PrepareOptions& options)
        : t_(*layout), data_(data), options_(options) {
        // t_ is bound to the template before the pointer is moved away, and out_.layout then keeps
        // that template alive for t_ and for the row pointers in the report.
        out_.layout = std::move(layout);
        context_.functions = &functions;
        context_.date = options.now.date().toString(QStringLiteral("dd/MM/yyyy"));
        context_.time = options.now.time().toString(QStringLiteral("HH:mm"));
    }

    PreparedReport Run() && {
        StartPage();
        std::vector<PreparedRow> summary;
        bool summaryReady = false;
        data_.First();
        while (!data_.EndReached()) {
            // Reached only while a record is waiting: with a limit of 100, exactly 100 records are
            // not truncated, but a 101st sets the flag and is left out.
            if (out_.recordCount >= options_.maxRecords) {
                out_.truncated = true;
                break;
            }
            context_.line = out_.recordCount + 1;
            std::vector<PreparedRow> record = Evaluate(BandKind::Record);
            // The summary stays on the page of the last record.
            double need = Height(record);
            if (IsLastRecord()) {
                summary = Evaluate(BandKind::Summary);
                summaryReady = true;
                need += Height(summary);
            }
            // The pageHasRecords_ test lets a record taller than the body go on a page that has
            // none yet, instead of leaving a page with headings alone.
            if (y_ + need > bodyBottom_ + kFitTolerance && pageHasRecords_) StartPage();
            Place(std::move(record), true);
            pageHasRecords_ = true;
            ++out_.recordCount;
            data_.Next();
        }
        // Reached with no summary when there were no records or the limit cut them off.
        if (!summaryReady) summary = Evaluate(BandKind::Summary);
        if (!summary.empty()) {
            if (y_ + Height(summary) > bodyBottom_ + kFitTolerance && pageHasRecords_) StartPage();
            Place(std::move(summary), true);
        }
        return std::move(out_);
    }

private:
    // Looks one record ahead and steps back, so that the caller's later evaluation sees the
    // current record again.
    bool IsLastRecord() {
        data_.Next();
        const bool end = data_.EndReached();
        data_.Prior();
        return end;
    }

    void StartPage() {
        out_.pages.emplace_back();
        const bool first = out_.pages.size() == 1;
        const double pageBottom = t_.OrientedPageSize().height() - t_.margins.bottom();

        // The footer comes first because its height decides where the body ends. It is placed
        // upward from the page bottom, and y_ then returns to the top margin for the title and
        // headings.
        std::vector<PreparedRow> footer = Evaluate(BandKind::Footer);
        bodyBottom_ = pageBottom - Height(footer);
        y_ = bodyBottom_;
        Place(std::move(footer), false);

        y_ = t_.margins.top();
        if (first) Place(Evaluate(BandKind::Title), true);
        // Headings are repeated on each page but marked for export on the first one only.
        Place(Evaluate(BandKind::Header), first);
        pageHasRecords_ = false;
    }

    std::vector<PreparedRow> Evaluate(BandKind band) {
        std::vector<PreparedRow> rows;
        for (const RowTemplate& tpl : t_.Band(band)) {
            PreparedRow row;
            row.band = band;
            row.row = &tpl;
            row.height = tpl.height;
            double textHeight = 0;
            row.texts.reserve(tpl.cells.size());
            for (const CellTemplate& cell : tpl.cells) {
                QString text = cell.text.Prepare(context_);
                const double size = cell.style.size > 0 ? cell.style.size : t_.fontSize;
                const auto lines = static_cast<double>(LineCount(text));
                // A row grows to fit its tallest cell and never drops below the template's height.
                // Two lines at 10 pt need 2 * 4.23 + 1.2, about 9.67 mm, so a 6 mm row becomes
                // that high. Empty text counts as one line.
                textHeight = std::max(textHeight, lines * LineHeight(size) + 2 * kCellPaddingY);
                row.texts.push_back(std::move(text));
            }
            row.height = std::max(row.height, textHeight);
            rows.push_back(std::move(row));
        }
        return rows;
    }

    static double Height(const std::vector<PreparedRow>& rows) {
        double h = 0;
        for (const PreparedRow& r : rows) h += r.height;
        return h;
    }

    void Place(std::vector<PreparedRow> rows, bool exported) {
        const int page = static_cast<int>(out_.pages.size()) - 1;
        for (PreparedRow& row : rows) {
            row.firstPage = page;
            row.exported = exported;
            // The index is taken before the row is appended below, so it is the one the row is
            // about to get.
            out_.pages.back().rows.push_back({out_.rows.size(), y_});
            y_ += row.height;
            out_.rows.push_back(std::move(row));
        }
    }

    const ReportTemplate& t_;
    ReportDataSource& data_;
    const PrepareOptions& options_;
    PreparedReport out_;
    FieldContext context_;
    double y_ = 0;
    double bodyBottom_ = 0;
    bool pageHasRecords_ = false;
};

}  // namespace

PreparedReport PrepareReport(std::shared_ptr<const ReportTemplate> layout, ReportDataSource& data,
                             ReportFunctions& functions, const PrepareOptions& options) {
    return Layouter(std::move(layout), data, functions, options).Run();
}

}  // namespace tessaro::report
