#include "settings/ablage.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include "settings/dateisystem.h"
#include "settings/einstellungen.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>
#endif

namespace fs = std::filesystem;

namespace ww {

namespace {

constexpr const char* kOrdner = "Wechselwerk";

std::string Utf8(const fs::path& pfad) {
    const std::u8string text = pfad.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

AblageFehler::AblageFehler(const fs::path& verzeichnis)
    : Fehler(Utf8(verzeichnis) +
             " ist kein eigener Ordner; die Einstellungen werden dort nicht gespeichert") {}

fs::path BenutzerDatei(const AblageUmgebung& u) {
#ifdef _WIN32
    if (!u.appData.is_absolute()) return fs::path();
    return u.appData / kOrdner / kEinstellungsDatei;
#else
    fs::path basis;
    if (u.xdgConfigHome.is_absolute()) {
        basis = u.xdgConfigHome;
    } else if (u.home.is_absolute()) {
        basis = u.home / ".config";
    } else {
        return fs::path();
    }
    return basis / kOrdner / kEinstellungsDatei;
#endif
}

Ablage WaehleAblage(const AblageUmgebung& u) {
    if (u.vorgabe) return {*u.vorgabe, *u.vorgabe, false};
    const fs::path daneben = u.programmVerzeichnis / kEinstellungsDatei;
    const fs::path eigen = BenutzerDatei(u);
    // The atomic save renames a new file over the old one, so the directory
    // must take new files even where the file itself is writable.
    const bool danebenBeschreibbar = u.darfSchreiben(u.programmVerzeichnis) &&
                                     (!u.existiert(daneben) || u.darfSchreiben(daneben));
    if (eigen.empty() || (!u.installiert && danebenBeschreibbar)) return {daneben, daneben, false};
    const bool vorlage = !u.existiert(eigen) && u.existiert(daneben);
    return {eigen, vorlage ? daneben : eigen, true};
}

#ifndef _WIN32

namespace {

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
    if (::getpwuid_r(::getuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 &&
        gefunden != nullptr && gefunden->pw_dir != nullptr) {
        return fs::path(gefunden->pw_dir);
    }
    return fs::path();
}

bool DarfSchreiben(const fs::path& pfad) {
    std::error_code fehler;
    const int art = fs::is_directory(pfad, fehler) ? W_OK | X_OK : W_OK;
    return ::access(pfad.c_str(), art) == 0;
}

// Makes `verzeichnis` with mode 0700 unless it exists. Returns false when it
// cannot be made; throws when what stands there is not our own directory.
bool MacheEigenesVerzeichnis(const fs::path& verzeichnis) {
    // The base ($XDG_CONFIG_HOME or ~/.config) may well be a link the user
    // made; it is only created when missing.
    ::mkdir(verzeichnis.parent_path().c_str(), 0700);
    if (::mkdir(verzeichnis.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(verzeichnis.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        throw AblageFehler(verzeichnis);
    }
    return true;
}

// Writes `inhalt` as `datei` unless that exists by then: a temporary of our
// own, linked to the final name, which fails rather than replaces.
void LegeAn(const fs::path& datei, std::string_view inhalt) {
    std::string muster = (datei.parent_path() / ".Talvo.ini.XXXXXX").string();
    const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0) return;
    bool gut = true;
    while (gut && !inhalt.empty()) {
        const ssize_t n = ::write(fd, inhalt.data(), inhalt.size());
        if (n < 0 && errno == EINTR) continue;
        gut = n > 0;
        if (gut) inhalt.remove_prefix(static_cast<std::size_t>(n));
    }
    gut = gut && ::fsync(fd) == 0;
    ::close(fd);
    if (gut) {
        // EEXIST: another start got there first, and its file stays.
        [[maybe_unused]] const int verlinkt = ::link(muster.c_str(), datei.c_str());
    }
    ::unlink(muster.c_str());
}

void SetzeUmgebung(AblageUmgebung& u) {
    u.xdgConfigHome = AusUmgebung("XDG_CONFIG_HOME");
    u.home = Heimatverzeichnis();
    u.existiert = [](const fs::path& pfad) {
        std::error_code fehler;
        return fs::exists(fs::symlink_status(pfad, fehler));
    };
    u.darfSchreiben = DarfSchreiben;
}

}  // namespace

#else  // _WIN32

namespace {

fs::path AusUmgebung(const wchar_t* name) {
    const wchar_t* wert = ::_wgetenv(name);
    return wert != nullptr ? fs::path(wert) : fs::path();
}

bool IstVerzeichnis(DWORD attribute) {
    return attribute != INVALID_FILE_ATTRIBUTES && (attribute & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// A read-only file may not be replaced. Whether a directory takes new files
// only trying tells: its permissions are not in its attributes.
bool DarfSchreiben(const fs::path& pfad) {
    const DWORD attribute = ::GetFileAttributesW(pfad.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES) return false;
    if (!IstVerzeichnis(attribute)) return (attribute & FILE_ATTRIBUTE_READONLY) == 0;
    const fs::path probe = pfad / (L".Talvo.ini.probe-" + std::to_wstring(::GetCurrentProcessId()));
    const HANDLE h = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(h);
    return true;
}

// Writes `inhalt` as `datei` unless that exists by then; the final move
// fails rather than replaces.
void LegeAn(const fs::path& datei, std::string_view inhalt) {
    fs::path temp = datei;
    temp += L".vorlage-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE h = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    DWORD geschrieben = 0;
    const bool gut =
        ::WriteFile(h, inhalt.data(), static_cast<DWORD>(inhalt.size()), &geschrieben, nullptr) &&
        geschrieben == inhalt.size() && ::FlushFileBuffers(h);
    ::CloseHandle(h);
    if (!gut || !::MoveFileExW(temp.c_str(), datei.c_str(), MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temp.c_str());
    }
}

bool MacheEigenesVerzeichnis(const fs::path& verzeichnis) {
    ::CreateDirectoryW(verzeichnis.parent_path().c_str(), nullptr);
    if (::CreateDirectoryW(verzeichnis.c_str(), nullptr)) return true;
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return false;
    // A junction or link there could lead anywhere.
    const DWORD attribute = ::GetFileAttributesW(verzeichnis.c_str());
    if (!IstVerzeichnis(attribute) || (attribute & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        throw AblageFehler(verzeichnis);
    }
    return true;
}

void SetzeUmgebung(AblageUmgebung& u) {
    u.appData = AusUmgebung(L"APPDATA");
    u.existiert = [](const fs::path& pfad) {
        return ::GetFileAttributesW(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
    };
    u.darfSchreiben = DarfSchreiben;
}

}  // namespace

#endif

Ablage FindeAblage(const std::optional<fs::path>& vorgabe) {
    AblageUmgebung u;
    u.programmVerzeichnis = StandardPfad().parent_path();
#ifdef WW_INSTALLIERT
    u.installiert = true;
#endif
    u.vorgabe = vorgabe;
    SetzeUmgebung(u);
    return WaehleAblage(u);
}

void RichteAblageEin(const Ablage& ablage) {
    if (!ablage.proBenutzer || !MacheEigenesVerzeichnis(ablage.datei.parent_path()) ||
        ablage.lesen == ablage.datei) {
        return;
    }
    if (const auto vorlage = dateisystem::Lies(ablage.lesen)) LegeAn(ablage.datei, *vorlage);
}

}  // namespace ww
