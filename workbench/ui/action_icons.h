// The icons of the main window's actions, drawn by the program so that they
// look the same on every desktop.
#pragma once

#include <QIcon>

namespace tessaro {

enum class ActionIconKind {
    New, Open, OpenLidra, ToAscii, Print, Exit, SelSyst, Convert, Antis, About, Help, Table, Settings, Map
};

QIcon ActionIcon(ActionIconKind kind);

}  // namespace tessaro
