#include "settings/einstellungen.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fehler.h"
#include "core/kurs.h"
#include "core/umrechnung.h"
#include "settings/dateisystem.h"
#include "settings/ini.h"

namespace ww {

namespace {

// Every key of the file, in the order the load reads them; the defaults are
// those of Einstellungen.
enum Nr : std::size_t {
    kKursEins,
    kKursZwei,
    kKursDrei,
    kIsoEins,
    kIsoZwei,
    kIsoDrei,
    kNameEins,
    kNameZwei,
    kNameDrei,
    kOntop,
    kMaximized,
    kW,
    kA,
    kQuelleKurs1,
    kQuelleKurs2,
    kQuelleKurs3,
    kStand,
    kAdresse,
    kAutomatisch,
    kListe,
    kAnzahl
};

constexpr std::array<IniName, kAnzahl> kSchluessel{{
    {"Kurse", "Eins"},
    {"Kurse", "Zwei"},
    {"Kurse", "Drei"},
    {"ISO", "Eins"},
    {"ISO", "Zwei"},
    {"ISO", "Drei"},
    {"Bezeichnung", "Eins"},
    {"Bezeichnung", "Zwei"},
    {"Bezeichnung", "Drei"},
    {"Ansicht", "Ontop"},
    {"Ansicht", "Maximized"},
    {"Ansicht", "W"},
    {"Ansicht", "A"},
    {"Kursquelle", "Kurs1"},
    {"Kursquelle", "Kurs2"},
    {"Kursquelle", "Kurs3"},
    {"Kursquelle", "Stand"},
    {"Kursquelle", "Adresse"},
    {"Kursquelle", "Automatisch"},
    {"Kursquelle", "Liste"},
}};

// A value read is cut at this length; the list must fit.
constexpr std::size_t kMaxWert = 2047;

// Decimal with an optional sign, or hexadecimal after "0x" or "$".
std::optional<int> AlsGanzzahl(std::string_view text) {
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    int basis = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        basis = 16;
        text.remove_prefix(2);
    } else if (text.starts_with('$')) {
        basis = 16;
        text.remove_prefix(1);
    }
    std::uint64_t betrag = 0;
    const auto [ende, fehler] =
        std::from_chars(text.data(), text.data() + text.size(), betrag, basis);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    const auto grenze = static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + negativ;
    if (betrag > grenze) return std::nullopt;
    return negativ ? static_cast<int>(-static_cast<std::int64_t>(betrag))
                   : static_cast<int>(betrag);
}

// A value beyond the range of a double cannot be held as a rate.
std::optional<double> AlsDouble(long double wert) {
    if (!(std::fabs(wert) <= static_cast<long double>(DBL_MAX))) return std::nullopt;
    return static_cast<double>(wert);
}

double MitUeberlaufFehler(long double wert) {
    const std::optional<double> d = AlsDouble(wert);
    if (!d) throw GleitkommaFehler(GleitkommaFehler::Art::Ueberlauf);
    return *d;
}

// A typed rate as the file will hold it: one the load would refuse is refused
// here, before anything is written, so that the user never gets another rate back.
double Kurs(long double wert, const std::string& text) {
    const double kurs = MitUeberlaufFehler(wert);
    if (PruefeKurs(wert) != Kursmangel::Keiner) throw KursFehler(text);
    return kurs;
}

// Files move between machines whose locales disagree on the decimal separator,
// and the file never holds thousands separators: after the locale's own
// separator, "," and "." are both taken as the decimal point.
std::optional<long double> AlsZahl(std::string_view text, const Trennzeichen& t) {
    long double wert = 0;
    bool gelesen = TryParseZahl(text, t, wert);
    for (const char* dezimal : {",", "."}) {
        if (!gelesen && t.dezimal != dezimal) {
            gelesen = TryParseZahl(text, Trennzeichen{dezimal, ""}, wert);
        }
    }
    if (!gelesen) return std::nullopt;
    return wert;
}

std::optional<double> AlsGleitkomma(std::string_view text, const Trennzeichen& t) {
    const std::optional<long double> wert = AlsZahl(text, t);
    if (!wert) return std::nullopt;
    return AlsDouble(*wert);
}

// Each reader leaves `wert`, the default, as it is when the key is missing or
// its text is unusable.
void LiesText(const std::optional<std::string>& text, std::string& wert) {
    if (text) wert = *text;
}

// A number that is no rate (zero, negative, denormal, beyond a double) is
// left aside as --kurse would refuse it, and its text kept in `verworfen`.
void LiesKurs(const std::optional<std::string>& text, const Trennzeichen& t, double& wert,
              std::optional<std::string>& verworfen) {
    if (!text) return;
    const std::optional<long double> zahl = AlsZahl(*text, t);
    if (!zahl) return;
    if (PruefeKurs(*zahl) != Kursmangel::Keiner) {
        verworfen = *text;
        return;
    }
    wert = static_cast<double>(*zahl);
}

void LiesWahrheitswert(const std::optional<std::string>& text, bool& wert) {
    if (!text) return;
    if (const std::optional<int> i = AlsGanzzahl(*text)) wert = *i != 0;
}

// W and A index the currency table; a damaged file must not lead outside it.
void LiesSlot(const std::optional<std::string>& text, int& wert) {
    if (!text) return;
    if (const std::optional<int> i = AlsGanzzahl(*text); i && GueltigerSlot(*i)) wert = *i;
}

// The file's code page cannot hold a separator beyond ASCII (the Arabic
// one, say), and a rate written with "?" would read back as the default;
// "." reads back everywhere.
Trennzeichen DateiTrennzeichen(const Trennzeichen& t) {
    for (const char c : t.dezimal) {
        if (static_cast<unsigned char>(c) >= 0x80) return {".", ""};
    }
    return t;
}

// A rate as the file holds it, with 15 digits; one so near the largest double
// that this rounds it beyond would read back as the default, and is refused
// like a larger one.
std::string Speicherbar(double wert, const Trennzeichen& t) {
    std::string text = FormatAllgemein(wert, 15, DateiTrennzeichen(t));
    if (!AlsGleitkomma(text, t)) throw GleitkommaFehler(GleitkommaFehler::Art::Ueberlauf);
    return text;
}

// The shortest form with 15 to 17 digits that reads back as `wert` exactly.
std::string Wiederlesbar(double wert, const Trennzeichen& t) {
    for (int stellen = 15;; ++stellen) {
        std::string text = FormatAllgemein(wert, stellen, DateiTrennzeichen(t));
        if (stellen >= 17 || AlsGleitkomma(text, t) == wert) return text;
    }
}

// The keys of one save, written together: the texts live here until the
// file is replaced.
class Schreibauftrag {
public:
    void Text(Nr nr, std::string wert, Unhaltbar unhaltbar = Unhaltbar::Fragezeichen) {
        eintraege_.push_back({nr, std::move(wert), unhaltbar, {}});
    }
    // Written instead where the file cannot hold `wert`.
    void Text(Nr nr, std::string wert, std::string ersatz) {
        eintraege_.push_back({nr, std::move(wert), Unhaltbar::Ersatz, std::move(ersatz)});
    }
    void Ganzzahl(Nr nr, int wert) { Text(nr, std::to_string(wert)); }
    void Wahrheitswert(Nr nr, bool wert) { Text(nr, wert ? "1" : "0"); }

