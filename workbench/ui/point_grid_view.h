// The table view of a point grid: fixed 63-pixel two-level header, fixed row
// height, column widths and visibility from the model's grid, and the two
// row keys (Ctrl+Delete, Insert) of the main grid.
#pragma once

#include <QTableView>

namespace tessaro {

class GroupHeaderView;
class PointGridModel;

class PointGridView : public QTableView {
    Q_OBJECT
public:
    explicit PointGridView(QWidget* parent = nullptr);

    void SetGridModel(PointGridModel* model);
    PointGridModel* GridModel() const { return model_; }
    GroupHeaderView* Header() const { return header_; }

    // The grid row (1..) of the current cell, or 0.
    int CurrentGridRow() const;

    // Commits and closes the cell editor that is open, if any.
    void CommitOpenEditor();

    // Scrolls sideways so that columns first..last are in view (first wins
    // when they do not fit), with the scroll range brought up to date with
    // column widths changed in this same event.
    void ShowColumns(int first, int last);

signals:
    void deleteRowRequested(int gridRow);
    void insertRowRequested(int gridRow);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void ApplyHeadings();
    // Widens a column whose texts would be cut (angle texts need more than
    // the 100 pixels of a column pair); never narrows one.
    void FitWideTexts();
    void ScheduleFit();
    bool fitPending_ = false;

    PointGridModel* model_ = nullptr;
    GroupHeaderView* header_ = nullptr;
};

}  // namespace tessaro
