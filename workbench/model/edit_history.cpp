#include "workbench/model/edit_history.h"

namespace tessaro {

void EditHistory::Push(InputChange change) {
    steps_.resize(index_);  // a new step drops what could be redone
    if (clean_ > static_cast<long>(index_)) clean_ = -1;
    steps_.push_back(std::move(change));
    ++index_;
    if (steps_.size() > kLimit) {
        steps_.erase(steps_.begin());
        --index_;
        clean_ = clean_ > 0 ? clean_ - 1 : -1;
    }
}

void EditHistory::Clear() {
    steps_.clear();
    index_ = 0;
    clean_ = 0;
}

}  // namespace tessaro
