// Where a user's settings live on Windows: %APPDATA%.
#include <cstdlib>

#include "settings/ablage_intern.h"
#include "settings/einstellungen.h"

namespace fs = std::filesystem;

namespace ww {

fs::path BenutzerDatei(const AblageUmgebung& u) {
    if (!u.appData.is_absolute()) return fs::path();
    return u.appData / ablage::kOrdner / kEinstellungsDatei;
}

void ablage::SetzeUmgebung(AblageUmgebung& u) {
    const wchar_t* wert = ::_wgetenv(L"APPDATA");
    u.appData = wert != nullptr ? fs::path(wert) : fs::path();
}

}  // namespace ww
