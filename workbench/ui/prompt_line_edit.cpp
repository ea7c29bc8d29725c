/*
 * Lets the normal edit box paint itself, then lays the prompt over its contents while the text is
 * empty, whether or not the box has the focus.
 */
#include "workbench/ui/prompt_line_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tessaro {

const QString& PromptLineEdit::DefaultPrompt() {
    static const QString p = QStringLiteral("<κενό>");
    return p;
}

PromptLineEdit::PromptLineEdit(QWidget* parent)
    : QLineEdit(parent), prompt_(DefaultPrompt()), promptColor_(Qt::white) {}

void PromptLineEdit::setBoxColor(const QColor& c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Base, c);
    setPalette(pal);
}

void PromptLineEdit::paintEvent(QPaintEvent* e) {
    QLineEdit::paintEvent(e);
    // Tests the text, not its display, so a box holding just spaces shows no prompt.
    if (!text().isEmpty() || prompt_.isEmpty()) return;

    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QRect inner = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this);
    QPainter p(this);
    const QRect area = inner.adjusted(1, 1, -1, -1);
    p.fillRect(area, promptColor_);
    p.setPen(QColor(0x80, 0x80, 0x80));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, hence the
    // smaller rectangle.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(area.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, prompt_);
}

}  // namespace tessaro
