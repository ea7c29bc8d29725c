// Progress of a long command. While it lives it is the workbench's progress
// sink: once the command has worked about half a second a modal progress
// dialog (and a wait cursor) comes up and its bar follows the model's
// count; the windows are repainted every 50 ms or so, so nothing looks
// frozen, and the windows behind the dialog take no input. There is no
// Cancel: stopping half-way would leave half a file read or half a grid
// converted. An export is the exception: it can stop without harm (the
// old file stays), so its dialog offers Cancel (OfferCancel).
//
// A modal box the command opens (a question, an error) owns the screen
// while it is open: the dialog is not shown then, never comes up over it,
// and the time the user spends reading it is not counted as work.
#pragma once

#include "workbench/model/progress.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tessaro {

class Workbench;

class LongWork : public QObject, public ProgressSink {
public:
    struct Timing {
        int showAfterMs = 500;    // the dialog comes up once the command has worked this long
        int repaintEveryMs = 50;  // the windows are painted at most this often
    };

    LongWork(QWidget* parent, const QString& what, Workbench& workbench, Timing timing);
    LongWork(QWidget* parent, const QString& what, Workbench& workbench) : LongWork(parent, what, workbench, Timing{}) {}
    ~LongWork() override;
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    void Step(std::int64_t done, std::int64_t total) override;
    bool CancelRequested() const override { return cancelRequested_; }

    // The dialog gets a Cancel button (and Escape and its close button
    // cancel); the command sees CancelRequested after its next Step. Called
    // before the command starts.
    void OfferCancel() { cancelOffered_ = true; }

    // The dialog is on screen, and its bar (0..kBarMaximum).
    bool Shown() const;
    int Value() const;
    // Milliseconds the command has worked: its time so far less the time
    // its modal boxes were open.
    qint64 WorkedMs() const;

    // The bar's range: totals are scaled to it.
    static constexpr int kBarMaximum = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetWaitCursor(bool on);
    void ShowDialog();
    void BoxOpened(QWidget* box);
    void BoxClosed(QWidget* box);

    Workbench& workbench_;
    ProgressSink* previous_;
    QPointer<QWidget> parent_;
    QString what_;
    Timing timing_;
    QElapsedTimer sinceStart_;
    QElapsedTimer sincePaint_;
    QElapsedTimer boxOpenFor_;  // runs while a box is open
    qint64 boxMs_ = 0;          // time spent in boxes that have closed
    QSet<QWidget*> boxes_;      // the command's modal boxes now open
    std::unique_ptr<QProgressDialog> dialog_;  // made the first time it is shown
    int value_ = 0;
    bool waitCursor_ = false;
    bool ended_ = false;
    bool cancelOffered_ = false;
    bool cancelRequested_ = false;
};

}  // namespace tessaro
