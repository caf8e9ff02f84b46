#pragma once
// What the POSIX files of the settings' file system calls share: the
// descriptor, the opening without blocking, the place of a file as an open
// directory and a name in it, where links lead, and the lock. Private to the
// settings library.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace ww::dateisystem::intern {

class Deskriptor {
public:
    explicit Deskriptor(int fd = -1) noexcept : fd_(fd) {}
    ~Deskriptor() { reset(); }
    Deskriptor(Deskriptor&& anderer) noexcept : fd_(anderer.release()) {}
    Deskriptor& operator=(Deskriptor&& anderer) noexcept {
        reset(anderer.release());
        return *this;
    }

    int get() const noexcept { return fd_; }
    bool offen() const noexcept { return fd_ >= 0; }
    int release() noexcept { return std::exchange(fd_, -1); }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

int Oeffne(int verzeichnis, const char* name, int flags, mode_t modus = 0);

bool Lstat(int verzeichnis, const std::string& name, struct stat& info);

bool Dasselbe(const struct stat& a, const struct stat& b);

// The directory of the file, opened, and the file's name in it: everything
// after this works by name inside that directory, without further links.
struct Ort {
    Deskriptor verzeichnis;
    std::string name;
};

// `datei` itself, not followed; the directory is closed when it cannot be opened.
Ort OrtVon(const std::filesystem::path& datei);

// A link or file made by us, by root or by the owner of `verzeichnis`, where
// it is: one that another user put there is neither followed nor read.
bool Vertrauenswuerdig(int verzeichnis, const struct stat& info);

// Where the file really is, as its directory held open and its name there: a
// trusted link at `datei` is followed, and a name where nothing is yet is
// where the file will be. nullopt for a link not trusted, a loop of links or
// a directory that cannot be opened; errno then says which.
std::optional<Ort> Ziel(const std::filesystem::path& datei);

// The place of the file a save writes; throws SchreibFehler when there is none.
Ort Finde(const std::filesystem::path& datei);

// The lock of the file at `ort`; throws SchreibFehler for `datei` when it
// cannot be had within `frist`, naming what is in the way.
Deskriptor NimmSperre(const Ort& ort, std::chrono::milliseconds frist,
                      const std::filesystem::path& datei);

void GibSperreFrei(const Ort& ort, Deskriptor& sperre);

}  // namespace ww::dateisystem::intern
