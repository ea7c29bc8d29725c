/*
 * Passes prompts on to an inner prompter and, while the depth is above zero, remembers its
 * answers.
 */
#include "workbench/model/repeat_filter.h"

namespace tessaro {

Answer RepeatFilter::ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) {
    if (depth_ == 0) return inner_.ShowMessage(text, icon, buttons);
    // The same text with another icon or other buttons counts as a new message.
    auto key = std::make_tuple(text, icon, buttons);
    if (auto it = answers_.find(key); it != answers_.end()) return it->second;
    const Answer a = inner_.ShowMessage(text, icon, buttons);
    answers_.emplace(std::move(key), a);
    return a;
}

}  // namespace tessaro
