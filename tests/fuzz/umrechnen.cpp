// The command-line tool's work on one input, in-process: any bytes under any
// options, fed in pieces of any size. Nine leading bytes choose, readably:
//   0 separators (hilfen.h), 1 mode ('0' whole lines, bit 0 field mode, bit 1
//   --anhaengen, bit 2 --kopfzeile, bit 3 a second target), 2 field separator
//   (tab unless ';', ',' or '|'), 3 field number ('1' to '4'), 4 encoding
//   ('0' open, '1' UTF-8, '2' Windows-1252), 5 piece size ('0' is 1 byte),
//   6 source slot ('A' is 1, 'L' the euro), 7 and 8 the targets.
// Checked: as many output lines as input lines (split at the line ends the
// tool found); in field mode a line with a message stays as it was and
// --anhaengen keeps every line as its start; new amounts read back (whole
// lines directly, field mode by a second run the other way round, which must
// find no other faults than the first).
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/betrag.h"
#include "cli/strom.h"
#include "core/fehler.h"
#include "hilfen.h"

namespace {

using namespace ww::cli;

constexpr std::size_t kKopf = 9;

struct Lauf {
    std::string aus;
    std::string meldungen;
    Kodierung kodierung = Kodierung::Offen;
    char zeilenende = '\n';  // of the input, as the tool read it
};

Lauf Rechne(const Auftrag& a, std::string_view eingabe, std::size_t stueck, Kodierung k) {
    Lauf l;
    Strom strom(a, "f", k);
    for (std::size_t i = 0; i < eingabe.size(); i += stueck) {
        strom.Weiter(eingabe.substr(i, stueck), l.aus, l.meldungen);
    }
    strom.Ende(l.aus, l.meldungen);
    WW_PRUEFE(a.feld == 0 || strom.Fehlerfrei() == l.meldungen.empty());
    l.kodierung = strom.kodierung();
    l.zeilenende = strom.zeilenende();
    return l;
}

// Lines without their line end; a last line without one counts as well.
std::vector<std::string_view> Zeilen(std::string_view text, char zeilenende = '\n') {
    std::vector<std::string_view> zeilen;
    while (!text.empty()) {
        const auto nl = text.find(zeilenende);
        zeilen.push_back(text.substr(0, nl));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
    return zeilen;
}

// The line numbers of the messages about the text, not about the arithmetic
// (an overflow one way need not be one the other way).
std::set<std::size_t> TextFehlerZeilen(const std::string& meldungen) {
    std::set<std::size_t> zeilen;
    for (const std::string_view m : Zeilen(meldungen)) {
        if (m.find("Gleitkommaüberlauf") != std::string_view::npos) continue;
        const auto z = m.find(", Zeile ");
        WW_PRUEFE(z != std::string_view::npos);
        zeilen.insert(std::stoul(std::string(m.substr(z + 8))));
    }
    return zeilen;
}

bool LiestZurueck(const ww::Umrechnung& u, std::string_view feld) {
    if (feld.size() >= 2 && feld.front() == '"' && feld.back() == '"') {
        feld = feld.substr(1, feld.size() - 2);
    }
    try {
        BetragInEuro(u, feld);
        return true;
    } catch (const ww::Fehler&) {
        return false;
    }
}

// The results of a whole line or the new fields: separated by `trenner`,
// quoted only where they hold it. Each one reads as an amount.
void PruefeErgebnisse(std::string_view text, char trenner, const ww::Umrechnung& u) {
    std::size_t i = 0;
    while (i <= text.size()) {
        std::size_t ende = i;
        if (ende < text.size() && text[ende] == '"') ende = text.find('"', ende + 1) + 1;
        ende = text.find(trenner, ende);
        if (ende == std::string_view::npos) ende = text.size();
        const std::string_view feld = text.substr(i, ende - i);
        WW_PRUEFE(feld.empty() || feld == "\"\"" || LiestZurueck(u, feld));
        i = ende + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < kKopf) return 0;
    const auto* k = reinterpret_cast<const char*>(daten);
    const std::string_view eingabe(k + kKopf, groesse - kKopf);

    Auftrag a;
    ww::Umrechnung& u = a.umrechnung;
    u.trennzeichen = ww::fuzz::Waehle(daten[0]);
    u.FremdKurse = {1.1718, 0.707, 131.39};
    u.Waehrungscodes[14] = "USD";
    u.Waehrungscodes[15] = "GBP";
    u.Waehrungscodes[16] = "JPY";
    const unsigned modus = daten[1] & 0x0F;
    auto slot = [](std::uint8_t b) { return 1 + (b - 'A' + 256) % ww::kLetzterSlot; };
    u.Eingabewaehrung = slot(daten[6]);
    a.ziele = {slot(daten[7])};
    if (modus & 8) a.ziele.push_back(slot(daten[8]));
    a.feld = modus & 1 ? 1 + (daten[3] - '1' + 256) % 4 : 0;
    a.anhaengen = a.feld != 0 && (modus & 2) != 0;
    a.kopfzeile = (modus & 4) != 0;
    a.trenner = std::string_view(";,|").find(k[2]) != std::string_view::npos ? k[2] : '\t';
    const auto kodierung = static_cast<Kodierung>((daten[4] - '0' + 255) % 3);
    const std::size_t stueck = 1 + (daten[5] - '0' + 256) % 64;

    const Lauf hin = Rechne(a, eingabe, stueck, kodierung);
    const char ende = hin.zeilenende;
    const auto ein = Zeilen(eingabe, ende);
    const auto aus = Zeilen(hin.aus, ende);
    WW_PRUEFE(aus.size() == ein.size());
    WW_PRUEFE(hin.aus.empty() || hin.aus.back() == ende);

    // Amounts in Windows-1252 may have lost a separator the code page lacks.
    const bool lesbar = hin.kodierung != Kodierung::Cp1252;
    if (a.feld == 0) {
        // A spreadsheet's first line "sep=;" passes through, like a title.
        std::string_view erste = ein.empty() ? std::string_view() : ein.front();
        if (erste.starts_with("\xEF\xBB\xBF")) erste.remove_prefix(3);
        if (ende == '\n' && erste.ends_with('\r')) erste.remove_suffix(1);
        std::string klein(erste.substr(0, 3));
        for (char& c : klein) c = static_cast<char>(c | 0x20);  // "sep" in any case
        const bool hinweis = erste.size() == 5 && klein == "sep" && erste[3] == '=';
        for (std::size_t i = 0; i < aus.size(); ++i) {
            if (hinweis && i == 0) {
                WW_PRUEFE(aus[0] == erste);
                continue;
            }
            if (lesbar && !aus[i].starts_with("Fehler: ") &&
                !(a.kopfzeile && i == (hinweis ? 1 : 0))) {
                PruefeErgebnisse(aus[i], a.trenner, u);
            }
        }
        return 0;
    }

    // A last line without a line end gets the one of the line before it.
    const bool offenesEnde = !eingabe.empty() && eingabe.back() != ende;
    auto gleich = [&](std::size_t i) {
        return aus[i] == ein[i] ||
               (offenesEnde && i + 1 == ein.size() && aus[i] == std::string(ein[i]) + '\r');
    };
    for (const std::size_t z : TextFehlerZeilen(hin.meldungen)) {
        WW_PRUEFE(z >= 1 && z <= ein.size());
        WW_PRUEFE(gleich(z - 1));
    }
    if (a.anhaengen) {
        for (std::size_t i = 0; i < ein.size(); ++i) {
            std::string_view e = ein[i];
            if (ende == '\n' && e.ends_with('\r')) e.remove_suffix(1);
            WW_PRUEFE(aus[i].starts_with(e));
        }
        return 0;
    }

    // The other way round, from the first target's field: every new amount
    // reads back, so the second run finds exactly the faults of the first.
    if (!lesbar || a.ziele.size() > 1) return 0;
    Auftrag zurueck = a;
    zurueck.umrechnung.Eingabewaehrung = a.ziele.front();
    zurueck.ziele = {u.Eingabewaehrung};
    const Lauf rueck = Rechne(zurueck, hin.aus, stueck, hin.kodierung);
    WW_PRUEFE(rueck.zeilenende == ende);
    WW_PRUEFE(Zeilen(rueck.aus, ende).size() == ein.size());
    WW_PRUEFE(TextFehlerZeilen(rueck.meldungen) == TextFehlerZeilen(hin.meldungen));
    return 0;
}
