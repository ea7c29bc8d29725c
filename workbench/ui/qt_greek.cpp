/*
 * Loads the Greek catalogue into a translator owned by the application object, so it outlives this
 * call; on failure the translator is deleted.
 */
#include "workbench/ui/qt_greek.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace tessaro {

bool InstallQtGreek(const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QDir(folder).filePath(QString::fromLatin1(kQtGreekCatalogue))) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace tessaro
