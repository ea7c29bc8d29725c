// The registry of open secondary windows: every kind of window has a fixed
// window ID, a command that would open a window already open brings that
// window to the front instead.
#pragma once

#include "core/prompter.h"
#include "workbench/ui/my_form.h"

#include <QPointer>
#include <QVariant>

#include <array>
#include <functional>

namespace tessaro {

// Window IDs of the program's secondary windows.
namespace WindowId {
inline constexpr int Info = 1000;
inline constexpr int SystemDialog = 1002;
inline constexpr int EgsaTable = 1003;
inline constexpr int Settings = 1004;
inline constexpr int InverseCheck = 1006;
}  // namespace WindowId

struct TWindRec {
    bool Used = false;
    int ID = 0;
    QVariant Key;
    bool KeyCheck = false;
    QPointer<TMyFormF> Form;
};

class WindowFramework {
public:
    static constexpr int kSlots = 120;        // slots 1..120
    static constexpr int kUsableSlots = 119;  // slot 120 is never handed out

    explicit WindowFramework(Prompter& prompter) : prompter_(prompter) {}
    ~WindowFramework();

    Prompter& prompter() const { return prompter_; }

    // Creates a hidden window of class W (built by `make`) and registers it;
    // nullptr when the table is full (the user has been told).
    template <class W, class Make>
    W* CreateRegistered(int id, const QVariant& key, bool keyCheck, Make make) {
        const int slot = FreeSlot();
        if (slot < 0) {
            ReportTableFull();
            return nullptr;
        }
        W* w = make();
        Register(w, slot, id, key, keyCheck);
        return w;
    }
    template <class W>
    W* CreateRegistered(int id, const QVariant& key = 0, bool keyCheck = false) {
        return CreateRegistered<W>(id, key, keyCheck, [] { return new W(); });
    }

    int FindWindowSlot(int id, const QVariant& key) const;
    bool ShowWindowById(int id, const QVariant& key = 0, TMyFormF** window = nullptr);
    void CloseWindowById(int id, const QVariant& key = 0);
    void BringSlotToFront(int slot);
    void Update_GlWind_byClosed(int slot);

    // The open window of an ID, or nullptr.
    TMyFormF* WindowOf(int id) const;
    const TWindRec& Item(int slot) const { return items_[slot]; }

    // Closes every open window through the normal path (positions saved).
    void CloseAll();

    // Who shows help topics (the program's help viewer).
    void SetHelpHandler(std::function<void(int)> h) { help_ = std::move(h); }
    void ShowHelp(int topic) const {
        if (help_) help_(topic);
    }

private:
    int FreeSlot() const;
    void Register(TMyFormF* w, int slot, int id, const QVariant& key, bool keyCheck);
    void ReportTableFull();

    Prompter& prompter_;
    std::array<TWindRec, kSlots + 1> items_{};  // index 0 unused
    std::function<void(int)> help_;
};

}  // namespace tessaro
