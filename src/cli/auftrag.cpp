/*
 * Sets up a conversion run from the options and the settings, then turns amount texts into output
 * text by way of the euro. BereiteVor works in a fixed order: separators first, because rates are
 * parsed with them, then foreign codes and rates, because slots are looked up by code, then
 * source, targets and field options. A target is a slot number or, from kErsterListenZiel on, an
 * index into listenKurse, and Code and AusEuro branch on that limit. Unusable options end in
 * OptionsFehler, while lesser problems collect in hinweise. RechneBetrag turns the Fehler of one
 * amount into an error line and returns false.
 */
#include "cli/auftrag.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <new>
#include <optional>
#include <vector>

#include "cli/betrag.h"
#include "cli/kodierung.h"
#include "core/fehler.h"
#include "core/kurs.h"
#include "kurse/datum.h"
#include "settings/ablage.h"
#include "settings/einstellungen.h"

namespace ww::cli {

namespace {

// The window's table: the fixed currencies, then the three foreign ones.
std::array<int, 16> TabellenReihenfolge() {
    // The 16 places have to hold the fixed currencies plus three, so kFesteWaehrungen may have at
    // most 13 entries; the loops below check no bound.
    std::array<int, 16> slots{};
    for (std::size_t i = 0; i < kFesteWaehrungen.size(); ++i) slots[i] = kFesteWaehrungen[i].slot;
    for (int i = 0; i < 3; ++i) slots[kFesteWaehrungen.size() + i] = kErsterFremdSlot + i;
    return slots;
}

// Changes ASCII letters only, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through untouched.
std::string Gross(std::string_view text) {
    std::string aus(text);
    for (char& c : aus) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return aus;
}

// A slot number, or a code as loaded, in any case.
std::optional<int> Slot(std::string_view text, const Umrechnung& u) {
    // A text of digits only is a slot number and is never tried as a code.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos) {
        int slot = 0;
        for (char c : text) {
            slot = slot * 10 + (c - '0');
            // Checking after each digit ends the loop long before an int could overflow, however
            // long the text is. Leading zeros do no harm: "007" is read as 7.
            if (slot > kLetzterSlot) return std::nullopt;
        }
        // The loop has only an upper limit, so a text like "0" gets as far as this check.
        if (GueltigerSlot(slot)) return slot;
        return std::nullopt;
    }
    // The built-in codes first: a foreign currency that the settings name like
    // one of them (BGN kept there before the lev changed over, say) must not
    // hide the fixed rate; its slot number still reaches it.
    const std::string code = Gross(text);
    // The first pass takes the slots outside the foreign range, including those from
    // kErsterWeitererSlot on, and the second takes the foreign ones. Within a pass the lowest slot
    // wins when two share a code. An empty text matches nothing, not even a foreign slot whose
    // code is empty.
    for (const bool fremd : {false, true}) {
        for (int slot = 1; slot <= kLetzterSlot && !code.empty(); ++slot) {
            const bool fremdSlot = slot >= kErsterFremdSlot && slot < kErsterWeitererSlot;
            if (fremdSlot == fremd && Gross(u.Code(slot)) == code) return slot;
        }
    }
    return std::nullopt;
}

// For places where nothing but a slot will do; the option's name goes in front of the message so
// that the user sees which argument was meant.
int SlotOderFehler(std::string_view option, std::string_view text, const Umrechnung& u) {
    if (const auto slot = Slot(text, u)) return *slot;
    throw OptionsFehler(std::string(option) + ": unbekannte Währung '" + Sichtbar(text) +
                        "' (1 bis " + std::to_string(kLetzterSlot) + " oder ein Code)");
}

std::filesystem::path PfadAusUtf8(const std::string& text) {
    // Through u8string the bytes are taken as UTF-8 on every platform; a path built from a plain
    // std::string would be read in the native narrow encoding on Windows.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The tool goes on with the default rates when the file is unusable, but
// says so: a user who keeps rates there must not get others silently.
void MeldeUnbenutzt(const std::filesystem::path& pfad, Dateistatus status,
                    std::vector<std::string>& hinweise) {
    // The last text serves every status not named before it, so callers must sort out Gelesen and
    // Fehlt first.
    const char* grund = status == Dateistatus::ZuGross ? "ist größer als 1 MiB"
                        : status == Dateistatus::Fremd
                            ? "gehört einem anderen Benutzer und wird nicht gelesen"
                        : status == Dateistatus::UnbekannteKodierung
                            ? "ist in einer Kodierung gespeichert, die nicht gelesen werden kann"
                            : "kann nicht gelesen werden";
    const std::u8string text = pfad.u8string();
    hinweise.push_back("Hinweis: Einstellungsdatei '" +
                       Sichtbar(std::string(text.begin(), text.end())) + "' " + grund +
                       "; es gelten die Standardkurse");
}

// A rate in the file that is none: the default rate is used, but not silently.
void MeldeVerworfeneKurse(const std::filesystem::path& pfad, const Einstellungen& e,
                          std::vector<std::string>& hinweise) {
    static constexpr const char* kNamen[] = {"Eins", "Zwei", "Drei"};
    const std::u8string text = pfad.u8string();
    for (std::size_t i = 0; i < 3; ++i) {
        // An entry is set only for a rejected rate and holds the text that is quoted below.
        if (!e.verworfeneKurse[i]) continue;
        hinweise.push_back("Hinweis: Einstellungsdatei '" +
                           Sichtbar(std::string(text.begin(), text.end())) + "': Kurs " +
                           kNamen[i] + " '" + Sichtbar(*e.verworfeneKurse[i]) +
                           "' ist kein gültiger Kurs (er muss größer als 0 sein); es gilt der "
                           "Standardkurs");
    }
}

// A file named by the user is treated more strictly than the default one: if it is missing,
// unreadable or another user's, that is an OptionsFehler, where the default file leads to a hint
// or, when missing, to silence. Too large a file or an unknown encoding gives only a hint in both
// cases. kurseGebraucht is false when --kurse replaces the file's rates, and rejected rates are
// then not mentioned.
Einstellungen LadeEinstellungen(const std::optional<std::string>& datei, const Trennzeichen& t,
                                bool kurseGebraucht, std::vector<std::string>& hinweise) {
    if (!datei) {
        // The file the window would load; the defaults when there is none.
        try {
            const std::filesystem::path pfad = FindeAblage().lesen;
            const Einstellungen e = Lade(pfad, t);
            if (e.status != Dateistatus::Gelesen && e.status != Dateistatus::Fehlt) {
                MeldeUnbenutzt(pfad, e.status, hinweise);
            }
            if (kurseGebraucht) MeldeVerworfeneKurse(pfad, e, hinweise);
            return e;
        } catch (const std::bad_alloc&) {
            // bad_alloc is itself a std::exception, so it has to be caught first; otherwise
            // running out of memory would look like having no settings.
            throw;
        } catch (const std::exception&) {
            return Einstellungen{};
        }
    }
    const std::filesystem::path pfad = PfadAusUtf8(*datei);
    Einstellungen e;
    try {
        e = Lade(pfad, t);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& f) {
        throw OptionsFehler("--einstellungen: " + std::string(f.what()));
    }
    if (e.status == Dateistatus::Fehlt || e.status == Dateistatus::Unlesbar) {
        throw OptionsFehler("--einstellungen: Datei '" + Sichtbar(*datei) +
                            "' kann nicht gelesen werden");
    }
    if (e.status == Dateistatus::Fremd) {
        throw OptionsFehler("--einstellungen: Datei '" + Sichtbar(*datei) +
                            "' gehört einem anderen Benutzer und wird nicht gelesen");
    }
    if (e.status == Dateistatus::ZuGross || e.status == Dateistatus::UnbekannteKodierung) {
        MeldeUnbenutzt(pfad, e.status, hinweise);
    }
    if (kurseGebraucht) MeldeVerworfeneKurse(pfad, e, hinweise);
    return e;
}

// Splits at the colons and expects exactly three parts. Empty parts count, so "1::3" passes the
// count and its middle part goes to ParseZahl as an empty text.
std::array<double, 3> Kurse(const std::string& text, const Trennzeichen& t) {
    std::vector<std::string_view> teile;
    std::string_view rest = text;
    for (std::size_t doppelpunkt; (doppelpunkt = rest.find(':')) != std::string_view::npos;) {
        teile.push_back(rest.substr(0, doppelpunkt));
        rest.remove_prefix(doppelpunkt + 1);
    }
    // The loop pushes only what stands before a colon, so the last part is added here: "1:2:3"
    // gives "1" and "2" in the loop and "3" now.
    teile.push_back(rest);
    if (teile.size() != 3) {
        throw OptionsFehler("--kurse: drei Kurse erwartet, durch ':' getrennt");
    }
    std::array<double, 3> kurse{};
    for (std::size_t i = 0; i < 3; ++i) {
        long double wert = 0;
        try {
            wert = ParseZahl(teile[i], t);
        } catch (const KonvertierungsFehler& f) {
            throw OptionsFehler("--kurse: " + std::string(f.what()));
        }
        kurse[i] = static_cast<double>(wert);
        // The check gets the long double as parsed, not the rounded double. Each case except
        // Keiner throws, so an array that is returned holds only accepted rates.
        switch (PruefeKurs(wert)) {
            case Kursmangel::Keiner:
                break;
            case Kursmangel::ZuGross:
                throw OptionsFehler("--kurse: '" + Sichtbar(teile[i]) + "' ist zu groß");
            case Kursmangel::NichtPositiv:
                throw OptionsFehler("--kurse: '" + Sichtbar(teile[i]) +
                                    "' ist kein Kurs (er muss größer als 0 sein)");
            case Kursmangel::ZuKlein:
                throw OptionsFehler("--kurse: '" + Sichtbar(teile[i]) + "' ist als Kurs zu klein");
        }
    }
    return kurse;
}

// A decimal or thousands separator from the command line: one character that
// the number grammar does not use, or for the thousands separator nothing at
// all (no grouping).
std::string PruefeTrenner(std::string_view option, const std::string& text) {
    // Empty is let through for both options; BereiteVor then refuses it for the decimal separator.
    if (text.empty()) return text;
    const std::string o(option);
    if (!IstUtf8(text)) throw OptionsFehler(o + ": kein gültiger UTF-8-Text");
    std::size_t zeichen = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), which is the
    // number of characters because the text was found valid just before. A no-break space, C2 A0,
    // counts as one.
    for (const char c : text) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (zeichen != 1) {
        throw OptionsFehler(o + ": '" + Sichtbar(text) + "' ist nicht genau ein Zeichen");
    }
    const auto b = static_cast<unsigned char>(text[0]);
    // Looking at the first byte is enough, since the characters refused here are all ASCII and
    // only one character is left. The no-break space starts with C2 and is accepted.
    if ((b >= '0' && b <= '9') || b == '+' || b == '-' || b == 'E' || b == 'e' || b <= ' ' ||
        b == 0x7F) {
        throw OptionsFehler(o + ": '" + Sichtbar(text) +
                            "' geht nicht als Trennzeichen (keine Ziffer, kein Vorzeichen, "
                            "kein E, kein Leer- oder Steuerzeichen)");
    }
    return text;
}

// "EUR,ITL": the target slots in the order named; a code that is no slot's
// may be one of the last fetched list's (CHF), a target of its own.
std::vector<int> Ziele(std::string_view text, const Einstellungen& e, Auftrag& a) {
    std::vector<int> ziele;
    for (;;) {
        const std::size_t komma = text.find(',');
        // Without a further comma komma is npos, and substr then takes the whole rest.
        const std::string_view ziel = text.substr(0, komma);
        const std::string code = Gross(ziel);
        const auto k = std::find_if(e.liste.begin(), e.liste.end(),
                                    [&](const Listenkurs& l) { return l.code == code; });
        // A slot goes before a list entry of the same code. A text that is neither also comes this
        // way, so that SlotOderFehler throws the usual message.
        if (Slot(ziel, a.umrechnung) || k == e.liste.end()) {
            ziele.push_back(SlotOderFehler("--nach", ziel, a.umrechnung));
        } else {
            // The number is taken from the size before the entry is appended, so it points at the
            // new entry: the first list target is 1000 with index 0. A code named twice gets two
            // entries, 1000 and 1001.
            ziele.push_back(kErsterListenZiel + static_cast<int>(a.listenKurse.size()));
            a.listenKurse.emplace_back(k->code, k->wert);
        }
        if (komma == std::string_view::npos) return ziele;
        text.remove_prefix(komma + 1);
    }
}

// Rates from a fetched list that this conversion uses, older than a week:
// said once, since a user who relies on fetching must see that it stopped.
void WarneWennAlt(Auftrag& a, const Einstellungen& e, bool eigeneKurse) {
    const std::optional<std::chrono::sys_days> stand = kurse::LiesDatum(e.stand);
    // Without a readable date there is no warning. A list exactly seven days old still passes;
    // from the eighth day on it counts as old.
    if (!stand || *stand + std::chrono::days{7} >= kurse::Heute()) return;
    // Whether a slot's rate came from the list. Rates given with --kurse did not, and a foreign
    // slot counts only if its listenText is filled. The range of n is tested before it serves as
    // an index.
    const auto geholt = [&](int slot) {
        if (slot >= kErsterListenZiel) return true;
        const int n = slot - kErsterFremdSlot;
        return !eigeneKurse && n >= 0 && n < 3 &&
               !e.listenText[static_cast<std::size_t>(n)].empty();
    };
    // vonListenKurs needs its own test, because Eingabewaehrung is the euro's slot in that case
    // and would not show that a fetched rate is used.
    bool benutzt = a.vonListenKurs != 0 || geholt(a.umrechnung.Eingabewaehrung);
    for (const int ziel : a.ziele) benutzt = benutzt || geholt(ziel);
    if (benutzt) {
        a.hinweise.push_back("Hinweis: die geholten Kurse vom " + kurse::DeutschesDatum(*stand) +
                             " sind älter als sieben Tage");
    }
}

std::size_t Feldnummer(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) {
        // The limit is tested before the next digit is added, so n cannot overflow. Setting n to 0
        // sends a bad character to the same error as an empty text or "0".
        if (c < '0' || c > '9' || n > 1'000'000) {
            n = 0;
            break;
        }
        n = n * 10 + static_cast<std::size_t>(c - '0');
    }
    // The upper limit is needed again here for a number that passes it with its last digit, such
    // as 1000001.
    if (n == 0 || n > 1'000'000) {
        throw OptionsFehler("--feld: '" + Sichtbar(text) +
                            "' ist keine Feldnummer (1 für das erste Feld)");
    }
    return n;
}

