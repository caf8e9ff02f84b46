#pragma once
// Where the settings file lives. A portable copy (the build tree, a folder
// unpacked anywhere, Windows) keeps it beside the program while it may be
// written there; otherwise, and always when installed for everyone, each user
// has a file of their own, so that nothing is ever written into /usr.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/fehler.h"

namespace ww {

struct Ablage {
    std::filesystem::path datei;  // saves write here
    // Loads read this: `datei`, or while the user's own file does not exist
    // yet, the administrator's (their foreign currencies): when installed the
    // first Wechselwerk/Talvo.ini of $XDG_CONFIG_DIRS, else the one beside the program.
    std::filesystem::path lesen;
    bool proBenutzer = false;  // `datei` is the user's own file
    // The administrator's file, also once the user's own exists (its source of
    // the rates holds for everyone); empty when there is none but `datei`.
    std::filesystem::path verwalter;
};

// All the lookup depends on, so that every case can be tried without root.
struct AblageUmgebung {
    std::filesystem::path programmVerzeichnis;
    bool installiert = false;
    std::optional<std::filesystem::path> vorgabe;  // --einstellungen
    // As in the environment; a value that is not absolute counts as unset.
    std::filesystem::path xdgConfigHome;
    std::filesystem::path home;
    std::filesystem::path appData;  // Windows only
    // Where an installed program looks for the administrator's file, in order.
    std::vector<std::filesystem::path> xdgConfigDirs;
    std::function<bool(const std::filesystem::path&)> existiert;
    // For a directory: may a file be created in it; for a file: may it be replaced.
    std::function<bool(const std::filesystem::path&)> darfSchreiben;
};

// The lookup itself, without touching the file system but through the probes.
Ablage WaehleAblage(const AblageUmgebung& umgebung);

// The user's own file: $XDG_CONFIG_HOME/Wechselwerk/Talvo.ini, by default
// ~/.config/Wechselwerk/Talvo.ini; %APPDATA%\Wechselwerk\Talvo.ini on Windows.
// Empty when none of these is known.
std::filesystem::path BenutzerDatei(const AblageUmgebung& umgebung);

// The directories of $XDG_CONFIG_DIRS (`wert`, may be null): its absolute
// entries in order, /etc/xdg when it has none.
std::vector<std::filesystem::path> XdgConfigDirs(const char* wert);

// The lookup for this process: its executable, its environment, and whether
// it was built to be installed for everyone.
Ablage FindeAblage(const std::optional<std::filesystem::path>& vorgabe = std::nullopt);

// The source of the rate list: the administrator's file's, which holds for
// every user, else the one of `lesen`; nullopt where neither names one.
std::optional<std::string> Kursadresse(const Ablage& ablage);

// Something that is not a directory of the user's own stands where theirs belongs.
class AblageFehler : public Fehler {
public:
    explicit AblageFehler(const std::filesystem::path& verzeichnis);
};

// For the window, before it loads: makes the user's directory (mode 0700)
// when it is missing, or makes it private again when others may write it
// (on POSIX), and while the user's file does not exist, starts it as a
// copy of the one beside the program, so that the first save keeps what the
// administrator put there. A directory that cannot be made is left to the
// save to report. Throws AblageFehler for a link, a file or another user's
// directory at that path: nothing is written into a place someone else controls.
void RichteAblageEin(const Ablage& ablage);

}  // namespace ww
