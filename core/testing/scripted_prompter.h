// Test double for Prompter: records every box and answers from a script.
#pragma once

#include "core/prompter.h"
#include "core/testing/printers.h"

#include <deque>
#include <string>
#include <vector>

namespace tessaro::testing {

struct ShownMessage {
    std::string text;
    IconKind icon;
    ButtonSet buttons;
    Answer answer;
};

class ScriptedPrompter : public Prompter {
public:
    // Answers given in order; when the script runs out, the box gets the
    // safe default of its button set (OK, No, Cancel, Cancel).
    std::deque<Answer> script;
    std::vector<ShownMessage> shown;
    int systemDialogRequests = 0;

    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override {
        Answer a = DefaultFor(buttons);
        if (!script.empty()) {
            a = script.front();
            script.pop_front();
        }
        shown.push_back({text, icon, buttons, a});
        return a;
    }

    void ShowSystemDialog() override { ++systemDialogRequests; }

    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& m : shown) t.push_back(m.text);
        return t;
    }

    static Answer DefaultFor(ButtonSet b) {
        switch (b) {
            case ButtonSet::Ok: return Answer::Ok;
            case ButtonSet::YesNo: return Answer::No;
            case ButtonSet::YesCancel: return Answer::Cancel;
            case ButtonSet::Cancel: return Answer::Cancel;
        }
        return Answer::Cancel;
    }
};

}  // namespace tessaro::testing