// One byte, so that a field splits the same in UTF-8 and Windows-1252; "\t"
// spelt out is the tab, which is awkward to type in a shell.
char Feldtrenner(const std::string& text) {
    // This is the two characters backslash and t, so it must be compared before the length check
    // refuses it.
    if (text == "\\t") return '\t';
    if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= 0x80 || text[0] == '"' ||
        text[0] == '\r' || text[0] == '\n' || text[0] == '\0') {
        throw OptionsFehler("--trenner: '" + Sichtbar(text) +
                            "' geht nicht als Feldtrenner (ein ASCII-Zeichen außer \" und "
                            "Zeilenumbruch, oder \\t für den Tabulator)");
    }
    return text[0];
}

}  // namespace

// Needs optionen.von and optionen.nach to be set; both are read without a check.
Auftrag BereiteVor(const Optionen& optionen, const Trennzeichen& regional) {
    Trennzeichen t = regional;
    if (optionen.dezimal) t.dezimal = PruefeTrenner("--dezimal", *optionen.dezimal);
    if (optionen.tausender) t.tausender = PruefeTrenner("--tausender", *optionen.tausender);
    if (t.dezimal.empty()) throw OptionsFehler("--dezimal: das Dezimaltrennzeichen fehlt");
    // Compares the final pair, regional values included. Where the regional thousands separator is
    // ".", --dezimal "." alone therefore fails and needs a --tausender beside it.
    if (t.dezimal == t.tausender) {
        throw OptionsFehler("Dezimal- und Tausendertrennzeichen müssen verschieden sein ('" +
                            Sichtbar(t.dezimal) + "')");
    }

    Auftrag a;
    Umrechnung& u = a.umrechnung;
    u.trennzeichen = t;
    u.Nachkommastellen = 2;
    // Comes after the separators are settled, because the file is loaded with them.
    const Einstellungen e =
        LadeEinstellungen(optionen.einstellungen, t, !optionen.kurse, a.hinweise);
    // The codes must be in place before the first call of Slot below, or a foreign currency could
    // not be found by its name.
    for (int i = 0; i < 3; ++i) u.Waehrungscodes[kErsterFremdSlot + i] = e.iso[i];
    u.FremdKurse = optionen.kurse ? Kurse(*optionen.kurse, t) : e.kurse;

    const std::string von = Gross(*optionen.von);
    const auto vonListe = std::find_if(e.liste.begin(), e.liste.end(),
                                       [&](const Listenkurs& l) { return l.code == von; });
    // A list currency is no slot, so the amount is read as if it were euro and Auftrag::InEuro
    // divides it by the rate kept here. As with the targets, a slot of that code goes first.
    if (!Slot(*optionen.von, u) && vonListe != e.liste.end()) {
        u.Eingabewaehrung = kEuroSlot;
        a.vonListenKurs = vonListe->wert;
    } else {
        u.Eingabewaehrung = SlotOderFehler("--von", *optionen.von, u);
    }
    a.alle = Gross(*optionen.nach) == "ALLE";
    if (a.alle) {
        const std::array<int, 16> alle = TabellenReihenfolge();
        a.ziele.assign(alle.begin(), alle.end());
    } else {
        a.ziele = Ziele(*optionen.nach, e, a);
    }
    // front() is valid here: Ziele returns at least one target or throws, and the table is never
    // empty.
    u.Ausgabewaehrung = a.ziele.front();

    if (optionen.feld) a.feld = Feldnummer(*optionen.feld);
    if (optionen.trenner) a.trenner = Feldtrenner(*optionen.trenner);
    a.anhaengen = optionen.anhaengen;
    a.kopfzeile = optionen.kopfzeile;
    // Feldnummer never returns 0, so 0 means that --feld was not given.
    if (a.anhaengen && a.feld == 0) throw OptionsFehler("--anhaengen geht nur mit --feld");
    // Has to come last, as it looks at the finished source and targets.
    WarneWennAlt(a, e, optionen.kurse.has_value());
    return a;
}

