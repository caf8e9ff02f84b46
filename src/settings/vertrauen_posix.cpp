// Where a link at the settings file leads, and which links are trusted, on
// POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "settings/dateisystem.h"
#include "settings/dateisystem_intern.h"
#include "settings/dateisystem_posix_intern.h"
#include "settings/ini.h"

namespace fs = std::filesystem;

namespace ww::dateisystem::intern {

// Made by us, by root, or by the owner of the directory it is in, as the
// kernel's protected_symlinks has it for links: not something that someone
// else planted in a shared directory to send our writes elsewhere or hand us
// their rates.
bool Vertrauenswuerdig(int verzeichnis, const struct stat& info) {
    if (info.st_uid == ::geteuid() || info.st_uid == 0) return true;
    struct stat besitzer {};
    return ::fstat(verzeichnis, &besitzer) == 0 && besitzer.st_uid == info.st_uid;
}

namespace {

// The text of the link open at `link`, read from that descriptor.
std::optional<std::string> LinkText(int link, const struct stat& info) {
    std::string text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 0) + 1, '\0');
    for (int versuch = 0; versuch < 8; ++versuch) {
        const ssize_t n = ::readlinkat(link, "", text.data(), text.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return text;
        }
        text.resize(text.size() * 2);  // grew since the fstat
    }
    return std::nullopt;
}

}  // namespace

// Each link is looked at and read through one descriptor opened without
// following it, in a directory held open: what was checked is what is
// followed, however fast someone swaps the names around it.
std::optional<Ort> Ziel(const fs::path& datei) {
    Ort ort = OrtVon(datei);
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (!ort.verzeichnis.offen()) return std::nullopt;
        if (ort.name.empty()) {
            errno = EISDIR;
            return std::nullopt;
        }
        const Deskriptor link(Oeffne(ort.verzeichnis.get(), ort.name.c_str(), O_PATH | O_NOFOLLOW));
        if (!link.offen()) {
            if (errno == ENOENT) return ort;  // where the file will be
            return std::nullopt;
        }
        struct stat info {};
        if (::fstat(link.get(), &info) < 0) return std::nullopt;
        if (!S_ISLNK(info.st_mode)) return ort;
        if (!Vertrauenswuerdig(ort.verzeichnis.get(), info)) {
            errno = EACCES;
            return std::nullopt;
        }
        const std::optional<std::string> text = LinkText(link.get(), info);
        if (!text || text->empty()) return std::nullopt;
        const fs::path wohin(*text);
        fs::path verzeichnis = wohin.parent_path();
        if (verzeichnis.empty()) verzeichnis = ".";
        const int basis = wohin.is_absolute() ? AT_FDCWD : ort.verzeichnis.get();
        ort = Ort{Deskriptor(Oeffne(basis, verzeichnis.c_str(), O_RDONLY | O_DIRECTORY)),
                  wohin.filename().string()};
    }
    errno = ELOOP;
    return std::nullopt;  // a loop of links
}

Ort Finde(const fs::path& datei) {
    std::optional<Ort> ort = Ziel(datei);
    if (!ort) throw SchreibFehler(datei);
    return std::move(*ort);
}

}  // namespace ww::dateisystem::intern
