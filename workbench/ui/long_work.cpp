#include "workbench/ui/long_work.h"

#include <QApplication>
#include <QProgressDialog>

namespace tessaro {

LongWork::LongWork(QWidget* parent, const QString& what, int points) {
    if (points < kPointsForNotice) return;
    dialog_ = std::make_unique<QProgressDialog>(what, QString(), 0, 0, parent);
    dialog_->setWindowTitle(QStringLiteral("Korvel"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setCancelButton(nullptr);
    dialog_->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int i = 0; i < 3; ++i) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

LongWork::~LongWork() {
    if (!dialog_) return;
    QApplication::restoreOverrideCursor();
    dialog_->close();
}

}  // namespace tessaro
