// The file dialogs of the commands: title, filter, starting folder and
// default extension as the commands give them. The program asks Qt's dialog;
// tests answer with paths of their own.
#pragma once

#include <QString>

class QWidget;

namespace tessaro {

struct FileDialogRequest {
    QString title;
    QString folder;
    // The filter as the commands write it: "Description(*.TXT)|*.TXT|...".
    QString filter;
    QString defaultSuffix;  // save dialogs: added when the typed name has none
};

// Turns "Desc(*.TXT)|*.TXT|Desc2 (*.*)|*.*" into Qt's "Desc(*.TXT);;Desc2 (*.*)".
QString QtFilterFromPipes(const QString& filter);

// The extension of a Qt filter entry of one fixed type ("GeoJSON
// (*.geojson)" gives "geojson"); empty for "(*.*)" and the like.
QString DefaultSuffixOfFilter(const QString& filter);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString OpenFile(const FileDialogRequest& request) = 0;
    virtual QString SaveFile(const FileDialogRequest& request) = 0;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    QString OpenFile(const FileDialogRequest& request) override;
    QString SaveFile(const FileDialogRequest& request) override;

private:
    QWidget* parent_;
};

// The starting folder of a dialog: the remembered folder when there is one,
// else the program folder.
QString StartFolder(const std::string& remembered, const std::string& programFolder);

}  // namespace tessaro
