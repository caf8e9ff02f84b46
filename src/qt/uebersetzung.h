#pragma once
// Qt's own texts (context menus, standard buttons) in German, like the rest
// of the program.
class QCoreApplication;

namespace ww {

// Installs Qt's German translation from Qt's translations folder; false when
// it is not installed, and Qt's texts then stay English.
bool LadeQtUebersetzung(QCoreApplication& app);

}  // namespace ww
