#include "workbench/ui/qt_prompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace tessaro {

QString MessageTextForDisplay(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

namespace {

QMessageBox::Icon IconFor(IconKind k) {
    switch (k) {
        case IconKind::Warning: return QMessageBox::Warning;
        case IconKind::Error: return QMessageBox::Critical;
        case IconKind::Confirmation: return QMessageBox::Question;
        case IconKind::Information: return QMessageBox::Information;
        case IconKind::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

Answer QtPrompter::ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) {
    // The box belongs to the window the user is working in: over the
    // settings window (kept on top) a box of the main window would open
    // behind it. A progress dialog steps aside while the box is open, so the
    // box goes with the window behind it.
    QWidget* active = QApplication::activeWindow();
    while (qobject_cast<QProgressDialog*>(active)) active = active->parentWidget();
    QMessageBox box(active && active->isVisible() ? active : parent_);
    box.setWindowTitle(QApplication::applicationDisplayName().isEmpty()
                           ? QStringLiteral("Korvel")
                           : QApplication::applicationDisplayName());
    box.setIcon(IconFor(icon));
    box.setText(MessageTextForDisplay(text));
    box.setTextFormat(Qt::PlainText);

    // Qt ships no Greek translation of its standard buttons: name them here.
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    switch (buttons) {
        case ButtonSet::Ok:
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
            box.setEscapeButton(ok);
            break;
        case ButtonSet::YesNo:
            yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
            no = box.addButton(QStringLiteral("Όχι"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
            break;
        case ButtonSet::YesCancel:
            yes = box.addButton(QStringLiteral("Ναι"), QMessageBox::YesRole);
            cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(cancel);
            break;
        case ButtonSet::Cancel:
            cancel = box.addButton(QStringLiteral("Άκυρο"), QMessageBox::RejectRole);
            box.setDefaultButton(cancel);
            box.setEscapeButton(cancel);
            break;
    }
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (pressed && pressed == ok) return Answer::Ok;
    if (pressed && pressed == yes) return Answer::Yes;
    if (pressed && pressed == no) return Answer::No;
    if (pressed && pressed == cancel) return Answer::Cancel;
    // Closed by other means: the safe answer of the set.
    switch (buttons) {
        case ButtonSet::Ok: return Answer::Ok;
        case ButtonSet::YesNo: return Answer::No;
        default: return Answer::Cancel;
    }
}

void QtPrompter::ShowSystemDialog() {
    if (openSystemDialog_) openSystemDialog_();
}

}  // namespace tessaro
