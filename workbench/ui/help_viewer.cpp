/*
 * Shows one help topic beside a list of all of them. A row picked in the list calls Display, while
 * a link in the text goes through ShowTopic, which calls Display and brings the window forward.
 * Display also moves the list's selection to the topic, and filling_ keeps that move from coming
 * back as a new pick.
 */
#include "workbench/ui/help_viewer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QUrl>

namespace tessaro {

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral(" Βοήθεια - Korvel"));
    resize(780, 540);
    auto* split = new QSplitter(this);
    list_ = new QListWidget(split);
    // Long titles (topic 1006 names two windows) wrap instead of running
    // off under a scroll bar.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    browser_ = new QTextBrowser(split);
    // Links are not followed by the browser itself; anchorClicked below turns "#12" into topic 12
    // and ignores links of other forms.
    browser_->setOpenLinks(false);
    split->addWidget(list_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({230, 550});
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(split);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (filling_ || row < 0) return;
        Display(list_->item(row)->data(Qt::UserRole).toInt());
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const QString s = url.toString();
        if (s.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int n = s.mid(1).toInt(&ok);
            if (ok) ShowTopic(n);
        }
    });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::SetHelpFile(const QString& path) {
    file_.Load(path);
    // Clearing and filling can change the current row, which would open a topic nobody picked.
    filling_ = true;
    list_->clear();
    for (const HelpTopic& t : file_.Topics()) {
        auto* item = new QListWidgetItem(t.title, list_);
        // The row carries the topic number, since rows and numbers need not agree.
        item->setData(Qt::UserRole, t.number);
    }
    filling_ = false;
}

void HelpViewer::Display(int topic) {
    const HelpTopic* t = file_.Topic(topic);
    if (!t) {
        // An empty map means the file gave no topics at all, so the page names the file; otherwise
        // it names the topic and offers topic 1.
        const QString missing =
            file_.Topics().isEmpty()
                ? QStringLiteral("<h2>Βοήθεια</h2><p>Το αρχείο βοήθειας <b>%1</b> δεν βρέθηκε.</p>")
                      .arg(file_.Path().toHtmlEscaped())
                : QStringLiteral("<h2>Βοήθεια</h2><p>Το θέμα %1 δεν υπάρχει στο αρχείο βοήθειας.</p>"
                                 "<p><a href=\"#1\">Περιεχόμενα</a></p>")
                      .arg(topic);
        browser_->setHtml(missing);
        // Zero stands for no topic shown; the list keeps its old selection.
        current_ = 0;
        return;
    }
    current_ = topic;
    browser_->setHtml(QStringLiteral("<h2>") + t->title.toHtmlEscaped() + QStringLiteral("</h2>") + t->body);
    filling_ = true;
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->data(Qt::UserRole).toInt() == topic) list_->setCurrentRow(i);
    }
    filling_ = false;
}

void HelpViewer::ShowTopic(int topic) {
    Display(topic);
    // show() alone would leave a minimized window minimized.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

}  // namespace tessaro
