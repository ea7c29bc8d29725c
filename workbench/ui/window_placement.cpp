#include "workbench/ui/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace tessaro {

namespace {

QSettings Store() { return QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")); }

// The window system's frame around the window's inside (none before it is shown).
QMargins FrameMargins(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect inside = w->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
}

}  // namespace

void WindowPlacement::SetWindowId(int id) {
    section_ = id < 5000 ? QString::number(id) : QString();
}

namespace {

QRect VisiblePlace(QRect frame, const QRect& near) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return frame;
    // The screen that shows most of it, or the one nearest to where it was.
    const QScreen* best = nullptr;
    long long bestArea = -1;
    for (const QScreen* sc : screens) {
        const QRect shown = sc->availableGeometry().intersected(frame);
        const long long area = shown.isEmpty() ? 0 : static_cast<long long>(shown.width()) * shown.height();
        if (area > bestArea) {
            bestArea = area;
            best = sc;
        }
    }
    if (bestArea == 0) {
        if (const QScreen* sc = QGuiApplication::screenAt(near.center())) best = sc;
        else best = QGuiApplication::primaryScreen();
    }
    const QRect avail = best->availableGeometry();
    // The whole frame on that screen, its title bar first when it is taller.
    frame.moveLeft(std::max(avail.left(), std::min(frame.left(), avail.right() + 1 - frame.width())));
    frame.moveTop(std::max(avail.top(), std::min(frame.top(), avail.bottom() + 1 - frame.height())));
    return frame;
}

const QWidget* ShownMainWindow() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("MainF") && w->isVisible()) return w;
    }
    return nullptr;
}

}  // namespace

bool WindowPlacement::Restore(QWidget* window) const {
    if (!Active()) return false;
    const QWidget* main = ShownMainWindow();
    // Until the window system has framed it, the window's frame is taken to be
    // as wide as the main window's.
    QMargins margins = window->testAttribute(Qt::WA_WState_Created) ? FrameMargins(window) : QMargins();
    if (margins.isNull() && main) margins = FrameMargins(main);

    QSettings s = Store();
    s.beginGroup(section_);
    const bool stored = s.contains(QStringLiteral("Left")) && s.contains(QStringLiteral("Top"));
    QSize size = window->size();
    QRect frame;
    if (stored) {
        if (window->minimumSize() != window->maximumSize()) {
            size = QSize(s.value(QStringLiteral("Width"), size.width()).toInt(),
                         s.value(QStringLiteral("Height"), size.height()).toInt())
                       .expandedTo(window->minimumSize())
                       .boundedTo(window->maximumSize());
        }
        if (s.contains(QStringLiteral("FrameLeft"))) {
            margins = QMargins(s.value(QStringLiteral("FrameLeft")).toInt(), s.value(QStringLiteral("FrameTop")).toInt(),
                               s.value(QStringLiteral("FrameRight")).toInt(),
                               s.value(QStringLiteral("FrameBottom")).toInt());
        }
        frame = QRect(QPoint(s.value(QStringLiteral("Left")).toInt(), s.value(QStringLiteral("Top")).toInt()),
                      size.grownBy(margins));
    }
    s.endGroup();
    if (!stored) {
        // The first time: centred over the main window, or on the screen
        // before the main window shows (the splash).
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!main && !screen) return false;
        frame = QRect(QPoint(), size.grownBy(margins));
        frame.moveCenter(main ? main->frameGeometry().center() : screen->availableGeometry().center());
    }
    frame = VisiblePlace(frame, main ? main->frameGeometry() : frame);
    // Placed by its inside, which every window system honours to the pixel;
    // the frame then lands where it was.
    window->setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size));
    return stored;
}

void ShowMainWindow(QWidget* main, QSize firstSize) {
    QSettings s = Store();
    s.beginGroup(QStringLiteral("Main"));
    const QSize size = s.value(QStringLiteral("Size"), firstSize).toSize();
    const bool maximised = s.value(QStringLiteral("Maximized"), false).toBool();
    s.endGroup();
    QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect();
    QSize fitted = size.expandedTo(main->minimumSize());
    if (avail.isValid()) {
        // Room for the window manager's frame (a title bar and borders).
        fitted = fitted.boundedTo(avail.size() - QSize(12, 40));
        QRect place(QPoint(), fitted);
        place.moveCenter(avail.center());
        main->setGeometry(place);
    } else {
        main->resize(fitted);
    }
    if (maximised) main->showMaximized();
    else main->show();
}

void SaveMainWindow(const QWidget* main) {
    const QSize size = main->isMaximized() || main->isMinimized() ? main->normalGeometry().size() : main->size();
    QSettings s = Store();
    s.beginGroup(QStringLiteral("Main"));
    if (size.isValid()) s.setValue(QStringLiteral("Size"), size);
    s.setValue(QStringLiteral("Maximized"), main->isMaximized());
    s.endGroup();
}

void WindowPlacement::Save(const QWidget* window) const {
    if (!Active()) return;
    // The normal rectangle: a minimised or maximised window keeps the place
    // it had before.
    const QRect inside = window->isMinimized() || window->isMaximized() ? window->normalGeometry() : window->geometry();
    if (!inside.isValid()) return;
    const QMargins margins = FrameMargins(window);
    QSettings s = Store();
    s.beginGroup(section_);
    // The frame's corner, as a user sees the window.
    s.setValue(QStringLiteral("Left"), inside.x() - margins.left());
    s.setValue(QStringLiteral("Top"), inside.y() - margins.top());
    s.setValue(QStringLiteral("Width"), inside.width());
    s.setValue(QStringLiteral("Height"), inside.height());
    s.setValue(QStringLiteral("FrameLeft"), margins.left());
    s.setValue(QStringLiteral("FrameTop"), margins.top());
    s.setValue(QStringLiteral("FrameRight"), margins.right());
    s.setValue(QStringLiteral("FrameBottom"), margins.bottom());
    s.endGroup();
}

}  // namespace tessaro
