#pragma once
// Fetches one document from an address, bounded in size and in time: the
// transport of the reference rates. Linux uses libcurl, loaded only when a
// fetch is asked for, so the tool's conversions start without it; Windows uses
// WinHTTP. Certificates are always verified against the system's store.
//
// Only `https` reaches another host; plain `http` only a loopback address (for
// tests). Any other scheme is refused before a connection is made.
#include <cstddef>
#include <string>

namespace ww::kurse {

// No daily feed ever needs more; a larger answer (also after decompression)
// is refused.
inline constexpr std::size_t kMaxAntwort = 64 * 1024;

struct Antwort {
    bool ok = false;
    std::string inhalt;  // the body, with ok
    std::string fehler;  // German, for the user ("Keine Verbindung zu …"), without ok
};

// Blocks for at most about 20 s, redirects included (at most 3, never from
// https to http). Thread-safe: the windows call it on a thread of its own.
// `ca_datei`, when not empty, replaces the system's certificate store (a PEM
// file, the tests' own authority); it never turns verification off. WinHTTP
// knows only the system's store: on Windows a `ca_datei` is refused.
Antwort Hole(const std::string& adresse, const std::string& ca_datei = {});

}  // namespace ww::kurse
