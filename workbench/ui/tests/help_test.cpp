/*
 * Checks how help text is cut into numbered topics and how the viewer shows them. One test parses
 * the sample from memory; the other writes the same sample to a temporary file and has the viewer
 * load it. The viewer is then taken through a found topic, a link, a missing number and a missing
 * file.
 */
#include "workbench/ui/help_file.h"
#include "workbench/ui/help_viewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace tessaro {
namespace {

// The last heading has no number, yet it still ends topic 1002: its paragraph must land in no
// topic, so two topics come out of three headings.
const char* kSample =
    "% the program's help\r\n"
    "@topic 1 Κεντρικό παράθυρο\r\n"
    "<p>Το κύριο παράθυρο. Δείτε <a href=\"#1002\">συστήματα</a>.</p>\r\n"
    "@topic 1002 Ορισμός Συστημάτων\r\n"
    "<p>Αρχικό και τελικό σύστημα.</p>\r\n"
    "@topic x not a topic\r\n"
    "<p>dropped</p>\r\n";

TEST(HelpFileTest, CutsTopicsByNumberAndSkipsComments) {
    HelpFile f;
    f.Parse(QString::fromUtf8(kSample));
    ASSERT_TRUE(f.Has(1));
    ASSERT_TRUE(f.Has(1002));
    EXPECT_EQ(f.Topics().size(), 2);
    EXPECT_EQ(f.Topic(1)->title, QStringLiteral("Κεντρικό παράθυρο"));
    EXPECT_TRUE(f.Topic(1)->body.contains(QStringLiteral("#1002")));
    EXPECT_FALSE(f.Topic(1002)->body.contains(QStringLiteral("dropped")));
    EXPECT_FALSE(f.Topic(1)->body.contains(QStringLiteral("help")));
}

TEST(HelpViewerTest, OpensAtATopicFollowsLinksAndSaysWhenATopicIsMissing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tessaro.hlp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSample);
    // Closing flushes the sample to disk before the viewer reads it.
    f.close();

    HelpViewer v;
    v.SetHelpFile(path);
    v.ShowTopic(1);
    EXPECT_TRUE(v.isVisible());
    EXPECT_EQ(v.CurrentTopic(), 1);
    EXPECT_TRUE(v.Browser()->toPlainText().contains(QStringLiteral("Κεντρικό παράθυρο")));
    emit v.Browser()->anchorClicked(QUrl(QStringLiteral("#1002")));
    EXPECT_EQ(v.CurrentTopic(), 1002);
    v.ShowTopic(4711);
    EXPECT_TRUE(v.Browser()->toPlainText().contains(QStringLiteral("4711")));

    HelpViewer none;
    none.SetHelpFile(dir.filePath(QStringLiteral("missing.hlp")));
    none.ShowTopic(1);
    EXPECT_TRUE(none.Browser()->toPlainText().contains(QStringLiteral("δεν βρέθηκε")));
}

}  // namespace
}  // namespace tessaro
