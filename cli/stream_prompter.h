// Messages of the command line: every box is written to a stream (standard
// error) and answered with the safe default of its buttons, so a question
// never opens anything and never goes on by itself.
#pragma once

#include "core/prompter.h"

#include <ostream>

namespace tessaro::cli {

class StreamPrompter : public Prompter {
public:
    explicit StreamPrompter(std::ostream& err) : err_(err) {}

    // One line per box (a carriage return in the text starts a new line).
    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override;
    void ShowSystemDialog() override {}

    int MessageCount() const { return count_; }

private:
    std::ostream& err_;
    int count_ = 0;
};

}  // namespace tessaro::cli
