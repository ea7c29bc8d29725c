/*
 * Shows a prepared report in a dialog and runs the commands that turn pages, search, save, print
 * and load another template. Prepare fills report_ through the engine, and the view, the search,
 * the exporter and the printer then read that one copy. The view is drawn on request:
 * updatePreview makes it ask for a repaint, and the handler draws report_ with the current
 * highlight_ and lastPage_, so a change to these needs updatePreview after it. RunPrintCommand
 * ties the steps together: load the template, build the dialog, hand over the extras, run it until
 * it closes.
 */
#include "workbench/report/report_preview.h"

#include "workbench/report/page_painter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <memory>

namespace tessaro::report {
namespace {

// The filter text does two jobs: the save dialog shows it, and OnSave finds the row again by
// comparing it with the dialog's answer, so no two rows may share it.
struct SaveFilter {
    ExportFormat format;
    const char16_t* filter;
    const char16_t* suffix;
};

// The first row is the default: ProposedSavePath takes its suffix, and OnSave preselects its
// filter and falls back to it. The suffixes have no dot, since the callers add one.
constexpr SaveFilter kSaveFilters[] = {
    {ExportFormat::Pdf, u"Έγγραφο PDF (*.pdf)", u"pdf"},
    {ExportFormat::Csv, u"Κείμενο με διαχωριστικό ; (*.csv *.txt)", u"csv"},
    {ExportFormat::Html, u"Σελίδα HTML (*.html *.htm)", u"html"},
    {ExportFormat::Rtf, u"Έγγραφο RTF (*.rtf)", u"rtf"},
};

// OnHelp shows this only while no help function is set. It describes the tool bar, so it has to
// change along with BuildToolBar.
const char16_t kDefaultHelp[] =
    u"Η προεπισκόπηση δείχνει τις σελίδες όπως θα τυπωθούν.\n\n"
    u"Μεγέθυνση, Σμίκρυνση, Πλάτος, Σελίδα: το μέγεθος της εικόνας.\n"
    u"Βέλη: μετάβαση στην πρώτη, προηγούμενη, επόμενη, τελευταία σελίδα.\n"
    u"Πρότυπο: φόρτωση άλλου προτύπου εκτύπωσης (.frf) για τα ίδια σημεία.\n"
    u"Αποθήκευση: σε PDF, σε κείμενο με διαχωριστικό «;», σε HTML ή σε RTF.\n"
    u"Εκτύπωση: στον εκτυπωτή.\n"
    u"Εύρεση: γράψτε το κείμενο και πατήστε Enter· ξανά Enter για το επόμενο.\n"
    u"Έξοδος (Esc): κλείνει την προεπισκόπηση.";

// Long jobs (thousands of pages) take seconds to draw: a progress box shows
// after half a second, with a Cancel button where stopping makes sense.
class PageProgressBox {
public:
    PageProgressBox(QWidget* parent, const QString& text, bool cancellable) : parent_(parent), text_(text), cancellable_(cancellable) {}

