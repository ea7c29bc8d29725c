// The shared colour scheme and input defaults of the secondary windows, and
// the two walks that apply them to a window and everything in it.
#pragma once

#include <QColor>

class QWidget;

namespace tessaro {

struct TPrgStdInfo {
    QColor InputColor{0xF0, 0xFF, 0xFE};
    QColor FocusColor{0xFF, 0xFF, 0x00};
    QColor ButtonColor{0xE1, 0xE1, 0xE1};
    bool AutoSelect = true;
};

// The one instance, set at start-up.
TPrgStdInfo& PrgStdInfo();

void ApplyColourScheme(QWidget* control);
void SetAutoSelect(QWidget* control, bool flag);

// Whether an edit box selects its whole text when it is entered.
bool AutoSelectOf(const QWidget* edit);

}  // namespace tessaro
