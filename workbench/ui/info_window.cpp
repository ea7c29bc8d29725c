/*
 * Builds the information window with fixed positions and serves it in two roles. The constructor
 * fills in the splash texts, and for the about box ShowAboutFacts replaces the list of systems,
 * and the date when one is given, before the window is shown. The greeting comes from a clock
 * shared by all these windows and is worked out anew at each show. ShowInfoWindow is the entry
 * point: it reuses an open window or has the framework create one.
 */
#include "workbench/ui/info_window.h"

#include "core/system_kind.h"
#include "workbench/ui/greeting.h"
#include "workbench/ui/program_picture.h"
#include "workbench/ui/window_framework.h"

#include <QApplication>
#include <QDate>
#include <QStringList>
#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace tessaro {

namespace {

// Returning a reference lets SetClock replace the clock in place. It is called without a check, so
// it must hold a callable function.
std::function<QTime()>& Clock() {
    static std::function<QTime()> clock = [] { return QTime::currentTime(); };
    return clock;
}

class PictureBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        DrawProgramPicture(p, rect());
    }
};

const QColor kBackground(0xE5, 0xE5, 0xE5);
const QColor kBand(0xFF, 0xFF, 0xC6);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

}  // namespace

void TInfoF::SetClock(std::function<QTime()> clock) { Clock() = std::move(clock); }

TInfoF::TInfoF(const QString& version, QWidget* parent) : TMyFormF(parent) {
    // The child widgets sit at pixel positions, so the size is fixed to match.
    setFixedSize(505, 340);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackground);
    setPalette(pal);
    setAutoFillBackground(true);

    picture_ = new PictureBox(this);
    picture_->setGeometry(4, 4, 418, 150);

    auto* caption = new QLabel(QStringLiteral("Έκδοση: "), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    caption->setGeometry(314, 164, 80, 20);

    version_ = new QLabel(version, this);
    version_->setObjectName(QStringLiteral("VersionLabel"));
    version_->setFont(bold);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette navy = version_->palette();
    navy.setColor(QPalette::WindowText, kNavy);
    version_->setPalette(navy);
    version_->setGeometry(384, 164, 113, 20);

    date_ = new QLabel(QStringLiteral("ΦΕΒΡΟΥΑΡΙΟΣ 2004"), this);
    date_->setObjectName(QStringLiteral("DateLabel"));
    date_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    date_->setGeometry(314, 186, 183, 20);

    systems_ = new QLabel(QStringLiteral("Μετατροπή συντεταγμένων\nUTM, BESSEL, HATT, Ε.Γ.Σ.Α."), this);
    systems_->setObjectName(QStringLiteral("SystemsLabel"));
    systems_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    systems_->setWordWrap(true);
    systems_->setGeometry(314, 214, 183, 84);

    greeting_ = new QLabel(this);
    greeting_->setObjectName(QStringLiteral("GreetingLabel"));
    greeting_->setWordWrap(true);
    greeting_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont big = bold;
    big.setPointSizeF(bold.pointSizeF() * 1.5);
    greeting_->setFont(big);
    QPalette maroon = greeting_->palette();
    maroon.setColor(QPalette::WindowText, kMaroon);
    greeting_->setPalette(maroon);
    greeting_->setGeometry(12, 200, 252, 56);

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(4, 300, 497, 35);
    auto* note = new QLabel(QStringLiteral(" Korvel — Μετατροπέας Συντεταγμένων"), frame);
    note->setGeometry(6, 2, 485, 31);

    UpdateGreeting();
}

QString KnownSystemsText() {
    QStringList names;
    // Kinds must be numbered without a gap after skNone: the loop ends at the first unknown number
    // and would miss those behind it.
    for (int kind = skNone + 1; IsKnownKind(kind); ++kind) names << QString::fromStdString(SystName(kind));
    return names.join(QStringLiteral(", "));
}

void TInfoF::ShowAboutFacts(const QString& buildDate) {
    const QDate built = QDate::fromString(buildDate, Qt::ISODate);
    // A date that does not parse, the empty default included, leaves the constructor's text.
    // "2005-03-09" shows as 09/03/2005.
    if (built.isValid()) date_->setText(QStringLiteral("Χτίστηκε ") + built.toString(QStringLiteral("dd/MM/yyyy")));
    systems_->setText(QStringLiteral("Μετατροπή συντεταγμένων\n") + KnownSystemsText());
}

void TInfoF::UpdateGreeting() {
    const int hour = Clock()().hour();
    greeting_->setText(QString::fromStdString(GreetingFor(hour)) + QStringLiteral("!"));
}

void TInfoF::showEvent(QShowEvent* e) {
    // The hour may have changed since the window was built or last shown.
    UpdateGreeting();
    TMyFormF::showEvent(e);
}

void TInfoF::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // At a width of 505 the band starts at x 306, behind the labels placed from 314 on. Child
    // widgets paint after their parent and so stay on top.
    p.fillRect(QRect(width() - 199, 0, 199, height()), kBand);
    TMyFormF::paintEvent(e);
}

TInfoF* ShowInfoWindow(WindowFramework& fw, const QString& version, bool asAboutBox, const QString& buildDate) {
    // An open window comes back with its texts as they are: asAboutBox, version and buildDate have
    // no effect on it, so an open splash stays a splash.
    if (TMyFormF* open = fw.ShowWindowById(window_id::kInfo)) return qobject_cast<TInfoF*>(open);
    auto* w = fw.CreateRegistered<TInfoF>(window_id::kInfo, std::int64_t{0}, false,
                                          [&] { return new TInfoF(version); });
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Title = asAboutBox ? "Σχετικά..." : "Παρακαλώ περιμένετε....";
    w->Update_caption();
    if (asAboutBox) w->ShowAboutFacts(buildDate);
    w->show();
    if (!asAboutBox) {
        // The splash must be on screen before the table starts loading.
        w->repaint();
        // repaint() has drawn the window itself; this lets other waiting events through as well.
        QApplication::processEvents();
    }
    return w;
}

}  // namespace tessaro
