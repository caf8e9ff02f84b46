#pragma once
// The few operating-system calls the settings need, one POSIX and one Windows
// branch behind a common face. Private to the settings library.
//
// The settings file's directory may be shared with other users, so nothing
// found at a name we create is trusted: temporaries are new files made for
// one save, the lock is a file only its maker can open, and a link is
// followed only where the user put it, at the settings file itself.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini.h"

namespace ww::dateisystem {

struct Gelesen {
    Dateistatus status = Dateistatus::Fehlt;
    std::string inhalt;  // only with Dateistatus::Gelesen
};

// The whole file, read once, without ever blocking: a FIFO, a device or a
// directory at the path is Unlesbar, a file above kMaxIniGroesse ZuGross.
// A link is followed only where a save would follow it; another is Unlesbar.
Gelesen Lies(const std::filesystem::path& datei);

// Replaces the file atomically by `neu(alter Inhalt)`; when `datei` is a link,
// the file it leads to is replaced and the link stays. Writers of the same file
// take turns through a lock; one gives up when another keeps the lock for
// longer than `frist`.
// The new content goes to a new private temporary beside the file, gets the old
// file's permissions (and owner, where allowed), is flushed and renamed over
// the file. Throws SchreibFehler on any failure, also when the old file cannot
// be read whole, is no regular file or is above kMaxIniGroesse; the old file
// then stays as it was and no temporary is left behind.
void Ersetze(const std::filesystem::path& datei,
             const std::function<std::string(const std::optional<std::string>& alt)>& neu,
             std::chrono::milliseconds frist = kSperrFrist);

// The lock of `datei` (after links are followed), held for as long as the
// object lives. For tests that play a second writer.
class Sperre {
public:
    // Throws SchreibFehler when another keeps the lock for longer than `frist`.
    explicit Sperre(const std::filesystem::path& datei,
                    std::chrono::milliseconds frist = kSperrFrist);
    ~Sperre();
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    struct Daten;
    Daten* daten_;
};

// Writes `inhalt` as the new file `datei` (mode 0600) unless something is at
// that name by then, which stays: a private temporary beside it, linked or
// moved to the name without replacing. Best effort; reports nothing.
void LegeAn(const std::filesystem::path& datei, std::string_view inhalt);

// Is there anything at `pfad`; a link counts, also one that leads nowhere.
bool Existiert(const std::filesystem::path& pfad);

// For a directory: may a file be created in it; for a file: may it be replaced.
bool DarfSchreiben(const std::filesystem::path& pfad);

enum class Verzeichnis {
    Eigenes,  // made now, or a directory of our own that was there
    Fehlt,    // could not be made
    Fremd,    // a link, a file or another user's directory stands there
};

// Makes `verzeichnis` with mode 0700 unless it exists; one of our own that
// others may write is set back to 0700. Its parent is made too when missing,
// and may well be a link the user made.
Verzeichnis MacheEigenesVerzeichnis(const std::filesystem::path& verzeichnis);

// Does `name` (a file name) look like a temporary that a save of `datei` makes?
bool IstTemporaerName(const std::string& name, const std::string& datei);

// A path as UTF-8, for messages.
std::string Utf8(const std::filesystem::path& pfad);

// The full path of the running executable.
std::filesystem::path ProgrammDatei();

}  // namespace ww::dateisystem
