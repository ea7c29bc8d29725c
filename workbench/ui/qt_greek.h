// Qt's own texts in Greek: the file dialogs and their questions, the
// standard buttons, the print and page setup dialogs, the context menus of
// the edit boxes. Qt ships no Greek catalogue; the program brings its own,
// built from workbench/app/translations/tessaro_el.ts, found among the
// program's shared files (beside the program on Windows, share/tessaro on
// Linux).
#pragma once

#include <QString>

namespace tessaro {

inline constexpr const char* kQtGreekCatalogue = "tessaro_el.qm";

// Loads the catalogue from `folder` and puts it in force for the whole
// program. False (and Qt stays in English) when it is missing or unreadable.
bool InstallQtGreek(const QString& folder);

}  // namespace tessaro
