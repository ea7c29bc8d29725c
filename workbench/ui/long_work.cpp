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

// QProgressDialog shows itself when a timer started by its constructor
// fires (after 4 s by default), even in the middle of a message box the
// command opened, where it then takes the input away from the box for
// good. Only LongWork shows it.
constexpr int kNeverBySelf = 24 * 60 * 60 * 1000;
constexpr int kDialogWidth = 380;

bool IsModalWindow(const QWidget* w) { return w->isWindow() && w->windowModality() != Qt::NonModal; }

}  // namespace

LongWork::LongWork(QWidget* parent, const QString& what, Workbench& workbench, Timing timing)
    : workbench_(workbench), previous_(workbench.Progress()), parent_(parent), what_(what), timing_(timing) {
    sinceStart_.start();
    sincePaint_.start();
    qApp->installEventFilter(this);
    workbench_.SetProgress(this);
}

LongWork::~LongWork() {
    qApp->removeEventFilter(this);
    workbench_.SetProgress(previous_);
    SetWaitCursor(false);
    dialog_.reset();
}

bool LongWork::Shown() const { return dialog_ && dialog_->isVisible(); }

int LongWork::Value() const { return dialog_ ? dialog_->value() : -1; }

qint64 LongWork::WorkedMs() const {
    const qint64 inBoxes = boxMs_ + (boxes_.isEmpty() ? 0 : boxOpenFor_.elapsed());
    return sinceStart_.elapsed() - inBoxes;
}

void LongWork::SetWaitCursor(bool on) {
    if (on == waitCursor_) return;
    waitCursor_ = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool LongWork::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w != dialog_.get()) {
            if (event->type() == QEvent::Show && IsModalWindow(w)) BoxOpened(w);
            else if (event->type() == QEvent::Hide) BoxClosed(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

void LongWork::BoxOpened(QWidget* box) {
    if (boxes_.contains(box)) return;
    if (boxes_.isEmpty()) boxOpenFor_.start();
    boxes_.insert(box);
    connect(box, &QObject::destroyed, this, [this, box] { BoxClosed(box); });
    // The box is the one thing to answer now: the dialog would cover it and,
    // modal itself, take its input.
    if (dialog_) dialog_->hide();
    SetWaitCursor(false);
}

void LongWork::BoxClosed(QWidget* box) {
    if (!boxes_.remove(box)) return;
    if (boxes_.isEmpty()) boxMs_ += boxOpenFor_.elapsed();
}

void LongWork::ShowDialog() {
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(what_, QString(), 0, kBarMaximum, parent_);
        dialog_->setWindowTitle(QStringLiteral("Korvel"));
        // Modal while shown: the windows behind it take no input meanwhile.
        dialog_->setWindowModality(Qt::ApplicationModal);
        if (cancelOffered_) {
            dialog_->setCancelButtonText(QStringLiteral("Ακύρωση"));
            connect(dialog_.get(), &QProgressDialog::canceled, this, [this] { cancelRequested_ = true; });
        } else {
            dialog_->setCancelButton(nullptr);
        }
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(kNeverBySelf);
        dialog_->reset();  // stops the timer the constructor started
        if (!cancelOffered_) dialog_->installEventFilter(new KeepOpen(dialog_.get()));
        // Wide enough for a file's path in the text and a bar one can read.
        dialog_->resize(std::max(dialog_->sizeHint().width(), kDialogWidth), dialog_->sizeHint().height());
    }
    dialog_->show();
    if (value_ > dialog_->value()) dialog_->setValue(value_);
    SetWaitCursor(true);
}

void LongWork::Step(std::int64_t done, std::int64_t total) {
    if (done >= total) {
        // The work is done; whatever the command asks next (a question, the
        // system dialog) gets the screen and the normal cursor.
        ended_ = true;
        if (dialog_) dialog_->hide();
        SetWaitCursor(false);
        return;
    }
    // Cancelled: the dialog has gone and stays away while the command stops.
    if (ended_ || cancelRequested_ || sincePaint_.elapsed() < timing_.repaintEveryMs) return;
    sincePaint_.restart();
    value_ = std::max(value_, total > 0 ? static_cast<int>(done * kBarMaximum / total) : 0);
    if (Shown()) {
        if (value_ > dialog_->value()) dialog_->setValue(value_);
    } else if (boxes_.isEmpty() && WorkedMs() >= timing_.showAfterMs) {
        ShowDialog();
    }
    // Paints the dialog and the windows. Before the dialog is up, clicks and
    // keys wait in the queue; once it is up the modal dialog turns away what
    // is meant for the windows behind it (and keeps Escape and close to itself).
    QApplication::processEvents(Shown() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tessaro
