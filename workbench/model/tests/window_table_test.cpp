/*
 * Tests the table that keeps track of open windows by ID and optional key, using a fake window
 * that records what is done to it. Opening looks for a registered window first and creates one
 * only if there is none; creating assigns the lowest free slot, after which the title is set and
 * the window shown. Closing goes through the window itself: it may ask the user, and only then
 * frees its slot. The fixture owns the window objects, so a closed one can still be examined.
 */
#include "workbench/model/window_frame.h"
#include "workbench/model/window_table.h"

#include "core/testing/scripted_prompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessaro {
namespace {

using testing::ScriptedPrompter;

// A window as the table sees it: shown or hidden, raised, asked to close.
class FakeWindow : public WindowFrame {
public:
    // Keeps references only, so the table and the prompter must outlive the window.
    FakeWindow(TAllWRec& table, Prompter& prompter) : table_(table), prompter_(prompter) {}
    bool shown = false;
    bool raiseFails = false;
    int raised = 0;
    bool closed = false;
    int captionChanges = 0;

    bool IsShown() const override { return shown; }
    void ShowWindow() override { shown = true; }
    // Counts attempts, including those that are made to fail.
    bool BringToFront() override {
        ++raised;
        return !raiseFails;
    }
    // The question comes first: if it is declined, the window stays shown and keeps its slot. Only
    // FormClose gives the slot back to the table.
    void RequestClose() override {
        if (!FormCloseQuery(prompter_)) return;
        FormClose(table_);
        closed = true;
        shown = false;
    }
    void CaptionChanged() override { ++captionChanges; }

private:
    TAllWRec& table_;
    Prompter& prompter_;
};

class ModelWindowTable : public ::testing::Test {
protected:
    // The order of these members matters: the table is built from the prompter, and the windows,
    // which refer to both, are destroyed first because they are declared last.
    ScriptedPrompter prompter;
    TAllWRec table{prompter};
    std::vector<std::unique_ptr<FakeWindow>> windows;

    // The opening idiom: bring the open window to the front, else create one.
    FakeWindow* Open(std::int32_t id, const std::string& title) {
        // The cast holds because this fixture registers no other kind of window.
        if (WindowFrame* w = table.ShowWindowById(id)) return static_cast<FakeWindow*>(w);
        WindowFrame* w = table.CreateRegistered(
            [&] {
                windows.push_back(std::make_unique<FakeWindow>(table, prompter));
                return windows.back().get();
            },
            id, std::int64_t{0}, false);
        // Null means that no slot was free. The factory has not run in that case, which the
        // full-table test confirms by counting windows.
        if (!w) return nullptr;
        w->Title = title;
        w->Update_caption();
        w->ShowWindow();
        return static_cast<FakeWindow*>(w);
    }
};

TEST_F(ModelWindowTable, OpeningTwiceGivesOneWindowBroughtToTheFront) {
    FakeWindow* a = Open(window_id::kSettings, "Ρυθμίσεις Προγράμματος");
    FakeWindow* b = Open(window_id::kSettings, "Ρυθμίσεις Προγράμματος");
    EXPECT_EQ(a, b);
    EXPECT_EQ(windows.size(), 1u);
    // Creating does not raise a window, so the single raise comes from the second Open.
    EXPECT_EQ(a->raised, 1);
    EXPECT_EQ(a->Caption(), " Ρυθμίσεις Προγράμματος");
    EXPECT_EQ(a->Slot, 1);
    EXPECT_EQ(a->WindowID, 1004);
    EXPECT_EQ(a->HelpTopic(), 1004);
    EXPECT_EQ(a->CloseWarning, kCloseWarningText);
}

TEST_F(ModelWindowTable, AHiddenRegisteredWindowIsShownAgain) {
    FakeWindow* a = Open(window_id::kInfo, "Σχετικά...");
    // Hidden without being closed, so its slot is still taken and the table must show this window
    // instead of reporting none.
    a->shown = false;
    EXPECT_EQ(table.ShowWindowById(window_id::kInfo), a);
    EXPECT_TRUE(a->shown);
}

TEST_F(ModelWindowTable, ClosedSlotsAreTakenAgainLowestFirst) {
    FakeWindow* info = Open(window_id::kInfo, "i");
    FakeWindow* syst = Open(window_id::kSystemDialog, "s");
    FakeWindow* table3 = Open(window_id::kCoefficientTable, "t");
    ASSERT_EQ(table3->Slot, 3);
    table.CloseWindowById(window_id::kSystemDialog);
    EXPECT_TRUE(syst->closed);
    EXPECT_EQ(table.FindWindowSlot(window_id::kSystemDialog, std::int64_t{0}), -1);
    EXPECT_FALSE(table.Item(2).Used);
    EXPECT_EQ(table.Item(2).ID, 0);
    EXPECT_EQ(table.Item(2).Form, nullptr);
    FakeWindow* again = Open(window_id::kSystemDialog, "s");
    // The closed window is still held in windows, so its address cannot be reused and different
    // pointers do mean different objects.
    EXPECT_NE(again, syst);
    EXPECT_EQ(again->Slot, 2);
    // A stale second close of the old window frees nothing.
    syst->FormClose(table);
    // Slot 2 now belongs to the newer window, so the old one must not release it on the strength
    // of its former number.
    EXPECT_TRUE(table.Item(2).Used);
    EXPECT_EQ(info->Slot, 1);
}

TEST_F(ModelWindowTable, AFullTableWarnsAndOpensNothing) {
    // The IDs differ, so each Open creates a window instead of raising one. ID 2000 + i lands in
    // slot i + 1.
    for (int i = 0; i < TAllWRec::kUsableSlots; ++i) ASSERT_NE(Open(2000 + i, "w"), nullptr);
    EXPECT_EQ(table.OpenWindowCount(), 119);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(Open(window_id::kSettings, "Ρυθμίσεις Προγράμματος"), nullptr);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Πολλά Ανοικτά Παράθυρα!\rΚλείστε Ορισμένα!");
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
    EXPECT_EQ(windows.size(), 119u);
    EXPECT_FALSE(table.Item(120).Used) << "slot 120 is never handed out";
    // Closing one makes room again, in the freed slot.
    table.CloseWindowById(2040);
    FakeWindow* w = Open(window_id::kSettings, "Ρυθμίσεις Προγράμματος");
    ASSERT_NE(w, nullptr);
    // ID 2040 was opened with i = 40 and so sat in slot 41, now the only free one.
    EXPECT_EQ(w->Slot, 41);
}

TEST_F(ModelWindowTable, KeysAreComparedOnlyWhenAsked) {
    auto make = [&] {
        windows.push_back(std::make_unique<FakeWindow>(table, prompter));
        return windows.back().get();
    };
    // The last argument says whether a search must match the key as well as the ID. These three
    // take slots 1, 2 and 3.
    table.CreateRegistered(make, 7, std::string("a"), true);
    table.CreateRegistered(make, 7, NullKey{}, true);
    table.CreateRegistered(make, 8, std::int64_t{5}, false);
    EXPECT_EQ(table.FindWindowSlot(7, std::string("a")), 1);
    EXPECT_EQ(table.FindWindowSlot(7, std::string("b")), -1);
    // Slot 2 was registered with ID 7 and a null key, and yet a search with the same pair does not
    // find it.
    EXPECT_EQ(table.FindWindowSlot(7, NullKey{}), -1) << "a null key never matches";
    // Registered without key comparison, so the ID alone decides, even when the key searched for
    // is of another type.
    EXPECT_EQ(table.FindWindowSlot(8, std::string("anything")), 3);
    EXPECT_EQ(table.FindWindowSlot(9, std::int64_t{0}), -1);
}

TEST_F(ModelWindowTable, AFailedRaiseIsReportedAndTheProgramGoesOn) {
    FakeWindow* a = Open(window_id::kInverseCheck, "Αντίστροφη Μετατροπή Συντεταγμένων");
    a->raiseFails = true;
    // The window comes back although raising it failed, so the caller does not go on to create a
    // second one.
    EXPECT_EQ(Open(window_id::kInverseCheck, "x"), a);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Απόπειρα Εμφάνισης παραθύρου με ID: 1006");
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Error);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::Cancel);
}

