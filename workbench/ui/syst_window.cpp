/*
 * Builds the system selection dialog and keeps its widgets in step with a SystemDialogModel. The
 * constructor only lays out widgets and connects them; Opening() then loads the model and fills
 * the lists. After that a user's change goes into the model first, and the boxes, sheet lists or
 * panels it may affect are redrawn from the model. While the code itself fills widgets, syncing_
 * is set so that the change handlers do not write half-loaded values back. OK passes the model to
 * Confirm and closes only if that succeeds.
 */
#include "workbench/ui/syst_window.h"

#include "core/system_kind.h"
#include "workbench/ui/numeric_box.h"
#include "workbench/ui/window_framework.h"

#include <QCollator>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>

#include <algorithm>

namespace tessaro {

namespace {

// These labels stand outside any layout, so they must size themselves; adjustSize() comes after
// setFont because bold text needs more room.
QLabel* Bold(const QString& text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* Plain(const QString& text, QWidget* parent, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The little picture between the two panels: from the initial system to the
// final one.
class ArrowPicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor c(0x1F, 0x5F, 0xB4);
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        // At the 38 by 30 pixels the dialog gives it, y is 15, the shaft runs from x = 4 to 28 and
        // the head from its base at 25 to its tip at 35. The shaft ends inside the head, so its
        // round cap does not show.
        const int y = height() / 2;
        p.drawLine(4, y, width() - 10, y);
        p.setBrush(c);
        p.drawPolygon(QPolygon({QPoint(width() - 3, y), QPoint(width() - 13, y - 7), QPoint(width() - 13, y + 7)}));
    }
};

}  // namespace

TSystF::TSystF(Workbench& workbench, SheetLookup& table, SheetWarningFor doubtful, QWidget* parent)
    : TMyFormF(parent), wb_(workbench), table_(table), doubtful_(std::move(doubtful)) {
    // Everything below is placed by fixed coordinates, so the window must not be resized. The
    // hints, the lowest items, end at 270 + 72 = 342.
    setFixedSize(380, 348);

    auto* band = new QFrame(this);
    band->setObjectName(QStringLiteral("TopBand"));
    band->setFrameStyle(QFrame::Panel | QFrame::Raised);
    band->setGeometry(4, 4, 372, 90);
    Bold(QStringLiteral("Επιλογή Συστημάτων"), band, 8, 4);
    Plain(QStringLiteral("Αρχικό σύστημα "), band, 8, 28);
    ComboSyst1 = new QComboBox(band);
    ComboSyst1->setObjectName(QStringLiteral("ComboSyst1"));
    // The handler passes the row number to ChooseSourceList, so the rows must keep the order of
    // kSourceSystemEntries. The target list has entries of its own, and a row there need not mean
    // the same system.
    for (const std::string& e : kSourceSystemEntries) ComboSyst1->addItem(Q(e));
    ComboSyst1->setGeometry(8, 48, 118, 24);
    Plain(QStringLiteral("Τελικό σύστημα"), band, 140, 28);
    ComboSyst2 = new QComboBox(band);
    ComboSyst2->setObjectName(QStringLiteral("ComboSyst2"));
    for (const std::string& e : kTargetSystemEntries) ComboSyst2->addItem(Q(e));
    ComboSyst2->setGeometry(140, 48, 118, 24);
    Color95Button1 = new QPushButton(QStringLiteral("Άκυρο"), band);
    Color95Button1->setObjectName(QStringLiteral("Color95Button1"));
    Color95Button1->setGeometry(276, 10, 88, 30);
    Apply = new QPushButton(QStringLiteral("ΟΚ"), band);
    Apply->setObjectName(QStringLiteral("Apply"));
    Apply->setGeometry(276, 50, 88, 30);
    Apply->setDefault(true);
    ShowMapButton = new QPushButton(QStringLiteral("Δείξε στο χάρτη"), band);
    ShowMapButton->setObjectName(QStringLiteral("ShowMapButton"));
    ShowMapButton->setToolTip(QStringLiteral("Τα σημεία και τα τετράγωνα των φύλλων στο χάρτη (Ctrl+M)"));
    ShowMapButton->setGeometry(150, 2, 118, 24);
    ShowMapButton->setFocusPolicy(Qt::NoFocus);
    ShowMapButton->hide();

    // Initial side.
    Panel5 = MakePanel(QStringLiteral("Panel5"), QStringLiteral("UTM"), 5, 153, 105);
    Plain(QStringLiteral("λο="), Panel5, 8, 44);
    ComboUTM = new QComboBox(Panel5);
    ComboUTM->setObjectName(QStringLiteral("ComboUTM"));
    for (const std::string& z : kZoneEntries) ComboUTM->addItem(Q(z));
    ComboUTM->setGeometry(40, 40, 70, 24);
    Panel6 = MakePanel(QStringLiteral("Panel6"), QStringLiteral("Bessel"), 5, 153, 105);
    Panel7 = MakePanel(QStringLiteral("Panel7"), QStringLiteral("Hatt"), 5, 149, 137);
    // The widget pointers are handed over by reference, and the call sets these members; they are
    // null before it.
    BuildHattPanel(Panel7, EdF1, EdF2, EdProsA, EdL1, EdL2, HatPer);
    HatPer->setObjectName(QStringLiteral("HatPer"));
    EdProsA->setObjectName(QStringLiteral("EdProsA"));
    Panel8 = MakePanel(QStringLiteral("Panel8"), QString(), 5, 150, 76);
    // MakePanel was given an empty heading because this one changes with the chosen system;
    // ShowPanels() rewrites it.
    GridHeadA = Bold(QStringLiteral("ΕΓΣΑ87"), Panel8, 8, 6);
    EgsPerA = new QComboBox(Panel8);
    EgsPerA->setObjectName(QStringLiteral("EgsPerA"));
    EgsPerA->setGeometry(6, 36, 138, 24);
    EgsPerA->setMaxVisibleItems(20);

    // Final side.
    Panel1 = MakePanel(QStringLiteral("Panel1"), QStringLiteral("UTM"), 200, 153, 105);
    Plain(QStringLiteral("λο="), Panel1, 8, 44);
    ComboUTMb = new QComboBox(Panel1);
    ComboUTMb->setObjectName(QStringLiteral("ComboUTMb"));
    for (const std::string& z : kZoneEntries) ComboUTMb->addItem(Q(z));
    ComboUTMb->setGeometry(40, 40, 70, 24);
    Panel2 = MakePanel(QStringLiteral("Panel2"), QStringLiteral("Bessel"), 200, 153, 105);
    Panel3 = MakePanel(QStringLiteral("Panel3"), QStringLiteral("Hatt"), 200, 149, 137);
    BuildHattPanel(Panel3, EdF1b, EdF2b, EdProsB, EdL1b, EdL2b, HatPerB);
    HatPerB->setObjectName(QStringLiteral("HatPerB"));
    EdProsB->setObjectName(QStringLiteral("EdProsB"));
    Panel4 = MakePanel(QStringLiteral("Panel4"), QString(), 200, 150, 76);
    GridHeadB = Bold(QStringLiteral("ΕΓΣΑ87"), Panel4, 8, 6);
    // Both hints take the same rectangle, so only one may be visible at a time; ShowPanels() sees
    // to that.
    Wgs84Hint = new QLabel(QString::fromUtf8(kWgs84Hint), this);
    Wgs84Hint->setObjectName(QStringLiteral("Wgs84Hint"));
    Wgs84Hint->setWordWrap(true);
    Wgs84Hint->setGeometry(8, 270, 364, 72);
    Wgs84Hint->hide();
    HeposHint = new QLabel(QString::fromUtf8(kHeposHint), this);
    HeposHint->setObjectName(QStringLiteral("HeposHint"));
    HeposHint->setWordWrap(true);
    HeposHint->setGeometry(8, 270, 364, 72);
    HeposHint->hide();
    EgsPer = new QComboBox(Panel4);
    EgsPer->setObjectName(QStringLiteral("EgsPer"));
    EgsPer->setGeometry(6, 36, 138, 24);

    auto* picture = new ArrowPicture(this);
    // Fills the gap between the sides: the widest initial panel ends at 5 + 153 = 158 and the
    // final ones begin at 200.
    picture->setGeometry(160, 160, 38, 30);

    // Without this, all eight panels would appear on top of each other when the window is shown,
    // before ShowPanels() picks one for each side.
    for (QFrame* p : {Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8}) p->hide();

    // The model takes the choice first, because both calls after it read the model. The final list
    // below skips the suggestions, which follow the initial system only.
    connect(ComboSyst1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (syncing_) return;
        m_.ChooseSourceList(i);
        RefreshSuggestions();
        ShowPanels();
    });
    connect(ComboSyst2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (syncing_) return;
        m_.ChooseTargetList(i);
        ShowPanels();
    });
    connect(ComboUTM, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (syncing_) return;
        m_.ComboUTM = t.toStdString();
        RefreshSuggestions();
    });
    connect(ComboUTMb, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_) m_.ComboUTMb = t.toStdString();
    });
    // textActivated comes only from the user's own choice, not from setCurrentIndex, so no
    // syncing_ check is needed. The choice may change the origin, hence ShowBoxes(). The warning
    // comes last, so the message box opens over a dialog that already shows the new sheet.
    connect(HatPer, &QComboBox::textActivated, this, [this](const QString& t) {
        m_.ChooseHatPer(t.toStdString(), table_, wb_.Messages());
        ShowBoxes();
        RefreshSuggestions();
        WarnIfDoubtful(m_.HatPer);
    });
    connect(HatPerB, &QComboBox::textActivated, this, [this](const QString& t) {
        m_.ChooseHatPerB(t.toStdString(), table_, wb_.Messages());
        ShowBoxes();
        WarnIfDoubtful(m_.HatPerB);
    });
    connect(EgsPer, &QComboBox::textActivated, this, [this](const QString& t) {
        m_.EgsPer = t.toStdString();
        WarnIfDoubtful(m_.EgsPer);
    });
    connect(EgsPerA, &QComboBox::textActivated, this, [this](const QString& t) {
        m_.EgsPerA = t.toStdString();
        WarnIfDoubtful(m_.EgsPerA);
    });
    // A change in one box makes the handler read all four of its side, so the model gets them as
    // one origin.
    for (NumericBox* b : {EdF1, EdF2, EdL1, EdL2}) connect(b, &NumericBox::valueChanged, this, &TSystF::ReadSourceBoxes);
    for (NumericBox* b : {EdF1b, EdF2b, EdL1b, EdL2b})
        connect(b, &NumericBox::valueChanged, this, &TSystF::ReadTargetBoxes);
    // Unlike textEdited, textChanged also fires when ShowBoxes() calls setText, so the guard is
    // needed here.
    connect(EdProsA, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (syncing_) return;
        m_.Source.Pros = t.toStdString();
        RefreshSuggestions();
    });
    connect(EdProsB, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!syncing_) m_.Target.Pros = t.toStdString();
    });
    connect(Apply, &QPushButton::clicked, this, &TSystF::OkClick);
    // Closes without calling Confirm.
    connect(Color95Button1, &QPushButton::clicked, this, &QWidget::close);
}

