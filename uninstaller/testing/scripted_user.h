// Test double for the user-facing platform services: texts from the
// message table (some can be made missing), message boxes recorded and
// answered from a script, beeps counted, a folder picker with a set answer.
#pragma once

#include "uninstaller/message_table.h"
#include "uninstaller/user_interface.h"

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tessaro::uninstal::testing {

struct ShownBox {
    std::string text;
    std::string title;
    MessageStyle style;
    MessageAnswer answer;
};

class ScriptedUser : public UserInterface {
public:
    // Answers in order; when the script runs out every box gets OK.
    std::deque<MessageAnswer> answers;
    std::vector<ShownBox> shown;
    int beeps = 0;
    std::set<MessageId> missingTexts;
    std::optional<std::string> pickedFolder;
    std::vector<std::string> pickerTitles;

    std::optional<std::string> LoadText(MessageId id) override {
        if (missingTexts.count(id)) return std::nullopt;
        const auto text = FindMessageText(id);
        if (!text) return std::nullopt;
        return std::string(*text);
    }

    MessageAnswer ShowBox(const std::string& text, const std::string& title,
                          MessageStyle style) override {
        MessageAnswer answer = MessageAnswer::Ok;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        shown.push_back({text, title, style, answer});
        return answer;
    }

    void Beep() override { ++beeps; }

    std::optional<std::string> PickFolder(const std::string& title) override {
        pickerTitles.push_back(title);
        return pickedFolder;
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& box : shown) texts.push_back(box.text);
        return texts;
    }
};

}  // namespace tessaro::uninstal::testing
