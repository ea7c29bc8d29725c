/*
 * Checks the greeting by hour, the version read from a program file, and the window that serves as
 * both splash and about box. The version test builds small byte files by hand and reads them back.
 * The window tests go through ShowInfoWindow, whose flag picks the about box or the splash, and
 * some set the static clock to fix the greeting. Both forms share one window id, so one is closed
 * and deleted before the other is opened as a new window.
 */
#include "core/system_kind.h"
#include "core/testing/scripted_prompter.h"
#include "workbench/ui/greeting.h"
#include "workbench/ui/info_window.h"
#include "workbench/ui/program_version.h"
#include "workbench/ui/window_framework.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace tessaro {
namespace {

// Each pair of hours is the first and last of one greeting's span, so a boundary moved by an hour
// fails.
TEST(GreetingTest, FollowsTheHourAtEveryBoundary) {
    const struct {
        int hour;
        const char* text;
    } cases[] = {
        {0, "Καλό Ξενύχτι"},   {5, "Καλό Ξενύχτι"},   {6, "Καλημέρα"},      {11, "Καλημέρα"},
        {12, "Kαλό Μεσημέρι"}, {15, "Kαλό Μεσημέρι"}, {16, "Καλό Απόγευμα"}, {19, "Καλό Απόγευμα"},
        {20, "Καλό Βράδυ"},    {23, "Καλό Βράδυ"},
    };
    for (const auto& c : cases) EXPECT_EQ(GreetingFor(c.hour), c.text) << c.hour;
    // The midday greeting starts with the Latin capital K.
    EXPECT_EQ(GreetingFor(12)[0], 'K');
}

void WriteFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // ReadVersion opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Lays out six 32-bit words, low byte first, with the version pair twice, as file and product
// version. For example 1.76 is (1 << 16) | 76 = 0x0001004C and becomes 4C 00 01 00.
std::string Block(std::uint32_t ms, std::uint32_t ls) {
    std::string b;
    for (std::uint32_t v : {0xFEEF04BDu, 0x00010000u, ms, ls, ms, ls})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return b;
}

TEST(ReadVersionTest, ReadsTheFixedBlockAndGivesZerosWithoutOne) {
    QTemporaryDir dir;
    const std::string with = dir.filePath(QStringLiteral("with.exe")).toStdString();
    const std::string without = dir.filePath(QStringLiteral("without.exe")).toStdString();
    const std::string decoy = dir.filePath(QStringLiteral("decoy.exe")).toStdString();
    // The signature alone (as in machine code) is not a block.
    std::string sigOnly = "\xBD\x04\xEF\xFE\x90\x90\x90\x90";
    // A bare signature stands before the real block, so the reader has to go on past the first
    // match.
    WriteFile(with, "MZ" + sigOnly + std::string(100, '\0') + Block((1u << 16) | 7u, (1u << 16) | 76u));
    WriteFile(without, "MZ" + std::string(200, 'x'));
    WriteFile(decoy, sigOnly + std::string(40, '\0'));
    EXPECT_EQ(ReadVersion(with), "1.7.1.76");
    EXPECT_EQ(ReadVersion(without), "0.0.0.0");
    EXPECT_EQ(ReadVersion(decoy), "0.0.0.0");
    EXPECT_EQ(ReadVersion(dir.filePath(QStringLiteral("missing")).toStdString()), "0.0.0.0");
    // Each word gives its high half, then its low half, unsigned: 0xFFFF0000 reads as 65535.0.
    EXPECT_EQ(VersionText({0xFFFF0000u, 0x0000FFFFu}), "65535.0.0.65535");
}

class InfoWindowTest : public ::testing::Test {
protected:
    // The windows are deleted while fw and prompter still exist. The clock is static and would
    // carry a fixed hour into the next test.
    void TearDown() override {
        fw.CloseAll();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TInfoF::SetClock([] { return QTime::currentTime(); });
    }
    testing::ScriptedPrompter prompter;
    WindowFramework fw{prompter};
};

TEST_F(InfoWindowTest, AboutBoxShowsVersionDateAndGreetingAndOpensOnce) {
    TInfoF::SetClock([] { return QTime(5, 59); });
    TInfoF* about = ShowInfoWindow(fw, QStringLiteral("1.7.1.76"), true);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" Σχετικά..."));
    EXPECT_EQ(about->VersionLabel()->text(), QStringLiteral("1.7.1.76"));
    EXPECT_EQ(about->DateLabel()->text(), QStringLiteral("ΦΕΒΡΟΥΑΡΙΟΣ 2004"));
    EXPECT_EQ(about->GreetingLabel()->text(), QStringLiteral("Καλό Ξενύχτι!"));
    EXPECT_EQ(about->size(), QSize(505, 340));
    EXPECT_EQ(about->WindowID, 1000);

    // The greeting is set again only when the window is shown anew.
    TInfoF::SetClock([] { return QTime(6, 0); });
    EXPECT_EQ(ShowInfoWindow(fw, QStringLiteral("1.7.1.76"), true), about);
    about->hide();
    about->show();
    EXPECT_EQ(about->GreetingLabel()->text(), QStringLiteral("Καλημέρα!"));
}

TEST_F(InfoWindowTest, AboutBoxShowsTheBuildDateAndEverySystemTheCoreKnows) {
    TInfoF* about = ShowInfoWindow(fw, QStringLiteral("1.7.1.76"), true, QStringLiteral("2026-12-15"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->DateLabel()->text(), QStringLiteral("Χτίστηκε 15/12/2026"));
    const QString systems = about->SystemsLabel()->text();
    // The loop relies on kinds following skUTM without a gap, since it stops at the first unknown
    // one. A kind added at the end is picked up by itself.
    for (int kind = skUTM; IsKnownKind(kind); ++kind)
        EXPECT_TRUE(systems.contains(QString::fromStdString(SystName(kind)))) << SystName(kind);
    EXPECT_TRUE(systems.contains(QStringLiteral("HTRS07")));
    // The whole list fits the label (wrapped, not cut off at the bottom).
    EXPECT_LE(about->SystemsLabel()->heightForWidth(about->SystemsLabel()->width()),
              about->SystemsLabel()->height());
    fw.CloseWindowById(window_id::kInfo);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The splash keeps the program's first texts.
    TInfoF* splash = ShowInfoWindow(fw, QStringLiteral("1.7.1.76"), false);
    EXPECT_EQ(splash->DateLabel()->text(), QStringLiteral("ΦΕΒΡΟΥΑΡΙΟΣ 2004"));
}

TEST_F(InfoWindowTest, SplashIsPaintedAtOnceAndClosedById) {
    QPointer<TInfoF> splash = ShowInfoWindow(fw, QStringLiteral("0.0.0.0"), false);
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral(" Παρακαλώ περιμένετε...."));
    EXPECT_TRUE(splash->isVisible());
    fw.CloseWindowById(window_id::kInfo);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QPointer turns null when the object is destroyed, so this tells a deleted splash from a
    // hidden one.
    EXPECT_TRUE(splash.isNull());
    // The about box afterwards is a new window with its own title.
    TInfoF* about = ShowInfoWindow(fw, QStringLiteral("0.0.0.0"), true);
    EXPECT_EQ(about->windowTitle(), QStringLiteral(" Σχετικά..."));
}

}  // namespace
}  // namespace tessaro
