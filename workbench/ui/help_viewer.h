// The help viewer: the topics of the help file on the left, the open topic on
// the right; opened at a topic number.
#pragma once

#include "workbench/ui/help_file.h"

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace tessaro {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Loads the file; reports nothing (a missing file shows a page saying so).
    void SetHelpFile(const QString& path);
    // Shows the topic (the contents page when the file has no such topic)
    // and brings the viewer to the front.
    void ShowTopic(int topic);
    int CurrentTopic() const { return current_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    void Display(int topic);

    HelpFile file_;
    QListWidget* list_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    int current_ = 0;
    bool filling_ = false;
};

}  // namespace tessaro