void TSystF::SetShowMap(std::function<void()> showMap) {
    // Drops the connection of an earlier call, so that one click does not open the map twice. An
    // empty function leaves the button hidden and unconnected. It is tested before the move, which
    // may empty it.
    ShowMapButton->disconnect(this);
    ShowMapButton->setVisible(static_cast<bool>(showMap));
    if (showMap) connect(ShowMapButton, &QPushButton::clicked, this, std::move(showMap));
}

QFrame* TSystF::MakePanel(const QString& name, const QString& heading, int x, int w, int h) {
    auto* p = new QFrame(this);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // All panels share the top edge 120. The tallest, 137 high, ends at 257 and leaves the space
    // from 270 down to the hints.
    p->setGeometry(x, 120, w, h);
    Bold(heading, p, 8, 6);
    return p;
}

// Lays out the same rows for either side: f1 and f2 on the first, pros, l1 and l2 on the second,
// the sheet list below. The results come back through references to the caller's pointers, and the
// widgets belong to the panel.
void TSystF::BuildHattPanel(QFrame* panel, NumericBox*& f1, NumericBox*& f2, QLineEdit*& pros, NumericBox*& l1,
                            NumericBox*& l2, QComboBox*& sheets) {
    Plain(QStringLiteral("φο="), panel, 8, 35);
    f1 = new NumericBox(&NumericBox::TwoDigitDegrees, panel);
    f1->setGeometry(56, 32, 44, 22);
    f2 = new NumericBox(&NumericBox::TwoDigits, panel);
    f2->setGeometry(104, 32, 36, 22);
    Plain(QStringLiteral("λο="), panel, 8, 65);
    pros = new QLineEdit(panel);
    // The limit holds for setText as well, so a longer string from the model shows only its first
    // character.
    pros->setMaxLength(1);
    pros->setAlignment(Qt::AlignCenter);
    pros->setGeometry(36, 62, 18, 22);
    l1 = new NumericBox(&NumericBox::Degrees, panel);
    l1->setGeometry(56, 62, 44, 22);
    l2 = new NumericBox(&NumericBox::TwoDigits, panel);
    l2->setGeometry(104, 62, 36, 22);
    sheets = new QComboBox(panel);
    sheets->setGeometry(6, 100, 137, 24);
    sheets->setMaxVisibleItems(20);
}

