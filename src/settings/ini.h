#pragma once
// Reads and writes keys of an INI file the way the Windows profile functions
// did that wrote our users' existing files: Windows-1252 bytes, CR LF line
// endings, case-insensitive names, the first occurrence wins. A file that
// starts with a UTF-8 or UTF-16 byte order mark (an editor's "UTF-8" or
// "Unicode"), or is UTF-16 without one, is read in that encoding and stays in
// it when written; one in an encoding we could not keep is never written.
// Nothing is cached: every call reads the file once, and every write replaces
// it once, atomically (temporary file, flush, rename).
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/fehler.h"

namespace ww {

// A larger file is none we wrote: it reads as missing and is never replaced.
inline constexpr std::size_t kMaxIniGroesse = std::size_t{1} << 20;

// How long a save waits for another writer of the same file that keeps the
// lock (on POSIX: for each of them in turn).
inline constexpr std::chrono::milliseconds kSperrFrist{5000};

// What reading found at the path.
enum class Dateistatus {
    Gelesen,
    Fehlt,                // no file there
    Unlesbar,             // not allowed, or no plain file (a directory, FIFO, device)
    ZuGross,              // above kMaxIniGroesse
    Fremd,                // another user's file, who may have put it there to be used
    UnbekannteKodierung,  // text in an encoding that could not be kept (UTF-32, say)
};

// "nach %s kann nicht geschrieben werden", with the file's full path, and
// where it helps, why.
class SchreibFehler : public Fehler {
public:
    enum class Grund {
        Allgemein,
        Kodierung,       // the file's encoding cannot be kept
        SperreFremd,     // a link, FIFO or another user's thing at the lock's name: `sperre`
        SperreGehalten,  // the lock `sperre` is held for longer than a save waits
    };
    explicit SchreibFehler(const std::filesystem::path& datei, Grund grund = Grund::Allgemein,
                           const std::filesystem::path& sperre = {});
};

struct IniName {
    std::string_view sektion;
    std::string_view schluessel;
};

// What a save does with a value that the file's encoding cannot hold exactly
// (a Windows-1252 file and "ł", say).
enum class Unhaltbar {
    Fragezeichen,  // each character it cannot hold becomes "?", as ever
    Ersatz,        // `ersatz` is written instead
    Fehler,        // NichtHaltbarFehler, and nothing is written
};

struct IniEintrag {
    std::string_view sektion;
    std::string_view schluessel;
    std::string_view wert;  // UTF-8
    Unhaltbar unhaltbar = Unhaltbar::Fragezeichen;
    std::string_view ersatz = {};  // UTF-8, for Unhaltbar::Ersatz
};

// Values that must be kept exactly and that the file's encoding cannot hold.
class NichtHaltbarFehler : public Fehler {
public:
    NichtHaltbarFehler(std::vector<std::string> werte, std::vector<std::string> zeichen);
    // The values, in the order they were to be written (UTF-8).
    const std::vector<std::string>& werte() const noexcept { return werte_; }
    // The characters the file cannot hold, each once, in their order (UTF-8).
    const std::vector<std::string>& zeichen() const noexcept { return zeichen_; }

private:
    std::vector<std::string> werte_;
    std::vector<std::string> zeichen_;
};

class IniDatei {
public:
    // A save that cannot have the file within `sperrFrist`, because other
    // writers hold it, gives up with SchreibFehler.
    explicit IniDatei(std::filesystem::path datei,
                      std::chrono::milliseconds sperrFrist = kSperrFrist);

    const std::filesystem::path& Pfad() const noexcept { return datei_; }

    // The values of all `namen` from one reading of the file, in their order,
    // as UTF-8; nullopt where the file, section or key is missing. "key=" gives
    // the empty string. Cut to 2047 characters. `status` tells what was found.
    std::vector<std::optional<std::string>> Lies(std::span<const IniName> namen,
                                                 Dateistatus* status = nullptr) const;
    std::optional<std::string> Lies(std::string_view sektion, std::string_view schluessel) const;

    // Writes all `eintraege` in their order with one replacement of the file:
    // either all of them are written or the file stays as it was (also when
    // one of them throws NichtHaltbarFehler). Each key is
    // replaced in its line, or added after the last key line of its section,
    // or in a new section at the end. Throws SchreibFehler.
    void Schreibe(std::span<const IniEintrag> eintraege);
    void Schreibe(std::string_view sektion, std::string_view schluessel, std::string_view wert);

private:
    std::filesystem::path datei_;
    std::chrono::milliseconds sperrFrist_;
};

}  // namespace ww