    // The returned function keeps a pointer to this object, so the object must outlive the last
    // call. Returning true means go on, false means stop.
    PageProgress Callback() {
        return [this](int done, int total) {
            // Below 40 pages no dialog is created at all: a job of 39 runs silently, one of 40 may
            // get a box.
            if (total < kPagesWorthABox) return true;
            if (!box_) {
                box_ = std::make_unique<QProgressDialog>(text_, QStringLiteral("Άκυρο"), 0, total, parent_);
                box_->setWindowTitle(QStringLiteral(" Εκτύπωση"));
                box_->setWindowModality(Qt::WindowModal);
                box_->setMinimumDuration(500);
                if (!cancellable_) box_->setCancelButton(nullptr);
            }
            // With a modal box setValue also lets Qt handle pending events, which is how a click
            // on Cancel gets through while the page loop holds the thread. That is why the flag is
            // read after it.
            box_->setValue(done);
            return !box_->wasCanceled();
        };
    }

private:
    static constexpr int kPagesWorthABox = 40;
    QWidget* parent_;
    QString text_;
    bool cancellable_;
    // Empty until the callback first meets a long job. Destroying this object also takes the
    // dialog off the screen.
    std::unique_ptr<QProgressDialog> box_;
};

// The fallback comes from the widget style and is used when the desktop's icon theme has no icon
// of this name.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

// Icons the standard style lacks, drawn for desktops without an icon theme.
enum class Drawn { ZoomIn, ZoomOut, FitWidth, FitPage, Print };

// Paints on a transparent 32 by 32 pixmap, with y pointing down. Later shapes cover earlier ones,
// so the order of the calls is part of the picture.
QIcon DrawnIcon(Drawn kind) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 60, 110);
    p.setPen(QPen(ink, 2.5));
    switch (kind) {
        // Both zoom icons share the lens and its handle. The lens spans 4 to 22, so its centre is
        // 13,13, and the minus stroke from 8 to 18 is centred on it; zooming in adds the upright
        // stroke that makes a plus.
        case Drawn::ZoomIn:
        case Drawn::ZoomOut:
            p.setBrush(QColor(230, 240, 255));
            p.drawEllipse(QRectF(4, 4, 18, 18));
            p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(20, 20), QPointF(28, 28));
            p.setPen(QPen(ink, 2.5));
            p.drawLine(QPointF(8, 13), QPointF(18, 13));
            if (kind == Drawn::ZoomIn) p.drawLine(QPointF(13, 8), QPointF(13, 18));
            break;
        // The sheet covers 8 to 24 across and 3 to 29 down, so its centre is 16,16. The double
        // arrow runs through that centre, across for the width and upright for the whole page, and
        // its tips reach past the sheet's edges.
        case Drawn::FitWidth:
        case Drawn::FitPage:
            p.setBrush(Qt::white);
            p.setPen(QPen(ink, 2));
            p.drawRect(QRectF(8, 3, 16, 26));
            p.setPen(QPen(ink, 2.5));
            if (kind == Drawn::FitWidth) {
                p.drawLine(QPointF(2, 16), QPointF(30, 16));
                p.drawLine(QPointF(2, 16), QPointF(6, 12));
                p.drawLine(QPointF(2, 16), QPointF(6, 20));
                p.drawLine(QPointF(30, 16), QPointF(26, 12));
                p.drawLine(QPointF(30, 16), QPointF(26, 20));
            } else {
                p.drawLine(QPointF(16, 1), QPointF(16, 31));
                p.drawLine(QPointF(16, 1), QPointF(12, 5));
                p.drawLine(QPointF(16, 1), QPointF(20, 5));
                p.drawLine(QPointF(16, 31), QPointF(12, 27));
                p.drawLine(QPointF(16, 31), QPointF(20, 27));
            }
            break;
        // Paper going in, the body, then paper coming out. The body starts at 12 and hides the
        // lower edge of the first sheet, which ends at 13; the second sheet starts at 19, over the
        // body, and carries two lines of print.
        case Drawn::Print:
            p.setPen(QPen(ink, 2));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 3, 14, 10));
            p.setBrush(QColor(190, 200, 215));
            p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 19, 14, 10));
            p.drawLine(QPointF(12, 23), QPointF(20, 23));
            p.drawLine(QPointF(12, 26), QPointF(18, 26));
            break;
    }
    return QIcon(pixmap);
}

// The drawing is made on each call, even when the theme supplies the icon, because it is passed as
// an argument.
QIcon ThemeIcon(const char* name, Drawn fallback) {
    return QIcon::fromTheme(QString::fromLatin1(name), DrawnIcon(fallback));
}

// A title made fit for a file name: no folder separators or characters
// Windows refuses, no blanks or dots at the ends.
QString FileNameFrom(QString text) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : text) {
        // Control characters such as tabs are replaced too. This runs before the trimming, so a
        // tab at the end becomes an underscore and stays.
        if (refused.contains(c) || c.unicode() < 0x20) c = u'_';
    }
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'.')) text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'.')) text.chop(1);
    // " Plan 3/4. " comes out as "Plan 3_4". A title of blanks and dots alone comes out empty, and
    // the caller has to supply a name, as SetSaveSuggestion does.
    return text;
}

}  // namespace

