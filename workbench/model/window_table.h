// The table of open secondary windows: at most one window per (ID, key) is
// found, opening an open window brings it to the front, and a closed window's
// slot is taken again by the next window (always the lowest free slot).
#pragma once

#include "core/prompter.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace tessaro {

class WindowFrame;

// The key that tells apart several windows of one ID: empty, null, a number or a text.
struct NullKey {
    bool operator==(const NullKey&) const = default;
};
using WindowKey = std::variant<std::monostate, NullKey, std::int64_t, std::string>;

struct TWindRec {
    bool Used = false;
    std::int32_t ID = 0;  // 0 once the slot has been freed
    WindowKey Key;
    bool KeyCheck = false;
    WindowFrame* Form = nullptr;  // not owned; none once the slot has been freed
};

// Window IDs of the program's secondary windows.
namespace window_id {
inline constexpr std::int32_t kInfo = 1000;
inline constexpr std::int32_t kSystemDialog = 1002;
inline constexpr std::int32_t kCoefficientTable = 1003;
inline constexpr std::int32_t kSettings = 1004;
inline constexpr std::int32_t kInverseCheck = 1006;
}  // namespace window_id

class TAllWRec {
public:
    static constexpr int kSlots = 120;        // Items 1..120
    static constexpr int kUsableSlots = 119;  // slot 120 is never handed out

    explicit TAllWRec(Prompter& prompter) : prompter_(prompter) {}

    const TWindRec& Item(int slot) const { return items_.at(static_cast<std::size_t>(slot - 1)); }

    // The lowest slot in 1..119 that is not used, or -1.
    int LowestFreeSlot() const;

    // Creates a window with `create` and registers it in the lowest free slot.
    // A full table shows the warning and creates nothing (nullptr). The window
    // comes back hidden, its frame set up (Create_2ndstep run).
    WindowFrame* CreateRegistered(const std::function<WindowFrame*()>& create, std::int32_t id,
                                  const WindowKey& key, bool keyCheck);

    // The first slot holding an open window of that ID whose key matches (or
    // whose key is not compared), or -1.
    int FindWindowSlot(std::int32_t id, const WindowKey& key) const;

    // Shows and brings to the front the open window of that ID; nullptr when none.
    WindowFrame* ShowWindowById(std::int32_t id, const WindowKey& key = std::int64_t{0});

    // Asks the open window of that ID, if any, to close (the close question applies).
    void CloseWindowById(std::int32_t id, const WindowKey& key = std::int64_t{0});

    void BringSlotToFront(int slot);

    // Frees a slot; slot 0 (a window never registered) frees nothing. Key and
    // KeyCheck stay until the slot is taken again.
    void Update_GlWind_byClosed(int slot);

    int OpenWindowCount() const;

private:
    TWindRec& At(int slot) { return items_.at(static_cast<std::size_t>(slot - 1)); }

    Prompter& prompter_;
    std::array<TWindRec, kSlots> items_{};
};

inline constexpr const char* kTooManyWindowsText = "Πολλά Ανοικτά Παράθυρα!\rΚλείστε Ορισμένα!";
inline constexpr const char* kBringToFrontFailedText = "Απόπειρα Εμφάνισης παραθύρου με ID: ";

}  // namespace tessaro