// With a list rate of 0.5 per euro, an amount of 10 is first read as 10 and then becomes 20 euro.
long double Auftrag::InEuro(std::string_view betrag) const {
    const long double wert = BetragInEuro(umrechnung, betrag);
    // As from a foreign slot: the amount divided by the 64-bit rate, never 0.
    return vonListenKurs == 0 ? wert : wert / static_cast<long double>(vonListenKurs);
}

std::string Auftrag::Code(int ziel) const {
    if (ziel >= kErsterListenZiel) {
        return listenKurse[static_cast<std::size_t>(ziel - kErsterListenZiel)].first;
    }
    return umrechnung.Code(ziel);
}

long double Auftrag::AusEuro(long double euro, int ziel) const {
    if (ziel < kErsterListenZiel) return umrechnung.AusEuro(euro, ziel);
    // As for a foreign slot: the 64-bit rate times the 80-bit amount.
    const long double wert =
        euro * static_cast<long double>(
                   listenKurse[static_cast<std::size_t>(ziel - kErsterListenZiel)].second);
    // An amount too large for the product becomes an error here, which RechneBetrag reports,
    // instead of being printed as infinity.
    if (std::isinf(wert)) throw GleitkommaFehler(GleitkommaFehler::Art::Ueberlauf);
    return wert;
}

