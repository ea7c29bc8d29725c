// The undo history of the point grid's inputs. A step keeps the input
// columns (name, X, Y) of the rows it touched, before and after, and the
// point count; undoing writes the rows back. Conversions are no steps: their
// results are derived, and a restored row loses its stale results.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tessaro {

// Columns 0..2 of one data row.
using InputRow = std::array<std::string, 3>;

// Rows first.. of the grid's inputs, the point count and the source label.
struct InputState {
    int first = 1;
    std::vector<InputRow> rows;
    int count = 0;
    std::string label;

    friend bool operator==(const InputState&, const InputState&) = default;
};

struct InputChange {
    InputState before;
    InputState after;
};

// A Qt-free undo stack with a clean mark (the state last opened or saved).
class EditHistory {
public:
    static constexpr std::size_t kLimit = 100;

    void Push(InputChange change);
    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < steps_.size(); }
    // The step Undo would take back / Redo would do again.
    const InputChange& UndoStep() const { return steps_[index_ - 1]; }
    const InputChange& RedoStep() const { return steps_[index_]; }
    void StepBack() { --index_; }
    void StepForward() { ++index_; }

    // The current state is the one on disk / in the file just opened.
    void SetClean() { clean_ = static_cast<long>(index_); }
    bool IsClean() const { return clean_ == static_cast<long>(index_); }
    // Forgets every step (a new job); the state is clean.
    void Clear();

private:
    std::vector<InputChange> steps_;
    std::size_t index_ = 0;
    long clean_ = 0;  // -1: the clean state is gone from the history
};

}  // namespace tessaro
