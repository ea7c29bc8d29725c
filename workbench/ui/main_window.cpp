/*
 * Builds the main window's actions, menus, tool bar, grid and panels and keeps them in step with
 * the Workbench model. Widget signals carry input into the model (point count, cells, pasted
 * blocks, session settings); the model answers through StateChanged, which copies its state back
 * into the widgets. The constructor's order matters: actions come first because menus and tool bar
 * are filled from them, and the window registers as listener last because StateChanged touches
 * widgets from all the panels. The grid's edits are handled here, while for the other commands the
 * window only commits what is still being typed and leaves the work to handlers connected
 * elsewhere.
 */
#include "workbench/ui/main_window.h"

#include "workbench/model/pasted_block.h"
#include "workbench/ui/action_icons.h"
#include "workbench/ui/command_keys.h"
#include "workbench/ui/point_grid_model.h"
#include "workbench/ui/point_grid_view.h"
#include "workbench/ui/prompt_line_edit.h"
#include "workbench/ui/rich_check_box.h"
#include "workbench/ui/window_placement.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace tessaro {

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kLightYellow(0xFF, 0xFF, 0xBF);

// An empty key leaves the action without a shortcut, as SettingsAct needs. An empty hint falls
// back to the caption for the tool tip but leaves the status tip empty, as for ExitAct and
// AboutAct. The owner is the QObject parent and deletes the action.
QAction* MakeAction(QObject* owner, const char* name, const QString& caption, const QKeySequence& key,
                    const QString& hint, ActionIconKind icon) {
    auto* a = new QAction(ActionIcon(icon), caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setToolTip(hint.isEmpty() ? caption : hint);
    a->setStatusTip(hint);
    // Set explicitly because some platforms leave icons out of menus by default; BuildActions
    // turns it off again for SaveJobAct.
    a->setIconVisibleInMenu(true);
    return a;
}

// Starts from the label's own font and palette, so family, size and the other colours still follow
// the application; only the weight and the text colour are replaced.
QLabel* NavyBold(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kNavy);
    l->setPalette(pal);
    return l;
}

}  // namespace

TMainF::TMainF(Workbench& workbench, QWidget* parent) : QMainWindow(parent), wb_(workbench) {
    setWindowTitle(QString::fromUtf8(kCaption));
    setObjectName(QStringLiteral("MainF"));

    // Must precede BuildMenus and BuildTopPanel: both pass on the action pointers as they are at
    // that moment, and those are null until this has run.
    BuildActions();
    BuildMenus();

    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(BuildTopPanel());

    // Middle panel: the grid fills it (hidden until the first headings).
    auto* middle = new QWidget(central);
    auto* midLay = new QVBoxLayout(middle);
    midLay->setContentsMargins(2, 2, 2, 2);
    HG = new PointGridView(middle);
    HG->setObjectName(QStringLiteral("HG"));
    // The Qt model gets the Workbench's grid and a callback for edits, so a typed cell ends up in
    // EditCell and the Workbench makes the change.
    HGModel = new PointGridModel(
        wb_.HG(), [this](int col, int row, const std::string& text) { wb_.EditCell(col, row, text); }, this);
    HGModel->SetLastEditableColumn(2);  // the initial system's columns
    HG->SetGridModel(HGModel);
    midLay->addWidget(HG);
    StartHint = new QLabel(QString::fromUtf8(kStartHint), middle);
    StartHint->setObjectName(QStringLiteral("StartHint"));
    StartHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StartHint->setWordWrap(true);
    StartHint->setMargin(24);
    {
        QPalette pal = StartHint->palette();
        pal.setColor(QPalette::WindowText, kNavy);
        StartHint->setPalette(pal);
    }
    midLay->addWidget(StartHint, 1);
    // The first state is read from the model; after that the signal below swaps the hint and the
    // grid, so the two are not meant to show together.
    StartHint->setVisible(!wb_.HG().Visible());
    connect(HGModel, &PointGridModel::visibilityChanged, StartHint, [this](bool gridShown) {
        StartHint->setVisible(!gridShown);
    });
    lay->addWidget(middle, 1);
    lay->addWidget(BuildBottomPanels());
    setCentralWidget(central);

    setAcceptDrops(true);
    resize(675, 325);
    setMinimumSize(670, 325);

    // Adding the edit actions to the grid does two jobs: their widget-scoped shortcuts work while
    // the grid has the focus, and the ActionsContextMenu policy builds the context menu from the
    // same list.
    HG->addActions(EditActions());
    HG->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(HG, &PointGridView::deleteRowRequested, this, [this](int row) { wb_.DeleteCurrentRow(row); });
    connect(HG, &PointGridView::insertRowRequested, this, [this](int row) { wb_.InsertRowAt(row); });

    // Registered only now that the panels exist, since StateChanged dereferences Sp1, CheckBox1,
    // EditTitlos and Label4. The direct call after it fills in what the builders left blank, such
    // as Label4 and the enabled state of undo and redo.
    wb_.AddListener(this);
    StateChanged();
}