    void Schreibe(const std::filesystem::path& datei) const {
        std::vector<IniEintrag> eintraege;
        for (const Eintrag& e : eintraege_) {
            eintraege.push_back({kSchluessel[e.nr].sektion, kSchluessel[e.nr].schluessel, e.wert,
                                 e.unhaltbar, e.ersatz});
        }
        IniDatei(datei).Schreibe(eintraege);
    }

private:
    struct Eintrag {
        Nr nr;
        std::string wert;
        Unhaltbar unhaltbar;
        std::string ersatz;
    };
    std::vector<Eintrag> eintraege_;
};

// ASCII letters and the accented letters of Latin-1 (ä to Ä and so on).
std::string Grossbuchstaben(std::string_view text) {
    std::string aus(text);
    for (std::size_t i = 0; i < aus.size(); ++i) {
        const auto c = static_cast<unsigned char>(aus[i]);
        if (c >= 'a' && c <= 'z') {
            aus[i] = static_cast<char>(c - 0x20);
        } else if (c == 0xC3 && i + 1 < aus.size()) {
            const auto folge = static_cast<unsigned char>(aus[i + 1]);
            if (folge >= 0xA0 && folge <= 0xBE && folge != 0xB7) {  // U+00E0..U+00FE but ÷
                aus[i + 1] = static_cast<char>(folge - 0x20);
            }
            // A byte after a stray lead byte may start a letter of its own.
            if (folge >= 0x80 && folge <= 0xBF) ++i;
        }
    }
    return aus;
}

std::string AsciiGross(std::string_view text) {
    std::string aus(text);
    for (char& c : aus) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return aus;
}

bool Waehrungscode(std::string_view code) {
    return code.size() == 3 && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == code.npos;
}

// "USD 1.0412 JPY 163.79": codes and rates as a list writes them; any fault
// makes the whole text nothing.
std::vector<Listenkurs> LiesListe(std::string_view text) {
    std::vector<Listenkurs> liste;
    std::vector<std::string_view> teile;
    for (std::size_t leer; (leer = text.find(' ')) != text.npos; text.remove_prefix(leer + 1)) {
        teile.push_back(text.substr(0, leer));
    }
    teile.push_back(text);
    if (teile.size() % 2 != 0) return {};
    for (std::size_t i = 0; i < teile.size(); i += 2) {
        Listenkurs k{std::string(teile[i]), std::string(teile[i + 1]), 0};
        if (!Waehrungscode(k.code) || !LiesDezimalkurs(k.text, k.wert)) return {};
        for (const Listenkurs& anderer : liste) {
            if (anderer.code == k.code) return {};
        }
        liste.push_back(std::move(k));
    }
    return liste;
}

// What the info dialog's OK stores in the old key of slot 14 + n for a rate
// it shows as the list's text (with the file's decimal separator): slot 14
// the text itself, slot 15 four decimals, slot 16 fifteen digits.
std::optional<std::string> Abgelegt(std::size_t n, const std::string& text, const Trennzeichen& t) {
    const Trennzeichen punkt{".", ""};
    try {
        if (n == 0) {
            std::string typed = text;
            const std::size_t p = typed.find('.');
            if (p != typed.npos) typed.replace(p, 1, DateiTrennzeichen(t).dezimal);
            return typed;
        }
        if (n == 1) {
            return Speicherbar(
                MitUeberlaufFehler(static_cast<long double>(ParseFestkomma(text, punkt)) / 10000),
                t);
        }
        return Speicherbar(MitUeberlaufFehler(ParseZahl(text, punkt)), t);
    } catch (const Fehler&) {
        return std::nullopt;
    }
}

// Kurs1 to Kurs3: "USD 0.86135".
std::optional<Listenkurs> LiesQuellkurs(const std::optional<std::string>& wert) {
    if (!wert || wert->size() < 5 || (*wert)[3] != ' ') return std::nullopt;
    Listenkurs k{wert->substr(0, 3), wert->substr(4), 0};
    if (!Waehrungscode(k.code) || !LiesDezimalkurs(k.text, k.wert)) return std::nullopt;
    return k;
}

// The list's exact rate for slot 14 + n while the old key still holds what
// the fetch saved there; a rate typed since wins.
void LiesListenkurs(const std::vector<std::optional<std::string>>& w, std::size_t n,
                    const Trennzeichen& t, Einstellungen& e) {
    const std::optional<Listenkurs> k = LiesQuellkurs(w[kQuelleKurs1 + n]);
    const std::optional<std::string>& alt = w[kKursEins + n];
    if (!k || !alt || k->code != AsciiGross(e.iso[n])) return;
    const std::optional<std::string> abgelegt = Abgelegt(n, k->text, t);
    const std::optional<double> gespeichert = AlsGleitkomma(*alt, t);
    if (!abgelegt || !gespeichert || gespeichert != AlsGleitkomma(*abgelegt, t)) return;
    e.kurse[n] = k->wert;
    e.listenText[n] = k->text;
}

}  // namespace