void TSystF::Opening() {
    // Load comes first: the suggestions are worked out from the state it puts into the model.
    m_.Load(wb_.Sets(), wb_.Session().ComboPeriox());
    m_.LoadSuggestions(wb_, table_);
    // The sheet lists are sorted as Greek is read (accents and case do not
    // change a name's place); the empty entry comes first.
    sheetNames_.clear();
    for (const std::string& e : m_.SheetEntries) sheetNames_ << Q(e);
    QCollator greek{QLocale(QLocale::Greek, QLocale::Greece)};
    greek.setCaseSensitivity(Qt::CaseInsensitive);
    // An empty string sorts before every name, which puts it at index 0, where FillSheetList looks
    // for it. Names the collator finds equal keep the order of SheetEntries.
    std::stable_sort(sheetNames_.begin(), sheetNames_.end(),
                     [&greek](const QString& a, const QString& b) { return greek.compare(a, b) < 0; });
    // Without the guard, selecting the systems would run the choice handlers in the middle of
    // loading. A zone missing from its list would also do harm: index -1 makes the current text
    // empty, and the handler would store that over the model's zone.
    syncing_ = true;
    for (QComboBox* list : {HatPer, HatPerB, EgsPerA, EgsPer}) {
        FillSheetList(list, sheetNames_);
        // Filling an empty combo box selects its first row; this undoes that until ShowBoxes()
        // selects the model's sheets.
        list->setCurrentIndex(-1);
    }
    ComboSyst1->setCurrentIndex(m_.SourceListIndex());
    ComboSyst2->setCurrentIndex(m_.TargetListIndex());
    // A zone the list lacks shows no entry (the dialog keeps the stored one).
    ComboUTM->setCurrentIndex(ComboUTM->findText(Q(m_.ComboUTM), Qt::MatchExactly));
    ComboUTMb->setCurrentIndex(ComboUTMb->findText(Q(m_.ComboUTMb), Qt::MatchExactly));
    syncing_ = false;
    ShowBoxes();
    ShowPanels();
}

