/*
 * Opens real message boxes through QtPrompter and checks their text, icon, captions, answer and
 * parent window. ShowMessage comes back only after its box is answered, so each test that opens
 * one first starts a 5 ms timer. Its handler runs while the box waits, finds it as the active
 * modal widget, notes what the test needs and clicks a button. The expectations then run on the
 * noted values. Without a running timer the box would wait for ever.
 */
#include "workbench/ui/qt_prompter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>


namespace tessaro {
namespace {

// Values copied out while the box is up, so that the checks after ShowMessage need not touch the
// box itself.
struct SeenBox {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

TEST(QtPrompterTest, CarriageReturnsBecomeLineBreaks) {
    EXPECT_EQ(MessageTextForDisplay("Πολλά Ανοικτά Παράθυρα!\rΚλείστε Ορισμένα!"),
              QStringLiteral("Πολλά Ανοικτά Παράθυρα!\nΚλείστε Ορισμένα!"));
    // The pair \r\n is one line break: turning each \r into \n by itself would give two here.
    EXPECT_EQ(MessageTextForDisplay("a\r\nb"), QStringLiteral("a\nb"));
}

TEST(QtPrompterTest, ButtonSetsAndIconsAnswerAsPressed) {
    const struct {
        IconKind icon;
        ButtonSet buttons;
        const char* press;
        Answer expected;
        QMessageBox::Icon qtIcon;
        QStringList captions;
    } cases[] = {
        {IconKind::Warning, ButtonSet::YesNo, "Όχι", Answer::No, QMessageBox::Warning,
         {QStringLiteral("Ναι"), QStringLiteral("Όχι")}},
        {IconKind::Confirmation, ButtonSet::YesCancel, "Ναι", Answer::Yes, QMessageBox::Question,
         {QStringLiteral("Ναι"), QStringLiteral("Άκυρο")}},
        {IconKind::Error, ButtonSet::Ok, "OK", Answer::Ok, QMessageBox::Critical, {QStringLiteral("OK")}},
        {IconKind::Warning, ButtonSet::Cancel, "Άκυρο", Answer::Cancel, QMessageBox::Warning,
         {QStringLiteral("Άκυρο")}},
        {IconKind::None, ButtonSet::Ok, "OK", Answer::Ok, QMessageBox::NoIcon, {QStringLiteral("OK")}},
    };
    for (const auto& c : cases) {
        QtPrompter prompter;
        SeenBox seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A filled caption list also means the box was already answered. A later tick must not
            // add the captions a second time or click again.
            if (!box || !seen.buttons.isEmpty()) return;
            seen.text = box->text();
            seen.icon = box->icon();
            // The captions are gathered in a loop of their own, before the click that closes the
            // box.
            for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QString::fromUtf8(c.press)) b->click();
        });
        poll.start();
        const Answer a = prompter.ShowMessage("Γραμμή 1\rΓραμμή 2", c.icon, c.buttons);
        poll.stop();
        EXPECT_EQ(a, c.expected) << c.press;
        EXPECT_EQ(seen.text, QStringLiteral("Γραμμή 1\nΓραμμή 2"));
        EXPECT_EQ(seen.icon, c.qtIcon);
        // Sorted on both sides, because the order of the buttons follows the platform's layout and
        // is not under test.
        QStringList sortedSeen = seen.buttons, sortedWant = c.captions;
        sortedSeen.sort();
        sortedWant.sort();
        EXPECT_EQ(sortedSeen, sortedWant) << c.press;
    }
}

// Which window a box belongs to, seen while it is up; answered with its
// only button.
QWidget* OwnerOfNextBox(QtPrompter& prompter) {
    QWidget* owner = nullptr;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // Read before the click, while the box still exists.
        owner = box->parentWidget();
        box->buttons().first()->click();
    });
    poll.start();
    prompter.ShowMessage("Εχει επιλεγεί η τελεία", IconKind::Error, ButtonSet::Ok);
    return owner;
}

TEST(QtPrompterTest, ABoxBelongsToTheWindowTheUserIsWorkingIn) {
    QWidget main;
    main.show();
    QtPrompter prompter(&main);
    // The settings window stays on top of the others: a box that belonged
    // to the main window would open behind it, and, being modal, leave the
    // user stuck.
    QWidget settings(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    settings.show();
    QApplication::setActiveWindow(&settings);
    EXPECT_EQ(OwnerOfNextBox(prompter), &settings);
    // Where none of the program's windows is active, the main window.
    settings.hide();
    // With settings hidden and no active window, the prompter has to fall back on the window given
    // to its constructor.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(OwnerOfNextBox(prompter), &main);
}

TEST(QtPrompterTest, SystemDialogRequestRunsTheBoundOpener) {
    QtPrompter prompter;
    int opened = 0;
    prompter.ShowSystemDialog();  // nothing bound: nothing happens
    prompter.SetSystemDialogOpener([&] { ++opened; });
    prompter.ShowSystemDialog();
    // A count of 1 also shows that the request made before the binding was dropped, not kept and
    // run later.
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace tessaro
