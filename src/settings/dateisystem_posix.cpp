// The settings' file system calls on POSIX systems: reading, replacing and
// creating the file. Where links lead is in vertrauen_posix.cpp, the lock in
// sperre_posix.cpp.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

#include "settings/dateisystem.h"
#include "settings/dateisystem_intern.h"
#include "settings/dateisystem_posix_intern.h"
#include "settings/ini.h"

namespace fs = std::filesystem;

namespace ww::dateisystem {

using namespace intern;

namespace intern {

// Never blocks on a FIFO or a device and never makes a terminal ours.
constexpr int kOeffnen = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

int Oeffne(int verzeichnis, const char* name, int flags, mode_t modus) {
    int fd;
    do {
        fd = ::openat(verzeichnis, name, flags | kOeffnen, modus);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool Lstat(int verzeichnis, const std::string& name, struct stat& info) {
    return ::fstatat(verzeichnis, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool Dasselbe(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// `datei` itself, not followed; the directory is closed when it cannot be opened.
Ort OrtVon(const fs::path& datei) {
    fs::path verzeichnis = datei.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    return {Deskriptor(Oeffne(AT_FDCWD, verzeichnis.c_str(), O_RDONLY | O_DIRECTORY)),
            datei.filename().string()};
}

}  // namespace intern

namespace {

// Reads to the end, but never more than kMaxIniGroesse + 1 bytes.
Lesen LiesBegrenzt(int fd, std::size_t erwartet, std::string& inhalt) {
    inhalt.reserve(std::min(erwartet, kMaxIniGroesse) + 1);
    char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            inhalt.append(puffer, static_cast<std::size_t>(n));
            if (inhalt.size() > kMaxIniGroesse) return Lesen::ZuGross;
        } else if (n == 0) {
            return Lesen::Ganz;
        } else if (errno != EINTR) {
            return Lesen::Fehler;
        }
    }
}

bool SchreibeAlles(int fd, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The umask, read without changing it: changing it for a moment would touch
// every other thread's files.
mode_t Umask() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char zeile[256];
        unsigned int maske = 0;
        bool gefunden = false;
        while (!gefunden && std::fgets(zeile, sizeof zeile, status)) {
            gefunden = std::sscanf(zeile, "Umask: %o", &maske) == 1;
        }
        std::fclose(status);
        if (gefunden) return static_cast<mode_t>(maske);
    }
    const mode_t maske = ::umask(022);
    ::umask(maske);
    return maske;
}

// A new file of our own beside the file, private until it is complete; `name`
// is set to its name. Closed when none could be made.
Deskriptor NeueTemporaere(const Ort& ort, std::string& name) {
    Deskriptor temp;
    for (int versuch = 0; versuch < 100 && !temp.offen(); ++versuch) {
        name = NeuerTemporaerName(ort.name);
        temp.reset(Oeffne(ort.verzeichnis.get(), name.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
        if (!temp.offen() && errno != EEXIST) break;
    }
    return temp;
}

// The old file, a plain one we may write, read whole; `info` is set to what
// was opened, which must be the one looked at as `vorher`.
std::string LiesAlte(const Ort& ort, const struct stat& vorher, struct stat& info,
                     const fs::path& datei) {
    if (static_cast<std::uintmax_t>(vorher.st_size) > kMaxIniGroesse) throw SchreibFehler(datei);
    // Opened for writing although only read: a file the user made read-only
    // stays as it is, as it would if we wrote into it.
    const Deskriptor bisher(Oeffne(ort.verzeichnis.get(), ort.name.c_str(), O_RDWR | O_NOFOLLOW));
    std::string inhalt;
    if (!bisher.offen() || ::fstat(bisher.get(), &info) < 0 || !S_ISREG(info.st_mode) ||
        !Dasselbe(info, vorher) ||
        LiesBegrenzt(bisher.get(), static_cast<std::size_t>(info.st_size), inhalt) != Lesen::Ganz) {
        throw SchreibFehler(datei);
    }
    return inhalt;
}

// Temporaries that a save of this file left behind when it was killed. Only
// our own plain files go; `unlinkat` removes a name, never what a link points to.
void RaeumeAuf(const Ort& ort) {
    const int kopie = Oeffne(ort.verzeichnis.get(), ".", O_RDONLY | O_DIRECTORY);
    if (kopie < 0) return;
    DIR* liste = ::fdopendir(kopie);
    if (liste == nullptr) {
        ::close(kopie);
        return;
    }
    while (const dirent* eintrag = ::readdir(liste)) {
        const std::string name = eintrag->d_name;
        struct stat info {};
        if (IstTemporaerName(name, ort.name) && Lstat(ort.verzeichnis.get(), name, info) &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_nlink == 1) {
            ::unlinkat(ort.verzeichnis.get(), name.c_str(), 0);
        }
    }
    ::closedir(liste);
}

}  // namespace

// Links are followed only as a save follows them: a file that a save would
// refuse to replace is not read either.
Gelesen Lies(const fs::path& datei) {
    const std::optional<Ort> ort = Ziel(datei);
    if (!ort) {
        return {errno == ENOENT || errno == ENOTDIR ? Dateistatus::Fehlt : Dateistatus::Unlesbar,
                {}};
    }
    // A link put there since is not followed.
    Deskriptor fd(Oeffne(ort->verzeichnis.get(), ort->name.c_str(), O_RDONLY | O_NOFOLLOW));
    if (!fd.offen()) {
        return {errno == ENOENT || errno == ENOTDIR ? Dateistatus::Fehlt : Dateistatus::Unlesbar,
                {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) < 0 || !S_ISREG(info.st_mode)) return {Dateistatus::Unlesbar, {}};
    if (!Vertrauenswuerdig(ort->verzeichnis.get(), info)) return {Dateistatus::Fremd, {}};
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxIniGroesse) {
        return {Dateistatus::ZuGross, {}};
    }
    std::string inhalt;
    const Lesen lesen = LiesBegrenzt(fd.get(), static_cast<std::size_t>(info.st_size), inhalt);
    return AlsGelesen(lesen, std::move(inhalt));
}

void Ersetze(const fs::path& datei,
             const std::function<std::string(const std::optional<std::string>&)>& neu,
             std::chrono::milliseconds frist) {
    const Ort ort = Finde(datei);
    const int dfd = ort.verzeichnis.get();
    Deskriptor sperre = NimmSperre(ort, frist, datei);
    struct Freigabe {
        const Ort& ort;
        Deskriptor& sperre;
        ~Freigabe() { GibSperreFrei(ort, sperre); }
    } freigabe{ort, sperre};

    RaeumeAuf(ort);

    // The old file: a plain file we may write, read whole. Its type is looked
    // at before it is opened, and the opened one must be the one looked at.
    std::optional<std::string> alt;
    struct stat info {};
    bool fremd = false;
    if (struct stat vorher{}; Lstat(dfd, ort.name, vorher)) {
        if (!S_ISREG(vorher.st_mode)) throw SchreibFehler(datei);
        // Another user's file planted here is not read; ours takes its place.
        fremd = !Vertrauenswuerdig(dfd, vorher);
        if (!fremd) alt = LiesAlte(ort, vorher, info, datei);
    } else if (errno != ENOENT) {
        throw SchreibFehler(datei);
    }

    std::string tempName;
    const Deskriptor temp = NeueTemporaere(ort, tempName);
    if (!temp.offen()) throw SchreibFehler(datei);
    struct Aufraeumen {
        int dfd;
        const std::string& name;
        bool fertig = false;
        ~Aufraeumen() {
            if (!fertig) ::unlinkat(dfd, name.c_str(), 0);
        }
    } aufraeumen{dfd, tempName};

    const std::string inhalt = neu(alt);
    if (inhalt.size() > kMaxIniGroesse || !SchreibeAlles(temp.get(), inhalt)) {
        throw SchreibFehler(datei);
    }
    mode_t modus = fremd ? 0600 : 0666 & ~Umask();
    if (alt) {
        // Saved by another user (root, say), the file stays its owner's. Where
        // the system does not allow it, the file becomes ours, as a new one would.
        struct stat neuInfo {};
        if (::fstat(temp.get(), &neuInfo) == 0 &&
            (neuInfo.st_uid != info.st_uid || neuInfo.st_gid != info.st_gid)) {
            if (::fchown(temp.get(), info.st_uid, info.st_gid) < 0) {
                [[maybe_unused]] const int nurGruppe = ::fchown(temp.get(), -1, info.st_gid);
            }
        }
        modus = info.st_mode & 07777;
    }
    if (::fchmod(temp.get(), modus) < 0 || ::fsync(temp.get()) < 0 ||
        ::renameat(dfd, tempName.c_str(), dfd, ort.name.c_str()) < 0) {
        throw SchreibFehler(datei);
    }
    aufraeumen.fertig = true;
    // Makes the rename itself durable. Best effort: the file is whole either
    // way, and a power cut can at worst bring back the previous version.
    ::fsync(dfd);
}

void LegeAn(const fs::path& datei, std::string_view inhalt) {
    const Ort ort = OrtVon(datei);
    if (!ort.verzeichnis.offen()) return;
    const int dfd = ort.verzeichnis.get();
    std::string tempName;
    const Deskriptor temp = NeueTemporaere(ort, tempName);
    if (!temp.offen()) return;
    if (SchreibeAlles(temp.get(), inhalt) && ::fsync(temp.get()) == 0) {
        // EEXIST: another start got there first, and its file stays.
        [[maybe_unused]] const int verlinkt =
            ::linkat(dfd, tempName.c_str(), dfd, ort.name.c_str(), 0);
    }
    ::unlinkat(dfd, tempName.c_str(), 0);
}

bool Existiert(const fs::path& pfad) {
    std::error_code fehler;
    return fs::exists(fs::symlink_status(pfad, fehler));
}

bool DarfSchreiben(const fs::path& pfad) {
    std::error_code fehler;
    const int art = fs::is_directory(pfad, fehler) ? W_OK | X_OK : W_OK;
    return ::access(pfad.c_str(), art) == 0;
}

Verzeichnis MacheEigenesVerzeichnis(const fs::path& verzeichnis) {
    ::mkdir(verzeichnis.parent_path().c_str(), 0700);
    if (::mkdir(verzeichnis.c_str(), 0700) == 0) return Verzeichnis::Eigenes;
    if (errno != EEXIST) return Verzeichnis::Fehlt;
    struct stat info {};
    if (::lstat(verzeichnis.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return Verzeichnis::Fremd;
    }
    // Where others may create files, they could plant links or files of their
    // own for us to read. The mode is set on the directory looked at, opened
    // without following a link; one that cannot be made private is refused.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        const Deskriptor fd(
            Oeffne(AT_FDCWD, verzeichnis.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
        struct stat geoeffnet {};
        if (!fd.offen() || ::fstat(fd.get(), &geoeffnet) != 0 || !Dasselbe(geoeffnet, info) ||
            ::fchmod(fd.get(), 0700) != 0) {
            return Verzeichnis::Fremd;
        }
    }
    return Verzeichnis::Eigenes;
}

fs::path ProgrammDatei() {
    std::error_code fehler;
    fs::path pfad = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::path() : pfad;
}

}  // namespace ww::dateisystem
