/*
 * Shows the job's points on a map and writes the same view to picture files and to a printed page.
 * The canvas hands its events to TMapF, which owns the state they share: the view, the job as last
 * read, the selected rows and the block under the pointer. A change in the workbench or the grid
 * starts a short timer; when it runs out, Refresh reads the job again and then the selection and
 * the status line. Screen, picture and page all draw through PaintMap with what Layers() gathers.
 */
#include "workbench/ui/map_window.h"

#include "core/system_kind.h"
#include "data/system/path_text.h"
#include "data/text/text_file.h"
#include "workbench/ui/file_dialogs.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/window_framework.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#if TESSARO_HAVE_QTSVG
#include <QSvgGenerator>
#endif

namespace tessaro {

// The drawing surface. It keeps only the state of the current drag; the view and the job belong to
// the TMapF it refers to, which is also its parent widget.
class MapCanvas : public QWidget {
public:
    explicit MapCanvas(TMapF& map) : QWidget(&map), map_(map) {
        // Without tracking, Qt sends move events only while a button is down, and the pointer's
        // line would stand still.
        setMouseTracking(true);
        setMinimumSize(320, 240);
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the background before paintEvent, so the painting must cover the
        // whole canvas; Layers() leaves the backdrop on.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintMap(p, map_.view_, map_.Layers());
    }
    void resizeEvent(QResizeEvent*) override {
        map_.view_.SetSize(width(), height());
        // Only FitToPoints sets fitted_, so the first resize frames the points and later ones
        // leave the user's zoom and pan alone.
        if (!map_.fitted_) map_.FitToPoints();
    }
    void wheelEvent(QWheelEvent* e) override {
        // A wheel notch is 120 units. One notch up zooms by 1.25, two by 1.5625, one down by 0.8;
        // a touchpad's 30 units give a quarter step, about 1.06.
        const double steps = e->angleDelta().y() / 120.0;
        const QPointF at = e->position();
        map_.view_.ZoomAt({at.x(), at.y()}, std::pow(1.25, steps));
        update();
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        press_ = last_ = e->position();
        dragged_ = false;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF at = e->position();
        if (e->buttons() & Qt::LeftButton) {
            // Up to 3 pixels of movement still count as a click: a shift of (2, 1) does, (2, 2)
            // starts a drag. Once set, the flag holds until the next press, so a drag that ends
            // where it began selects nothing.
            if ((at - press_).manhattanLength() > 3) dragged_ = true;
            if (dragged_) {
                // last_ stays at the press point until the drag starts, so the first pan makes up
                // for the pixels spent on the threshold.
                map_.view_.PanBy(at.x() - last_.x(), at.y() - last_.y());
                last_ = at;
                update();
            }
        }
        map_.PointerAt({at.x(), at.y()});
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && !dragged_) map_.ClickAt({e->position().x(), e->position().y()});
    }

private:
    TMapF& map_;
    QPointF press_, last_;
    bool dragged_ = false;
};

