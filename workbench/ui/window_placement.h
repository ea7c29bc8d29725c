// Remembers a secondary window's normal position and size in the per-user
// settings store, organisation and application "Tessaro", one group per
// window ID.
#pragma once

#include <QString>

class QWidget;

namespace tessaro {

class WindowPlacement {
public:
    // Windows with an ID of 5000 or more are not remembered.
    void SetWindowId(int id);
    bool Active() const { return !section_.isEmpty(); }
    const QString& Section() const { return section_; }

    // False when nothing is stored for the window yet.
    bool Restore(QWidget* window) const;
    void Save(const QWidget* window) const;

private:
    QString section_;
};

}  // namespace tessaro
