// The main window's command keys come before an edit box's own use of them:
// Ctrl+C converts and Ctrl+A opens a file also while a box or a grid cell is
// being typed, instead of copying or selecting its text.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace tessaro {

// True when the key is the shortcut of an enabled action of `window`.
bool IsWindowCommandKey(const QWidget& window, const QKeyEvent& key);

// Installed on an edit box: lets the window's command keys through to the
// window.
class CommandKeysFirst : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Installs one filter, owned by `box`.
    static void Install(QWidget* box);
};

}  // namespace tessaro
