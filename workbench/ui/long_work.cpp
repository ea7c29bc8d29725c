#include "workbench/ui/long_work.h"

#include "workbench/model/workbench.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>

#include <algorithm>

namespace tessaro {

namespace {

// Neither Escape nor the window's close button takes the dialog away while
// the command runs.
class KeepOpen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return true;
        return QObject::eventFilter(watched, event);
    }
};

// The dialog never shows itself (its own timer would also fire inside a
// message box the command opens): LongWork shows it from Step.
constexpr int kNeverBySelf = 24 * 60 * 60 * 1000;
constexpr int kDialogWidth = 380;

}  // namespace

LongWork::LongWork(QWidget* parent, const QString& what, Workbench& workbench, Timing timing)
    : workbench_(workbench), previous_(workbench.Progress()), timing_(timing) {
    dialog_ = std::make_unique<QProgressDialog>(what, QString(), 0, kBarMaximum, parent);
    dialog_->setWindowTitle(QStringLiteral("Korvel"));
    // Modal while shown: the windows behind it take no input meanwhile.
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setCancelButton(nullptr);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(kNeverBySelf);
    dialog_->installEventFilter(new KeepOpen(dialog_.get()));
    sinceStart_.start();
    sincePaint_.start();
    workbench_.SetProgress(this);
}

LongWork::~LongWork() {
    workbench_.SetProgress(previous_);
    SetWaitCursor(false);
    dialog_.reset();
}

bool LongWork::Shown() const { return dialog_ && dialog_->isVisible(); }

int LongWork::Value() const { return dialog_ ? dialog_->value() : -1; }

void LongWork::SetWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void LongWork::Step(std::int64_t done, std::int64_t total) {
    if (done >= total) {
        // The work is done; whatever the command asks next (a question, the
        // system dialog) gets the screen and the normal cursor.
        ended_ = true;
        dialog_->hide();
        SetWaitCursor(false);
        return;
    }
    if (ended_ || sincePaint_.elapsed() < timing_.repaintEveryMs) return;
    sincePaint_.restart();
    const int value = total > 0 ? static_cast<int>(done * kBarMaximum / total) : 0;
    if (value > dialog_->value()) dialog_->setValue(value);
    if (!dialog_->isVisible() && sinceStart_.elapsed() >= timing_.showAfterMs) {
        // Wide enough for a file's path in the text and a bar one can read.
        dialog_->resize(std::max(dialog_->sizeHint().width(), kDialogWidth), dialog_->sizeHint().height());
        dialog_->show();
        SetWaitCursor(true);
    }
    // Paints the dialog and the windows. Before the dialog is up, clicks and
    // keys wait in the queue; once it is up the modal dialog turns away what
    // is meant for the windows behind it (and keeps Escape and close to itself).
    QApplication::processEvents(dialog_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tessaro
