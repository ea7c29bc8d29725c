#include "workbench/ui/window_framework.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace tessaro {

namespace {

// Lets a secondary window see Escape and F1 before its controls do. Escape
// that an open list or an in-place editor wants is left to it.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(TMyFormF* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window() != form_) return false;
        if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) {
            if (w->property("tessaroEditing").toBool()) return false;
            form_->close();
            return true;
        }
        return false;
    }

private:
    TMyFormF* form_;
};

}  // namespace

WindowFramework::~WindowFramework() {
    for (int i = 1; i <= kSlots; ++i) {
        if (items_[i].Form) items_[i].Form->framework_ = nullptr;
    }
}

int WindowFramework::FreeSlot() const {
    for (int j = 1; j <= kUsableSlots; ++j) {
        if (!items_[j].Used) return j;
    }
    return -1;
}

void WindowFramework::ReportTableFull() {
    prompter_.ShowMessage("Πολλά Ανοικτά Παράθυρα!\rΚλείστε Ορισμένα!", IconKind::Warning,
                          ButtonSet::Cancel);
}

void WindowFramework::Register(TMyFormF* w, int slot, int id, const QVariant& key, bool keyCheck) {
    w->framework_ = this;
    w->FreeOnClose = true;
    w->setAttribute(Qt::WA_DeleteOnClose, true);
    w->Slot = slot;
    w->WindowID = id;
    w->FS.SetWindowId(id);
    // Key presses of every control pass the window first.
    auto* preview = new KeyPreview(w);
    w->installEventFilter(preview);
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(preview);
    w->Create_2ndstep();

    TWindRec& r = items_[slot];
    r.Used = true;
    r.ID = id;
    r.Key = key;
    r.KeyCheck = keyCheck;
    r.Form = w;
}

int WindowFramework::FindWindowSlot(int id, const QVariant& key) const {
    for (int j = 1; j <= kUsableSlots; ++j) {
        const TWindRec& r = items_[j];
        if (r.ID != id || !r.Form) continue;
        if (!r.KeyCheck || (!r.Key.isNull() && r.Key == key)) return j;
    }
    return -1;
}

bool WindowFramework::ShowWindowById(int id, const QVariant& key, TMyFormF** window) {
    const int slot = FindWindowSlot(id, key);
    if (slot < 0) {
        if (window) *window = nullptr;
        return false;
    }
    TMyFormF* w = items_[slot].Form;
    if (window) *window = w;
    if (w->isHidden()) {
        w->show();
        items_[slot].Used = true;
    }
    BringSlotToFront(slot);
    return true;
}

void WindowFramework::BringSlotToFront(int slot) {
    TMyFormF* w = items_[slot].Form;
    if (!w) {
        prompter_.ShowMessage("Απόπειρα Εμφάνισης παραθύρου με ID: " + std::to_string(items_[slot].ID),
                              IconKind::Error, ButtonSet::Cancel);
        return;
    }
    if (w->isMinimized()) {
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        w->showNormal();
    } else {
        w->show();
    }
    w->raise();
    w->activateWindow();
}

void WindowFramework::CloseWindowById(int id, const QVariant& key) {
    const int slot = FindWindowSlot(id, key);
    if (slot >= 0) items_[slot].Form->close();
}

void WindowFramework::Update_GlWind_byClosed(int slot) {
    if (slot <= 0 || slot > kSlots) return;
    items_[slot].Used = false;
    items_[slot].Form = nullptr;
    items_[slot].ID = 0;
}

TMyFormF* WindowFramework::WindowOf(int id) const {
    for (int j = 1; j <= kUsableSlots; ++j) {
        if (items_[j].ID == id && items_[j].Form) return items_[j].Form;
    }
    return nullptr;
}

void WindowFramework::CloseAll() {
    for (int j = 1; j <= kUsableSlots; ++j) {
        if (items_[j].Form) {
            TMyFormF* w = items_[j].Form;
            w->NoCloseQuery = true;
            w->close();
        }
    }
}

}  // namespace tessaro
