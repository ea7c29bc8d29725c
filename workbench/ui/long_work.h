// A notice for a long command: past a size at which the work takes more
// than about half a second, a progress dialog with what is being done is on
// screen (painted) before the work starts, with a wait cursor, and goes when
// it ends. The model's commands run to their end in one call, so the dialog
// says what happens; it has no moving bar.
#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tessaro {

class LongWork {
public:
    // Jobs of this many points take about half a second on a modest machine.
    static constexpr int kPointsForNotice = 8000;

    LongWork(QWidget* parent, const QString& what, int points);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    bool Shown() const { return dialog_ != nullptr; }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace tessaro