// The view, the status label and the paint handler must exist before Prepare runs, because it
// redraws the view and writes the status line. The engine, the data source and the functions are
// kept by reference and used again when another template is loaded, so they must outlive the
// dialog.
ReportPreview::ReportPreview(ReportEngine& engine, ReportDataSource& data, ReportFunctions& functions,
                             QWidget* parent)
    : QDialog(parent), engine_(engine), data_(data), functions_(functions) {
    setWindowTitle(QStringLiteral(" Προεπισκόπηση Εκτύπωσης"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(900, 720);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    layout->addWidget(bar);

    view_ = new QPrintPreviewWidget(&printer_, this);
    view_->setObjectName(QStringLiteral("preview"));
    layout->addWidget(view_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(status_);

    BuildToolBar(bar);
    // Draws report_ as it stands at the moment of the request. There is no Cancel button here,
    // since a preview stopped halfway would lack pages. Page indexes start at 0, hence PageCount()
    // - 1.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        PageProgressBox progress(this, QStringLiteral("Προετοιμασία των σελίδων…"), false);
        PrintPages(*printer, report_, 0, report_.PageCount() - 1, {highlight_, lastPage_}, progress.Callback());
    });
    // The page in view can also change without a tool bar command, by scrolling, so the status
    // line follows the view's signal.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { ShowPageStatus(); });

    // Gives ProposedSavePath a folder and a name even if the caller never makes a suggestion.
    SetSaveSuggestion({});
    Prepare();
    view_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // Wide enough for the whole tool bar: help and exit never hide behind
    // the extension button. On a screen narrower than that bar the buttons
    // lose their words (the tips keep them), and the window stays within
    // the screen, room left for the window manager's frame.
    QSize room(1 << 20, 1 << 20);
    // Without a screen, room keeps its huge starting size and sets no limit.
    if (const QScreen* sc = screen()) room = sc->availableGeometry().size() - QSize(16, 48);
    // The style has to change before the next line measures the bar again. With 1008 to spare, a
    // bar needing 1100 drops its words, and the window stays at 900 if the icons need less. With
    // 1350 to spare, the bar keeps its words and the window grows to 1100.
    if (bar->sizeHint().width() > room.width()) bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    resize(std::min(std::max(width(), bar->sizeHint().width()), room.width()), std::min(height(), room.height()));
}

// The engine's last save folder wins over the suggested one, which wins over Documents. A
// suggested folder therefore counts only while the engine remembers no save.
void ReportPreview::SetSaveSuggestion(const SaveSuggestion& s) {
    exportFolder_ = !engine_.LastSaveFolder().isEmpty() ? engine_.LastSaveFolder()
                    : !s.folder.isEmpty()       ? s.folder
                                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    saveName_ = FileNameFrom(s.name);
    if (saveName_.isEmpty()) saveName_ = QStringLiteral("Εκτύπωση");
}

QString ReportPreview::ProposedSavePath() const {
    // The suffix is appended, not swapped in, so a name with a dot survives: "A.1" becomes
    // "A.1.pdf".
    return QDir(exportFolder_).filePath(saveName_ + u'.' + QString::fromUtf16(kSaveFilters[0].suffix));
}

QAction* ReportPreview::Command(const QString& objectName) const {
    // Finds the action by the object name BuildToolBar gave it, such as "zoomIn"; an unknown name
    // yields null.
    return findChild<QAction*>(objectName);
}

void ReportPreview::BuildToolBar(QToolBar* bar) {
    const QStyle* s = style();
    auto add = [&](const char* name, const QString& text, const QIcon& icon, const QKeySequence& key,
                   auto handler) {
        auto* action = new QAction(icon, text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        // The tip repeats the label because the buttons may show icons alone on a narrow screen.
        // The shortcut is added in brackets if there is one.
        action->setToolTip(key.isEmpty() ? text : text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
        connect(action, &QAction::triggered, this, handler);
        bar->addAction(action);
        // The dialog gets the action as well as the bar, so the shortcut does not depend on the
        // bar being visible.
        addAction(action);
        return action;
    };
    // Zooming in and out use the same factor, so one step each way cancels out.
    add("zoomIn", QStringLiteral("Μεγέθυνση"), ThemeIcon("zoom-in", Drawn::ZoomIn), QKeySequence::ZoomIn,
        [this] { view_->zoomIn(1.25); });
    add("zoomOut", QStringLiteral("Σμίκρυνση"), ThemeIcon("zoom-out", Drawn::ZoomOut), QKeySequence::ZoomOut,
        [this] { view_->zoomOut(1.25); });
    add("fitWidth", QStringLiteral("Πλάτος"), ThemeIcon("zoom-fit-width", Drawn::FitWidth), QKeySequence(),
        [this] { view_->setZoomMode(QPrintPreviewWidget::FitToWidth); });
    add("fitPage", QStringLiteral("Σελίδα"), ThemeIcon("zoom-fit-best", Drawn::FitPage), QKeySequence(),
        [this] { view_->setZoomMode(QPrintPreviewWidget::FitInView); });
    bar->addSeparator();
    add("firstPage", QStringLiteral("Πρώτη"), ThemeIcon("go-first", QStyle::SP_MediaSkipBackward, s),
        QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { view_->setCurrentPage(1); });
    // The view counts pages from 1. Stepping is held between 1 and pageCount(), so at either end
    // the button leaves the page as it is.
    add("priorPage", QStringLiteral("Προηγ."), ThemeIcon("go-previous", QStyle::SP_ArrowBack, s),
        QKeySequence(Qt::Key_PageUp), [this] { view_->setCurrentPage(std::max(1, view_->currentPage() - 1)); });
    add("nextPage", QStringLiteral("Επόμ."), ThemeIcon("go-next", QStyle::SP_ArrowForward, s),
        QKeySequence(Qt::Key_PageDown),
        [this] { view_->setCurrentPage(std::min(view_->pageCount(), view_->currentPage() + 1)); });
    add("lastPage", QStringLiteral("Τελευταία"), ThemeIcon("go-last", QStyle::SP_MediaSkipForward, s),
        QKeySequence(Qt::CTRL | Qt::Key_End), [this] { view_->setCurrentPage(view_->pageCount()); });
    bar->addSeparator();
    add("load", QStringLiteral("Πρότυπο"), ThemeIcon("document-open", QStyle::SP_DialogOpenButton, s),
        QKeySequence::Open, [this] { OnLoad(); });
    add("save", QStringLiteral("Αποθήκευση"), ThemeIcon("document-save-as", QStyle::SP_DialogSaveButton, s),
        QKeySequence::Save, [this] { OnSave(); });
    add("print", QStringLiteral("Εκτύπωση"), ThemeIcon("document-print", Drawn::Print), QKeySequence::Print,
        [this] { OnPrint(); });
    bar->addSeparator();
    findBox_ = new QLineEdit(this);
    findBox_->setObjectName(QStringLiteral("findText"));
    findBox_->setPlaceholderText(QStringLiteral("αναζήτηση"));
    findBox_->setMaximumWidth(140);
    connect(findBox_, &QLineEdit::returnPressed, this, [this] { OnFind(); });
    bar->addWidget(findBox_);
    add("find", QStringLiteral("Εύρεση"), ThemeIcon("edit-find", QStyle::SP_FileDialogContentsView, s),
        QKeySequence::Find, [this] {
            // With an empty box that lacks the focus, the command only moves the cursor there.
            // Once the box holds text it also searches, so repeating the shortcut walks through
            // the matches. The text is then selected, so that typing replaces it.
            if (findBox_->hasFocus() || !findBox_->text().isEmpty()) OnFind();
            findBox_->setFocus();
            findBox_->selectAll();
        });
    bar->addSeparator();
    add("help", QStringLiteral("Βοήθεια"), ThemeIcon("help-contents", QStyle::SP_DialogHelpButton, s),
        QKeySequence::HelpContents, [this] { OnHelp(); });
    // Closes with accept(), while Esc goes through QDialog's own reject(). RunPrintCommand ignores
    // the result, so both end the same way.
    add("exit", QStringLiteral("Έξοδος"), ThemeIcon("window-close", QStyle::SP_DialogCloseButton, s), QKeySequence(),
        [this] { accept(); });
}

// Runs at construction and again after a template is loaded, over the same data source. It
// replaces report_ whole, so whatever refers to the old pages has to be reset before the view
// redraws.
void ReportPreview::Prepare() {
    report_ = engine_.Prepare(data_, functions_);
    highlight_.clear();
    // A page, row and cell of the old report mean nothing in the new one. The -1 makes FindNext
    // treat the next search as a new one.
    lastMatch_ = {-1, 0, 0};
    // The view paints onto this same printer_, and another template may bring another page size,
    // so the printer is set up before the redraw.
    SetUpPrinter(printer_, report_);
    view_->updatePreview();
    ShowPageStatus();
}

int ReportPreview::CurrentPage() const {
    return view_->currentPage();
}

QString ReportPreview::StatusText() const {
    return status_->text();
}

void ReportPreview::ShowPageStatus() {
    QStringList parts;
    parts << QStringLiteral("Σελίδα %1 από %2").arg(std::max(1, view_->currentPage())).arg(PagesInAll());
    parts << QStringLiteral("Εγγραφές: %1").arg(report_.recordCount);
    if (engine_.HasTemplate()) {
        parts << QStringLiteral("Πρότυπο: %1").arg(QFileInfo(engine_.TemplatePath()).fileName());
    } else {
        parts << QStringLiteral("Δεν έχει φορτωθεί πρότυπο εκτύπωσης");
    }
    if (report_.truncated) parts << QStringLiteral("Η εκτύπωση σταμάτησε στις %1 εγγραφές").arg(report_.recordCount);
    if (!lastSearch_.isEmpty()) {
        parts << (std::get<0>(lastMatch_) >= 0 ? QStringLiteral("Βρέθηκε το «%1»").arg(lastSearch_)
                                               : QStringLiteral("Δεν βρέθηκε το «%1»").arg(lastSearch_));
    }
    status_->setText(parts.join(QStringLiteral("    ")));
}

// A broken file gets a message and a missing one does not; in both cases report_ and the view stay
// as they were. After a good load Prepare must run, since the view shows report_ and not the
// template.
bool ReportPreview::LoadTemplate(const QString& path) {
    TemplateError error;
    const auto status = engine_.Load(path, &error);
    if (status == TemplateFile::Status::Invalid) {
        QMessageBox::warning(this, QStringLiteral(" Πρότυπο εκτύπωσης"), DescribeTemplateError(path, error));
        return false;
    }
    if (status == TemplateFile::Status::Missing) return false;
    Prepare();
    return true;
}

std::optional<ExportFormat> ReportPreview::FormatForPath(const QString& path) {
    // Only what follows the last dot counts, in capitals or not: "plan.v2.PDF" is a PDF, while
    // "plan.v2" gives nullopt and leaves the choice to the caller.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf") return ExportFormat::Pdf;
    if (suffix == u"csv" || suffix == u"txt") return ExportFormat::Csv;
    if (suffix == u"html" || suffix == u"htm") return ExportFormat::Html;
    if (suffix == u"rtf") return ExportFormat::Rtf;
    return std::nullopt;
}

bool ReportPreview::SaveAs(const QString& path, ExportFormat format) {
    QString error;
    bool saved = false;
    {
        // Gone before any message: a progress box left behind would come up
        // over the message and take its input.
        PageProgress progress;
        // Constructing this shows nothing yet. Only PDF hands its callback to the exporter; the
        // other formats pass an empty one and so never open a dialog.
        PageProgressBox box(this, QStringLiteral("Αποθήκευση σε PDF…"), true);
        if (format == ExportFormat::Pdf) progress = box.Callback();
        saved = ExportReport(report_, format, path, &error, progress);
    }
    if (!saved) {
        // A failure without error text returns quietly, so ExportReport decides by filling in the
        // text whether the user sees a message.
        if (!error.isEmpty()) QMessageBox::critical(this, QStringLiteral(" Αποθήκευση"), error);
        return false;
    }
    // Remembered twice: here for the next save from this dialog, and in the engine, which outlives
    // the dialog, for later previews. The proposed name stays as it was.
    exportFolder_ = QFileInfo(path).absolutePath();
    engine_.SetLastSaveFolder(exportFolder_);
    return true;
}

bool ReportPreview::FindNext(const QString& text) {
    // Returns before any state changes, so the earlier match and highlight stay.
    if (text.isEmpty()) return false;
    // The report is searched afresh on each call. The loops run by page, row and cell, and tuples
    // compare in that same order, so the list is sorted and a greater tuple lies further on.
    std::vector<std::tuple<int, std::size_t, std::size_t>> matches;
    for (int p = 0; p < report_.PageCount(); ++p) {
        const auto& placed = report_.pages[static_cast<std::size_t>(p)].rows;
        for (std::size_t r = 0; r < placed.size(); ++r) {
            // A page holds placements, not rows: placed[r].row is the index into report_.rows. The
            // match keeps r, the position on the page.
            const PreparedRow& row = report_.rows[placed[r].row];
            for (std::size_t c = 0; c < row.texts.size(); ++c) {
                if (report_.CellText(row, c, p).contains(text, Qt::CaseInsensitive)) matches.emplace_back(p, r, c);
            }
        }
    }
    // A new search starts on the page in view; the same search again moves on.
    const bool again = text == lastSearch_ && std::get<0>(lastMatch_) >= 0;
    // Must come after the comparison above, which needs the previous text. That comparison minds
    // capitals although the search does not, so retyping a word in other capitals starts a new
    // search.
    lastSearch_ = text;
    std::optional<std::tuple<int, std::size_t, std::size_t>> found;
    for (const auto& m : matches) {
        // The view counts pages from 1 and matches from 0. With matches on page indexes 0 and 3
        // and the view on page 2, a new search skips 0, as 0 < 1, and takes 3.
        const bool after = again ? m > lastMatch_ : std::get<0>(m) >= view_->currentPage() - 1;
        if (after) {
            found = m;
            break;
        }
    }
    // Past the last match the search wraps round to the first, so a single match is found again
    // and again.
    if (!found && !matches.empty()) found = matches.front();
    // A page of -1 records that nothing was found.
    lastMatch_ = found.value_or(std::make_tuple(-1, std::size_t{0}, std::size_t{0}));
    highlight_ = found ? text : QString();
    // The highlight is painted with the pages, so the view has to redraw after highlight_ changes;
    // only then is the page turned.
    view_->updatePreview();
    if (found) view_->setCurrentPage(std::get<0>(*found) + 1);
    ShowPageStatus();
    return found.has_value();
}

void ReportPreview::OnLoad() {
    QString folder = engine_.HasTemplate() ? QFileInfo(engine_.TemplatePath()).absolutePath() : QString();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral(" Φόρτωση προτύπου εκτύπωσης"), folder,
                                                      QStringLiteral("Πρότυπα εκτύπωσης (*.frf);;Όλα τα αρχεία (*)"));
    if (!path.isEmpty()) LoadTemplate(path);
}

void ReportPreview::OnSave() {
    QStringList filters;
    for (const SaveFilter& f : kSaveFilters) filters << QString::fromUtf16(f.filter);
    QString selected = filters.front();
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral(" Αποθήκευση εκτύπωσης"), ProposedSavePath(),
                                                filters.join(QStringLiteral(";;")), &selected);
    if (path.isEmpty()) return;
    // Stays on the first row if the dialog returns a filter text that matches none.
    const SaveFilter* chosen = &kSaveFilters[0];
    for (const SaveFilter& f : kSaveFilters) {
        if (selected == QString::fromUtf16(f.filter)) chosen = &f;
    }
    std::optional<ExportFormat> format = FormatForPath(path);
    // A known suffix typed by the user beats the chosen filter: "a.csv" is saved as delimited text
    // even under the PDF filter. Otherwise the filter decides, and "plan.v2" under PDF becomes
    // "plan.v2.pdf".
    if (!format) {
        path += u'.' + QString::fromUtf16(chosen->suffix);
        format = chosen->format;
    }
    SaveAs(path, *format);
}

void ReportPreview::OnPrint() {
    // The dialog writes its choices into printer_, from which the page range is read back below.
    QPrintDialog dialog(&printer_, this);
    dialog.setMinMax(1, std::max(1, PagesInAll()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    int from = 0;
    int to = report_.PageCount() - 1;
    // The dialog counts from 1 and PrintPages from 0, so pages 3 to 5 become indexes 2 to 4.
    // Without a range or the current page, the report's own pages are asked for.
    if (printer_.printRange() == QPrinter::PageRange) {
        from = printer_.fromPage() - 1;
        to = printer_.toPage() - 1;
    } else if (printer_.printRange() == QPrinter::CurrentPage) {
        from = to = view_->currentPage() - 1;
    }
    PrintOutcome outcome;
    {
        PageProgressBox box(this, QStringLiteral("Αποστολή στον εκτυπωτή…"), true);
        // The highlight is passed empty, so a search on the screen leaves no marks on paper.
        outcome = PrintPages(printer_, report_, from, to, {QString(), lastPage_}, box.Callback());
    }
    // Only an outright failure is reported; other outcomes end quietly. The box is gone by now, as
    // in SaveAs.
    if (outcome == PrintOutcome::Failed) {
        QMessageBox::critical(this, QStringLiteral(" Εκτύπωση"), QStringLiteral("Η εκτύπωση δεν ήταν δυνατή."));
    }
}

void ReportPreview::OnFind() {
    FindNext(findBox_->text());
}

void ReportPreview::OnHelp() {
    if (help_) {
        help_();
        return;
    }
    QMessageBox::information(this, QStringLiteral(" Βοήθεια"), QString::fromUtf16(kDefaultHelp));
}

// The upper limit for the status line and the print dialog: 10 report pages and a last page give
// 11.
int ReportPreview::PagesInAll() const {
    return report_.PageCount() + (lastPage_ ? 1 : 0);
}

void ReportPreview::SetLastPage(LastPage lastPage) {
    // The last page is drawn by the paint handler and is not part of report_, so a redraw is
    // enough and the report is not prepared again.
    lastPage_ = std::move(lastPage);
    view_->updatePreview();
}

void RunPrintCommand(QWidget* parent, ReportEngine& engine, const QString& templatePath, ReportDataSource& data,
                     ReportFunctions& functions, std::function<void()> help, const SaveSuggestion& save,
                     LastPage lastPage) {
    TemplateError error;
    // Loading comes before the dialog is built, because its constructor already prepares the
    // report with the engine's template.
    if (engine.Load(templatePath, &error) == TemplateFile::Status::Invalid) {
        QMessageBox::warning(parent, QStringLiteral(" Εκτύπωση"), DescribeTemplateError(templatePath, error));
    }
    ReportPreview preview(engine, data, functions, parent);
    preview.SetLastPage(std::move(lastPage));
    preview.SetHelp(std::move(help));
    preview.SetSaveSuggestion(save);
    // Blocks until the dialog closes, so the references it holds to the engine, data and functions
    // stay valid for its whole life.
    preview.exec();
}

}  // namespace tessaro::report
