/*
 * Turns address text into a checked, normalized Adresse and back, and resolves redirect targets.
 * LiesAdresse splits the text into scheme, host, port and path, and refuses whatever it does not
 * recognize, leaving a message in `fehler`. It accepts https for any host but http only for
 * loopback hosts. Umleitungsziel builds a full address from a Location value and passes it through
 * LiesAdresse again, so a redirect has to meet the same rules as a typed address. Text writes the
 * normalized form that is requested.
 */
#include "kurse/adresse.h"

#include <vector>

namespace ww::kurse {

namespace {

// Plain ASCII comparisons: independent of the locale and defined for negative char values, unlike
// isalpha.
bool Buchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool Ziffer(char c) {
    return c >= '0' && c <= '9';
}
char Klein(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The address goes through FuerMeldung first, so control characters and overlong input do not
// reach the message.
std::string NichtUnterstuetzt(std::string_view text, std::string_view warum = {}) {
    std::string s = "Die Adresse " + FuerMeldung(text) + " wird nicht unterstützt";
    if (!warum.empty()) s += " (" + std::string(warum) + ")";
    return s;
}

// Removes "." and ".." segments of a path, as a browser does before sending it.
std::string OhnePunktsegmente(std::string_view pfad) {
    std::vector<std::string_view> teile;
    std::size_t beginn = 1;  // pfad starts with "/"
    bool endetMitStrich = false;
    // `<=` rather than `<`: a path ending in "/" has one more, empty segment, which keeps the
    // final slash. For "/a/" the segments are "a" and "", giving "/a/" again.
    while (beginn <= pfad.size()) {
        std::size_t ende = pfad.find('/', beginn);
        if (ende == std::string_view::npos) ende = pfad.size();
        const std::string_view teil = pfad.substr(beginn, ende - beginn);
        endetMitStrich = false;
        if (teil == ".") {
            endetMitStrich = true;
        } else if (teil == "..") {
            // ".." at the root has nothing to remove and is dropped, so "/../a" becomes "/a".
            if (!teile.empty()) teile.pop_back();
            endetMitStrich = true;
        } else {
            teile.push_back(teil);
        }
        beginn = ende + 1;
    }
    std::string ergebnis;
    for (const auto& teil : teile) {
        ergebnis += '/';
        ergebnis += teil;
    }
    // A path ending in a dot segment names a directory: "/a/b/.." gives "/a/", not "/a". If no
    // segment is left the result is "/", never empty.
    if (ergebnis.empty() || endetMitStrich) ergebnis += "/";
    return ergebnis;
}

// The length of "schema:" at the start of `text`, or 0 without one.
std::size_t SchemaLaenge(std::string_view text) {
    if (text.empty() || !Buchstabe(text[0])) return 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') return i + 1;
        if (!Buchstabe(c) && !Ziffer(c) && c != '+' && c != '-' && c != '.') return 0;
    }
    return 0;
}

}  // namespace

bool Adresse::Loopback() const {
    return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

std::string Adresse::Text() const {
    // Appended piece by piece: GCC 12 at -O3 warns wrongly of overlapping
    // copies in chains of operator+ on strings.
    std::string s = schema;
    s += "://";
    if (Ipv6()) {
        s += '[';
        s += host;
        s += ']';
    } else {
        s += host;
    }
    const int standard = schema == "https" ? 443 : 80;
    if (port != standard) {
        s += ':';
        s += std::to_string(port);
    }
    s += pfad;
    return s;
}

std::string FuerMeldung(std::string_view text) {
    std::string s;
    for (const char c : text) {
        // Checked before appending, so a text of exactly 100 characters gets no ellipsis.
        if (s.size() == 100) return s + "…";
        s += (c > 0x20 && c < 0x7f) ? c : '?';
    }
    return s;
}

std::optional<Adresse> LiesAdresse(std::string_view text, std::string& fehler) {
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and caught by the first
        // comparison; where it is unsigned, by the second. Some URL readers take a backslash for a
        // slash and would see a different host.
        if (c <= 0x20 || c >= 0x7f || c == '\\') {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
    }
    const std::size_t schemaEnde = SchemaLaenge(text);
    Adresse a;
    // Written as i + 1 < schemaEnde to leave out the colon without wrapping when schemaEnde is 0;
    // the scheme then stays empty and is refused below.
    for (std::size_t i = 0; i + 1 < schemaEnde; ++i) a.schema += Klein(text[i]);
    if (a.schema != "https" && a.schema != "http") {
        fehler = NichtUnterstuetzt(text);
        return std::nullopt;
    }
    std::string_view rest = text.substr(schemaEnde);
    if (rest.substr(0, 2) != "//") {
        fehler = NichtUnterstuetzt(text);
        return std::nullopt;
    }
    rest.remove_prefix(2);
    if (const auto raute = rest.find('#'); raute != std::string_view::npos) {
        rest = rest.substr(0, raute);
    }
    const std::size_t autoritaetEnde = std::min(rest.find('/'), rest.find('?'));
    const std::string_view autoritaet = rest.substr(0, autoritaetEnde);
    const std::string_view pfad =
        autoritaetEnde == std::string_view::npos ? std::string_view{} : rest.substr(autoritaetEnde);

    // Host, then an optional port; a user name or password is never sent.
    std::string_view portText;
    bool portGegeben = false;
    if (!autoritaet.empty() && autoritaet[0] == '[') {
        const auto zu = autoritaet.find(']');
        // At least two characters between the brackets: "::" is the shortest IPv6 address, and
        // "[::]" has its closing bracket at 3.
        if (zu == std::string_view::npos || zu < 3) {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
        for (const char c : autoritaet.substr(1, zu - 1)) {
            const bool hex = Ziffer(c) || (Klein(c) >= 'a' && Klein(c) <= 'f');
            if (!hex && c != ':' && c != '.') {
                fehler = NichtUnterstuetzt(text);
                return std::nullopt;
            }
            a.host += Klein(c);
        }
        if (a.host.find(':') == std::string::npos) {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
        const std::string_view danach = autoritaet.substr(zu + 1);
        if (!danach.empty()) {
            if (danach[0] != ':') {
                fehler = NichtUnterstuetzt(text);
                return std::nullopt;
            }
            portText = danach.substr(1);
            portGegeben = true;
        }
    } else {
        // A user name fails one of the checks that follow: in "u@h" the "@" is not allowed in a
        // name, and in "u:p@h" the text after the colon is no port number.
        const auto doppelpunkt = autoritaet.find(':');
        const std::string_view name = autoritaet.substr(0, doppelpunkt);
        if (name.empty() || name.front() == '.' || name.front() == '-') {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
        for (const char c : name) {
            if (!Buchstabe(c) && !Ziffer(c) && c != '-' && c != '.') {
                fehler = NichtUnterstuetzt(text);
                return std::nullopt;
            }
            a.host += Klein(c);
        }
        if (doppelpunkt != std::string_view::npos) {
            portText = autoritaet.substr(doppelpunkt + 1);
            portGegeben = true;
        }
    }
    a.port = a.schema == "https" ? 443 : 80;
    if (portGegeben) {
        if (portText.empty() || portText.size() > 5) {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
        int port = 0;
        for (const char c : portText) {
            if (!Ziffer(c)) {
                fehler = NichtUnterstuetzt(text);
                return std::nullopt;
            }
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) {
            fehler = NichtUnterstuetzt(text);
            return std::nullopt;
        }
        a.port = port;
    }

    const auto frage = pfad.find('?');
    const std::string_view nurPfad = pfad.substr(0, frage);
    // OhnePunktsegmente expects a leading slash, so an empty path becomes "/" first. The query is
    // appended unchanged afterwards: "/a/../b?x=/../y" becomes "/b?x=/../y".
    a.pfad = OhnePunktsegmente(nurPfad.empty() ? std::string_view("/") : nurPfad);
    if (frage != std::string_view::npos) a.pfad += pfad.substr(frage);

    // Possible only now that the host is complete and in lower case.
    if (a.schema == "http" && !a.Loopback()) {
        fehler = NichtUnterstuetzt(text, "nur https");
        return std::nullopt;
    }
    return a;
}

std::optional<Adresse> Umleitungsziel(const Adresse& basis, std::string_view ort,
                                      std::string& fehler) {
    std::string ziel;
    if (SchemaLaenge(ort) > 0) {
        ziel = ort;
    } else if (ort.substr(0, 2) == "//") {
        ziel = basis.schema + ":" + std::string(ort);
    } else {
        Adresse ohnePfad = basis;
        ohnePfad.pfad.clear();
        const std::string wurzel = ohnePfad.Text();
        // Cut before the query, or a slash inside it would be taken for the last one of the path:
        // for "/a/b?x=c/d" the directory is "/a/".
        const std::string basisPfad = basis.pfad.substr(0, basis.pfad.find('?'));
        if (!ort.empty() && ort[0] == '/') {
            ziel = wurzel + std::string(ort);
        } else if (ort.empty() || ort[0] == '#') {
            // An empty value or a mere fragment means the same document, so the base's query is
            // kept.
            ziel = wurzel + basis.pfad;
        } else if (ort[0] == '?') {
            ziel = wurzel + basisPfad + std::string(ort);
        } else {
            ziel = wurzel + basisPfad.substr(0, basisPfad.rfind('/') + 1) + std::string(ort);
        }
    }
    return LiesAdresse(ziel, fehler);
}

}  // namespace ww::kurse
