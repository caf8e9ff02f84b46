#pragma once
// Reads and writes single keys of an INI file the way the Windows profile
// functions did that wrote our users' existing files: Windows-1252 bytes,
// CR LF line endings, case-insensitive names, the first occurrence wins.
// Nothing is cached: every call opens the file afresh, and every write
// replaces the file atomically (temporary file, flush, rename).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/fehler.h"

namespace ww {

// "nach %s kann nicht geschrieben werden", with the file's full path.
class SchreibFehler : public Fehler {
public:
    explicit SchreibFehler(const std::filesystem::path& datei);
};

class IniDatei {
public:
    explicit IniDatei(std::filesystem::path datei);

    const std::filesystem::path& Pfad() const noexcept { return datei_; }

    // The value as UTF-8, or nullopt when the file, section or key is missing.
    // "key=" gives the empty string. Cut to 2047 characters.
    std::optional<std::string> Lies(std::string_view sektion, std::string_view schluessel) const;

    // Writes one key (value in UTF-8). Throws SchreibFehler.
    void Schreibe(std::string_view sektion, std::string_view schluessel, std::string_view wert);

private:
    std::filesystem::path datei_;
};

}  // namespace ww
