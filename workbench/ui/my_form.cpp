#include "workbench/ui/my_form.h"

#include "workbench/ui/window_framework.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tessaro {

TMyFormF::TMyFormF(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Only a close box in the frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
}

TMyFormF::~TMyFormF() {
    // A window destroyed without closing (the program ending) still gives
    // its slot back.
    if (framework_ && Slot != 0) framework_->Table().Update_GlWind_byClosed(Slot);
}

void TMyFormF::CaptionChanged() { setWindowTitle(QString::fromStdString(Caption())); }

bool TMyFormF::BringToFront() {
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
    return isVisible();
}

void TMyFormF::keyPressEvent(QKeyEvent* e) {
    // Keys the controls left over (the key preview of the framework has
    // already seen Escape).
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        FormKeyPress(27);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        e->accept();
        if (framework_) framework_->ShowHelp(helpTopic_);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TMyFormF::closeEvent(QCloseEvent* e) {
    if (framework_ && !FormCloseQuery(framework_->prompter())) {
        e->ignore();
        return;
    }
    // A window that was never shown has no place of its own to remember.
    if (placementRestored_) FS.Save(this);
    if (framework_) FormClose(framework_->Table());
    setAttribute(Qt::WA_DeleteOnClose, FreeOnClose);
    e->accept();
}

void TMyFormF::showEvent(QShowEvent* e) {
    if (!placementRestored_) {
        placementRestored_ = true;
        FS.Restore(this);
    }
    QWidget::showEvent(e);
}

}  // namespace tessaro
