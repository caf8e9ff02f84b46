#pragma once
// The addresses the transport fetches from, read by one strict rule on every
// platform, so that libcurl and WinHTTP only ever see an address in the one
// form this code has checked.
#include <optional>
#include <string>
#include <string_view>

namespace ww::kurse {

struct Adresse {
    std::string schema;  // "https" or "http"
    std::string host;    // names in lower case; IPv6 without brackets
    int port = 0;        // given or the scheme's own
    std::string pfad;    // path and query, always starting with "/"

    bool Ipv6() const { return host.find(':') != std::string::npos; }
    // 127.0.0.1, ::1 or localhost: the only hosts plain http may reach.
    bool Loopback() const;
    // schema://host[:port]pfad, the form handed to the platform.
    std::string Text() const;
};

// Reads an absolute http or https address: no user name or password, a host
// name of letters, digits, "-" and "." or an IP address, no characters outside
// printable ASCII; the fragment is dropped. Plain http only to a loopback host.
// On refusal `fehler` gets the German reason and nothing is returned.
std::optional<Adresse> LiesAdresse(std::string_view text, std::string& fehler);

// The target of a redirect: `ort` (a Location header) read against `basis`, by
// the rules above.
std::optional<Adresse> Umleitungsziel(const Adresse& basis, std::string_view ort,
                                      std::string& fehler);

// For messages: printable ASCII only, at most 100 characters.
std::string FuerMeldung(std::string_view text);

}  // namespace ww::kurse
