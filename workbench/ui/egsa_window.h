// TEgsaF: the coefficient table memT, read-only, in its active order.
#pragma once

#include "data/table/coef_table.h"
#include "workbench/ui/my_form.h"

#include <QAbstractTableModel>

class QTableView;

namespace tessaro {

class WindowFramework;

// The rows of memT in the active order; the columns intkod, f, l, kod,
// periox, a0, b0, a1, b1, ... a5, b5.
class EgsaTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kColumns = 17;

    explicit EgsaTableModel(CoefTable& table, QObject* parent = nullptr);
    ~EgsaTableModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The listed rows follow the table's active order.
    void OrderChanged();

    static int DefaultWidth(int column);  // 0: the view's default

private:
    CoefTable& table_;
};

class TEgsaF : public TMyFormF {
    Q_OBJECT
public:
    explicit TEgsaF(CoefTable& table, QWidget* parent = nullptr);
    QTableView* View() const { return view_; }
    EgsaTableModel* TableModel() const { return model_; }

private:
    EgsaTableModel* model_;
    QTableView* view_;
};

TEgsaF* ShowEgsaTable(WindowFramework& fw, CoefTable& table);

}  // namespace tessaro
