// Where a user's settings live on POSIX: the XDG base directories.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "settings/ablage_intern.h"
#include "settings/einstellungen.h"

namespace fs = std::filesystem;

namespace ww {

namespace {

// An unset variable becomes an empty path. That is not absolute, so the is_absolute tests of the
// callers treat it like a relative value.
fs::path AusUmgebung(const char* name) {
    const char* wert = std::getenv(name);
    return wert != nullptr ? fs::path(wert) : fs::path();
}

// $HOME, or when it is unset the home directory of the account.
fs::path Heimatverzeichnis() {
    fs::path home = AusUmgebung("HOME");
    if (home.is_absolute()) return home;
    std::vector<char> puffer(16384);
    passwd eintrag{};
    passwd* gefunden = nullptr;
    // The call can succeed without finding an entry, hence the test of gefunden. pw_dir points
    // into puffer, so it is copied into a path before the buffer goes.
    if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 &&
        gefunden != nullptr && gefunden->pw_dir != nullptr) {
        return fs::path(gefunden->pw_dir);
    }
    return fs::path();
}

}  // namespace

fs::path BenutzerDatei(const AblageUmgebung& u) {
    fs::path basis;
    if (u.xdgConfigHome.is_absolute()) {
        basis = u.xdgConfigHome;
    } else if (u.home.is_absolute()) {
        basis = u.home / ".config";
    } else {
        // The empty path makes WaehleAblage fall back to the file beside the program.
        return fs::path();
    }
    return basis / ablage::kOrdner / kEinstellungsDatei;
}

void ablage::SetzeUmgebung(AblageUmgebung& u) {
    u.xdgConfigHome = AusUmgebung("XDG_CONFIG_HOME");
    u.home = Heimatverzeichnis();
    // Already resolved to a list with its default, unlike the two paths above, which BenutzerDatei
    // still checks.
    u.xdgConfigDirs = XdgConfigDirs(std::getenv("XDG_CONFIG_DIRS"));
}

}  // namespace ww
