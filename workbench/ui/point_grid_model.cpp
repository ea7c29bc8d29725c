/*
 * Presents a PointGrid to Qt's views and keeps no copy of the cells: each read goes straight to
 * the grid. Edits leave through commit_ and come back as listener calls, which are turned into
 * Qt's model signals. Between the two sides the row numbers shift by one, because the grid counts
 * its header row and the item model does not.
 */
#include "workbench/ui/point_grid_model.h"

#include <QFont>
#include <QSize>

#include <algorithm>

namespace tessaro {

PointGridModel::PointGridModel(PointGrid& grid, CommitEdit commit, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), commit_(std::move(commit)), lastVisible_(grid.Visible()) {
    // The grid keeps a pointer to this model until the destructor takes it back, so the grid must
    // outlive the model.
    grid_.AddListener(this);
}

PointGridModel::~PointGridModel() { grid_.RemoveListener(this); }

int PointGridModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children. The maximum keeps a grid
    // without even a header row at 0 instead of -1.
    return parent.isValid() ? 0 : std::max(0, grid_.RowCount() - 1);
}

int PointGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.ColCount();
}

QVariant PointGridModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const int col = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            const std::string_view text = grid_.Cell(col, index.row() + 1);
            return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                (grid_.Alignment(col) == CellAlign::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        default:
            return {};
    }
}

QVariant PointGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole) return section + 1;
        return {};
    }
    if (section < 0 || section >= grid_.ColCount()) return {};
    switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(grid_.ColumnTitle(section));
        case Qt::FontRole: {
            QFont f;
            f.setBold(grid_.TitleBold(section));
            return f;
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                (grid_.Alignment(section) == CellAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter));
        case Qt::SizeHintRole:
            return QSize(grid_.ColumnWidth(section), grid_.HeaderRowHeight());
        default:
            return {};
    }
}

Qt::ItemFlags PointGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without a commit function no cell is editable. With lastEditable_ at 2, columns 0 to 2 take
    // typing; a negative value lifts the limit.
    if (commit_ && (lastEditable_ < 0 || index.column() <= lastEditable_)) f |= Qt::ItemIsEditable;
    return f;
}

bool PointGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !commit_ || !checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    // The model writes the cell (and whatever the edit rule changes) and
    // tells us through CellsChanged.
    commit_(index.column(), index.row() + 1, value.toString().toStdString());
    // True means the text was handed on, not that the cell now holds exactly that text.
    return true;
}

QString PointGridModel::BandText(int group) const {
    QString s = QString::fromStdString(grid_.BandText(group));
    // The pairs go first; otherwise each "\r\n" would end up as two line breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// Grid rows 1.. are item rows 0..; the header row never changes count.
void PointGridModel::BeginInsertRows(int first, int last) {
    // Both ends are inclusive: grid rows 3..5 become item rows 2..4, and 0..2 become 0..1. Qt
    // needs the begin call before the row count changes and the matching end call after it.
    beginInsertRows(QModelIndex(), std::max(first, 1) - 1, last - 1);
}
void PointGridModel::EndInsertRows() { endInsertRows(); }
void PointGridModel::BeginRemoveRows(int first, int last) {
    beginRemoveRows(QModelIndex(), std::max(first, 1) - 1, last - 1);
}
void PointGridModel::EndRemoveRows() { endRemoveRows(); }
void PointGridModel::BeginInsertColumns(int first, int last) { beginInsertColumns(QModelIndex(), first, last); }
void PointGridModel::EndInsertColumns() { endInsertColumns(); }
void PointGridModel::BeginRemoveColumns(int first, int last) { beginRemoveColumns(QModelIndex(), first, last); }
void PointGridModel::EndRemoveColumns() { endRemoveColumns(); }

void PointGridModel::CellsChanged(int topRow, int leftCol, int bottomRow, int rightCol) {
    const int rows = rowCount();
    const int cols = columnCount();
    // Clips the range to the item rows and columns. With 4 item rows, grid rows 0..9 become 0..3.
    // A change in the header row alone gives bottom -1 and is dropped by the test below.
    const int top = std::max(topRow, 1) - 1;
    const int bottom = std::min(bottomRow - 1, rows - 1);
    const int left = std::max(leftCol, 0);
    const int right = std::min(rightCol, cols - 1);
    if (top > bottom || left > right) return;
    emit dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

void PointGridModel::HeadingsChanged() {
    // Without columns the last section would be -1, which is no valid range.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headingsChanged();
    // The grid reports visibility along with its headings, so the last known state is kept and the
    // signal goes out only on a real change. It follows headingsChanged, so widths are set before
    // the view appears.
    if (grid_.Visible() != lastVisible_) {
        lastVisible_ = grid_.Visible();
        emit visibilityChanged(lastVisible_);
    }
}

}  // namespace tessaro
