/*
 * Builds the two-page settings window and carries values between its controls and the settings
 * logic. Controls() gathers the widgets' contents into one SettingsControls value, the button
 * handlers pass that to the logic functions, and ShowControls() writes such a value back to the
 * widgets. Dial() uses both to show the stored settings and has to run once after construction,
 * which ShowSettingsWindow does before the window appears. The tab bar paints itself and reports
 * each tab it has drawn; the window uses that, together with page changes, to keep the help topic
 * on the visible page.
 */
#include "workbench/ui/settings_window.h"

#include "workbench/ui/prompt_line_edit.h"
#include "workbench/ui/window_framework.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tessaro {

namespace {

const QColor kMaroon(0x80, 0x00, 0x00);

// fromStdString reads UTF-8, and toStdString in Controls() writes it, so Greek text survives the
// round trip.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The size is relative to the label's own font: 10 points become 11.5.
QLabel* Heading(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    l->setFont(f);
    return l;
}

// A page control that takes its tab bar before any page is added.
class SidePages : public QTabWidget {
public:
    // setTabBar is protected in QTabWidget, so it takes a derived class to call it.
    SidePages(QTabBar* bar, QWidget* parent) : QTabWidget(parent) { setTabBar(bar); }
};

}  // namespace

// --- Tabs ---------------------------------------------------------------------

QSize SideTabBar::tabSizeHint(int index) const {
    // 130 wide, or wider when the bold caption would not fit.
    QFont bold = font();
    bold.setBold(true);
    const int text = QFontMetrics(bold).horizontalAdvance(tabText(index)) + 16;
    // Measured in bold for inactive tabs too, so a tab keeps its size when it becomes active. A
    // caption 120 pixels wide gives 120 + 16 = 136; one of 100 gives 116 and stays at 130. A font
    // 14 pixels high gives 18, raised to 20.
    return QSize(std::max(130, text), std::max(20, QFontMetrics(bold).height() + 4));
}

void SideTabBar::pgDrawTab(QPainter& p, int index, const QRect& rect, bool active) const {
    p.save();
    const QColor face = active ? palette().color(QPalette::Window) : palette().color(QPalette::Button).darker(108);
    p.fillRect(rect, face);
    p.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline from drawRect reaches one pixel past the rectangle's width and height;
    // the -1 keeps it inside the tab.
    p.drawRect(rect.adjusted(0, 0, -1, -1));
    QFont f = font();
    f.setBold(active);
    p.setFont(f);
    p.setPen(active ? kMaroon : palette().color(QPalette::WindowText));
    const QFontMetrics fm(f);
    // With a tab top of 40 and a text height of 16, the active caption starts at 48 and an
    // inactive one at 44.
    const int baselineTop = rect.top() + fm.height() / 2 - (active ? 0 : 4);
    // The caption's top at half the text height below the tab's top.
    const QRect textRect(rect.left() + 8, baselineTop, rect.width() - 10, fm.height());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, tabText(index));
    p.restore();
}

// The base class is not called, so nothing of the style's own tab drawing appears. The signal goes
// out on every repaint, from inside painting, so slots connected to it should stay light.
void SideTabBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < count(); ++i) {
        const bool active = i == currentIndex();
        pgDrawTab(p, i, tabRect(i), active);
        emit const_cast<SideTabBar*>(this)->tabDrawn(i, active);
    }
}

// --- Window -------------------------------------------------------------------

