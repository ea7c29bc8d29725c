#include "workbench/ui/my_form.h"

#include "workbench/ui/colour_scheme.h"
#include "workbench/ui/window_framework.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace tessaro {

TMyFormF::TMyFormF(QWidget* parent) : QWidget(parent, Qt::Window) {
    // Only a close box in the frame.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, FreeOnClose);
}

TMyFormF::~TMyFormF() {
    // A window destroyed without closing still gives its slot back.
    if (framework_ && !closedOnce_) framework_->Update_GlWind_byClosed(Slot);
}

void TMyFormF::Create_2ndstep() {
    CloseWarning = QStringLiteral("Πιθανόν έχετε προβεί σε αλλαγές!\rΑν κλείσετε το παράθυρο δεν θα καταγραφούν!");
    TrackEdits = false;
    Modified = false;
    NoCloseQuery = false;
    ApplyColourScheme(this);
    SetAutoSelect(this, PrgStdInfo().AutoSelect);
    Update_caption();
    helpTopic_ = WindowID;
}

void TMyFormF::Update_caption() {
    QString caption = QStringLiteral(" ") + Title;
    if (Modified) caption += QStringLiteral(" [*]");
    setWindowTitle(caption);
}

void TMyFormF::Field_Edited() {
    if (TrackEdits && !Modified) {
        Modified = true;
        Update_caption();
    }
}

void TMyFormF::keyPressEvent(QKeyEvent* e) {
    // Key presses reach the window before its controls (see the event
    // filter installed by the framework); here only those the controls left.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        close();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        e->accept();
        emit helpRequested(helpTopic_);
        if (framework_) framework_->ShowHelp(helpTopic_);
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TMyFormF::FormCloseQuery() {
    if (!Modified || NoCloseQuery) return true;
    if (!framework_) return true;
    const QString text = QStringLiteral("«") + Title + QStringLiteral("»\r") + CloseWarning;
    return framework_->prompter().ShowMessage(text.toStdString(), IconKind::Warning,
                                              ButtonSet::YesCancel) == Answer::Yes;
}

void TMyFormF::FormClose() {
    // A window that was never shown has no place of its own to remember.
    if (placementRestored_) FS.Save(this);
    if (framework_) framework_->Update_GlWind_byClosed(Slot);
    closedOnce_ = true;
    setAttribute(Qt::WA_DeleteOnClose, FreeOnClose);
}

void TMyFormF::closeEvent(QCloseEvent* e) {
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    FormClose();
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
