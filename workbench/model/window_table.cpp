/*
 * Keeps a numbered table of open windows, so that a window can be found by ID and key, then shown,
 * raised or asked to close. Creation takes the lowest free slot, and closing reaches the table
 * again through the frame's FormClose, which frees it.
 */
#include "workbench/model/window_table.h"

#include "workbench/model/window_frame.h"

namespace tessaro {

int TAllWRec::LowestFreeSlot() const {
    for (int j = 1; j <= kUsableSlots; ++j)
        if (!Item(j).Used) return j;
    return -1;
}

WindowFrame* TAllWRec::CreateRegistered(const std::function<WindowFrame*()>& create, std::int32_t id,
                                        const WindowKey& key, bool keyCheck) {
    // Looked up before create() runs, so a full table builds no window.
    const int j = LowestFreeSlot();
    if (j < 0) {
        prompter_.ShowMessage(kTooManyWindowsText, IconKind::Warning, ButtonSet::Cancel);
        return nullptr;
    }
    WindowFrame* w = create();
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Slot = j;
    w->WindowID = id;
    // Runs after the slot and ID are set; the record is filled last.
    w->Create_2ndstep();
    TWindRec& rec = At(j);
    rec.Used = true;
    rec.ID = id;
    rec.Key = key;
    rec.KeyCheck = keyCheck;
    rec.Form = w;
    return w;
}

int TAllWRec::FindWindowSlot(std::int32_t id, const WindowKey& key) const {
    for (int j = 1; j <= kUsableSlots; ++j) {
        const TWindRec& rec = Item(j);
        if (rec.ID != id || rec.Form == nullptr) continue;
        // Without KeyCheck the ID alone decides. With it, the keys must be equal, and a record
        // with a null key does not match even another null key.
        if (!rec.KeyCheck) return j;
        if (!std::holds_alternative<NullKey>(rec.Key) && rec.Key == key) return j;
    }
    return -1;
}

WindowFrame* TAllWRec::ShowWindowById(std::int32_t id, const WindowKey& key) {
    const int slot = FindWindowSlot(id, key);
    if (slot < 0) return nullptr;
    TWindRec& rec = At(slot);
    WindowFrame* w = rec.Form;
    if (!w->IsShown()) {
        w->ShowWindow();
        rec.Used = true;
    }
    BringSlotToFront(slot);
    return w;
}

void TAllWRec::CloseWindowById(std::int32_t id, const WindowKey& key) {
    const int slot = FindWindowSlot(id, key);
    if (slot >= 0) At(slot).Form->RequestClose();
}

void TAllWRec::BringSlotToFront(int slot) {
    if (slot < 1 || slot > kSlots) return;
    const TWindRec& rec = Item(slot);
    if (!rec.Form) return;
    if (!rec.Form->BringToFront())
        prompter_.ShowMessage(kBringToFrontFailedText + std::to_string(rec.ID), IconKind::Error, ButtonSet::Cancel);
}

void TAllWRec::Update_GlWind_byClosed(int slot) {
    if (slot < 1 || slot > kSlots) return;
    TWindRec& rec = At(slot);
    rec.Used = false;
    rec.Form = nullptr;
    // Key and KeyCheck keep old values; the search skips a record without a Form, and reuse
    // overwrites both.
    rec.ID = 0;
}

int TAllWRec::OpenWindowCount() const {
    int n = 0;
    for (int j = 1; j <= kSlots; ++j)
        if (Item(j).Used) ++n;
    return n;
}

}  // namespace tessaro