TEST_F(ModelWindowTable, TrackedEditsMarkTheCaptionOnceAndAskBeforeClosing) {
    FakeWindow* a = Open(window_id::kSettings, "Ρυθμίσεις Προγράμματος");
    a->Field_Edited();
    EXPECT_EQ(a->Caption(), " Ρυθμίσεις Προγράμματος") << "edits are not tracked by default";
    a->TrackEdits = true;
    a->Field_Edited();
    EXPECT_EQ(a->Caption(), " Ρυθμίσεις Προγράμματος [*]");
    const int changes = a->captionChanges;
    a->Field_Edited();
    // The caption already bears the mark, so a further edit must not announce a change again.
    EXPECT_EQ(a->captionChanges, changes);

    // The answers are used in order: Cancel for the Escape key, Yes for the close through the
    // table.
    prompter.script = {Answer::Cancel, Answer::Yes};
    EXPECT_TRUE(a->FormKeyPress(27));  // Escape asks to close: Cancel keeps it
    EXPECT_FALSE(a->closed);
    // The result tells whether the key was consumed: Escape is, even when the close is declined,
    // while an ordinary letter passes on.
    EXPECT_FALSE(a->FormKeyPress(U'a'));
    table.CloseWindowById(window_id::kSettings);
    EXPECT_TRUE(a->closed);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text,
              "«Ρυθμίσεις Προγράμματος»\rΠιθανόν έχετε προβεί σε αλλαγές!\r"
              "Αν κλείσετε το παράθυρο δεν θα καταγραφούν!");
    EXPECT_EQ(prompter.shown[0].icon, IconKind::Warning);
    EXPECT_EQ(prompter.shown[0].buttons, ButtonSet::YesCancel);
}

TEST_F(ModelWindowTable, NoCloseQueryClosesAModifiedWindowWithoutAsking) {
    FakeWindow* a = Open(window_id::kSettings, "t");
    // Set directly, so the test does not depend on edit tracking. Without NoCloseQuery this state
    // would bring up the question.
    a->Modified = true;
    a->NoCloseQuery = true;
    a->RequestClose();
    EXPECT_TRUE(a->closed);
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tessaro
