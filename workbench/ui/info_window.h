// TInfoF: the information window, shown as splash while the coefficient
// table loads and as the about box.
#pragma once

#include "workbench/ui/my_form.h"

#include <QTime>

#include <functional>

class QLabel;

namespace tessaro {

class TInfoF : public TMyFormF {
    Q_OBJECT
public:
    explicit TInfoF(const QString& version, QWidget* parent = nullptr);

    QLabel* VersionLabel() const { return version_; }
    QLabel* GreetingLabel() const { return greeting_; }
    QLabel* DateLabel() const { return date_; }
    QLabel* SystemsLabel() const { return systems_; }

    // The about box: the build date in place of the program's first date,
    // and every system the converter knows.
    void ShowAboutFacts(const QString& buildDate);

    // The clock the greeting reads (tests set their own).
    static void SetClock(std::function<QTime()> clock);

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void UpdateGreeting();

    QLabel* version_ = nullptr;
    QLabel* date_ = nullptr;
    QLabel* greeting_ = nullptr;
    QLabel* systems_ = nullptr;
    QWidget* picture_ = nullptr;
};

class WindowFramework;

// Opens the information window, or brings the open one to the front. The
// about box shows `buildDate` (yyyy-MM-dd) when given.
TInfoF* ShowInfoWindow(WindowFramework& fw, const QString& version, bool asAboutBox,
                       const QString& buildDate = QString());

// "UTM, BESSEL, HATT, EΓΣA, WGS84, ..." from the core's system names.
QString KnownSystemsText();

}  // namespace tessaro
