// Where a link at the settings file leads, and which links are trusted, on
// POSIX systems.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "settings/dateisystem.h"
#include "settings/dateisystem_intern.h"
#include "settings/dateisystem_posix_intern.h"
#include "settings/ini.h"

namespace fs = std::filesystem;

namespace ww::dateisystem::intern {

namespace {

// A link made by us, by root, or by the owner of the directory it is in, as
// the kernel's protected_symlinks has it: not one that someone else planted
// in a shared directory to send our writes elsewhere.
bool Vertrauenswuerdig(const fs::path& link, const struct stat& info) {
    if (info.st_uid == ::geteuid() || info.st_uid == 0) return true;
    const Ort ort = OrtVon(link);
    struct stat besitzer {};
    return ort.verzeichnis.offen() && ::fstat(ort.verzeichnis.get(), &besitzer) == 0 &&
           besitzer.st_uid == info.st_uid;
}

}  // namespace

// Where the file really is: a trusted link at `datei` is followed. A path
// that does not exist is where the file will be.
std::optional<fs::path> Ziel(const fs::path& datei) {
    fs::path pfad = datei;
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat info {};
        if (::lstat(pfad.c_str(), &info) < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return pfad;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) return pfad;
        if (!Vertrauenswuerdig(pfad, info)) return std::nullopt;
        std::error_code fehler;
        const fs::path wohin = fs::read_symlink(pfad, fehler);
        if (fehler) return std::nullopt;
        pfad = wohin.is_absolute() ? wohin : pfad.parent_path() / wohin;
    }
    return std::nullopt;  // a loop of links
}

Ort Finde(const fs::path& datei) {
    const std::optional<fs::path> ziel = Ziel(datei);
    if (!ziel || !ziel->has_filename()) throw SchreibFehler(datei);
    Ort ort = OrtVon(*ziel);
    if (!ort.verzeichnis.offen()) throw SchreibFehler(datei);
    return ort;
}

}  // namespace ww::dateisystem::intern
