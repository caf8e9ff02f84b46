// The settings' file system calls on Windows.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/dateisystem.h"
#include "settings/dateisystem_intern.h"
#include "settings/ini.h"

namespace fs = std::filesystem;

namespace ww::dateisystem {

using namespace intern;

namespace {

// The file `name` (UTF-8) in the directory of `datei`.
fs::path Daneben(const fs::path& datei, const std::string& name) {
    return datei.parent_path() / fs::path(std::u8string(name.begin(), name.end()));
}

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

Lesen LiesBegrenzt(HANDLE h, std::string& inhalt) {
    char puffer[16384];
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, puffer, sizeof puffer, &n, nullptr)) return Lesen::Fehler;
        if (n == 0) return Lesen::Ganz;
        inhalt.append(puffer, n);
        if (inhalt.size() > kMaxIniGroesse) return Lesen::ZuGross;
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

constexpr DWORD kAlleTeilen = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Readers share everything, so a writer can rename over a file being read.
// With `ohneUmweg` a link at the path is opened itself, not what it points to.
HANDLE OeffneZumLesen(const fs::path& datei, bool ohneUmweg) {
    return ::CreateFileW(datei.c_str(), GENERIC_READ, kAlleTeilen, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | (ohneUmweg ? FILE_FLAG_OPEN_REPARSE_POINT : 0),
                         nullptr);
}

bool Fehlt(DWORD fehler) {
    return fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND;
}

bool VoruebergehendBelegt(DWORD fehler) {
    return fehler == ERROR_SHARING_VIOLATION || fehler == ERROR_ACCESS_DENIED ||
           fehler == ERROR_LOCK_VIOLATION;
}

bool IstLink(DWORD attribute) {
    return (attribute & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// A plain file on a disk: no directory, no link, no device or pipe.
bool IstDatei(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
    return ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info) &&
           (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

std::uint64_t Groesse(const BY_HANDLE_FILE_INFORMATION& info) {
    return (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
}

// Where the file really is: a link the user keeps at `datei` is followed to
// its final target.
std::optional<fs::path> Ziel(const fs::path& datei) {
    const DWORD attribute = ::GetFileAttributesW(datei.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) {
        if (Fehlt(::GetLastError())) return datei;
        return std::nullopt;
    }
    if (!IstLink(attribute)) return datei;
    Griff h(::CreateFileW(datei.c_str(), 0, kAlleTeilen, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!h.offen()) return std::nullopt;
    std::vector<wchar_t> puffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetFinalPathNameByHandleW(h.get(), puffer.data(),
                                                    static_cast<DWORD>(puffer.size()), 0);
        if (n == 0) return std::nullopt;
        if (n < puffer.size()) return fs::path(std::wstring(puffer.data(), n));
        puffer.resize(n + 1);
    }
}

// A new file beside `ziel` that nobody else may open meanwhile; CREATE_NEW
// fails on anything already at the name, a link too. `temp` is set to its path.
bool NeueTemporaere(const fs::path& ziel, Griff& h, fs::path& temp) {
    for (int versuch = 0; versuch < 100 && !h.offen(); ++versuch) {
        temp = Daneben(ziel, NeuerTemporaerName(Utf8(ziel.filename())));
        h.reset(::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.offen() && ::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    return h.offen();
}

bool IstVerzeichnis(DWORD attribute) {
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

fs::path ZielOderFehler(const fs::path& datei) {
    const std::optional<fs::path> ziel = Ziel(datei);
    if (!ziel || !ziel->has_filename()) throw SchreibFehler(datei);
    return *ziel;
}

// The lock is a file opened without sharing; the system deletes it when its
// handle closes, also when the process dies. A link or directory at its name
// is never taken for it.
void NimmSperre(Griff& sperre, const fs::path& ziel, const fs::path& datei, Uhr::time_point frist) {
    const fs::path sperrPfad = Daneben(ziel, SperrName(Utf8(ziel.filename())));
    for (;;) {
        sperre.reset(::CreateFileW(sperrPfad.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                   OPEN_ALWAYS,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN |
                                       FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                   nullptr));
        BY_HANDLE_FILE_INFORMATION info{};
        if (sperre.offen() && IstDatei(sperre.get(), info)) return;
        // A directory in the way will stay there; anything else may be a
        // writer's lock about to go.
        const bool vielleicht = sperre.offen() || VoruebergehendBelegt(::GetLastError());
        const bool belegt = vielleicht && !IstVerzeichnis(::GetFileAttributesW(sperrPfad.c_str()));
        sperre.reset();
        if (!belegt || !NochmalVersuchen(frist)) throw SchreibFehler(datei);
    }
}

// Temporaries a save of this file left behind when it was killed. Links and
// directories are no leftovers of ours.
void RaeumeAuf(const fs::path& ziel) {
    const std::string name = Utf8(ziel.filename());
    const fs::path muster = ziel.parent_path() / (ziel.filename().wstring() + L".*");
    WIN32_FIND_DATAW gefunden{};
    const HANDLE suche = ::FindFirstFileW(muster.c_str(), &gefunden);
    if (suche == INVALID_HANDLE_VALUE) return;
    do {
        const fs::path gefundenName(gefunden.cFileName);
        if ((gefunden.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                          FILE_ATTRIBUTE_READONLY)) == 0 &&
            IstTemporaerName(Utf8(gefundenName), name)) {
            ::DeleteFileW((ziel.parent_path() / gefundenName).c_str());
        }
    } while (::FindNextFileW(suche, &gefunden));
    ::FindClose(suche);
}

}  // namespace

struct Sperre::Daten {
    Griff griff;
};

Sperre::Sperre(const fs::path& datei, std::chrono::milliseconds frist) : daten_(new Daten) {
    try {
        NimmSperre(daten_->griff, ZielOderFehler(datei), datei, Uhr::now() + frist);
    } catch (...) {
        delete daten_;
        throw;
    }
}

Sperre::~Sperre() {
    delete daten_;
}

Gelesen Lies(const fs::path& datei) {
    Griff h(OeffneZumLesen(datei, false));
    if (!h.offen()) {
        return {Fehlt(::GetLastError()) ? Dateistatus::Fehlt : Dateistatus::Unlesbar, {}};
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!IstDatei(h.get(), info)) return {Dateistatus::Unlesbar, {}};
    if (Groesse(info) > kMaxIniGroesse) return {Dateistatus::ZuGross, {}};
    std::string inhalt;
    const Lesen lesen = LiesBegrenzt(h.get(), inhalt);
    return AlsGelesen(lesen, std::move(inhalt));
}

void Ersetze(const fs::path& datei,
             const std::function<std::string(const std::optional<std::string>&)>& neu,
             std::chrono::milliseconds frist) {
    const fs::path ziel = ZielOderFehler(datei);
    Griff sperre;
    NimmSperre(sperre, ziel, datei, Uhr::now() + frist);
    RaeumeAuf(ziel);

    std::optional<std::string> alt;
    {
        Griff bisher(OeffneZumLesen(ziel, true));
        if (bisher.offen()) {
            // A file the user made read-only stays as it is. Windows itself
            // refuses to rename over it, but only after our retries, and Wine
            // does not refuse at all.
            BY_HANDLE_FILE_INFORMATION info{};
            std::string inhalt;
            if (!IstDatei(bisher.get(), info) ||
                (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ||
                Groesse(info) > kMaxIniGroesse ||
                LiesBegrenzt(bisher.get(), inhalt) != Lesen::Ganz) {
                throw SchreibFehler(datei);
            }
            alt = std::move(inhalt);
        } else if (!Fehlt(::GetLastError())) {
            throw SchreibFehler(datei);
        }
    }

    fs::path temp;
    Griff h;
    if (!NeueTemporaere(ziel, h, temp)) throw SchreibFehler(datei);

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

    const std::string inhalt = neu(alt);
    if (inhalt.size() > kMaxIniGroesse || !SchreibeAlles(h.get(), inhalt) ||
        !::FlushFileBuffers(h.get())) {
        throw SchreibFehler(datei);
    }
    h.reset();

    // A virus scanner or an editor may hold the file for a moment.
    for (int versuch = 0;; ++versuch) {
        if (::MoveFileExW(temp.c_str(), ziel.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            break;
        }
        if (!VoruebergehendBelegt(::GetLastError()) || versuch >= 50) throw SchreibFehler(datei);
        ::Sleep(20);
    }
    aufraeumen.fertig = true;
}

void LegeAn(const fs::path& datei, std::string_view inhalt) {
    fs::path temp;
    Griff h;
    if (!NeueTemporaere(datei, h, temp)) return;
    const bool gut = SchreibeAlles(h.get(), inhalt) && ::FlushFileBuffers(h.get());
    h.reset();
    // Without MOVEFILE_REPLACE_EXISTING: another start got there first, and its file stays.
    if (!gut || !::MoveFileExW(temp.c_str(), datei.c_str(), MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temp.c_str());
    }
}

bool Existiert(const fs::path& pfad) {
    return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A read-only file may not be replaced. Whether a directory takes new files
// only trying tells: its permissions are not in its attributes.
bool DarfSchreiben(const fs::path& pfad) {
    const DWORD attribute = ::GetFileAttributesW(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return false;
    if (!IstVerzeichnis(attribute)) return (attribute & FILE_ATTRIBUTE_READONLY) == 0;
    const fs::path probe = pfad / (L".Talvo.ini.probe-" + std::to_wstring(::GetCurrentProcessId()));
    const Griff h(::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    return h.offen();
}

Verzeichnis MacheEigenesVerzeichnis(const fs::path& verzeichnis) {
    ::CreateDirectoryW(verzeichnis.parent_path().c_str(), nullptr);
    if (::CreateDirectoryW(verzeichnis.c_str(), nullptr)) return Verzeichnis::Eigenes;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return Verzeichnis::Fehlt;
    // A junction or link there could lead anywhere.
    const DWORD attribute = ::GetFileAttributesW(verzeichnis.c_str());
    if (!IstVerzeichnis(attribute) || IstLink(attribute)) return Verzeichnis::Fremd;
    return Verzeichnis::Eigenes;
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

}  // namespace ww::dateisystem
