// Progress of a long command. While it lives it is the workbench's progress
// sink: once the command has run about half a second a modal progress
// dialog (and a wait cursor) comes up and its bar follows the model's
// count; the windows are repainted every 50 ms or so, so nothing looks
// frozen, and the windows behind the dialog take no input. There is no
// Cancel: stopping half-way would leave half a file read or half a grid
// converted.
#pragma once

#include "workbench/model/progress.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tessaro {

class Workbench;

class LongWork : public ProgressSink {
public:
    struct Timing {
        int showAfterMs = 500;    // the dialog comes up once the command has run this long
        int repaintEveryMs = 50;  // the windows are painted at most this often
    };

    LongWork(QWidget* parent, const QString& what, Workbench& workbench, Timing timing);
    LongWork(QWidget* parent, const QString& what, Workbench& workbench) : LongWork(parent, what, workbench, Timing{}) {}
    ~LongWork() override;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    void Step(std::int64_t done, std::int64_t total) override;

    // The dialog is on screen, and its bar (0..kBarMaximum).
    bool Shown() const;
    int Value() const;

    // The bar's range: totals are scaled to it.
    static constexpr int kBarMaximum = 1000;

private:
    void SetWaitCursor(bool on);

    Workbench& workbench_;
    ProgressSink* previous_;
    Timing timing_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sincePaint_;
    std::unique_ptr<QProgressDialog> dialog_;
    bool waitCursor_ = false;
    bool ended_ = false;
};

}  // namespace tessaro
