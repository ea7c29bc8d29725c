/*
 * Shows the coefficient table read-only in a single window. The model holds no copy: each cell is
 * fetched from the CoefTable and formatted when the view asks, and the table reports a new row
 * order through a handler that resets the model. The table must therefore outlive the model.
 * Column numbers tie the parts together: the titles, the design widths, the formatting in data and
 * the coefficient lookup must all agree on them.
 */
#include "workbench/ui/egsa_window.h"

#include "core/number_text.h"
#include "workbench/ui/window_framework.h"

#include <QFont>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tessaro {

namespace {

inline constexpr const char* kEgsaTitle = "Συντελεστές Πολυωνύμων Μετατροπής απο HATT σε Ε.Γ.Σ.Α.";

const QColor kTeal(0x00, 0x80, 0x80);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xFF);

// Columns 5.. are a0, b0, a1, b1, ...: coefficient j of a (even) or b (odd).
double Coefficient(const CoefRow& row, int column) {
    // Column 8 gives k = 3, which is odd, and j = 1, so b[1]; column 16 gives k = 11 and b[5]. The
    // column must be 5 or more, or the index would be wrong.
    const int k = column - 5;
    const auto j = static_cast<std::size_t>(k / 2);
    return k % 2 == 0 ? row.a[j] : row.b[j];
}

// The general number form: up to 15 significant digits, no trailing zeros,
// an exponent only for very small or very large magnitudes.
QString General(double v) {
    // Zero is settled first because its logarithm is not finite and could not give a number of
    // decimals.
    if (v == 0) return QStringLiteral("0");
    const double m = std::fabs(v);
    // The decimals are 14 less the power of ten of the leading digit, which makes 15 significant
    // digits. For 123.456 the power is 2, so 12 decimals are written and the zeros trimmed later;
    // for 1E14 it is 14 and no decimals are left. Larger values would need a negative count and
    // take the exponent form.
    QString s = (m < 1e-4 || m >= 1e15) ? QString::number(v, 'E', 14) : QString::number(v, 'f', 15 - 1 - static_cast<int>(std::floor(std::log10(m))));
    if (s.contains(QLatin1Char('E'))) {
        // 9.00000000000000E-10 -> 9E-10
        const int e = s.indexOf(QLatin1Char('E'));
        QString mant = s.left(e);
        QString exp = s.mid(e + 1);
        while (mant.contains(QLatin1Char('.')) && mant.endsWith(QLatin1Char('0'))) mant.chop(1);
        if (mant.endsWith(QLatin1Char('.'))) mant.chop(1);
        // Going through an integer drops the plus sign and leading zeros of the exponent: -05
        // becomes -5 and +15 becomes 15.
        const int expValue = exp.toInt();
        return mant + QStringLiteral("E") + (expValue < 0 ? QStringLiteral("-") : QString()) +
               QString::number(std::abs(expValue));
    }
    // Zeros are trimmed only after a decimal point. A whole number such as 100000000000000 has
    // none, and its zeros are part of the value.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

// The number as the user writes it: the decimal mark in force.
QString WithUsersDecimalMark(QString s) {
    // This has to come after General, which looks for a point when it trims.
    s.replace(QLatin1Char('.'), QString::fromStdString(DecimalSep()));
    return s;
}

}  // namespace

EgsaTableModel::EgsaTableModel(CoefTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
    // The handler captures this model, so the destructor has to clear it or the table would call
    // an object that is gone.
    table_.SetOrderChangedHandler([this] { OrderChanged(); });
}

EgsaTableModel::~EgsaTableModel() { table_.SetOrderChangedHandler({}); }

void EgsaTableModel::OrderChanged() {
    // The table has already been reordered by now, so nothing happens between the two calls. The
    // reset makes attached views read all cells again, and they lose their selection.
    beginResetModel();
    endResetModel();
}

int EgsaTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a child level, which a flat table does not have, so the count there is
    // 0.
    return parent.isValid() ? 0 : static_cast<int>(table_.RowCount());
}

int EgsaTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

int EgsaTableModel::DefaultWidth(int column) {
    switch (column) {
        case 0: return 32;
        case 1: return 69;
        case 2: return 76;
        case 3: return 52;
        case 4: return 118;
        // Zero means no design width; the window leaves such columns at the header's default size.
        default: return 0;
    }
}

