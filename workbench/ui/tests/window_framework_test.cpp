/*
 * Exercises the table of secondary windows that WindowFramework keeps by ID, together with the
 * captions, close question, stored places, colours and selection of its forms. Most tests go
 * through Open, which first looks for a window already open under the ID and registers a new one
 * if there is none. A scripted prompter answers the questions and records them. Closed windows are
 * deleted through a posted event, so tests send the DeferredDelete events themselves before they
 * check that a window is gone.
 */
#include "core/testing/scripted_prompter.h"
#include "workbench/ui/colour_scheme.h"
#include "workbench/ui/prompt_line_edit.h"
#include "workbench/ui/window_framework.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// A secondary window with one control of every kind the colour scheme knows.
class SampleForm : public TMyFormF {
public:
    // The form is the parent of its controls and deletes them. No colour or selection behaviour is
    // set here, so what the tests find on the controls comes from the framework.
    SampleForm() {
        auto* lay = new QVBoxLayout(this);
        plain = new QLineEdit(this);
        prompted = new PromptLineEdit(this);
        combo = new QComboBox(this);
        spin = new QSpinBox(this);
        button = new QPushButton(QStringLiteral("OK"), this);
        // The casts give the list one element type; with mixed pointer types it could not be
        // deduced.
        for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(prompted),
                           static_cast<QWidget*>(combo), static_cast<QWidget*>(spin),
                           static_cast<QWidget*>(button)})
            lay->addWidget(w);
    }
    QLineEdit* plain;
    PromptLineEdit* prompted;
    QComboBox* combo;
    QSpinBox* spin;
    QPushButton* button;
};

class FrameworkTest : public ::testing::Test {
protected:
    // Drops window places stored by an earlier test. The names must be those the framework stores
    // under, which the position test also reads.
    void SetUp() override { QSettings(QStringLiteral("Tessaro"), QStringLiteral("Tessaro")).clear(); }
    void TearDown() override { fw.CloseAll(); QApplication::processEvents(); }

    // The opening idiom every command follows.
    SampleForm* Open(int id, const std::string& title = "Ρυθμίσεις Προγράμματος") {
        // The cast holds because every ID passed to Open belongs to a SampleForm. Windows of
        // another class must be created directly, as the full-table test does.
        if (TMyFormF* open = fw.ShowWindowById(id)) return static_cast<SampleForm*>(open);
        auto* w = fw.CreateRegistered<SampleForm>(id);
        // Null when the window could not be registered, as with a full table.
        if (!w) return nullptr;
        // The caption is built from Title, so Title has to be set first.
        w->Title = title;
        w->Update_caption();
        w->show();
        return w;
    }

    // Declared before fw, which is built with it, and so destroyed after it.
    testing::ScriptedPrompter prompter;
    WindowFramework fw{prompter};
};

TEST_F(FrameworkTest, SecondOpeningBringsTheSameWindowBackEvenWhenMinimised) {
    SampleForm* first = Open(1004);
    ASSERT_NE(first, nullptr);
    first->showMinimized();
    QApplication::processEvents();
    SampleForm* second = Open(1004);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(second->isMinimized());
    EXPECT_TRUE(second->isVisible());
    // Counts the hidden windows too, so a second form that was built but never shown would be
    // noticed.
    int windows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<SampleForm*>(w)) ++windows;
    EXPECT_EQ(windows, 1);
}

TEST_F(FrameworkTest, CaptionIsABlankAndTheTitleWithAModifiedMarkOnlyWhenTracked) {
    SampleForm* w = Open(1004);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Ρυθμίσεις Προγράμματος"));
    w->Field_Edited();  // not tracked: nothing
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Ρυθμίσεις Προγράμματος"));
    w->TrackEdits = true;
    w->Field_Edited();
    w->Field_Edited();
    // Two edits leave a single mark. windowTitle() returns Qt's [*] placeholder as it was set, not
    // the star a window frame would draw.
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Ρυθμίσεις Προγράμματος [*]"));
    EXPECT_EQ(w->CurrentHelpTopic(), 1004);
}

TEST_F(FrameworkTest, ModifiedWindowAsksBeforeClosingAndCancelKeepsIt) {
    // QPointer turns null once the window is deleted, which a plain pointer could not tell.
    QPointer<SampleForm> w = Open(1004);
    w->TrackEdits = true;
    w->Field_Edited();
    // Used in order: the first close() gets Cancel and reports false, the second gets Yes and goes
    // through.
    prompter.script = {Answer::Cancel, Answer::Yes};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "«Ρυθμίσεις Προγράμματος»\rΠιθανόν έχετε προβεί σε αλλαγές!\rΑν κλείσετε το παράθυρο δεν θα καταγραφούν!");
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::YesCancel);
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // -1 means that no slot holds the ID.
    EXPECT_EQ(fw.FindWindowSlot(1004), -1);
}

