/*
 * Holds a number apart from the text that shows it. While the box is idle the line shows value_
 * through format_; with the focus it shows plain digits. Typing reaches value_ through TextTyped,
 * and setValue goes the other way. Only textEdited is connected, which setText does not raise, so
 * text set by the code never comes back as input.
 */
#include "workbench/ui/numeric_box.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>

namespace tessaro {

NumericBox::NumericBox(Format format, QWidget* parent) : QLineEdit(parent), format_(std::move(format)) {
    setProperty("tessaroNumericBox", true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Digits, one decimal mark of either kind, and the shown degree mark.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\s*-?\\d{0,3}([.,]\\d{0,12})?\\s*o?")), this));
    setText(format_(value_));
    connect(this, &QLineEdit::textEdited, this, &NumericBox::TextTyped);
}

QString NumericBox::TwoDigits(real v) {
    // Rounds to the nearest whole, halves away from zero: 37.5 gives "38" and 7 gives "07".
    return QStringLiteral("%1").arg(static_cast<long long>(std::llround(static_cast<double>(v))), 2, 10,
                                    QLatin1Char('0'));
}

QString NumericBox::TwoDigitDegrees(real v) { return TwoDigits(v) + QStringLiteral(" o"); }

QString NumericBox::Degrees(real v) {
    return QString::number(static_cast<long long>(std::llround(static_cast<double>(v)))) + QStringLiteral(" o");
}

void NumericBox::setValue(real v) {
    const bool changed = v != value_;
    value_ = v;
    setText(hasFocus() ? PlainText() : format_(value_));
    if (changed) emit valueChanged();
}

QString NumericBox::PlainText() const {
    // The whole value, without the display rounding.
    QString s = QString::number(static_cast<double>(value_), 'g', 15);
    return s;
}

void NumericBox::TextTyped(const QString& text) {
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char('o'))) t.chop(1);
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // Text that is no number, such as an emptied box or a lone "-", counts as 0. "12,5 o" arrives
    // here as "12.5".
    const real nv = ok ? static_cast<real>(v) : 0;
    if (nv != value_) {
        value_ = nv;
        emit valueChanged();
    }
}

void NumericBox::focusInEvent(QFocusEvent* e) {
    // Comes before the base class, which selects the whole text on Tab focus; a later setText
    // would clear that selection.
    setText(PlainText());
    QLineEdit::focusInEvent(e);
}

void NumericBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    setText(format_(value_));
}

}  // namespace tessaro