TSetF::TSetF(SettingsType& settings, SettingsFolders folders, QWidget* parent)
    : TMyFormF(parent), settings_(settings), folders_(std::move(folders)) {
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // Made before Pages and without a parent, because the page control takes it over in its
    // constructor.
    Tabs = new SideTabBar();
    Pages = new SidePages(Tabs, this);
    Pages->setTabPosition(QTabWidget::West);

    auto* data = new QWidget(Pages);
    auto* dLay = new QVBoxLayout(data);
    dLay->addWidget(Heading(QStringLiteral("Ρυθμίσεις Αρχείου Δεδομένων"), data));
    auto* dForm = new QFormLayout();
    EditN1 = new PromptLineEdit(data);
    EditN2 = new PromptLineEdit(data);
    EditN3 = new PromptLineEdit(data);
    EditN4 = new PromptLineEdit(data);
    EditN1->setObjectName(QStringLiteral("EditN1"));
    EditN2->setObjectName(QStringLiteral("EditN2"));
    EditN3->setObjectName(QStringLiteral("EditN3"));
    EditN4->setObjectName(QStringLiteral("EditN4"));
    dForm->addRow(QString::fromUtf8(kImpSepLabel), EditN1);
    dForm->addRow(QString::fromUtf8(kRemLabel), EditN2);
    dForm->addRow(QString::fromUtf8(kSystALabel), EditN3);
    dForm->addRow(QString::fromUtf8(kSystBLabel), EditN4);
    dLay->addLayout(dForm);
    CheckImpNames = new QCheckBox(QStringLiteral("Η 1η στήλη περιέχει το όνομα των σημείων"), data);
    CheckImpNames->setObjectName(QStringLiteral("CheckImpNames"));
    dLay->addWidget(CheckImpNames);
    dLay->addStretch(1);
    Pages->addTab(data, QStringLiteral("Αρχείου Δεδομένων"));

    auto* results = new QWidget(Pages);
    auto* rLay = new QVBoxLayout(results);
    rLay->addWidget(Heading(QStringLiteral("Ρυθμίσεις Αρχείου Αποτελεσμάτων"), results));
    auto* rForm = new QFormLayout();
    EditN5 = new PromptLineEdit(results);
    EditN5->setObjectName(QStringLiteral("EditN5"));
    ComboDec = new QComboBox(results);
    ComboDec->setObjectName(QStringLiteral("ComboDec"));
    for (const std::string& e : kDecimalEntries) ComboDec->addItem(Q(e));
    ComboThous = new QComboBox(results);
    ComboThous->setObjectName(QStringLiteral("ComboThous"));
    for (const std::string& e : kGroupingEntries) ComboThous->addItem(Q(e));
    DecimNum = new QSpinBox(results);
    DecimNum->setObjectName(QStringLiteral("DecimNum"));
    // The spin box clamps what ShowControls() sets: a stored 6 shows as 4, and Controls() then
    // returns 4.
    DecimNum->setRange(1, 4);
    DecimNum->setMaximumWidth(50);
    rForm->addRow(QStringLiteral("Διαχωριστικός Χαρακτήρας"), EditN5);
    rForm->addRow(QStringLiteral("Δεκαδικός Χαρακτήρας:"), ComboDec);
    rForm->addRow(QStringLiteral("Χαρακτήρας Ομαδοποίησης Ψηφίων:"), ComboThous);
    rForm->addRow(QStringLiteral("Αριθμός Δεκαδ.Ψηφίων:"), DecimNum);
    rLay->addLayout(rForm);
    CheckBOutZ = new QCheckBox(QStringLiteral("Εξαγωγή και των υψομέτρων;"), results);
    CheckBOutZ->setObjectName(QStringLiteral("CheckBOutZ"));
    rLay->addWidget(CheckBOutZ);
    rLay->addStretch(1);
    Pages->addTab(results, QStringLiteral("Αρχείου Αποτελεσμ."));

    LoadSet = new QPushButton(QStringLiteral("Επαναφορά Default"), this);
    SaveSet = new QPushButton(QStringLiteral("Αποθήκευση ως Default"), this);
    Apply = new QPushButton(QStringLiteral("Εφαρμογή"), this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    LoadSet->setObjectName(QStringLiteral("LoadSet"));
    SaveSet->setObjectName(QStringLiteral("SaveSet"));
    Apply->setObjectName(QStringLiteral("Apply"));
    OK->setObjectName(QStringLiteral("OK"));
    auto* buttons = new QHBoxLayout();
    for (QPushButton* b : {LoadSet, SaveSet, Apply, OK}) buttons->addWidget(b);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Pages);
    lay->addLayout(buttons);
    // The result file page opens first. The page signal is not connected yet at this point, so the
    // help topic for index 1 is set by hand below.
    Pages->setCurrentIndex(1);
    setFixedWidth(600);
    resize(600, 300);

    // Only the active tab counts; otherwise the topic would end on whichever tab was painted last.
    connect(Tabs, &SideTabBar::tabDrawn, this, [this](int index, bool active) {
        if (active) SetCurrentHelpTopic(kSettingsHelpTopicBase + index);
    });
    connect(Pages, &QTabWidget::currentChanged, this,
            [this](int index) { SetCurrentHelpTopic(kSettingsHelpTopicBase + index); });
    SetCurrentHelpTopic(kSettingsHelpTopicBase + 1);

    // Asked for at each click, since the constructor is given no framework. The written return
    // type keeps the reference; a deduced one would try to copy the Prompter.
    auto prompter = [this]() -> Prompter& { return Framework()->prompter(); };
    connect(LoadSet, &QPushButton::clicked, this, [this, prompter] {
        // Starts from what the window shows, so a field LoadSetClick leaves alone comes back
        // unchanged.
        SettingsControls c = Controls();
        LoadSetClick(folders_, settings_, c, prompter());
        ShowControls(c);
    });
    connect(SaveSet, &QPushButton::clicked, this,
            [this, prompter] { SaveSetClick(folders_, Controls(), settings_, prompter()); });
    connect(Apply, &QPushButton::clicked, this, [this, prompter] { ApplyClick(Controls(), settings_, prompter()); });
    connect(OK, &QPushButton::clicked, this, [this, prompter] {
        // A false result leaves the window open with the user's entries still in it.
        if (OKClick(Controls(), settings_, prompter())) close();
    });
}

