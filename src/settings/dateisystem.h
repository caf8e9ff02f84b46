#pragma once
// The few operating-system calls the settings need, one POSIX and one Windows
// branch behind a common face. Private to the settings library.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ww::dateisystem {

// The whole file as bytes; nullopt when it is missing or cannot be read.
std::optional<std::string> Lies(const std::filesystem::path& datei);

// The temporary that every replacement of `datei` writes first: the same name
// with ".tmp" appended, in the same directory. A write that dies half-way leaves
// it behind, and the next write simply reuses it.
std::filesystem::path TemporaererPfad(const std::filesystem::path& datei);

// Replaces `datei` atomically by `neu(alter Inhalt)`. The old content is read
// under an exclusive lock that other writers of the same file respect, so two
// processes writing at once cannot lose each other's keys. The new content goes
// to the temporary, is flushed to the disk and renamed over the file. Throws
// SchreibFehler on any failure; the old file then stays as it was and no
// temporary is left behind.
void Ersetze(const std::filesystem::path& datei,
             const std::function<std::string(const std::optional<std::string>& alt)>& neu);

// The full path of the running executable.
std::filesystem::path ProgrammDatei();

}  // namespace ww::dateisystem
