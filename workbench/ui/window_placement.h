// Remembers a secondary window's frame position and normal size in the per-user
// settings store, organisation and application "Tessaro", one group per
// window ID.
#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace tessaro {

class WindowPlacement {
public:
    // Windows with an ID of 5000 or more are not remembered.
    void SetWindowId(int id);
    bool Active() const { return !section_.isEmpty(); }
    const QString& Section() const { return section_; }

    // Puts the window where its frame was, wholly on a screen; the first
    // time, centred over the shown main window (on the screen before it shows). False when nothing is
    // stored for the window yet.
    bool Restore(QWidget* window) const;
    void Save(const QWidget* window) const;

private:
    QString section_;
};

// The main window: its normal size and whether it was maximised, kept
// between runs. The first start opens at `firstSize`, within the screen.
// Shows the window.
void ShowMainWindow(QWidget* main, QSize firstSize);
void SaveMainWindow(const QWidget* main);

}  // namespace tessaro
