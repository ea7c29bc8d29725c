/*
 * Connects secondary windows to the shared window table, and finds or closes them through it.
 * SetUp runs on a window once the table has registered it, and gives it its back pointer, Escape
 * filter, colours and default help topic. Lookups walk the slots from 1 and cast each Form, so an
 * empty slot yields null and is passed over.
 */
#include "workbench/ui/window_framework.h"

#include "workbench/ui/colour_scheme.h"

#include <QEvent>
#include <QKeyEvent>

namespace tessaro {

namespace {

// Lets a secondary window see Escape before its controls do.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(TMyFormF* form) : QObject(form), form_(form) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // A child that is a window of its own, such as a popup, is left alone, so Escape there
        // does not reach the form.
        if (!w || w->window() != form_) return false;
        // The form's answer decides: true swallows the key before the control sees it.
        if (ke->key() == Qt::Key_Escape && ke->modifiers() == Qt::NoModifier) return form_->FormKeyPress(27);
        return false;
    }

private:
    TMyFormF* form_;
};

}  // namespace

WindowFramework::~WindowFramework() {
    for (int j = 1; j <= TAllWRec::kSlots; ++j) {
        // A window may outlive the framework, so its back pointer is cleared.
        if (auto* w = dynamic_cast<TMyFormF*>(table_.Item(j).Form)) w->framework_ = nullptr;
    }
}

void WindowFramework::SetUp(TMyFormF* w) {
    w->framework_ = this;
    w->setAttribute(Qt::WA_DeleteOnClose, w->FreeOnClose);
    w->FS.SetWindowId(w->WindowID);
    auto* preview = new KeyPreview(w);
    w->installEventFilter(preview);
    // Covers the controls that exist now; build them before SetUp.
    for (QWidget* child : w->findChildren<QWidget*>()) child->installEventFilter(preview);
    ApplyColourScheme(w);
    SetAutoSelect(w, PrgStdInfo().AutoSelect);
    if (w->helpTopic_ == 0) w->helpTopic_ = w->WindowID;
    w->CaptionChanged();
}

TMyFormF* WindowFramework::ShowWindowById(std::int32_t id, const WindowKey& key) {
    return dynamic_cast<TMyFormF*>(table_.ShowWindowById(id, key));
}

void WindowFramework::CloseWindowById(std::int32_t id, const WindowKey& key) { table_.CloseWindowById(id, key); }

TMyFormF* WindowFramework::WindowOf(std::int32_t id) const {
    const int slot = table_.FindWindowSlot(id, std::int64_t{0});
    if (slot >= 0) return dynamic_cast<TMyFormF*>(table_.Item(slot).Form);
    // Windows registered with a compared key are found by ID alone here.
    for (int j = 1; j <= TAllWRec::kUsableSlots; ++j) {
        if (table_.Item(j).ID == id && table_.Item(j).Form) return dynamic_cast<TMyFormF*>(table_.Item(j).Form);
    }
    return nullptr;
}

void WindowFramework::CloseAll() {
    for (int j = 1; j <= TAllWRec::kUsableSlots; ++j) {
        if (auto* w = dynamic_cast<TMyFormF*>(table_.Item(j).Form)) {
            w->NoCloseQuery = true;
            w->close();
        }
    }
}

}  // namespace tessaro
