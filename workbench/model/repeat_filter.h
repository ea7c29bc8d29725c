// A prompter in front of another that, while a command runs, shows each
// distinct message once: the grid step warns for every point whose sheet is
// missing, and a large job must not become thousands of modal boxes.
#pragma once

#include "core/prompter.h"

#include <map>
#include <string>
#include <tuple>

namespace tessaro {

class RepeatFilter : public Prompter {
public:
    explicit RepeatFilter(Prompter& inner) : inner_(inner) {}

    Answer ShowMessage(const std::string& text, IconKind icon, ButtonSet buttons) override;
    void ShowSystemDialog() override { inner_.ShowSystemDialog(); }

    // While a Scope lives, a repeated message gets the first answer without a box.
    class Scope {
    public:
        explicit Scope(RepeatFilter& filter) : filter_(filter) { ++filter_.depth_; }
        ~Scope() {
            if (--filter_.depth_ == 0) filter_.answers_.clear();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RepeatFilter& filter_;
    };

private:
    Prompter& inner_;
    int depth_ = 0;
    std::map<std::tuple<std::string, IconKind, ButtonSet>, Answer> answers_;
};

}  // namespace tessaro
