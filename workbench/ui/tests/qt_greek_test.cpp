// Qt's own dialogs in Greek once the program's catalogue is in force: the
// file dialog's labels and buttons, its overwrite question, the line edit's
// context menu.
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

#include <gtest/gtest.h>

namespace tessaro {
namespace {

QStringList ButtonTexts(const QWidget* w) {
    QStringList texts;
    for (const QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) texts << b->text();
    texts.sort();
    return texts;
}

QStringList LabelTexts(const QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible()) texts << l->text();
    texts.sort();
    return texts;
}

class QtGreekTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_FALSE(InstallQtGreek(QStringLiteral("/nonexistent"))) << "no catalogue, no claim";
        ASSERT_TRUE(InstallQtGreek(QFileInfo(QStringLiteral(TESSARO_QT_GREEK)).absolutePath()));
    }
};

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
    EXPECT_EQ(ButtonTexts(&dialog), (QStringList{QStringLiteral("Άκυρο"), QStringLiteral("Απο&θήκευση")}));
    const QStringList labels = LabelTexts(&dialog);
    for (const char* label : {"Αναζήτηση σε:", "Ό&νομα αρχείου:", "Αρχεία τύπου:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(label))) << label << " in " << labels.join(u'|').toStdString();

    // Saving over the file asks, in Greek; No keeps the dialog open.
    QString question;
    QStringList answers;
    QTimer watch;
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
    QMetaObject::invokeMethod(&dialog, "accept");
    EXPECT_EQ(question, QStringLiteral("Το job.txt υπάρχει ήδη.\nΝα αντικατασταθεί;"));
    EXPECT_EQ(answers, (QStringList{QStringLiteral("&Ναι"), QStringLiteral("Ό&χι")}));
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(QtGreekTest, TheLineEditContextMenuReadsGreek) {
    QLineEdit edit(QStringLiteral("Μετατροπή"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator()) items << a->text().section(u'\t', 0, 0);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Α&ναίρεση"), QStringLiteral("Ακύρωση α&ναίρεσης"),
                                  QStringLiteral("Απο&κοπή"), QStringLiteral("Α&ντιγραφή"),
                                  QStringLiteral("Επι&κόλληση"), QStringLiteral("Διαγραφή"),
                                  QStringLiteral("Επιλογή όλων")}));
}

}  // namespace
}  // namespace tessaro