bool RechneBetrag(const Auftrag& auftrag, std::string_view betrag, std::string& aus,
                  char zeilenende) {
    const Umrechnung& u = auftrag.umrechnung;
    // aus may already hold earlier output, so the error path cuts back to this length and does not
    // clear the string.
    const std::size_t anfang = aus.size();
    try {
        // The amount is parsed and converted to euro once, and every target starts from this
        // unrounded value.
        const long double euro = auftrag.InEuro(betrag);
        if (auftrag.alle) {
            for (const int slot : auftrag.ziele) {
                aus += auftrag.Code(slot);
                aus += '\t';
                aus += u.Format(auftrag.AusEuro(euro, slot));
                aus += zeilenende;
            }
            return true;
        }
        for (std::size_t i = 0; i < auftrag.ziele.size(); ++i) {
            if (i > 0) aus += auftrag.trenner;
            // A result is quoted if it contains the separator: with a decimal comma and ","
            // between fields, 51,13 is written as "51,13" in double quotes, so it stays one field.
            HaengeFeldAn(aus, u.Format(auftrag.AusEuro(euro, auftrag.ziele[i])), auftrag.trenner,
                         false);
        }
        aus += zeilenende;
        return true;
    } catch (const Fehler& f) {
        // A failing amount gives its one error line, not half a table.
        aus.resize(anfang);
        // Only Fehler ends up here; other exceptions, such as bad_alloc, go on to the caller.
        // Sichtbar writes line breaks in the message as \x0A or \x0D, which keeps it to one line.
        aus += "Fehler: ";
        aus += Sichtbar(f.what());
        aus += zeilenende;
        return false;
    }
}

void HaengeFeldAn(std::string& aus, std::string_view text, char trenner, bool zitiert) {
    // The array has no terminating NUL, hence the explicit length of 4 in the search.
    const char besondere[] = {trenner, '"', '\r', '\n'};
    if (!zitiert && text.find_first_of(std::string_view(besondere, 4)) == text.npos) {
        aus += text;
        return;
    }
    aus += '"';
    for (const char c : text) {
        // Doubles an inner quote by writing it once more before the character itself: a"b becomes
        // "a""b".
        if (c == '"') aus += '"';
        aus += c;
    }
    aus += '"';
}

}  // namespace ww::cli
