#include "settings/ini.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/utf8.h"
#include "settings/dateisystem.h"
#include "settings/textkodierung.h"

namespace fs = std::filesystem;

namespace ww {

using namespace textkodierung;

namespace {

// Case folding for section and key names: the letters of the code page, by
// their code points; in a Unicode file 0x80 to 0x9F are control characters.
char32_t Klein(char32_t z) {
    if ((z >= 'A' && z <= 'Z') || (z >= 0xC0 && z <= 0xDE && z != 0xD7)) return z + 0x20;
    switch (z) {
        case 0x0160:  // Š
        case 0x0152:  // Œ
        case 0x017D:  // Ž
            return z + 1;
        case 0x0178:  // Ÿ
            return 0xFF;
        default:
            return z;
    }
}

bool GleichOhneGross(Kodierung k, std::string_view a, std::string_view b) {
    if (k == Kodierung::Ansi) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (Klein(Windows1252Zeichen(static_cast<unsigned char>(a[i]))) !=
                Klein(Windows1252Zeichen(static_cast<unsigned char>(b[i])))) {
                return false;
            }
        }
        return true;
    }
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Utf8Zeichen x = LiesUtf8Zeichen(a, i);
        const Utf8Zeichen y = LiesUtf8Zeichen(b, j);
        if (Klein(x.z) != Klein(y.z)) return false;
        i += x.laenge;
        j += y.laenge;
    }
    return i == a.size() && j == b.size();
}

std::string_view Trimme(std::string_view s) {
    constexpr std::string_view kLeer = " \t";
    const auto anfang = s.find_first_not_of(kLeer);
    if (anfang == std::string_view::npos) return {};
    return s.substr(anfang, s.find_last_not_of(kLeer) - anfang + 1);
}

struct Zeile {
    std::size_t anfang;
    std::size_t ende;      // end of the content, before the line ending
    std::size_t naechste;  // start of the next line; equals `ende` on a last line without ending
};

// The line that starts at `i`. CR LF, LF and CR all end a line.
Zeile ZeileAb(std::string_view text, std::size_t i) {
    const std::size_t ende = std::min(text.find_first_of("\r\n", i), text.size());
    std::size_t naechste = ende;
    if (ende < text.size()) {
        naechste = ende + 1;
        if (text[ende] == '\r' && naechste < text.size() && text[naechste] == '\n') ++naechste;
    }
    return {i, ende, naechste};
}

enum class Art { Sonstige, Sektion, Schluessel };

struct Inhalt {
    Art art = Art::Sonstige;
    std::string_view name;
    std::string_view wert;
};

Inhalt Zerlege(std::string_view text, const Zeile& zeile) {
    const std::string_view z = Trimme(text.substr(zeile.anfang, zeile.ende - zeile.anfang));
    if (z.empty() || z.front() == ';') return {};
    if (z.front() == '[') {
        // The name ends at the first "]"; a header without one takes the rest of the line.
        const std::string_view rest = z.substr(1);
        return {Art::Sektion, Trimme(rest.substr(0, rest.find(']'))), {}};
    }
    const auto gleich = z.find('=');
    if (gleich == std::string_view::npos) return {};
    return {Art::Schluessel, Trimme(z.substr(0, gleich)), Trimme(z.substr(gleich + 1))};
}

// Calls `tu(zeile, inhalt)` for every line.
template <class Tu>
void FuerJedeZeile(std::string_view text, Tu&& tu) {
    for (std::size_t i = 0; i < text.size();) {
        const Zeile zeile = ZeileAb(text, i);
        tu(zeile, Zerlege(text, zeile));
        i = zeile.naechste;
    }
}

// The value without one pair of quotes around it.
std::string_view OhneAnfuehrung(std::string_view wert) {
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front()) {
        return wert.substr(1, wert.size() - 2);
    }
    return wert;
}