void TSystF::RefreshSuggestions() {
    m_.LoadSuggestions(wb_, table_);
    // Saved and put back rather than set to false, so a call made while the guard is up does not
    // lower it.
    const bool was = syncing_;
    syncing_ = true;
    // Refilling clears each list and its selection, so all four sheets are selected again from the
    // model afterwards.
    for (QComboBox* list : {HatPer, HatPerB, EgsPerA, EgsPer}) FillSheetList(list, sheetNames_);
    SelectSheet(HatPer, m_.HatPer);
    SelectSheet(HatPerB, m_.HatPerB);
    SelectSheet(EgsPerA, m_.EgsPerA);
    SelectSheet(EgsPer, m_.EgsPer);
    syncing_ = was;
}

void TSystF::FillSheetList(QComboBox* list, const QStringList& sheets) {
    list->clear();
    if (m_.SuggestedSheets.empty()) {
        list->addItems(sheets);
        return;
    }
    // The empty entry, then the sheets for the job's points under their
    // heading, then the full list.
    list->addItem(QString());
    // A combo box's own model is a QStandardItemModel. With another model the cast gives null, and
    // the notes are still added but stay plain, selectable rows.
    auto* items = qobject_cast<QStandardItemModel*>(list->model());
    int noteWidth = 0;
    const auto addNote = [&](const std::string& text, bool bold) {
        list->addItem(Q(text));
        QFont f = list->font();
        f.setBold(bold);
        f.setItalic(!bold);
        noteWidth = std::max(noteWidth, QFontMetrics(f).horizontalAdvance(Q(text)));
        if (!items) return;
        QStandardItem* item = items->item(list->count() - 1);
        // No flags at all: the row can be neither selected nor highlighted, so a heading cannot be
        // picked as a sheet.
        item->setFlags(Qt::NoItemFlags);
        item->setFont(f);
    };
    addNote(kJobSheetsHeading, true);
    if (!m_.SuggestionNote.empty()) addNote(m_.SuggestionNote, false);
    // With three suggestions and a note, row 0 is empty, 1 the heading, 2 the note, 3 to 5 the
    // suggestions and 6 the separator; the full list starts at 7.
    for (const std::string& area : m_.SuggestedSheets) list->addItem(Q(area));
    list->insertSeparator(list->count());
    // Leaves out the leading empty name, since row 0 already offers it. For an empty list value(0)
    // is an empty string and mid(1) gives no entries.
    list->addItems(sheets.mid(sheets.value(0).isEmpty() ? 1 : 0));
    // The heading and the note are wider than the list box, and the combo
    // box measures its popup in its own plain font: measured here in theirs,
    // with room for the item margins and the scroll bar.
    const int margins = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 16;
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // With notes 200 pixels wide, a style margin of 3 and a scroll bar of 16, the notes need 200 +
    // 2 * 3 + 16 = 222. If the widest entry needs 180, the popup gets 222 + 16 = 238.
    list->view()->setMinimumWidth(std::max(list->view()->sizeHintForColumn(0), noteWidth + margins) + scrollBar);
}

