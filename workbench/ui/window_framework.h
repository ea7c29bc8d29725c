// The Qt side of the window table: creates secondary windows registered by
// window ID, brings an open one to the front instead of opening another, and
// gives every window the program's key handling, colours and help.
#pragma once

#include "core/prompter.h"
#include "workbench/model/window_table.h"
#include "workbench/ui/my_form.h"

#include <functional>

namespace tessaro {

class WindowFramework {
public:
    explicit WindowFramework(Prompter& prompter) : prompter_(prompter), table_(prompter) {}
    ~WindowFramework();
    WindowFramework(const WindowFramework&) = delete;
    WindowFramework& operator=(const WindowFramework&) = delete;

    Prompter& prompter() const { return prompter_; }
    TAllWRec& Table() { return table_; }
    const TAllWRec& Table() const { return table_; }

    // Creates a hidden window of class W (built by `make`) and registers it;
    // nullptr when the table is full (the user has been told).
    template <class W, class Make>
    W* CreateRegistered(std::int32_t id, const WindowKey& key, bool keyCheck, Make make) {
        W* made = nullptr;
        table_.CreateRegistered(
            [&]() -> WindowFrame* {
                made = make();
                return made;
            },
            id, key, keyCheck);
        if (made) SetUp(made);
        return made;
    }
    template <class W>
    W* CreateRegistered(std::int32_t id, const WindowKey& key = std::int64_t{0}, bool keyCheck = false) {
        return CreateRegistered<W>(id, key, keyCheck, [] { return new W(); });
    }

    // The opening idiom, step 1: the open window of the ID brought to the
    // front, or nullptr.
    TMyFormF* ShowWindowById(std::int32_t id, const WindowKey& key = std::int64_t{0});
    void CloseWindowById(std::int32_t id, const WindowKey& key = std::int64_t{0});
    int FindWindowSlot(std::int32_t id, const WindowKey& key = std::int64_t{0}) const {
        return table_.FindWindowSlot(id, key);
    }

    // The open window of an ID (without showing it), or nullptr.
    TMyFormF* WindowOf(std::int32_t id) const;

    // Closes every open window through the normal path (positions saved),
    // without the modified question: the program is ending.
    void CloseAll();

    // Who shows help topics (the program's help viewer).
    void SetHelpHandler(std::function<void(int)> h) { help_ = std::move(h); }
    void ShowHelp(int topic) const {
        if (help_) help_(topic);
    }

private:
    void SetUp(TMyFormF* w);

    Prompter& prompter_;
    TAllWRec table_;
    std::function<void(int)> help_;
};

}  // namespace tessaro