// The model is held by reference and outlives this call, so the window must leave its listeners
// here, while the child widgets still exist; the base class deletes them later.
TMainF::~TMainF() { wb_.RemoveListener(this); }

void TMainF::BuildActions() {
    NewAct = MakeAction(this, "NewAct", QStringLiteral("Νέο"), QKeySequence(QStringLiteral("Ctrl+N")),
                        QStringLiteral("Νέες Συντεταγμένες"), ActionIconKind::New);
    OpenAct = MakeAction(this, "OpenAct", QStringLiteral("Άνοιγμα Αρχείου"), QKeySequence(QStringLiteral("Ctrl+A")),
                         QStringLiteral("Εισαγωγή Συντεταγμένων"), ActionIconKind::Open);
    OpenLidraAct = MakeAction(this, "OpenLidraAct", QStringLiteral("Άνοιγμα Αρχείου Lidra2"),
                              QKeySequence(QStringLiteral("Ctrl+S")), QStringLiteral("Εισαγωγή Συν/νων απο Lidra"),
                              ActionIconKind::OpenLidra);
    ToAsciiAct = MakeAction(this, "ToAsciiAct", QStringLiteral("Εξαγωγή σε  ASCII"),
                            QKeySequence(QStringLiteral("Ctrl+O")),
                            QStringLiteral("Εξαγωγή Συν/νων στο Νέο Σύστημα"), ActionIconKind::ToAscii);
    PrintAct = MakeAction(this, "PrintAct", QStringLiteral("Εκτύπωση"), QKeySequence(QStringLiteral("Ctrl+P")),
                          QStringLiteral("Εκτύπωση"), ActionIconKind::Print);
    ExitAct = MakeAction(this, "ExitAct", QStringLiteral("Κλείσιμο Εφαρμογής"), QKeySequence(QStringLiteral("Alt+F4")),
                         QString(), ActionIconKind::Exit);
    SelSystAct = MakeAction(this, "SelSystAct", QStringLiteral("Επιλογή Συστήμ."),
                            QKeySequence(QStringLiteral("Ctrl+D")), QStringLiteral("Ορισμός Συστημάτων"),
                            ActionIconKind::SelSyst);
    ConvertAct = MakeAction(this, "ConvertAct", QStringLiteral("Μετατροπή"), QKeySequence(QStringLiteral("Ctrl+C")),
                            QStringLiteral("Μετατροπή"), ActionIconKind::Convert);
    AntisAct = MakeAction(this, "AntisAct", QStringLiteral("Αντιστροφή"), QKeySequence(QStringLiteral("Ctrl+R")),
                          QStringLiteral("Μετατροπή ξανά στο Αρχικό Σύστημα"), ActionIconKind::Antis);
    AboutAct = MakeAction(this, "AboutAct", QStringLiteral("Σχετικά"), QKeySequence(QStringLiteral("Ctrl+I")),
                          QString(), ActionIconKind::About);
    HelpAct = MakeAction(this, "HelpAct", QStringLiteral("Βοήθεια"), QKeySequence(QStringLiteral("F1")),
                         QStringLiteral("Βοήθεια"), ActionIconKind::Help);
    TableAct = MakeAction(this, "TableAct", QStringLiteral("Πίνακας Ε.Γ.Σ.Α"), QKeySequence(QStringLiteral("Ctrl+E")),
                          QStringLiteral("Παρουσίαση Πίνακα Ε.Γ.Σ.Α"), ActionIconKind::Table);
    // Ctrl+S belongs to the Lidra2 import, the first of the two in menu
    // order; the settings item only shows it.
    SettingsAct = MakeAction(this, "SettingsAct", QStringLiteral("Ρυθμίσεις"), QKeySequence(),
                             QStringLiteral("Ορισμός Ρυθμίσεων"), ActionIconKind::Settings);
    // Giving the action the real key would make Ctrl+S ambiguous: with two enabled actions on one
    // key in a window, Qt triggers neither, and the Lidra2 import would lose its shortcut too.
    SettingsAct->setProperty("shownShortcut", QStringLiteral("Ctrl+S"));
    MapAct = MakeAction(this, "MapAct", QStringLiteral("Χάρτης"), QKeySequence(QStringLiteral("Ctrl+M")),
                        QStringLiteral("Τα σημεία στο χάρτη"), ActionIconKind::Map);
    // MapAct is not in Actions(), so the loop and the addActions call further down miss it; its
    // window shortcut and its commit of pending typing are set up here.
    addAction(MapAct);
    connect(MapAct, &QAction::triggered, this, &TMainF::CommitPendingInput);

    SaveJobAct = MakeAction(this, "SaveJobAct", QStringLiteral("Αποθήκευση Σημείων"),
                            QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                            QStringLiteral("Αποθήκευση των σημείων σε αρχείο σημείων"), ActionIconKind::ToAscii);
    SaveJobAct->setIconVisibleInMenu(false);
    // The edits are keys of the grid: inside a cell editor, or in the count
    // and title boxes, Ctrl+Z and Ctrl+V are the box's own.
    auto editAction = [this](const char* name, const QString& caption, const QList<QKeySequence>& keys) {
        // Unlike MakeAction's window-wide shortcuts, these fire only while a widget that holds the
        // action has the focus. A list of keys is taken because redo and paste each answer to two.
        auto* a = new QAction(caption, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WidgetShortcut);
        return a;
    };
    UndoAct = editAction("UndoAct", QStringLiteral("Αναίρεση"), {QKeySequence(QStringLiteral("Ctrl+Z"))});
    RedoAct = editAction("RedoAct", QStringLiteral("Επανάληψη"),
                         {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    CopyAct = editAction("CopyAct", QStringLiteral("Αντιγραφή"), {QKeySequence(QStringLiteral("Ctrl+Insert"))});
    PasteAct = editAction("PasteAct", QStringLiteral("Επικόλληση"),
                          {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Insert"))});
    ClearAct = editAction("ClearAct", QStringLiteral("Διαγραφή κελιών"), {QKeySequence(QKeySequence::Delete)});
    connect(UndoAct, &QAction::triggered, this, [this] { wb_.Undo(); });
    connect(RedoAct, &QAction::triggered, this, [this] { wb_.Redo(); });
    connect(CopyAct, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(SelectedCellsText()); });
    connect(PasteAct, &QAction::triggered, this, [this] { PasteText(QGuiApplication::clipboard()->text()); });
    connect(ClearAct, &QAction::triggered, this, &TMainF::ClearSelectedCells);

    // The shortcuts work wherever the focus is in the window.
    addActions(Actions());
    // Also outside Actions(), so it is registered and connected on its own, like MapAct.
    addAction(SaveJobAct);
    connect(SaveJobAct, &QAction::triggered, this, &TMainF::CommitPendingInput);
    // Chosen from the menu the edits act on the grid, with what is typed in it.
    for (QAction* a : EditActions()) connect(a, &QAction::triggered, this, &TMainF::CommitPendingInput);
    // Connected before any handler of the program, so it runs first. A tool
    // button or a shortcut leaves the focus where it was: an open cell editor
    // or a count not yet entered would otherwise be passed over.
    for (QAction* a : Actions()) connect(a, &QAction::triggered, this, &TMainF::CommitPendingInput);
}

// interpretText makes the spin box parse its text now and emit valueChanged if the number differs,
// which reaches SetSp1; with keyboard tracking off this would otherwise wait for Enter or loss of
// focus. Both pointers are null until the panels are built, so no action may be triggered before
// then.
void TMainF::CommitPendingInput() {
    Sp1->interpretText();
    HG->CommitOpenEditor();
}

QList<QAction*> TMainF::Actions() const {
    return {NewAct,     OpenAct,    OpenLidraAct, ToAsciiAct, PrintAct, ExitAct,    SelSystAct,
            ConvertAct, AntisAct,   AboutAct,     HelpAct,    TableAct, SettingsAct};
}

void TMainF::AddMenuItem(QMenu* menu, QAction* action, const QString& ownCaption, const QString& shownShortcut) {
    if (ownCaption.isEmpty() && shownShortcut.isEmpty()) {
        menu->addAction(action);
        // Mapped to itself, so a lookup gives a usable item whichever way the entry was made.
        menuItems_.insert(action, action);
        return;
    }
    // An item with a caption of its own: it runs the action and shows the
    // action's shortcut without owning it (one key, one command).
    const QString caption = ownCaption.isEmpty() ? action->text() : ownCaption;
    const QString key = shownShortcut.isEmpty() ? action->shortcut().toString(QKeySequence::NativeText) : shownShortcut;
    // Qt draws the text after a tab in the menu's shortcut column without registering a key.
    // OpenAct's item thus reads "Εισαγωγή Συντεταγμένων" with Ctrl+A beside it, while the key
    // stays with OpenAct.
    auto* item = new QAction(action->icon(), caption + QLatin1Char('\t') + key, menu);
    item->setObjectName(action->objectName() + QStringLiteral("Item"));
    item->setStatusTip(action->statusTip());
    item->setEnabled(action->isEnabled());
    // Forwarding to trigger() runs the action's handlers in their usual order, the commit of
    // pending input included, and does nothing if the action is disabled.
    connect(item, &QAction::triggered, action, &QAction::trigger);
    connect(action, &QAction::changed, item, [item, action] { item->setEnabled(action->isEnabled()); });
    menu->addAction(item);
    menuItems_.insert(action, item);
}

QList<QAction*> TMainF::EditActions() const { return {UndoAct, RedoAct, CopyAct, PasteAct, ClearAct}; }

namespace {

// The selected cells' bounds as grid coordinates (rows from 1); false when none.
bool SelectedBounds(const QTableView& view, int& left, int& top, int& right, int& bottom) {
    // A view without a selection model counts as having no selection. With nothing selected the
    // current cell stands in as a block of one; if there is none either, the result is false and
    // the four outputs stay unset.
    const QItemSelection sel = view.selectionModel() ? view.selectionModel()->selection() : QItemSelection();
    if (sel.isEmpty()) {
        const QModelIndex i = view.currentIndex();
        if (!i.isValid()) return false;
        left = right = i.column();
        top = bottom = i.row() + 1;
        return true;
    }
    // Starting values that the first range replaces. Ranges of columns 1 to 2, view rows 0 to 1,
    // and of column 3, view row 4, give left 1, top 1, right 3, bottom 5: one rectangle around
    // them all.
    left = top = INT_MAX;
    right = bottom = -1;
    for (const QItemSelectionRange& r : sel) {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        top = std::min(top, r.top() + 1);
        bottom = std::max(bottom, r.bottom() + 1);
    }
    return true;
}

}  // namespace

QString TMainF::SelectedCellsText() const {
    // Deliberately without values: they may be read only after SelectedBounds has returned true.
    int left, top, right, bottom;
    if (!SelectedBounds(*HG, left, top, right, bottom)) return {};
    return QString::fromStdString(BlockText(wb_.HG(), left, top, right, bottom));
}

void TMainF::PasteText(const QString& text) {
    const CellBlock block = ParsePastedBlock(text.toStdString());
    if (block.empty() || !wb_.HG().Visible()) return;
    const QModelIndex at = HG->currentIndex();
    // Without a current cell the block goes to the first point's X.
    const int col = at.isValid() ? at.column() : 1, row = at.isValid() ? at.row() + 1 : 1;
    // The view counts rows from 0 and the grid from 1, hence the + 1 above; columns are the same
    // in both. With the cell in view row 2, column 1, current, the block starts at grid row 3,
    // column 1.
    wb_.PasteBlock(col, row, block);
}

void TMainF::ClearSelectedCells() {
    int left, top, right, bottom;
    if (SelectedBounds(*HG, left, top, right, bottom)) wb_.ClearBlock(left, top, right, bottom);
}

// Gives null for an action that has no menu entry, which is the case for all of them until
// BuildMenus has run.
QAction* TMainF::MenuItemFor(const QAction* action) const { return menuItems_.value(action, nullptr); }

void TMainF::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Αρχείο"));
    AddMenuItem(file, NewAct);
    file->addSeparator();
    AddMenuItem(file, OpenAct, QStringLiteral("Εισαγωγή Συντεταγμένων"));
    AddMenuItem(file, OpenLidraAct);
    // The lookup is dereferenced at once, so this must follow the AddMenuItem call for
    // OpenLidraAct. That call gave no caption, so the property lands on the action itself.
    menuItems_.value(OpenLidraAct)->setProperty("itemName", QStringLiteral("Lidra21"));
    AddMenuItem(file, ToAsciiAct, QStringLiteral("Εξαγωγή Συν/νων "));
    AddMenuItem(file, PrintAct);
    file->addSeparator();
    AddMenuItem(file, SaveJobAct);
    RecentMenu = file->addMenu(QStringLiteral("Πρόσφατα Αρχεία"));
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    // Stays disabled until SetRecentFiles is given at least one path.
    RecentMenu->setEnabled(false);
    file->addSeparator();
    AddMenuItem(file, ExitAct);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Επεξεργασία"));
    for (QAction* a : EditActions()) AddMenuItem(edit, a);

    QMenu* actions = menuBar()->addMenu(QStringLiteral("Ενέργειες"));
    AddMenuItem(actions, SelSystAct, QStringLiteral("Επιλογή Συστήματος."));
    AddMenuItem(actions, ConvertAct);
    AddMenuItem(actions, AntisAct);
    AddMenuItem(actions, MapAct);

    QMenu* other = menuBar()->addMenu(QStringLiteral("Λοιπά"));
    AddMenuItem(other, AboutAct);
    other->addSeparator();
    AddMenuItem(other, HelpAct);
    other->addSeparator();
    AddMenuItem(other, TableAct);
    // SettingsAct has no shortcut of its own, so the text to show is passed in. The empty caption
    // keeps the action's own wording.
    AddMenuItem(other, SettingsAct, QString(), QStringLiteral("Ctrl+S"));
}

QWidget* TMainF::BuildTopPanel() {
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("TopPanel"));
    // The sum of the two fixed rows below, 39 for the tool bar and 37 for the count row; with no
    // margins or spacing between them, changing one means changing this as well.
    top->setFixedHeight(76);
    auto* lay = new QVBoxLayout(top);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    ToolBar = new QToolBar(top);
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setFixedHeight(39);
    ToolBar->setIconSize(QSize(32, 32));
    ToolBar->setMovable(false);
    ToolBar->setFloatable(false);
    ToolBar->setContentsMargins(0, 0, 0, 0);
    ToolBar->layout()->setSpacing(0);
    ToolBar->layout()->setContentsMargins(0, 0, 0, 0);
    auto gap = [this](int width) {
        auto* g = new QWidget(ToolBar);
        g->setFixedWidth(width);
        ToolBar->addWidget(g);
    };
    auto button = [this](QAction* a) {
        ToolBar->addAction(a);
        // The tool bar makes the button itself, so it has to be asked for after addAction; the
        // cast guards against a widget that is not a tool button.
        if (auto* b = qobject_cast<QToolButton*>(ToolBar->widgetForAction(a))) {
            b->setFixedSize(39, 38);
            b->setAutoRaise(true);
            b->setToolTip(a->toolTip());
        }
    };
    for (QAction* a : {NewAct, OpenAct, OpenLidraAct, ToAsciiAct, PrintAct}) button(a);
    gap(31);
    for (QAction* a : {SelSystAct, ConvertAct, AntisAct, MapAct}) button(a);
    gap(27);
    for (QAction* a : {TableAct, SettingsAct, HelpAct}) button(a);
    lay->addWidget(ToolBar);

    auto* row = new QWidget(top);
    row->setFixedHeight(37);
    auto* rowLay = new QHBoxLayout(row);
    rowLay->setContentsMargins(6, 0, 6, 2);
    rowLay->setSpacing(6);
    rowLay->addWidget(new QLabel(QStringLiteral("Πλήθ. Σημείων"), row));
    Sp1 = new QSpinBox(row);
    Sp1->setObjectName(QStringLiteral("Sp1"));
    // The range goes first because a spin box clamps its value: with the default range of 0 to 99
    // a larger count from the model would be cut.
    Sp1->setRange(Workbench::kPointCountMin, Workbench::kPointCountMax);
    Sp1->setValue(wb_.Job().Sp1());
    Sp1->setMinimumWidth(80);
    // The count changes once the user has finished typing it: "100" typed
    // over "4" must not pass through a count of 1 and drop rows 2 to 4.
    Sp1->setKeyboardTracking(false);
    CommandKeysFirst::Install(Sp1);
    rowLay->addWidget(Sp1);
    rowLay->addSpacing(12);
    auto* heading = NavyBold(QStringLiteral("Πίνακας Μετατροπής Συντεταγμένων"), row);
    rowLay->addWidget(heading);
    rowLay->addStretch(1);
    CheckBox1 = new RichCheckBox(
        QStringLiteral("Εμφάνιση και των <b> Ενδιάμεσων</b><br>Συστημάτων Συντεταγμένων"), row);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(wb_.Session().CheckBox1());
    rowLay->addWidget(CheckBox1);
    lay->addWidget(row);

    // Connected after the starting values are set, so building the panel does not write them back
    // into the model.
    connect(Sp1, qOverload<int>(&QSpinBox::valueChanged), this, [this](int v) { wb_.SetSp1(v); });
    connect(CheckBox1, &RichCheckBox::toggled, this, [this](bool on) { wb_.Session().SetCheckBox1(on); });
    return top;
}

QWidget* TMainF::BuildBottomPanels() {
    auto* box = new QWidget(this);
    auto* lay = new QVBoxLayout(box);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* title = new QWidget(box);
    title->setObjectName(QStringLiteral("BottomPanel1"));
    title->setFixedHeight(30);
    auto* tLay = new QHBoxLayout(title);
    tLay->setContentsMargins(6, 3, 6, 3);
    tLay->addWidget(new QLabel(QStringLiteral("Τίτλος Εκτύπωσης:"), title));
    EditTitlos = new PromptLineEdit(title);
    EditTitlos->setObjectName(QStringLiteral("EditTitlos"));
    EditTitlos->setPromptColor(kLightYellow);
    EditTitlos->setText(QString::fromStdString(wb_.Session().EditTitlos()));
    CommandKeysFirst::Install(EditTitlos);
    tLay->addWidget(EditTitlos, 1);
    lay->addWidget(title);

    auto* status = new QFrame(box);
    status->setObjectName(QStringLiteral("BottomPanel2"));
    status->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    status->setFixedHeight(20);
    auto* sLay = new QHBoxLayout(status);
    sLay->setContentsMargins(6, 0, 6, 0);
    sLay->addWidget(new QLabel(QStringLiteral("Συντεταγμένες απο:"), status));
    Label4 = NavyBold(QString(), status);
    Label4->setObjectName(QStringLiteral("Label4"));
    sLay->addWidget(Label4, 1);
    lay->addWidget(status);

    // textEdited reports the user's typing and not setText, so StateChanged can refresh the box
    // without the title going back to the session.
    connect(EditTitlos, &QLineEdit::textEdited, this,
            [this](const QString& t) { wb_.Session().SetEditTitlos(t.toStdString()); });
    return box;
}

// Copies the model into the widgets. The count and the check box are written with their signals
// blocked, since setValue and setChecked would otherwise call SetSp1 and SetCheckBox1 from inside
// the model's own notification.
void TMainF::StateChanged() {
    if (Sp1->value() != wb_.Job().Sp1()) {
        const QSignalBlocker block(Sp1);
        Sp1->setValue(wb_.Job().Sp1());
    }
    if (CheckBox1->isChecked() != wb_.Session().CheckBox1()) {
        const QSignalBlocker block(CheckBox1);
        CheckBox1->setChecked(wb_.Session().CheckBox1());
    }
    const QString title = QString::fromStdString(wb_.Session().EditTitlos());
    // The comparison matters while the user types: setText moves the cursor to the end, even when
    // the text is the same.
    if (EditTitlos->text() != title) EditTitlos->setText(title);
    Label4->setText(QString::fromStdString(wb_.Job().Label4()));
    AntisAct->setEnabled(wb_.AntisActEnabled());
    UndoAct->setEnabled(wb_.History().CanUndo());
    RedoAct->setEnabled(wb_.History().CanRedo());
    UpdateTitle();
}

void TMainF::SetRecentFiles(const QStringList& paths) {
    // Also deletes the entries of the previous list, which the menu owns, together with their
    // connections.
    RecentMenu->clear();
    int n = 0;
    for (const QString& path : paths) {
        // The ampersand makes the number the entry's access key, as in "&1" for the first file.
        // The path is filled in by the last arg, so a percent sign followed by a digit in a file
        // name is not taken for a placeholder.
        QAction* a = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(QDir::toNativeSeparators(path)));
        // The path is captured by value and in its original form; native separators are for
        // display only.
        connect(a, &QAction::triggered, this, [this, path] { emit fileChosen(path); });
    }
    RecentMenu->setEnabled(!paths.isEmpty());
}