TEST_F(FrameworkTest, EscapeInAnyControlClosesTheWindowAndFreesItsSlot) {
    QPointer<SampleForm> w = Open(1002);
    w->activateWindow();
    w->plain->setFocus();
    // The key goes to the line edit, not to the form, so it has to find its way from the control
    // to the window.
    QTest::keyClick(w->plain, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(fw.FindWindowSlot(1002), -1);
}

TEST_F(FrameworkTest, ClosedWindowReopensFreshInTheLowestFreeSlot) {
    SampleForm* a = Open(1002);
    SampleForm* b = Open(1003);
    EXPECT_EQ(a->Slot, 1);
    EXPECT_EQ(b->Slot, 2);
    a->plain->setText(QStringLiteral("typed"));
    a->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SampleForm* again = Open(1002);
    // Slots are numbered from 1. With slot 1 freed and slot 2 still held by b, the new window gets
    // 1, not 3.
    EXPECT_EQ(again->Slot, 1);
    // An empty edit shows that the form was built anew and the closed one was not brought back.
    EXPECT_TRUE(again->plain->text().isEmpty());
}

TEST_F(FrameworkTest, FullTableWarnsAndOpensNothing) {
    // Windows of one ID with distinct keys, compared: 119 fit.
    for (int i = 0; i < TAllWRec::kUsableSlots; ++i)
        ASSERT_NE(fw.CreateRegistered<TMyFormF>(2000, std::int64_t{i}, true), nullptr) << i;
    // The keys 0 to 118 fill the slots 1 to 119 in turn, so the last key sits in the last usable
    // slot and the next request must be refused.
    EXPECT_EQ(fw.FindWindowSlot(2000, std::int64_t{118}), 119);
    EXPECT_EQ(fw.CreateRegistered<TMyFormF>(2000, std::int64_t{500}, true), nullptr);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Πολλά Ανοικτά Παράθυρα!\rΚλείστε Ορισμένα!");
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
}

TEST_F(FrameworkTest, PositionIsRememberedPerWindowIdAcrossARestart) {
    SampleForm* w = Open(1003);
    w->move(123, 87);
    QApplication::processEvents();
    // Read back instead of assumed to be (123, 87), since the window system may place the window
    // elsewhere.
    const QPoint placed = w->pos();
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A new framework stands for the program started again.
    testing::ScriptedPrompter p2;
    WindowFramework restarted(p2);
    // Created directly, because Open works on fw and not on the restarted framework. The two have
    // just the settings store in common.
    auto* again = restarted.CreateRegistered<SampleForm>(1003);
    again->show();
    QApplication::processEvents();
    EXPECT_EQ(again->pos(), placed);
    // Another ID has no stored place.
    QSettings s(QStringLiteral("Tessaro"), QStringLiteral("Tessaro"));
    // Each ID has a settings group named by its decimal number. The group 1002 can be expected
    // missing because SetUp cleared the store.
    EXPECT_TRUE(s.childGroups().contains(QStringLiteral("1003")));
    EXPECT_FALSE(s.childGroups().contains(QStringLiteral("1002")));
    // TearDown closes the windows of fw alone, so this framework has to close its own.
    restarted.CloseAll();
}

TEST_F(FrameworkTest, ColourSchemeColoursInputControlsAndLeavesPlainEditsAlone) {
    SampleForm* w = Open(1004);
    const TPrgStdInfo& s = PrgStdInfo();
    EXPECT_EQ(w->combo->palette().color(QPalette::Base), s.InputColor);
    EXPECT_EQ(w->spin->palette().color(QPalette::Base), s.InputColor);
    EXPECT_EQ(w->prompted->palette().color(QPalette::Base), s.FocusColor);
    EXPECT_EQ(w->prompted->promptColor(), s.InputColor);
    EXPECT_EQ(w->prompted->prompt(), QStringLiteral("<κενό>"));
    EXPECT_EQ(w->button->palette().color(QPalette::Button), s.ButtonColor);
    // Compared with both scheme colours, so neither the input nor the focus colour may have
    // reached the plain edit.
    EXPECT_NE(w->plain->palette().color(QPalette::Base), s.InputColor);
    EXPECT_NE(w->plain->palette().color(QPalette::Base), s.FocusColor);
}

TEST_F(FrameworkTest, AutoSelectSelectsTheWholeTextOnEntry) {
    SampleForm* w = Open(1004);
    EXPECT_TRUE(AutoSelectOf(w->plain));
    EXPECT_TRUE(AutoSelectOf(w->prompted));
    w->plain->setText(QStringLiteral("ΣυστA"));
    w->activateWindow();
    QApplication::setActiveWindow(w);
    // Qt's line edit selects its text by itself when entered with Tab, but not with the mouse,
    // hence the mouse reason. The events are run before the check so that a queued selection
    // counts as well.
    w->plain->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(w->plain->selectedText(), QStringLiteral("ΣυστA"));

    // Set on the form, yet read from the edit: the setting has to reach the controls inside.
    SetAutoSelect(w, false);
    EXPECT_FALSE(AutoSelectOf(w->plain));
}

TEST_F(FrameworkTest, CloseWindowByIdClosesOnlyThatWindow) {
    QPointer<SampleForm> a = Open(1000);
    QPointer<SampleForm> b = Open(1006);
    fw.CloseWindowById(1000);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(a.isNull());
    EXPECT_FALSE(b.isNull());
    fw.CloseWindowById(1000);  // none open: nothing happens
    // Neither window tracks edits, so closing one must not raise a question.
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tessaro