QVariant EgsaTableModel::data(const QModelIndex& index, int role) const {
    // The row is checked against the table's present size, since an index may have been made when
    // it had more rows.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const CoefRow& row = table_.RowAt(static_cast<std::size_t>(index.row()));
    const int c = index.column();
    switch (role) {
        case Qt::DisplayRole:
            switch (c) {
                case 0: return row.intkod;
                case 1: return QString::fromStdString(row.f);
                case 2: return QString::fromStdString(row.l);
                case 3: return row.kod;
                case 4: return QString::fromStdString(row.periox);
                case 5:
                // Columns 5 and 6 are a0 and b0, shown with two fixed decimals; the higher
                // coefficients go through General, which keeps very small values readable.
                case 6: return WithUsersDecimalMark(QString::number(Coefficient(row, c), 'f', 2));  // "########0.00"
                default: return WithUsersDecimalMark(General(Coefficient(row, c)));
            }
        case Qt::TextAlignmentRole:
            if (c == 1 || c == 2) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
            if (c == 4) return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::ForegroundRole:
            if (c == 1 || c == 2) return kGreen;
            if (c == 4) return kBlue;
            return {};
        case Qt::FontRole:
            if (c == 1 || c == 2) {
                QFont f(QStringLiteral("Courier New"));
                f.setStyleHint(QFont::Monospace);
                return f;
            }
            return {};
        default:
            return {};
    }
}

QVariant EgsaTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row indicator: a mark on the current row.
        if (role == Qt::DisplayRole) {
            // The position may be empty, and then no row is marked.
            const auto cur = table_.CurrentPosition();
            return cur && static_cast<int>(*cur) == section ? QStringLiteral("▶") : QString();
        }
        return {};
    }
    // The order must follow data: five descriptive columns, then a and b in turn, as Coefficient
    // splits them. The letters are UTF-8, hence the fromUtf8 below.
    static const char* const titles[kColumns] = {"intkod", "φ",  "λ",  "κωδικός", "περιοχή", "a0", "b0", "a1", "b1",
                                                 "a2",     "b2", "a3", "b3",      "a4",      "b4", "a5", "b5"};
    if (section < 0 || section >= kColumns) return {};
    switch (role) {
        case Qt::DisplayRole: return QString::fromUtf8(titles[section]);
        case Qt::FontRole: {
            QFont f;
            f.setBold(true);
            return f;
        }
        case Qt::ForegroundRole: return kTeal;
        default: return {};
    }
}

TEgsaF::TEgsaF(CoefTable& table, QWidget* parent) : TMyFormF(parent) {
    model_ = new EgsaTableModel(table, this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("EgsaGrid"));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view_->verticalHeader()->setDefaultSectionSize(18);
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setFixedWidth(20);
    view_->horizontalHeader()->setDefaultSectionSize(90);
    // The design widths, widened where this font would cut a bold title or an
    // area name.
    QFont bold = view_->font();
    bold.setBold(true);
    const QFontMetrics titles(bold);
    const QFontMetrics cells(view_->font());
    for (int c = 0; c < EgsaTableModel::kColumns; ++c) {
        int w = EgsaTableModel::DefaultWidth(c);
        if (w == 0) continue;
        // Measured in bold because the titles are drawn bold; the 14 pixels leave room around the
        // text.
        w = std::max(w, titles.horizontalAdvance(model_->headerData(c, Qt::Horizontal).toString()) + 14);
        if (c == 4) {
            for (int r = 0; r < model_->rowCount(); ++r)
                w = std::max(w, cells.horizontalAdvance(model_->data(model_->index(r, c)).toString()) + 10);
            // One long area name must not take over the window: a text of 150 pixels gives a
            // column of 160, one of 300 is held at 240.
            w = std::min(w, 240);
        }
        view_->setColumnWidth(c, w);
    }
    // Teal titles need a palette the style honours.
    QPalette pal = view_->horizontalHeader()->palette();
    pal.setColor(QPalette::ButtonText, kTeal);
    view_->horizontalHeader()->setPalette(pal);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(view_);
    resize(661, 385);
}

TEgsaF* ShowEgsaTable(WindowFramework& fw, CoefTable& table) {
    // A window that is already open is brought back as it is, still on the table it was built
    // with; the table passed in now is not used.
    if (TMyFormF* open = fw.ShowWindowById(window_id::kCoefficientTable)) return qobject_cast<TEgsaF*>(open);
    auto* w = fw.CreateRegistered<TEgsaF>(window_id::kCoefficientTable, std::int64_t{0}, false,
                                          [&] { return new TEgsaF(table); });
    // Without a window from the framework there is nothing to set up, and the caller gets null.
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Title = kEgsaTitle;
    w->Update_caption();
    w->show();
    return w;
}

}  // namespace tessaro
