/*
 * Puts a rich-text label and a bare check box side by side and makes them act as one: the box
 * holds the state and its toggled signal is passed on, while clicks on the label arrive through an
 * event filter.
 */
#include "workbench/ui/rich_check_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace tessaro {

RichCheckBox::RichCheckBox(const QString& richCaption, QWidget* parent) : QWidget(parent) {
    caption_ = new QLabel(richCaption, this);
    caption_->setTextFormat(Qt::RichText);
    caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box_ = new QCheckBox(this);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    lay->addWidget(caption_);
    lay->addWidget(box_);
    caption_->installEventFilter(this);
    setFocusProxy(box_);
    connect(box_, &QCheckBox::toggled, this, &RichCheckBox::toggled);
}

bool RichCheckBox::isChecked() const { return box_->isChecked(); }
void RichCheckBox::setChecked(bool checked) { box_->setChecked(checked); }

bool RichCheckBox::eventFilter(QObject* o, QEvent* e) {
    // toggle() changes even a disabled box, so isEnabled() is asked first; releases of other
    // buttons go on to QWidget.
    if (o == caption_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && isEnabled()) {
        box_->toggle();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace tessaro
