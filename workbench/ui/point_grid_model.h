// A QAbstractTableModel over a PointGrid of the workbench model. Item row i
// is grid row i + 1 (grid row 0 is the header row, shown by the header view);
// item column c is grid column c.
#pragma once

#include "workbench/model/grid_listener.h"
#include "workbench/model/point_grid.h"

#include <QAbstractTableModel>

#include <functional>

namespace tessaro {

class PointGridModel : public QAbstractTableModel, private GridListener {
    Q_OBJECT
public:
    // `commit` receives every in-place edit (grid column, grid row, text);
    // without one the grid is read-only.
    using CommitEdit = std::function<void(int col, int row, const std::string& text)>;

    explicit PointGridModel(PointGrid& grid, CommitEdit commit = {}, QObject* parent = nullptr);
    ~PointGridModel() override;

    PointGrid& Grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Only columns up to `last` take typing (the inputs); -1: every column.
    void SetLastEditableColumn(int last) { lastEditable_ = last; }
    int LastEditableColumn() const { return lastEditable_; }

    // Text of the heading band over column group g, lines split.
    QString BandText(int group) const;

signals:
    // Heading bands, titles, widths or alignment changed.
    void headingsChanged();
    void visibilityChanged(bool visible);

private:
    void BeginInsertRows(int first, int last) override;
    void EndInsertRows() override;
    void BeginRemoveRows(int first, int last) override;
    void EndRemoveRows() override;
    void BeginInsertColumns(int first, int last) override;
    void EndInsertColumns() override;
    void BeginRemoveColumns(int first, int last) override;
    void EndRemoveColumns() override;
    void CellsChanged(int topRow, int leftCol, int bottomRow, int rightCol) override;
    void HeadingsChanged() override;

    PointGrid& grid_;
    CommitEdit commit_;
    bool lastVisible_ = false;
    int lastEditable_ = -1;
};

}  // namespace tessaro