void TSystF::SelectSheet(QComboBox* list, const std::string& area) {
    // No area and an area the list lacks both give -1, an empty box. A sheet that stands both
    // among the suggestions and in the full list is found at its upper place.
    const int i = area.empty() ? -1 : list->findText(Q(area), Qt::MatchExactly);
    list->setCurrentIndex(i);
}

void TSystF::ShowBoxes() {
    // Lowered to false at the end whatever it was before, so do not call this from a section that
    // still needs the guard.
    syncing_ = true;
    EdF1->setValue(m_.Source.F1);
    EdF2->setValue(m_.Source.F2);
    EdL1->setValue(m_.Source.L1);
    EdL2->setValue(m_.Source.L2);
    EdProsA->setText(Q(m_.Source.Pros));
    EdF1b->setValue(m_.Target.F1);
    EdF2b->setValue(m_.Target.F2);
    EdL1b->setValue(m_.Target.L1);
    EdL2b->setValue(m_.Target.L2);
    EdProsB->setText(Q(m_.Target.Pros));
    SelectSheet(HatPer, m_.HatPer);
    SelectSheet(HatPerB, m_.HatPerB);
    SelectSheet(EgsPerA, m_.EgsPerA);
    SelectSheet(EgsPer, m_.EgsPer);
    syncing_ = false;
}

