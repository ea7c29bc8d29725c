/*
 * Walks a window's widget tree to colour its controls or to switch select-on-entry for its edit
 * boxes. Both walks go down through child widgets but stop at children that are windows
 * themselves. Colours are read from the shared PrgStdInfo during the walk, so a later change shows
 * after another walk. Select-on-entry is a property on each box, read by one shared event filter
 * whenever the box gains focus.
 */
#include "workbench/ui/colour_scheme.h"

#include "workbench/ui/prompt_line_edit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace tessaro {

TPrgStdInfo& PrgStdInfo() {
    static TPrgStdInfo info;
    return info;
}

namespace {

constexpr const char* kAutoSelectProperty = "tessaroAutoSelect";

void SetBase(QWidget* w, const QColor& c) {
    // Only the Base role changes; the rest of the widget's palette is kept.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

// An edit box that belongs to a spin box or a combo box is part of that
// control, not one of the window's own edit boxes.
bool IsInnerEdit(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return p && (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p));
}

void ApplyOne(QWidget* w) {
    const TPrgStdInfo& s = PrgStdInfo();
    // The prompting edit box has setters for its own colours and is handled first. A line edit of
    // another kind keeps its colours unless it carries the tessaroNumericBox property.
    if (auto* pe = qobject_cast<PromptLineEdit*>(w)) {
        pe->setPrompt(PromptLineEdit::DefaultPrompt());
        pe->setPromptColor(s.InputColor);
        pe->setBoxColor(s.FocusColor);
        pe->setFrame(true);
    } else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
               w->property("tessaroNumericBox").toBool()) {
        SetBase(w, s.InputColor);
    } else if (qobject_cast<QPushButton*>(w)) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Button, s.ButtonColor);
        pal.setColor(QPalette::Window, s.InputColor);
        w->setPalette(pal);
    }
}

// Selects the whole text of an edit box once it has taken the focus (after
// the mouse press that gave it the focus has placed the cursor).
class AutoSelectFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            auto* edit = qobject_cast<QLineEdit*>(o);
            if (edit && edit->property(kAutoSelectProperty).toBool()) {
                // Naming the edit box as context drops the pending call if the box is destroyed
                // before the event loop gets to it.
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            }
        }
        // The event is watched, not consumed, so the box still handles its focus as usual.
        return false;
    }
};

AutoSelectFilter* SharedFilter() {
    // One filter without an owner serves all boxes and is never deleted, so removing it later
    // finds the same object that was installed.
    static auto* f = new AutoSelectFilter();
    return f;
}

}  // namespace

void ApplyColourScheme(QWidget* control) {
    if (!control) return;
    ApplyOne(control);
    for (QObject* child : control->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (w->isWindow()) continue;
            ApplyColourScheme(w);
        }
    }
}

void SetAutoSelect(QWidget* control, bool flag) {
    if (!control) return;
    if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !IsInnerEdit(edit)) {
        edit->setProperty(kAutoSelectProperty, flag);
        // Removed in either case, which is how a false flag detaches it; removing a filter that
        // was not installed does no harm.
        edit->removeEventFilter(SharedFilter());
        if (flag) edit->installEventFilter(SharedFilter());
    }
    for (QObject* child : control->children()) {
        if (auto* w = qobject_cast<QWidget*>(child)) {
            if (w->isWindow()) continue;
            SetAutoSelect(w, flag);
        }
    }
}

bool AutoSelectOf(const QWidget* edit) {
    // A box that was never marked has no such property and reads as false, as does a null pointer.
    return edit && edit->property(kAutoSelectProperty).toBool();
}

}  // namespace tessaro
