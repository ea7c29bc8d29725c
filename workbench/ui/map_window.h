// TMapF: the job on a map (the coastline, the sheet blocks, the points),
// following the job as it changes. One map window; asking again brings it
// to the front.
#pragma once

#include "core/grid_datum_shift.h"
#include "core/sheet_coefficients.h"
#include "data/table/coef_table.h"
#include "workbench/model/map_job.h"
#include "workbench/model/workbench.h"
#include "workbench/ui/map_painter.h"
#include "workbench/ui/my_form.h"

#include <QPointer>

class QItemSelectionModel;
class QLabel;
class QTimer;

namespace tessaro {

class FileDialogs;
class PointGridView;
class WindowFramework;

namespace window_id {
inline constexpr std::int32_t kMap = 1007;
}

inline constexpr const char* kMapTitle = "Χάρτης";

// Writes the view as PNG, SVG (where the build has QtSvg) or PDF, by the
// name's extension, replacing the file atomically; false with `error` set
// when it could not.
bool SaveMapPicture(const QString& path, const MapView& view, const MapLayers& layers, QString& error);
// The file types SaveMapPicture writes, as the commands write a filter
// ("PNG (*.png)|*.png|...").
QString MapPictureFilter();

class MapCanvas;

class TMapF : public TMyFormF, private WorkbenchListener {
    Q_OBJECT
public:
    struct Sources {
        SheetCoefficientSource* sheets = nullptr;
        const GridDatumShift* datumShift = nullptr;
        const CoefTable* table = nullptr;  // the sheets listed for a block
        PointGridView* grid = nullptr;     // the main window's grid, for the selection
        FileDialogs* dialogs = nullptr;    // the program's own; none: Qt's dialog
        QString pictureFolder;             // where the save dialog starts
        QString coastlineFile;
    };
    TMapF(Workbench& workbench, Sources sources, QWidget* parent = nullptr);
    ~TMapF() override;

    const MapView& View() const { return view_; }
    MapView& View() { return view_; }
    const MapJob& Job() const { return job_; }
    MapLayers Layers() const;
    QLabel* StatusLine() const { return status_; }
    QWidget* Canvas() const;

    // Reads the job again and redraws.
    void Refresh();
    // Shows every point (Home).
    void FitToPoints();
    // Asks for a file name and saves the picture; a name typed without an
    // extension is a PNG.
    void SavePicture();
    // The view as it is, scaled to fit `page` (the printout's last page).
    void PaintPage(QPainter& painter, const QRectF& page) const;

    // The pointer is over `at` (canvas pixels): the position and the block's sheets.
    void PointerAt(ScreenPoint at);
    // A click at `at`: the nearest point's grid row is selected.
    void ClickAt(ScreenPoint at);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void StateChanged() override { ScheduleRefresh(); }
    void PointsCleared() override { ScheduleRefresh(); }
    void ScheduleRefresh();
    void GridSelectionChanged();
    void UpdateStatus();

    friend class MapCanvas;
    Workbench& wb_;
    Sources src_;
    QPainterPath land_;
    QString coastFault_;
    MapJob job_;
    MapView view_;
    std::vector<char> selected_;
    std::optional<SheetOrigin> hovered_;
    QString pointer_;
    bool fitted_ = false;
    MapCanvas* canvas_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* hover_ = nullptr;
    QTimer* refresh_ = nullptr;
    QPointer<QItemSelectionModel> watched_;
};

// The opening idiom: the open map brought to the front, or a new one.
TMapF* ShowMap(WindowFramework& fw, Workbench& workbench, TMapF::Sources sources);

}  // namespace tessaro
