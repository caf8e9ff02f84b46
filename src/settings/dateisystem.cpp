#include "settings/dateisystem.h"

#include <string_view>
#include <utility>

#include "settings/ini.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <vector>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace ww::dateisystem {

fs::path TemporaererPfad(const fs::path& datei) {
    fs::path temp = datei;
    temp += ".tmp";
    return temp;
}

#ifndef _WIN32

namespace {

class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) noexcept : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int get() const noexcept { return fd_; }
    bool offen() const noexcept { return fd_ >= 0; }
    int release() noexcept { return std::exchange(fd_, -1); }

private:
    int fd_;
};

int Oeffne(const fs::path& pfad, int flags, mode_t modus = 0) {
    int fd;
    do {
        fd = ::open(pfad.c_str(), flags | O_CLOEXEC, modus);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool LiesAlles(int fd, std::string& inhalt) {
    char puffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            inhalt.append(puffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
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

// Opens the temporary and takes its lock. While we wait, another writer may
// rename the very temporary we opened over the settings file; our lock would
// then guard the wrong inode, so check that the name still leads to it and
// start again if it does not. Returns -1 when the temporary cannot be had.
int OeffneGesperrt(const fs::path& temp) {
    // Each new round means another writer got through; a thousand is plenty.
    for (int versuch = 0; versuch < 1000; ++versuch) {
        Deskriptor fd(Oeffne(temp, O_RDWR | O_CREAT, 0666));
        if (!fd.offen()) return -1;
        int r;
        do {
            r = ::flock(fd.get(), LOCK_EX);
        } while (r < 0 && errno == EINTR);
        struct stat geoeffnet {};
        if (r < 0 || ::fstat(fd.get(), &geoeffnet) < 0 || !S_ISREG(geoeffnet.st_mode)) return -1;
        struct stat benannt {};
        if (::stat(temp.c_str(), &benannt) == 0 && benannt.st_dev == geoeffnet.st_dev &&
            benannt.st_ino == geoeffnet.st_ino) {
            return fd.release();
        }
    }
    return -1;
}

// Makes the rename itself durable. Best effort: the file is whole either way,
// and a power cut can at worst bring back the previous version.
void SynchronisiereVerzeichnis(const fs::path& datei) {
    fs::path verzeichnis = datei.parent_path();
    if (verzeichnis.empty()) verzeichnis = ".";
    Deskriptor fd(Oeffne(verzeichnis, O_RDONLY | O_DIRECTORY));
    if (fd.offen()) ::fsync(fd.get());
}

}  // namespace

std::optional<std::string> Lies(const fs::path& datei) {
    Deskriptor fd(Oeffne(datei, O_RDONLY));
    std::string inhalt;
    if (!fd.offen() || !LiesAlles(fd.get(), inhalt)) return std::nullopt;
    return inhalt;
}

void Ersetze(const fs::path& datei,
             const std::function<std::string(const std::optional<std::string>&)>& neu) {
    const fs::path temp = TemporaererPfad(datei);
    Deskriptor fd(OeffneGesperrt(temp));
    if (!fd.offen()) throw SchreibFehler(datei);

    // Declared after the descriptor, so the temporary goes while we still hold the lock.
    struct Aufraeumen {
        const fs::path& temp;
        bool fertig = false;
        ~Aufraeumen() {
            if (!fertig) ::unlink(temp.c_str());
        }
    } aufraeumen{temp};

    std::optional<std::string> alt;
    {
        Deskriptor bisher(Oeffne(datei, O_RDONLY));
        if (bisher.offen()) {
            struct stat info {};
            std::string inhalt;
            // A file the user made read-only stays as it is, as it would if
            // we wrote into it rather than renaming over it.
            if (::fstat(bisher.get(), &info) < 0 || !S_ISREG(info.st_mode) ||
                ::access(datei.c_str(), W_OK) < 0 || !LiesAlles(bisher.get(), inhalt)) {
                throw SchreibFehler(datei);
            }
            alt = std::move(inhalt);
            // The replacement keeps the permissions the user gave the file.
            ::fchmod(fd.get(), info.st_mode & 07777);
        } else if (errno != ENOENT) {
            throw SchreibFehler(datei);
        }
    }

    const std::string inhalt = neu(alt);
    if (::ftruncate(fd.get(), 0) < 0 || ::lseek(fd.get(), 0, SEEK_SET) < 0 ||
        !SchreibeAlles(fd.get(), inhalt) || ::fsync(fd.get()) < 0 ||
        ::rename(temp.c_str(), datei.c_str()) < 0) {
        throw SchreibFehler(datei);
    }
    aufraeumen.fertig = true;
    SynchronisiereVerzeichnis(datei);
}

fs::path ProgrammDatei() {
    std::error_code fehler;
    fs::path pfad = fs::read_symlink("/proc/self/exe", fehler);
    return fehler ? fs::path() : pfad;
}

#else  // _WIN32

namespace {

class Griff {
public:
    explicit Griff(HANDLE h = INVALID_HANDLE_VALUE) noexcept : h_(h) {}
    ~Griff() { reset(); }
    Griff(const Griff&) = delete;
    Griff& operator=(const Griff&) = delete;

    HANDLE get() const noexcept { return h_; }
    bool offen() const noexcept { return h_ != INVALID_HANDLE_VALUE; }
    void reset(HANDLE h = INVALID_HANDLE_VALUE) noexcept {
        if (offen()) ::CloseHandle(h_);
        h_ = h;
    }

private:
    HANDLE h_;
};

bool LiesAlles(HANDLE h, std::string& inhalt) {
    char puffer[8192];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, puffer, sizeof puffer, &n, nullptr)) return false;
        if (n == 0) return true;
        inhalt.append(puffer, n);
    }
}

bool SchreibeAlles(HANDLE h, std::string_view inhalt) {
    while (!inhalt.empty()) {
        const DWORD stueck = static_cast<DWORD>(std::min<std::size_t>(inhalt.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(h, inhalt.data(), stueck, &n, nullptr)) return false;
        inhalt.remove_prefix(n);
    }
    return true;
}

// Readers share everything, so a writer can rename over a file being read.
HANDLE OeffneZumLesen(const fs::path& datei) {
    return ::CreateFileW(datei.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool VoruebergehendBelegt(DWORD fehler) {
    return fehler == ERROR_SHARING_VIOLATION || fehler == ERROR_ACCESS_DENIED ||
           fehler == ERROR_LOCK_VIOLATION;
}

}  // namespace

std::optional<std::string> Lies(const fs::path& datei) {
    Griff h(OeffneZumLesen(datei));
    std::string inhalt;
    if (!h.offen() || !LiesAlles(h.get(), inhalt)) return std::nullopt;
    return inhalt;
}

void Ersetze(const fs::path& datei,
             const std::function<std::string(const std::optional<std::string>&)>& neu) {
    // The lock is a file of its own, opened without sharing; the system deletes
    // it when its handle closes, also when the process dies.
    fs::path sperrPfad = datei;
    sperrPfad += ".lock";
    Griff sperre;
    for (int versuch = 0;; ++versuch) {
        sperre.reset(::CreateFileW(
            sperrPfad.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
            FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (sperre.offen()) break;
        if (!VoruebergehendBelegt(::GetLastError()) || versuch >= 500) throw SchreibFehler(datei);
        ::Sleep(10);
    }

    const fs::path temp = TemporaererPfad(datei);
    Griff h(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.offen()) throw SchreibFehler(datei);

    struct Aufraeumen {
        Griff& h;
        const fs::path& temp;
        bool fertig = false;
        ~Aufraeumen() {
            if (fertig) return;
            h.reset();
            ::DeleteFileW(temp.c_str());
        }
    } aufraeumen{h, temp};

    std::optional<std::string> alt;
    {
        Griff bisher(OeffneZumLesen(datei));
        if (bisher.offen()) {
            // A file the user made read-only stays as it is. Windows itself
            // refuses to rename over it, but only after our retries, and Wine
            // does not refuse at all.
            BY_HANDLE_FILE_INFORMATION info{};
            std::string inhalt;
            if (!::GetFileInformationByHandle(bisher.get(), &info) ||
                (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ||
                !LiesAlles(bisher.get(), inhalt)) {
                throw SchreibFehler(datei);
            }
            alt = std::move(inhalt);
        } else if (const DWORD fehler = ::GetLastError();
                   fehler != ERROR_FILE_NOT_FOUND && fehler != ERROR_PATH_NOT_FOUND) {
            throw SchreibFehler(datei);
        }
    }

    const std::string inhalt = neu(alt);
    if (!SchreibeAlles(h.get(), inhalt) || !::FlushFileBuffers(h.get())) throw SchreibFehler(datei);
    h.reset();

    // A virus scanner or an editor may hold the file for a moment.
    for (int versuch = 0;; ++versuch) {
        if (::MoveFileExW(temp.c_str(), datei.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            break;
        }
        if (!VoruebergehendBelegt(::GetLastError()) || versuch >= 50) throw SchreibFehler(datei);
        ::Sleep(20);
    }
    aufraeumen.fertig = true;
}

fs::path ProgrammDatei() {
    std::vector<wchar_t> puffer(MAX_PATH);
    for (;;) {
        const DWORD n =
            ::GetModuleFileNameW(nullptr, puffer.data(), static_cast<DWORD>(puffer.size()));
        if (n == 0) return fs::path();
        if (n < puffer.size()) return fs::path(std::wstring(puffer.data(), n));
        puffer.resize(puffer.size() * 2);
    }
}

#endif

}  // namespace ww::dateisystem
