/*
 * Loads Qt's German texts into the application.
 */
#include "qt/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ww {

bool LadeQtUebersetzung(QCoreApplication& app) {
    // installTranslator takes no ownership, so app as parent keeps the translator alive after this
    // call.
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

}  // namespace ww