KursFehler::KursFehler(const std::string& text)
    : Fehler("'" + text + "' ist kein gültiger Kurs (er muss größer als 0 sein)") {}

std::filesystem::path StandardPfad() {
    return dateisystem::ProgrammDatei().parent_path() / kEinstellungsDatei;
}

Einstellungen Lade(const std::filesystem::path& datei, const Trennzeichen& t) {
    Einstellungen e;  // every key starts at its default
    const std::vector<std::optional<std::string>> w = IniDatei(datei).Lies(kSchluessel, &e.status);
    for (std::size_t i = 0; i < 3; ++i) {
        LiesKurs(w[kKursEins + i], t, e.kurse[i], e.verworfeneKurse[i]);
    }
    for (std::size_t i = 0; i < 3; ++i) LiesText(w[kIsoEins + i], e.iso[i]);
    for (std::size_t i = 0; i < 3; ++i) LiesText(w[kNameEins + i], e.namen[i]);
    LiesWahrheitswert(w[kOntop], e.ontop);
    LiesWahrheitswert(w[kMaximized], e.maximized);
    LiesSlot(w[kW], e.w);
    LiesSlot(w[kA], e.a);
    for (std::size_t n = 0; n < 3; ++n) LiesListenkurs(w, n, t, e);
    if (w[kStand]) e.stand = *w[kStand];
    if (w[kListe]) e.liste = LiesListe(*w[kListe]);
    if (w[kAdresse] && !w[kAdresse]->empty()) e.adresse = *w[kAdresse];
    LiesWahrheitswert(w[kAutomatisch], e.automatisch);
    return e;
}