struct Fundstelle {
    std::optional<Zeile> sektion;            // header of the section's first copy
    std::optional<Zeile> letzterSchluessel;  // its last key line
    std::optional<Zeile> schluessel;         // the key's first line in it
};

// Where each of `namen` (UTF-8) is, in one pass over the text. Only the first
// copy of a section counts, and within it the first line of a key.
std::vector<Fundstelle> Suche(const Text& text, std::span<const IniName> namen) {
    const std::size_t n = namen.size();
    std::vector<std::string> sektionen(n);
    std::vector<std::string> schluessel(n);
    for (std::size_t i = 0; i < n; ++i) {
        sektionen[i] = Intern(text.kodierung, namen[i].sektion);
        schluessel[i] = Intern(text.kodierung, namen[i].schluessel);
    }
    std::vector<Fundstelle> f(n);
    std::vector<char> darin(n, 0);  // the current section is the key's
    FuerJedeZeile(text.inhalt, [&](const Zeile& zeile, const Inhalt& inhalt) {
        for (std::size_t i = 0; i < n; ++i) {
            if (inhalt.art == Art::Sektion) {
                darin[i] =
                    !f[i].sektion && GleichOhneGross(text.kodierung, inhalt.name, sektionen[i]);
                if (darin[i]) f[i].sektion = zeile;
            } else if (darin[i] && inhalt.art == Art::Schluessel) {
                f[i].letzterSchluessel = zeile;
                if (!f[i].schluessel &&
                    GleichOhneGross(text.kodierung, inhalt.name, schluessel[i])) {
                    f[i].schluessel = zeile;
                }
            }
        }
    });
    return f;
}

// Writes one key; every other byte of the text stays.
void MitSchluessel(Text& text, const IniEintrag& eintrag) {
    const std::string s = Intern(text.kodierung, eintrag.sektion);
    const std::string k = Intern(text.kodierung, eintrag.schluessel);
    std::string_view wert = eintrag.wert;
    if (eintrag.unhaltbar == Unhaltbar::Ersatz && !Haltbar(text.kodierung, wert)) {
        wert = eintrag.ersatz;
    }
    std::string zeile = k + '=' + Intern(text.kodierung, wert);
    // A line break inside a value would end its line and let the rest pose as
    // keys or sections of its own; a NUL would make the text look like
    // another encoding.
    for (char& c : zeile) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    zeile += "\r\n";

    std::string& t = text.inhalt;
    const IniName name{eintrag.sektion, eintrag.schluessel};
    const Fundstelle f = Suche(text, std::span(&name, 1)).front();
    if (f.schluessel) {
        t.replace(f.schluessel->anfang, f.schluessel->naechste - f.schluessel->anfang, zeile);
    } else if (f.sektion) {
        const Zeile& z = f.letzterSchluessel.value_or(*f.sektion);
        if (z.naechste == z.ende) zeile.insert(0, "\r\n");
        t.insert(z.naechste, zeile);
    } else {
        if (!t.empty() && t.back() != '\n' && t.back() != '\r') t += "\r\n";
        t += '[';
        t += s;
        t += "]\r\n";
        t += zeile;
    }
}

// All values that must be kept exactly, looked at before anything is written.
void PruefeHaltbar(Kodierung k, std::span<const IniEintrag> eintraege) {
    std::vector<std::string> werte;
    std::vector<std::string> zeichen;
    for (const IniEintrag& e : eintraege) {
        if (e.unhaltbar != Unhaltbar::Fehler || Haltbar(k, e.wert)) continue;
        werte.emplace_back(e.wert);
        Unhaltbares(k, e.wert, zeichen);
    }
    if (!werte.empty()) throw NichtHaltbarFehler(std::move(werte), std::move(zeichen));
}

std::string PfadText(const fs::path& datei) {
    std::error_code fehler;
    const fs::path voll = fs::absolute(datei, fehler);
    return dateisystem::Utf8(fehler ? datei : voll);
}

}  // namespace

