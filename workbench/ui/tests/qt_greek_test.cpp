// Qt's own dialogs in Greek once the program's catalogue is in force: the
// file dialog's labels and buttons, its overwrite question, the line edit's
// context menu.
#include "workbench/ui/greek_file_columns.h"
#include "workbench/ui/qt_greek.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessaro {
namespace {

// An English desktop, set before the application reads its locale: the
// dialogs must be Greek all the same.
const bool kEnglishDesktop = setenv("LC_ALL", "en_US.UTF-8", 1) == 0 && setenv("LANG", "en_US.UTF-8", 1) == 0;

// Looks through the whole widget tree below w and skips hidden buttons. The texts keep their &
// mnemonic marks and come back sorted by character code, so an expected list must be written in
// that order: "&Ναι" comes before "Ό&χι" because & has a lower code than the Greek letters.
QStringList ButtonTexts(const QWidget* w) {
    QStringList texts;
    for (const QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) texts << b->text();
    texts.sort();
    return texts;
}

// Same search for labels; the caller looks up single texts in the result, so other visible labels
// do no harm.
QStringList LabelTexts(const QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text();
    texts.sort();
    return texts;
}

class QtGreekTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite; the translations then stay in the application
    // for all of them. InstallQtGreek takes a folder, so absolutePath() cuts the file name off the
    // catalogue's path. A failed assertion here returns at once and leaves the file columns as
    // they were.
    static void SetUpTestSuite() {
        ASSERT_FALSE(InstallQtGreek(QStringLiteral("/nonexistent"))) << "no catalogue, no claim";
        ASSERT_TRUE(InstallQtGreek(QFileInfo(QStringLiteral(TESSARO_QT_GREEK)).absolutePath()));
        UseGreekFileColumns();
    }
};

// One character of the Greek and Coptic block is enough, so mixed text passes, while empty or
// purely Latin text does not. Accented letters such as ά (U+03AC) lie within the range.
bool HasGreekLetter(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0370 && c.unicode() <= 0x03FF) return true;
    return false;
}

// The printer's properties dialog (CUPS printers only, so reached here
// through its texts): its title, its three tabs and what the job tab holds.
TEST_F(QtGreekTest, ThePrinterPropertiesDialogReadsGreek) {
    // Pairs of context and English source text. Both form the lookup key and must match Qt's own
    // strings to the letter.
    const char* texts[][2] = {
        {"QPrintPropertiesDialog", "Printer Properties"},
        {"QPrintPropertiesDialog", "Job Options"},
        {"QPrintPropertiesWidget", "Page"},
        {"QPrintPropertiesWidget", "Advanced"},
        {"QPrintPropertiesDialog", "There are conflicts in page setup options. Do you want to fix them?"},
        {"QCupsJobWidget", "Scheduled printing:"},
        {"QCupsJobWidget", "Print Immediately"},
        {"QCupsJobWidget", "Job priority:"},
        {"QCupsJobWidget", "Banner Pages"},
        {"QCupsJobWidget", "Top Secret"},
        {"QPrintDialog", "Invalid Pages Definition"},
        {"Print Device Input Slot", "Automatic"},
    };
    for (const auto& [context, source] : texts) {
        // translate() hands the source text back when the catalogue has no entry, so a missing
        // translation shows up as text without a Greek letter.
        const QString greek = QCoreApplication::translate(context, source);
        EXPECT_TRUE(HasGreekLetter(greek)) << context << ": " << source << " -> " << greek.toStdString();
    }
}