void SpeichereAnsicht(const std::filesystem::path& datei, int w, int a, bool maximized,
                      const Trennzeichen&) {
    Schreibauftrag auftrag;
    auftrag.Ganzzahl(kW, w);
    auftrag.Ganzzahl(kA, a);
    auftrag.Wahrheitswert(kMaximized, maximized);
    auftrag.Schreibe(datei);
}

namespace {

// The whole list as its key holds it: "USD 1.0412 JPY 163.79 …".
std::string Listentext(const std::vector<Listenkurs>& liste) {
    std::string text;
    for (const Listenkurs& k : liste) {
        if (!text.empty()) text += ' ';
        text += k.code;
        text += ' ';
        text += k.text;
    }
    if (text.size() > kMaxWert) {
        throw Fehler("Die Kursliste hat zu viele Währungen für die Einstellungsdatei");
    }
    return text;
}

}  // namespace

void SpeichereFremd(const std::filesystem::path& datei, const FremdEingabe& eingabe,
                    const Trennzeichen& t, Unhaltbar unhaltbar, const Geholteliste* geholt) {
    // Every rate is checked before anything is written.
    const auto& texte = eingabe.kursTexte;
    std::string eins = Wiederlesbar(Kurs(ParseZahl(texte[0], t), texte[0]), t);
    std::string zwei = Speicherbar(
        Kurs(static_cast<long double>(ParseFestkomma(texte[1], t)) / 10000, texte[1]), t);
    std::string drei = Speicherbar(Kurs(ParseZahl(texte[2], t), texte[2]), t);

    Schreibauftrag auftrag;
    // Stored as typed where the file can hold the text; else, as the others
    // are, in a form that reads back as the same number.
    auftrag.Text(kKursEins, texte[0], std::move(eins));
    auftrag.Text(kKursZwei, std::move(zwei));
    auftrag.Text(kKursDrei, std::move(drei));
    for (std::size_t i = 0; i < 3; ++i) {
        auftrag.Text(Nr(kIsoEins + i), Grossbuchstaben(eingabe.iso[i]), unhaltbar);
    }
    for (std::size_t i = 0; i < 3; ++i)
        auftrag.Text(Nr(kNameEins + i), eingabe.namen[i], unhaltbar);
    auftrag.Wahrheitswert(kOntop, eingabe.ontop);
    // A list fetched in the dialog is saved with it; a field that still
    // shows that list's text for its code keeps the exact rate.
    const bool neueListe = geholt != nullptr;
    if (neueListe) {
        auftrag.Text(kStand, geholt->stand);
        auftrag.Text(kListe, Listentext(geholt->liste));
    }
    // A fetched rate stays exact only while its field still shows the list's
    // text for the same code; a rate typed over it wins, even an equal one.
    const auto quelle = IniDatei(datei).Lies(std::span(kSchluessel).subspan(kQuelleKurs1, 3));
    for (std::size_t n = 0; n < 3; ++n) {
        if (neueListe) {
            const std::string code = AsciiGross(eingabe.iso[n]);
            const auto k = std::find_if(geholt->liste.begin(), geholt->liste.end(),
                                        [&](const Listenkurs& l) { return l.code == code; });
            std::string punkt = texte[n];
            const std::size_t p = t.dezimal.empty() ? punkt.npos : punkt.find(t.dezimal);
            if (p != punkt.npos)
                punkt = punkt.substr(0, p) + "." + punkt.substr(p + t.dezimal.size());
            const bool gleich = k != geholt->liste.end() && punkt == k->text;
            auftrag.Text(Nr(kQuelleKurs1 + n), gleich ? code + " " + k->text : std::string());
            continue;
        }
        if (!quelle[n] || quelle[n]->empty()) continue;
        const std::optional<Listenkurs> k = LiesQuellkurs(quelle[n]);
        std::string punkt = texte[n];
        const std::size_t p = t.dezimal.empty() ? punkt.npos : punkt.find(t.dezimal);
        if (p != punkt.npos) punkt = punkt.substr(0, p) + "." + punkt.substr(p + t.dezimal.size());
        if (!k || k->code != AsciiGross(eingabe.iso[n]) || punkt != k->text) {
            auftrag.Text(Nr(kQuelleKurs1 + n), "");
        }
    }
    auftrag.Schreibe(datei);
}