void TMainF::dragEnterEvent(QDragEnterEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    // Without acceptance here Qt sends no drop, so several files, or a link to something remote,
    // are refused while still being dragged.
    if (urls.size() == 1 && urls.front().isLocalFile()) e->acceptProposedAction();
}

void TMainF::dropEvent(QDropEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return;
    e->acceptProposedAction();
    // Copied out now because the event and its data are gone when the timer fires. With the window
    // as the timer's context, nothing is emitted if it has been destroyed meanwhile.
    const QString path = urls.front().toLocalFile();
    // After the drop has ended: the import may ask questions.
    QTimer::singleShot(0, this, [this, path] { emit fileChosen(path); });
}

void TMainF::UpdateTitle() {
    // The job's file and '*' for unsaved changes; a new job, untouched, has
    // the plain caption.
    const QString file = QFileInfo(QString::fromStdString(wb_.Job().JobPath())).fileName();
    const bool modified = wb_.Modified();
    // The caption begins with a space, which completes the separator: a changed job in points.txt
    // gives "points.txt* - Korvel …", and a changed job without a file gives "Χωρίς όνομα* -
    // Korvel …".
    QString title = QString::fromUtf8(kCaption);
    if (!file.isEmpty() || modified)
        title = (file.isEmpty() ? QStringLiteral("Χωρίς όνομα") : file) + (modified ? QStringLiteral("*") : QString()) +
                QStringLiteral(" -") + title;
    if (windowTitle() != title) setWindowTitle(title);
}

void TMainF::ShowFinalGroup() {
    const int groups = wb_.HG().GroupCount();
    // Each group takes two columns, counted after column 0: with 3 groups the last one is columns
    // 5 and 6. With no groups there is nothing to scroll to.
    if (groups >= 1) HG->ShowColumns(2 * groups - 1, 2 * groups);
}

void TMainF::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Show events also come when a hidden or minimised window returns. The flag is set before the
    // signal, so a handler that causes another show event does not start the first-show work
    // again.
    if (!shownOnce_) {
        shownOnce_ = true;
        emit firstShown();
    }
}

void TMainF::closeEvent(QCloseEvent* e) {
    // Before the guard, so that a cell or count still being typed is already in the model when the
    // guard decides whether the window may close.
    CommitPendingInput();
    // No guard set means the window closes unasked. A refusal leaves before the placement is saved
    // and before closed() is emitted.
    if (closeGuard_ && !closeGuard_()) {
        e->ignore();
        return;
    }
    SaveMainWindow(this);
    e->accept();
    emit closed();
}

}  // namespace tessaro