void TSystF::ShowPanels() {
    const SystemPanel src = m_.SourcePanel();
    const SystemPanel dst = m_.TargetPanel();
    Panel5->setVisible(src == SystemPanel::Utm);
    Panel6->setVisible(src == SystemPanel::Bessel);
    Panel7->setVisible(src == SystemPanel::Hatt);
    // One panel per side serves three systems that all need only a sheet list; its heading tells
    // them apart.
    const auto sheetPanel = [](SystemPanel p) {
        return p == SystemPanel::Grid || p == SystemPanel::Wgs84 || p == SystemPanel::Hepos;
    };
    // The sheet panel's heading names the system the sheet serves.
    const auto heading = [](SystemPanel p, int kind) {
        return p == SystemPanel::Grid ? QStringLiteral("ΕΓΣΑ87")
                                      : QString::fromUtf8(SystName(kind)) + QStringLiteral(" · φύλλο");
    };
    Panel8->setVisible(sheetPanel(src));
    // The heading is set even while its panel is hidden, which does no harm and spares a case.
    // adjustSize() follows because the texts differ in length.
    GridHeadA->setText(heading(src, m_.SourceChoice));
    GridHeadA->adjustSize();
    GridHeadB->setText(heading(dst, m_.TargetChoice));
    GridHeadB->adjustSize();
    Wgs84Hint->setVisible(src == SystemPanel::Wgs84 || dst == SystemPanel::Wgs84);
    // One hint at a time: HEPOS's says when to choose it rather than WGS84.
    HeposHint->setVisible(src == SystemPanel::Hepos || dst == SystemPanel::Hepos);
    // From WGS84 to HEPOS both conditions hold, and HEPOS's hint wins. isVisibleTo is used because
    // isVisible would be false for as long as the window itself is not shown.
    if (HeposHint->isVisibleTo(this)) Wgs84Hint->hide();
    Panel1->setVisible(dst == SystemPanel::Utm);
    Panel2->setVisible(dst == SystemPanel::Bessel);
    Panel3->setVisible(dst == SystemPanel::Hatt);
    Panel4->setVisible(sheetPanel(dst));
}

void TSystF::ReadSourceBoxes() {
    // ShowBoxes() fills the boxes one after another. A change reported after the first would find
    // old values in the rest and copy them over the model's new ones.
    if (syncing_) return;
    m_.Source.F1 = EdF1->value();
    m_.Source.F2 = EdF2->value();
    m_.Source.L1 = EdL1->value();
    m_.Source.L2 = EdL2->value();
    m_.SourceOriginEdited();
    // Also selects the sheets again, in case the edited origin changed what the model holds. The
    // number boxes are not rewritten, so the user's typing is left alone.
    RefreshSuggestions();
}

void TSystF::ReadTargetBoxes() {
    if (syncing_) return;
    m_.Target.F1 = EdF1b->value();
    m_.Target.F2 = EdF2b->value();
    m_.Target.L1 = EdL1b->value();
    m_.Target.L2 = EdL2b->value();
    m_.TargetOriginEdited();
    syncing_ = true;
    SelectSheet(HatPer, m_.HatPer);
    syncing_ = false;
}

void TSystF::WarnIfDoubtful(const std::string& area) {
    // The warning function is optional, and calling an empty std::function would throw. An empty
    // area means that no sheet is chosen.
    if (!doubtful_ || area.empty()) return;
    const std::string warning = doubtful_(area);
    // Only informs: the sheet stays chosen whatever the warning says.
    if (!warning.empty()) wb_.Messages().ShowMessage(warning, IconKind::Warning, ButtonSet::Ok);
}

void TSystF::OkClick() {
    // If Confirm returns false the dialog stays open with its entries, so the user can correct
    // them.
    if (m_.Confirm(wb_, table_)) close();
}

TSystF* ShowSystemDialog(WindowFramework& fw, Workbench& workbench, SheetLookup& table, SheetWarningFor doubtful) {
    // For a dialog already open, the arguments of this call are not used; it keeps the ones it was
    // built with.
    if (TMyFormF* open = fw.ShowWindowById(window_id::kSystemDialog)) return qobject_cast<TSystF*>(open);
    // The dialog stores references to the workbench and the table, so both must outlive it. The
    // warning function is moved into it.
    auto* w = fw.CreateRegistered<TSystF>(window_id::kSystemDialog, std::int64_t{0}, false,
                                          [&] { return new TSystF(workbench, table, std::move(doubtful)); });
    if (!w) return nullptr;
    w->FreeOnClose = true;
    w->Title = kSystemDialogTitle;
    w->Update_caption();
    w->show();
    // Needed for every new dialog: until it runs, the sheet lists are empty and no panel is
    // visible.
    w->Opening();
    return w;
}

}  // namespace tessaro
