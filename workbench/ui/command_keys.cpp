/*
 * Gives the window's shortcuts priority over an edit box. Qt offers a key to the focused widget as
 * a ShortcutOverride first, and a box that accepts it keeps the key; the filter stops that offer
 * when the key belongs to an enabled action of the box's window.
 */
#include "workbench/ui/command_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace tessaro {

bool IsWindowCommandKey(const QWidget& window, const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    for (const QAction* a : window.actions()) {
        // The first key of a multi-key shortcut is just a partial match and stays with the box.
        if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

bool CommandKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* box = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (!box || !IsWindowCommandKey(*box->window(), *key)) return false;
    // Not accepted: the window's shortcut runs instead of the box's key.
    key->ignore();
    // Returning true keeps the event from the box, which could otherwise accept it.
    return true;
}

void CommandKeysFirst::Install(QWidget* box) {
    // The filter is a direct child of the box, so finding one there means it is installed and a
    // second call adds nothing.
    if (!box || box->findChild<CommandKeysFirst*>(QString(), Qt::FindDirectChildrenOnly)) return;
    box->installEventFilter(new CommandKeysFirst(box));
}

}  // namespace tessaro