void TSetF::Dial() {
    SettingsControls c = Controls();
    // The qualified name is needed: inside the class, plain Dial means this method and hides the
    // free function.
    tessaro::Dial(settings_, c);
    ShowControls(c);
}

SettingsControls TSetF::Controls() const {
    SettingsControls c;
    c.EditN1 = EditN1->text().toStdString();
    c.EditN2 = EditN2->text().toStdString();
    c.EditN3 = EditN3->text().toStdString();
    c.EditN4 = EditN4->text().toStdString();
    c.CheckImpNames = CheckImpNames->isChecked();
    c.EditN5 = EditN5->text().toStdString();
    // The two lists are read as positions, not texts, so their order must stay that of
    // kDecimalEntries and kGroupingEntries. With nothing selected the index is -1.
    c.ComboDec = ComboDec->currentIndex();
    c.ComboThous = ComboThous->currentIndex();
    c.DecimNum = DecimNum->value();
    c.CheckBOutZ = CheckBOutZ->isChecked();
    return c;
}

void TSetF::ShowControls(const SettingsControls& c) {
    EditN1->setText(Q(c.EditN1));
    EditN2->setText(Q(c.EditN2));
    EditN3->setText(Q(c.EditN3));
    EditN4->setText(Q(c.EditN4));
    CheckImpNames->setChecked(c.CheckImpNames);
    EditN5->setText(Q(c.EditN5));
    ComboDec->setCurrentIndex(c.ComboDec);
    ComboThous->setCurrentIndex(c.ComboThous);
    DecimNum->setValue(c.DecimNum);
    CheckBOutZ->setChecked(c.CheckBOutZ);
}

TSetF* ShowSettingsWindow(WindowFramework& fw, SettingsType& settings, const SettingsFolders& folders) {
    // A window already open is returned as it is: Dial() is not run again, so entries not yet
    // applied stay. The cast gives null if the form under this id is of another class.
    if (TMyFormF* open = fw.ShowWindowById(kSettingsWindowId)) return qobject_cast<TSetF*>(open);
    // The window keeps a reference to settings, which must therefore outlive it; the folders are
    // its own copy.
    auto* w = fw.CreateRegistered<TSetF>(kSettingsWindowId, std::int64_t{0}, false,
                                         [&] { return new TSetF(settings, folders); });
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Title = kSettingsWindowTitle;
    w->Update_caption();
    // Before show(), so that the user does not see the controls empty first.
    w->Dial();
    w->show();
    return w;
}

}  // namespace tessaro
