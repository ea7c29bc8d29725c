#include "workbench/ui/window_placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace tessaro {

namespace {

QSettings Store() { return QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")); }

}  // namespace

void WindowPlacement::SetWindowId(int id) {
    section_ = id < 5000 ? QString::number(id) : QString();
}

bool WindowPlacement::Restore(QWidget* window) const {
    if (!Active()) return false;
    QSettings s = Store();
    s.beginGroup(section_);
    if (!s.contains(QStringLiteral("Left")) || !s.contains(QStringLiteral("Top"))) return false;
    const int left = s.value(QStringLiteral("Left")).toInt();
    const int top = s.value(QStringLiteral("Top")).toInt();
    const int width = s.value(QStringLiteral("Width"), window->width()).toInt();
    const int height = s.value(QStringLiteral("Height"), window->height()).toInt();
    s.endGroup();

    // A position left on a screen that is gone would hide the window.
    const QRect wanted(left, top, std::max(width, 1), std::max(height, 1));
    bool onScreen = QGuiApplication::screens().isEmpty();
    for (const QScreen* sc : QGuiApplication::screens()) {
        if (sc->availableVirtualGeometry().intersects(wanted)) onScreen = true;
    }
    if (!onScreen) return false;

    if (window->minimumSize() != window->maximumSize()) window->resize(width, height);
    window->move(left, top);
    return true;
}

void WindowPlacement::Save(const QWidget* window) const {
    if (!Active()) return;
    // The normal rectangle: a minimised or maximised window keeps the place
    // it had before.
    const QRect normal = window->isMinimized() || window->isMaximized()
                             ? window->normalGeometry()
                             : QRect(window->pos(), window->size());
    if (!normal.isValid()) return;
    QSettings s = Store();
    s.beginGroup(section_);
    s.setValue(QStringLiteral("Left"), normal.x());
    s.setValue(QStringLiteral("Top"), normal.y());
    s.setValue(QStringLiteral("Width"), normal.width());
    s.setValue(QStringLiteral("Height"), normal.height());
    s.endGroup();
}

}  // namespace tessaro