// Under an English desktop the file
// list's sizes, types and dates are Greek: day first, Greek afternoon mark,
// decimal comma.
TEST_F(QtGreekTest, TheFileListsSizesTypesAndDatesReadGreek) {
    ASSERT_TRUE(kEnglishDesktop);
    ASSERT_EQ(QLocale::system().language(), QLocale::English) << "the desktop's locale must be English here";
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("points.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(3000, 'x')), 3000);
    file.close();
    // A fixed time tells the formats apart: day and month differ and are both below 13, and the
    // hour is past noon.
    const QDateTime afternoon(QDate(2024, 3, 9), QTime(15, 30));
    // setFileTime needs an open file. ReadWrite keeps the 3000 bytes, where WriteOnly would cut
    // the file to nothing and spoil the size column.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(afternoon, QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Άνοιγμα"), dir.path());
    // Qt's own dialog is asked for because its child widgets are searched below; a native one
    // would not offer them.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(list, nullptr);
    QAbstractItemModel* files = list->model();
    const QModelIndex root = list->rootIndex();
    // The file model reads the folder in the background, so the row may appear some time after
    // show().
    QTRY_COMPARE_WITH_TIMEOUT(files->rowCount(root), 1, 5000);
    const auto column = [&](int c) { return files->index(0, c, root).data().toString(); };
    EXPECT_EQ(column(0), QStringLiteral("points.txt"));
    // 3000 / 1024 = 2.93, shown with one decimal and a comma. Counting 1000 bytes to the kB would
    // give 3,0.
    EXPECT_EQ(column(1), QStringLiteral("2,9 kB"));
    EXPECT_TRUE(HasGreekLetter(column(2))) << column(2).toStdString();
    // 9 March with the day first; the English order would begin with 3/9/24.
    EXPECT_TRUE(column(3).startsWith(QStringLiteral("9/3/24"))) << column(3).toStdString();
    EXPECT_TRUE(column(3).contains(QStringLiteral("μ.μ."), Qt::CaseInsensitive)) << column(3).toStdString();
    EXPECT_EQ(files->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Τροποποίηση"));
}

TEST_F(QtGreekTest, TheSaveDialogAndItsOverwriteQuestionReadGreek) {
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("job.txt")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    QFileDialog dialog(nullptr, QStringLiteral(" Εξαγωγή"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.show();
    QApplication::processEvents();
    // In sorted order, not the order on screen: Ά (U+0386) comes before Α (U+0391).
    EXPECT_EQ(ButtonTexts(&dialog), (QStringList{QStringLiteral("Άκυρο"), QStringLiteral("Απο&θήκευση")}));
    const QStringList labels = LabelTexts(&dialog);
    for (const char* label : {"Αναζήτηση σε:", "Ό&νομα αρχείου:", "Αρχεία τύπου:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(u'|').toStdString();

    // Saving over the file asks, in Greek; No keeps the dialog open.
    QString question;
    QStringList answers;
    QTimer watch;
    // The overwrite question runs its own event loop inside accept, so the watcher must be started
    // before that call. It stops itself at the first visible box, and Escape then stands for No,
    // the button Qt takes as the way out of a Yes/No box.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        watch.stop();
        question = box->text();
        answers = ButtonTexts(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    watch.start(20);
    // Typed as the user would: the name box, then Save.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QStringLiteral("job.txt"));
    // accept is protected in QFileDialog, so it is called by name as a slot. The call is direct
    // and returns after the question has been answered, which is why the captured texts can be
    // checked right away.
    QMetaObject::invokeMethod(&dialog, "accept");
    EXPECT_EQ(question, QStringLiteral("Το job.txt υπάρχει ήδη.\nΝα αντικατασταθεί;"));
    EXPECT_EQ(answers, (QStringList{QStringLiteral("&Ναι"), QStringLiteral("Ό&χι")}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(QtGreekTest, TheLineEditContextMenuReadsGreek) {
    QLineEdit edit(QStringLiteral("Μετατροπή"));
    // The caller owns the menu that createStandardContextMenu builds.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // An action's text may carry its shortcut after a tab. Only the part before the tab is kept,
    // so the expected texts do not depend on key names.
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text().section(u'\t', 0, 0);
    // Not sorted here: the order of the menu is checked too.
    EXPECT_EQ(items, (QStringList{QStringLiteral("Α&ναίρεση"), QStringLiteral("Ακύρωση α&ναίρεσης"),
                                  QStringLiteral("Απο&κοπή"), QStringLiteral("Α&ντιγραφή"),
                                  QStringLiteral("Επι&κόλληση"), QStringLiteral("Διαγραφή"),
                                  QStringLiteral("Επιλογή όλων")}));
}

}  // namespace
}  // namespace tessaro