SchreibFehler::SchreibFehler(const fs::path& datei, Grund grund, const fs::path& sperre)
    : Fehler("nach " + PfadText(datei) + " kann nicht geschrieben werden" + [&] {
          switch (grund) {
              case Grund::Allgemein:
                  break;
              case Grund::Kodierung:
                  return std::string(
                      ": die Datei ist in einer Kodierung gespeichert, die nicht beibehalten "
                      "werden kann (weder Windows-1252 noch UTF-8 noch UTF-16), und bleibt, "
                      "wie sie ist");
              case Grund::SperreFremd:
                  return ": an der Stelle der Sperrdatei " + PfadText(sperre) +
                         " steht ein Link oder etwas anderes, das nicht von Wechselwerk ist; "
                         "solange es dort steht, kann nicht gespeichert werden";
              case Grund::SperreGehalten:
                  return ": die Sperrdatei " + PfadText(sperre) +
                         " wird von einem anderen Programm oder Benutzer gehalten";
          }
          return std::string();
      }()) {}

NichtHaltbarFehler::NichtHaltbarFehler(std::vector<std::string> werte,
                                       std::vector<std::string> zeichen)
    : Fehler([&] {
          std::string text = "Die Einstellungsdatei kann diese Zeichen nicht speichern:";
          for (const std::string& z : zeichen) text += " " + z;
          return text;
      }()),
      werte_(std::move(werte)),
      zeichen_(std::move(zeichen)) {}

IniDatei::IniDatei(fs::path datei, std::chrono::milliseconds sperrFrist)
    : datei_(std::move(datei)), sperrFrist_(sperrFrist) {}

std::vector<std::optional<std::string>> IniDatei::Lies(std::span<const IniName> namen,
                                                       Dateistatus* status) const {
    dateisystem::Gelesen gelesen = dateisystem::Lies(datei_);
    if (status) *status = gelesen.status;
    std::vector<std::optional<std::string>> werte(namen.size());
    if (gelesen.status != Dateistatus::Gelesen) return werte;
    std::optional<Text> dekodiert = Dekodiere(gelesen.inhalt);
    gelesen.inhalt = std::string();  // the bytes are in `text` now
    if (!dekodiert) {
        if (status) *status = Dateistatus::UnbekannteKodierung;
        return werte;
    }
    const Text text = std::move(*dekodiert);
    const std::vector<Fundstelle> gefunden = Suche(text, namen);
    for (std::size_t i = 0; i < werte.size(); ++i) {
        if (const std::optional<Zeile>& zeile = gefunden[i].schluessel) {
            const std::string_view wert = Zerlege(text.inhalt, *zeile).wert;
            werte[i] = Extern(text.kodierung, OhneAnfuehrung(wert));
        }
    }
    return werte;
}

std::optional<std::string> IniDatei::Lies(std::string_view sektion,
                                          std::string_view schluessel) const {
    const IniName name{sektion, schluessel};
    return std::move(Lies(std::span(&name, 1)).front());
}

void IniDatei::Schreibe(std::span<const IniEintrag> eintraege) {
    dateisystem::Ersetze(
        datei_,
        [&](const std::optional<std::string>& alt) {
            std::optional<Text> dekodiert = alt ? Dekodiere(*alt) : Text{};
            // Written in another encoding, the file would be in two at once.
            if (!dekodiert) throw SchreibFehler(datei_, SchreibFehler::Grund::Kodierung);
            Text text = std::move(*dekodiert);
            PruefeHaltbar(text.kodierung, eintraege);
            for (const IniEintrag& eintrag : eintraege) MitSchluessel(text, eintrag);
            return Kodiere(text);
        },
        sperrFrist_);
}

void IniDatei::Schreibe(std::string_view sektion, std::string_view schluessel,
                        std::string_view wert) {
    const IniEintrag eintrag{sektion, schluessel, wert};
    Schreibe(std::span(&eintrag, 1));
}

}  // namespace ww
