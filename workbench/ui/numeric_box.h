// A numeric edit box that holds a value and shows it in a format of its own
// ("38 o", "15"). The value, not the shown text, is what the program reads:
// a box the user does not touch keeps its value to the last digit.
#pragma once

#include "core/real.h"

#include <QLineEdit>

#include <functional>

namespace tessaro {

class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    using Format = std::function<QString(real)>;

    explicit NumericBox(Format format, QWidget* parent = nullptr);

    real value() const { return value_; }
    // Sets the value and shows it; emits valueChanged when it differs.
    void setValue(real v);

    // Two digits ("07"), two digits and a small o ("38 o"), at least one
    // digit and a small o ("1 o").
    static QString TwoDigits(real v);
    static QString TwoDigitDegrees(real v);
    static QString Degrees(real v);

signals:
    void valueChanged();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void TextTyped(const QString& text);
    QString PlainText() const;

    Format format_;
    real value_ = 0;
};

}  // namespace tessaro