namespace {

// The buttons refuse the focus, so after a click on one the arrow, zoom and Home keys still reach
// TMapF::keyPressEvent.
QPushButton* ToolButton(const QString& text, const QString& tip, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TMapF::TMapF(Workbench& workbench, Sources sources, QWidget* parent)
    : TMyFormF(parent), wb_(workbench), src_(std::move(sources)) {
    setObjectName(QStringLiteral("MapF"));
    resize(900, 680);
    // A coastline that cannot be read does not stop the window: land_ stays empty, Layers() passes
    // no land, and the status line shows the reason.
    try {
        land_ = LandPath(ReadCoastline(src_.coastlineFile.toStdString()));
    } catch (const CoastlineError& e) {
        coastFault_ = QString::fromStdString(e.what());
    }

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    auto* tools = new QWidget(this);
    auto* tLay = new QHBoxLayout(tools);
    tLay->setContentsMargins(4, 2, 4, 2);
    auto* fit = ToolButton(QStringLiteral("Όλα τα σημεία"), QStringLiteral("Προσαρμογή στα σημεία (Home)"), tools);
    auto* in = ToolButton(QStringLiteral("+"), QStringLiteral("Μεγέθυνση (+)"), tools);
    auto* out = ToolButton(QStringLiteral("−"), QStringLiteral("Σμίκρυνση (−)"), tools);
    auto* save = ToolButton(QStringLiteral("Αποθήκευση εικόνας..."), QStringLiteral("PNG, SVG ή PDF"), tools);
    save->setObjectName(QStringLiteral("MapSave"));
    for (QWidget* w : {static_cast<QWidget*>(fit), static_cast<QWidget*>(in), static_cast<QWidget*>(out)})
        tLay->addWidget(w);
    hover_ = new QLabel(tools);
    hover_->setObjectName(QStringLiteral("MapBlockSheets"));
    // A block's long list of sheets must not widen the window.
    hover_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    tLay->addWidget(hover_, 1);
    tLay->addWidget(save);
    lay->addWidget(tools);
    canvas_ = new MapCanvas(*this);
    lay->addWidget(canvas_, 1);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("MapStatus"));
    status_->setContentsMargins(6, 2, 6, 2);
    // Room for the pointer's line from the start: a line added when the
    // pointer comes in would shrink the canvas and move the map under it.
    status_->setFixedHeight(2 * status_->fontMetrics().lineSpacing() + 6);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lay->addWidget(status_);

    // Zooms about the middle of the view, as the buttons have no pointer position on the map to
    // zoom about. The factors 1.5 and 1/1.5 undo each other.
    auto zoom = [this](double f) {
        view_.ZoomAt({view_.Width() / 2.0, view_.Height() / 2.0}, f);
        canvas_->update();
    };
    connect(fit, &QPushButton::clicked, this, &TMapF::FitToPoints);
    connect(in, &QPushButton::clicked, this, [zoom] { zoom(1.5); });
    connect(out, &QPushButton::clicked, this, [zoom] { zoom(1 / 1.5); });
    connect(save, &QPushButton::clicked, this, &TMapF::SavePicture);

    refresh_ = new QTimer(this);
    // Starting a running timer restarts it, so a burst of grid or workbench changes ends in one
    // Refresh, 150 ms after the last of them.
    refresh_->setSingleShot(true);
    refresh_->setInterval(150);
    connect(refresh_, &QTimer::timeout, this, &TMapF::Refresh);
    // The destructor takes the listener off again, so the workbench must outlive this window.
    wb_.AddListener(this);
    if (src_.grid) {
        if (QAbstractItemModel* m = src_.grid->model()) {
            connect(m, &QAbstractItemModel::dataChanged, this, &TMapF::ScheduleRefresh);
            connect(m, &QAbstractItemModel::modelReset, this, &TMapF::ScheduleRefresh);
            connect(m, &QAbstractItemModel::rowsInserted, this, &TMapF::ScheduleRefresh);
            connect(m, &QAbstractItemModel::rowsRemoved, this, &TMapF::ScheduleRefresh);
        }
    }
    // Comes last because it writes to the status label and updates the canvas, which must exist by
    // then.
    Refresh();
}

TMapF::~TMapF() { wb_.RemoveListener(this); }

QWidget* TMapF::Canvas() const { return canvas_; }

// The land and job pointers lead into this window, so the result must not outlive it; the
// selection is a copy.
MapLayers TMapF::Layers() const {
    MapLayers l;
    l.land = land_.isEmpty() ? nullptr : &land_;
    l.job = &job_;
    l.selected = selected_;
    l.hoveredBlock = hovered_;
    const PointGrid& grid = wb_.HG();
    l.label = [&grid](int row) {
        const std::string_view name = grid.Cell(0, row);
        // A point without a name is labelled with its grid row, so row 7 reads "7".
        return name.empty() ? QString::number(row) : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    };
    return l;
}

void TMapF::ScheduleRefresh() { refresh_->start(); }

void TMapF::Refresh() {
    job_ = MapJobOf(wb_, src_.sheets, src_.datumShift);
    // Read again after every new job, since rows may have moved; this also picks up a selection
    // model the grid has since replaced.
    GridSelectionChanged();
    UpdateStatus();
    canvas_->update();
}

void TMapF::FitToPoints() {
    GeoBox box;
    // With no bounds to be had from the job, the view falls back to a fixed box.
    if (!job_.Bounds(box)) box = {34.8, 41.8, 19.3, 28.3};  // Greece
    // The size is taken afresh so that the fit works with the canvas as it is now.
    view_.SetSize(canvas_->width(), canvas_->height());
    view_.Fit(box, 30);
    fitted_ = true;
    canvas_->update();
}

// Builds the line from job_ and the text PointerAt left in pointer_, so either can change without
// losing the other.
void TMapF::UpdateStatus() {
    QString s = QStringLiteral("Σημεία: %1").arg(job_.initial.size());
    if (job_.suspects > 0)
        s += QStringLiteral("  ·  <span style='color:%1'><b>%2 εκτός περιοχής ή μακριά από το φύλλο τους</b></span>")
                 .arg(QLatin1String(kSuspectColour))
                 .arg(job_.suspects);
    if (job_.unplaced > 0) s += QStringLiteral("  ·  %1 χωρίς θέση").arg(job_.unplaced);
    if (!job_.finalPoints.empty()) s += QStringLiteral("  ·  πράσινα: τα τελικά σημεία (άλλο datum)");
    // The label's text carries markup, so text from elsewhere is escaped; a "<" in it could
    // otherwise be read as a tag.
    if (!coastFault_.isEmpty()) s += QStringLiteral("  ·  χωρίς ακτογραμμή: ") + coastFault_.toHtmlEscaped();
    if (!pointer_.isEmpty()) s += QStringLiteral("<br>") + pointer_.toHtmlEscaped();
    status_->setText(s);
}

// Runs on every mouse move, during a drag too. The status line is rewritten each time, while the
// canvas is redrawn from here only when the block changes.
void TMapF::PointerAt(ScreenPoint at) {
    const GeoPoint g = view_.ToGeo(at);
    const ConversionState& sets = wb_.Sets();
    // Five decimals of a degree of latitude are steps of about 1.1 m on the ground.
    QString text = QStringLiteral("φ %1°  λ %2°").arg(g.lat, 0, 'f', 5).arg(g.lon, 0, 'f', 5);
    for (const SystType* set : {&sets.InitialSet, &sets.FinalSet}) {
        const std::string pos = PositionText(g, *set, src_.sheets, src_.datumShift);
        // A system that gives no text for this position is left out of the line.
        if (!pos.empty()) text += QStringLiteral("   ") + QString::fromStdString(pos);
    }
    // The grid too where neither system of the job is the grid.
    if (sets.InitialSet.Kind != skEgsa && sets.FinalSet.Kind != skEgsa) {
        if (const auto grid = PointerGridSet(sets, src_.table, g)) {
            const std::string pos = PositionText(g, *grid, src_.sheets, src_.datumShift);
            if (!pos.empty())
                text += QStringLiteral("   ") + QString::fromStdString(pos) +
                        QStringLiteral(" (φύλλο %1)").arg(QString::fromStdString(grid->Periox));
        }
    }
    pointer_ = text;
    const auto block = BlockOfPoint(g.lat, g.lon);
    // Both sides are optional, so moving off the blocks counts as a change too and clears the
    // outline and the text. Without a table the block is still outlined, but no sheets are listed.
    if (block != hovered_) {
        hovered_ = block;
        hover_->setText(block && src_.table ? QString::fromStdString(BlockSheetsText(*src_.table, *block)) : QString());
        hover_->setToolTip(hover_->text());  // whole, where the tool row cuts it
        canvas_->update();
    }
    UpdateStatus();
}

void TMapF::ClickAt(ScreenPoint at) {
    // The hit is an index into job_.initial, not a grid row; negative means that no point was hit.
    const int hit = HitTest(job_.initial, view_, at, 6);
    if (hit < 0 || !src_.grid) return;
    const int row = job_.initial[static_cast<std::size_t>(hit)].row;
    QAbstractItemModel* m = src_.grid->model();
    QItemSelectionModel* s = src_.grid->selectionModel();
    // Job rows count from 1 and model rows from 0, so row 5 is model row 4. The job can lag behind
    // the grid until the refresh timer fires, so the row may already be gone.
    if (!m || !s || row - 1 >= m->rowCount()) return;
    const QModelIndex first = m->index(row - 1, 0);
    // NoUpdate moves the current cell without touching the selection; the next call then replaces
    // the selection with the whole row.
    s->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    s->select(QItemSelection(first, m->index(row - 1, m->columnCount() - 1)), QItemSelectionModel::ClearAndSelect);
    src_.grid->scrollTo(first);
    // The signal comes only from a selection model already watched, and only when the selection
    // differs; this call covers the other cases.
    GridSelectionChanged();
}

// Rebuilds selected_, indexed by the job's 1-based rows: with model rows 1 and 4 selected it has 6
// entries, with 2 and 5 set and entry 0 unused.
void TMapF::GridSelectionChanged() {
    selected_.clear();
    if (!src_.grid || !src_.grid->selectionModel()) return;
    // The grid's selection model is new whenever the grid gets a new model.
    if (watched_ != src_.grid->selectionModel()) {
        if (watched_) disconnect(watched_, nullptr, this, nullptr);
        watched_ = src_.grid->selectionModel();
        connect(watched_, &QItemSelectionModel::selectionChanged, this, &TMapF::GridSelectionChanged);
    }
    // There is one index per selected cell, so a row can come up several times; setting its entry
    // again does no harm.
    for (const QModelIndex& i : src_.grid->selectionModel()->selectedIndexes()) {
        const auto row = static_cast<std::size_t>(i.row() + 1);
        if (selected_.size() <= row) selected_.resize(row + 1, 0);
        selected_[row] = 1;
    }
    canvas_->update();
}

void TMapF::keyPressEvent(QKeyEvent* e) {
    const double step = 60;
    switch (e->key()) {
        case Qt::Key_Plus:
        // On many keyboards plus is the shifted equals key, so the key works without Shift too.
        case Qt::Key_Equal:
            view_.ZoomAt({view_.Width() / 2.0, view_.Height() / 2.0}, 1.5);
            break;
        case Qt::Key_Minus:
            view_.ZoomAt({view_.Width() / 2.0, view_.Height() / 2.0}, 1 / 1.5);
            break;
        // The map is pushed the opposite way: Left moves it 60 pixels to the right, which brings
        // what lies to the left into view.
        case Qt::Key_Left: view_.PanBy(step, 0); break;
        case Qt::Key_Right: view_.PanBy(-step, 0); break;
        case Qt::Key_Up: view_.PanBy(0, step); break;
        case Qt::Key_Down: view_.PanBy(0, -step); break;
        case Qt::Key_Home: FitToPoints(); break;
        // The base class handles Escape and F1; the return skips the redraw, as the view has not
        // changed.
        default: TMyFormF::keyPressEvent(e); return;
    }
    canvas_->update();
}

void TMapF::SavePicture() {
    FileDialogRequest request{QStringLiteral("Αποθήκευση χάρτη"), src_.pictureFolder, MapPictureFilter(),
                              QStringLiteral("png")};
    QtFileDialogs own(this);
    // The program's own dialogs are used when given; the cast only brings both sides of the choice
    // to one type.
    QString path = (src_.dialogs ? *src_.dialogs : static_cast<FileDialogs&>(own)).SaveFile(request);
    if (path.isEmpty()) return;
    // Without an extension the picture's type would be unknown.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
    // Kept before the writing, so the next dialog starts in this folder even if the save fails.
    src_.pictureFolder = QFileInfo(path).absolutePath();
    QString error;
    if (!SaveMapPicture(path, view_, Layers(), error)) {
        if (Framework()) Framework()->prompter().ShowMessage(error.toStdString(), IconKind::Error, ButtonSet::Ok);
    }
}

void TMapF::PaintPage(QPainter& painter, const QRectF& page) const {
    // Within the sheet's margins: a heading, then the view as the window
    // shows it, scaled to the room left and framed.
    const QPaintDevice* device = painter.device();
    // Device units per millimetre: at 300 dpi about 11.8, which makes the 15 mm side margin about
    // 177 units.
    const double mm = (device ? device->logicalDpiX() : 96) / 25.4;
    const QRectF room = page.adjusted(15 * mm, 12 * mm, -15 * mm, -12 * mm);
    painter.save();
    QFont f = painter.font();
    f.setPointSizeF(11);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(Qt::black);
    QString heading = QStringLiteral("Χάρτης · σημεία: %1").arg(job_.initial.size());
    if (job_.suspects > 0)
        heading += QStringLiteral(" · %1 εκτός περιοχής ή μακριά από το φύλλο τους (κόκκινα)").arg(job_.suspects);
    // Measured for the page's device, since the same point size takes more units on a printer than
    // on the screen.
    const QFontMetricsF metrics(f, device);
    // drawText places the baseline at the given point, so the ascent is added to put the top of
    // the heading at the edge of the room.
    painter.drawText(QPointF(room.left(), room.top() + metrics.ascent()), heading);
    // Drops the bold heading font, so that the map does not inherit it.
    painter.setFont(QFont());
    const QRectF area = room.adjusted(0, metrics.height() + 3 * mm, 0, 0);
    // The smaller ratio fits both ways and keeps the proportions. A 900 x 600 view in an area of
    // 2000 x 1200 gets 2, so the frame is 1800 x 1200 and starts 100 units in from the left.
    const double s = std::min(area.width() / view_.Width(), area.height() / view_.Height());
    const QRectF frame(area.left() + (area.width() - s * view_.Width()) / 2, area.top(), s * view_.Width(),
                       s * view_.Height());
    // This inner save confines the shift and scale to the map; the frame's line below is then 0.3
    // mm on the page whatever the scale.
    painter.save();
    painter.translate(frame.topLeft());
    painter.scale(s, s);
    MapLayers layers = Layers();
    layers.hoveredBlock.reset();  // where the pointer happened to rest
    PaintMap(painter, view_, layers);
    painter.restore();
    painter.setPen(QPen(Qt::black, 0.3 * mm));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.restore();
}

// Offers SVG under the same build switch as the branch in SaveMapPicture; the two must change
// together, or the dialog offers a type that is then refused.
QString MapPictureFilter() {
#if TESSARO_HAVE_QTSVG
    return QStringLiteral("PNG (*.png)|*.png|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf");
#else
    return QStringLiteral("PNG (*.png)|*.png|PDF (*.pdf)|*.pdf");
#endif
}

bool SaveMapPicture(const QString& path, const MapView& view, const MapLayers& layers, QString& error) {
    // Painted into memory first, then written as every other file of the
    // program: a regular file replaced whole or not at all, its mode kept.
    const QString ext = QFileInfo(path).suffix().toLower();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool ok = true;
    if (ext == QLatin1String("png")) {
        QImage image(view.Width(), view.Height(), QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter p(&image);
            PaintMap(p, view, layers);
        }
        ok = image.save(&buffer, "PNG");
    } else if (ext == QLatin1String("pdf")) {
        // Locals are destroyed in reverse order, the painter before the writer, so the document is
        // complete in the buffer before its bytes are read below.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QSizeF(view.Width(), view.Height()), QPageSize::Point));
        pdf.setPageMargins(QMarginsF());
        // At 72 dpi one device unit is one point, so the map is drawn one to one on a page sized
        // in points from the view's pixels.
        pdf.setResolution(72);
        QPainter p(&pdf);
        ok = p.isActive();
        if (ok) PaintMap(p, view, layers);
#if TESSARO_HAVE_QTSVG
    } else if (ext == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(view.Width(), view.Height()));
        // The same numbers as the size, so one SVG unit is one pixel of the view.
        svg.setViewBox(QRect(0, 0, view.Width(), view.Height()));
        svg.setTitle(QStringLiteral("Tessaro"));
        QPainter p(&svg);
        ok = p.isActive();
        if (ok) PaintMap(p, view, layers);
#endif
    } else {
        // Returns before anything is written, so a file already at this path stays as it was.
        error = QStringLiteral("Άγνωστος τύπος εικόνας: ") + path;
        return false;
    }
    if (!ok) {
        error = QStringLiteral("Δεν σχεδιάστηκε η εικόνα ") + path;
        return false;
    }
    // Refers to the buffer's own bytes, and the view passed on below copies nothing; the buffer
    // must live until the writing is done.
    const QByteArray& bytes = buffer.data();
    try {
        WriteFileAtomically(PathFromUtf8(path.toStdString()),
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const FileError& e) {
        error = QStringLiteral("Δεν γράφτηκε το αρχείο ") + path + QStringLiteral(": ") +
                QString::fromStdString(e.Reason());
        return false;
    }
    return true;
}

TMapF* ShowMap(WindowFramework& fw, Workbench& workbench, TMapF::Sources sources) {
    // With a map already open, the sources passed in go unused and the window keeps its own. The
    // cast gives null if the window under this id is not a TMapF.
    if (TMyFormF* open = fw.ShowWindowById(window_id::kMap)) return qobject_cast<TMapF*>(open);
    auto* w = fw.CreateRegistered<TMapF>(window_id::kMap, std::int64_t{0}, false,
                                         [&] { return new TMapF(workbench, std::move(sources)); });
    if (!w) return nullptr;
    // closeEvent turns this into Qt's delete-on-close, so the returned pointer must not be used
    // once the window has closed.
    w->FreeOnClose = true;
    w->Title = kMapTitle;
    w->Update_caption();
    w->show();
    return w;
}

}  // namespace tessaro