Kursabgleich SpeichereKursliste(const std::filesystem::path& datei, const std::string& stand,
                                const std::vector<Listenkurs>& liste, const Trennzeichen& t) {
    const Einstellungen alt = Lade(datei, t);
    Kursabgleich abgleich;
    Schreibauftrag auftrag;
    for (std::size_t n = 0; n < 3; ++n) {
        const std::string code = AsciiGross(alt.iso[n]);
        const auto k = std::find_if(liste.begin(), liste.end(),
                                    [&](const Listenkurs& l) { return l.code == code; });
        const std::optional<std::string> abgelegt =
            k == liste.end() ? std::nullopt : Abgelegt(n, k->text, t);
        if (!abgelegt) {
            abgleich.fehlend.push_back(alt.iso[n]);
            continue;
        }
        auftrag.Text(Nr(kKursEins + n), *abgelegt);
        auftrag.Text(Nr(kQuelleKurs1 + n), code + " " + k->text);
        if (alt.kurse[n] != k->wert)
            abgleich.geaendert.push_back({n, alt.iso[n], alt.kurse[n], k->text});
    }
    auftrag.Text(kStand, stand);
    auftrag.Text(kListe, Listentext(liste));
    auftrag.Schreibe(datei);
    return abgleich;
}

std::optional<std::string> LadeKursadresse(const std::filesystem::path& datei) {
    const std::vector<std::optional<std::string>> w =
        IniDatei(datei).Lies(std::span(kSchluessel).subspan(kAdresse, 1));
    if (!w[0] || w[0]->empty()) return std::nullopt;
    return w[0];
}

}  // namespace ww
