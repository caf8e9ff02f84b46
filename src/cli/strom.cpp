#include "cli/strom.h"

#include <cstring>
#include <utility>

#include "cli/betrag.h"
#include "core/fehler.h"
#include "core/utf8.h"

namespace ww::cli {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLf = "\n";
constexpr std::string_view kCr = "\r";
constexpr std::string_view kCrLf = "\r\n";

std::string_view Umbruch(char zeilenende) {
    return zeilenende == '\r' ? kCr : kLf;
}

// Field `nummer` (from 1) of a record as RFC 4180 has it, leniently: a quote
// opens a quoted field only at the field's start, and what follows the closing
// quote before the next separator makes the field broken, not a new one.
struct Feld {
    bool gefunden = false;
    std::size_t anzahl = 0;  // the record's fields, when not found
    std::size_t anfang = 0;  // the field in the record, quotes included
    std::size_t ende = 0;
    bool zitiert = false;
    bool kaputt = false;
    std::string_view inhalt;  // inside the quotes, "" not yet undone
};

// Walks the fields from the left, because a separator inside quotes does not count: in `"1,5",x`
// split at commas, field 1 runs from 0 to 5 and its content is 1,5. An empty record has one empty
// field, and a trailing separator opens one more.
Feld SucheFeld(std::string_view s, std::size_t nummer, char trenner) {
    Feld f;
    std::size_t i = 0;
    for (std::size_t nr = 1;; ++nr) {
        const std::size_t anfang = i;
        bool zitiert = false;
        bool kaputt = false;
        std::string_view inhalt;
        if (i < s.size() && s[i] == '"') {
            zitiert = true;
            std::size_t zu = i + 1;
            for (;;) {
                zu = s.find('"', zu);
                // Two quotes in a row are an escaped one and are skipped as a pair; a quote at the
                // very end or before another character closes the field.
                if (zu == std::string_view::npos || zu + 1 == s.size() || s[zu + 1] != '"') break;
                zu += 2;
            }
            if (zu == std::string_view::npos) {
                kaputt = true;  // never closed
                inhalt = s.substr(i + 1);
                i = s.size();
            } else {
                inhalt = s.substr(i + 1, zu - i - 1);
                i = zu + 1;
                if (i < s.size() && s[i] != trenner) kaputt = true;
            }
        }
        // The search starts behind the closing quote, so further quotes in a broken field mean
        // nothing, just as in Schritt.
        const std::size_t naechster = s.find(trenner, i);
        i = naechster == std::string_view::npos ? s.size() : naechster;
        if (!zitiert) inhalt = s.substr(anfang, i - anfang);
        if (nr == nummer) {
            f = Feld{true, nr, anfang, i, zitiert, kaputt, inhalt};
            return f;
        }
        // No separator is left: "a;b" asked for field 3 ends here with anzahl 2.
        if (i == s.size()) {
            f.anzahl = nr;
            return f;
        }
        ++i;
    }
}

bool Leer(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// "sep=;": the line some spreadsheets write first, and read, to name the field
// separator. It is no record, so no title row either.
bool IstTrennerHinweis(std::string_view satz) {
    return satz.size() == 5 && (satz[0] == 's' || satz[0] == 'S') &&
           (satz[1] == 'e' || satz[1] == 'E') && (satz[2] == 'p' || satz[2] == 'P') &&
           satz[3] == '=';
}

// A separator that Windows-1252 has, as the same character: a nearest one
// (U+00A0 for U+202F) would not read back as the separator.
bool InCp1252(std::string_view zeichen) {
    if (zeichen.empty() || IstAscii(zeichen)) return true;
    const Utf8Zeichen z = LiesUtf8Zeichen(zeichen, 0);
    return z.art == Utf8Zeichen::Art::Gueltig && Windows1252Byte(z.z) != 0;
}

// "U+202F": a character that the output cannot hold, named so that any
// encoding shows it.
std::string CodeVon(std::string_view zeichen) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char32_t z = LiesUtf8Zeichen(zeichen, 0).z;
    std::string aus = "U+";
    for (int stelle = z > 0xFFFF ? 20 : 12; stelle >= 0; stelle -= 4)
        aus += kHex[(z >> stelle) & 0xF];
    return aus;
}

}  // namespace

Strom::Strom(const Auftrag& auftrag, std::string name, Kodierung kodierung)
    : auftrag_(auftrag), name_(std::move(name)), kodierung_(kodierung) {}

void Strom::Weiter(std::string_view stueck, std::string& aus, std::string& meldungen) {
    // Empty pieces are dropped first, because Vorlauf reads stueck.front().
    if (stueck.empty() || (zeilenende_ == '\0' && !Vorlauf(stueck, aus, meldungen))) return;
    Verarbeite(stueck, aus, meldungen);
}

// Only the first line end outside quotes tells whether a CR alone ends a line,
// and so where the lines of the first record are; till then the input waits in
// vorlauf_. True once that is decided, with `stueck` cut to what is left of it.
bool Strom::Vorlauf(std::string_view& stueck, std::string& aus, std::string& meldungen) {
    // The CR that ended the last piece is already in vorlauf_. If an LF comes now, Verarbeite
    // joins the two pieces into one line and Zeile takes the pair as CRLF.
    if (crWartet_) {
        crWartet_ = false;
        Entscheide(stueck.front() == '\n' ? '\n' : '\r', aus, meldungen);
        return true;
    }
    const bool felder = auftrag_.feld != 0;
    for (std::size_t i = 0; i < stueck.size(); ++i) {
        const char c = stueck[i];
        if ((c == '\n' || c == '\r') && !(felder && vorlaufZustand_ == Zustand::Zitiert)) {
            if (c == '\r' && i + 1 == stueck.size()) {
                vorlauf_ += stueck;
                crWartet_ = true;
                return false;
            }
            vorlauf_ += stueck.substr(0, i);
            // The line end itself stays in `stueck` for Verarbeite. For a CR stueck[1] exists,
            // since a CR in last place has returned above.
            stueck.remove_prefix(i);
            Entscheide(c == '\r' && stueck[1] != '\n' ? '\r' : '\n', aus, meldungen);
            return true;
        }
        if (felder) vorlaufZustand_ = Schritt(vorlaufZustand_, c);
    }
    if (vorlauf_.size() + stueck.size() > kMaxZeile) {
        // A first record this long is not converted anyway; take the usual line end.
        Entscheide('\n', aus, meldungen);
        return true;
    }
    vorlauf_ += stueck;
    return false;
}

// Runs the held input through Verarbeite before the caller goes on with the rest of the piece,
// which keeps the output in input order. Once zeilenende_ is set, Weiter no longer calls Vorlauf.
void Strom::Entscheide(char zeilenende, std::string& aus, std::string& meldungen) {
    zeilenende_ = zeilenende;
    const std::string vorlauf = std::exchange(vorlauf_, std::string());
    Verarbeite(vorlauf, aus, meldungen);
}

void Strom::Verarbeite(std::string_view stueck, std::string& aus, std::string& meldungen) {
    const bool felder = auftrag_.feld != 0;
    while (!stueck.empty()) {
        const void* nl = std::memchr(stueck.data(), zeilenende_, stueck.size());
        const std::size_t laenge =
            nl == nullptr ? stueck.size()
                          : static_cast<std::size_t>(static_cast<const char*>(nl) - stueck.data());
        const std::string_view teil = stueck.substr(0, laenge);
        stueck.remove_prefix(nl == nullptr ? laenge : laenge + 1);

        // The limit covers the whole record, earlier lines of a quoted field included, so a quote
        // that is never closed cannot make angefangen_ grow without bound.
        if (!ueberlang_ && angefangen_.size() + teil.size() > kMaxZeile) {
            BeginneUeberlang(teil, aus);
        } else if (ueberlang_) {
            // The rest of an overlong record is copied through in field mode and dropped
            // otherwise. The quote state runs on, because it tells which line end finishes the
            // record.
            if (felder && !teil.empty()) {
                aus += teil;
                ueberlangZustand_ = Weiterlesen(ueberlangZustand_, teil);
                ueberlangZeilenanfang_ = false;
            }
        } else if (nl == nullptr) {
            if (angefangen_.empty()) satzZeile_ = zeilen_ + 1;
            angefangen_ += teil;
            return;
        } else {
            Zeile(teil, aus, meldungen);
        }
        if (nl != nullptr) {
            // Counted only after the line is handled, so until here zeilen_ + 1 is the number of
            // the line being read.
            ++zeilen_;
            if (ueberlang_ && felder && ueberlangZustand_ == Zustand::Zitiert) {
                // Text inside quotes is never a record of its own.
                aus += zeilenende_;
                ueberlangZeilenanfang_ = true;
            } else if (ueberlang_) {
                EndeUeberlang(aus, meldungen);
            }
        }
    }
}

void Strom::Ende(std::string& aus, std::string& meldungen) {
    // A CR still waiting had nothing after it and so is a line end by itself.
    if (zeilenende_ == '\0') Entscheide(crWartet_ ? '\r' : '\n', aus, meldungen);
    crWartet_ = false;
    if (ueberlang_) {
        EndeUeberlang(aus, meldungen);
        return;
    }
    if (angefangen_.empty()) return;
    const bool felder = auftrag_.feld != 0;
    std::string_view satz = angefangen_;
    // A last line without a line end gets that of the last record Zeile completed.
    std::string_view ende = letztesEnde_;
    Zustand z = zustand_;
    // The input stopped right after a line end inside quotes. Zeile has already appended that line
    // end to angefangen_, so it moves from `satz` to `ende`; otherwise two would be written.
    if (fortgesetzt_ && angefangen_.size() == zeilenAnfang_) {
        satz.remove_suffix(1);  // its last line ended after all, inside quotes
        ende = Umbruch(zeilenende_);
    } else if (felder) {
        z = Weiterlesen(zustand_, satz.substr(zeilenAnfang_));
    }
    if (zeilenende_ == '\n' && satz.ends_with('\r')) {
        satz.remove_suffix(1);
        ende = kCrLf;
    }
    if (felder && z == Zustand::Zitiert) {
        // The quoted field swallowed the rest of the input: none of it is a
        // field of its own, so none of it is converted.
        aus += satz;
        aus += ende;
        MeldeOffenesZitat(meldungen);
    } else {
        Satz(satz, ende, aus, meldungen);
    }
    angefangen_.clear();
    fortgesetzt_ = false;
}

// One line read to its line end, which is not part of `zeile`.
void Strom::Zeile(std::string_view zeile, std::string& aus, std::string& meldungen) {
    std::string_view satz = zeile;
    std::size_t neu = 0;  // where this line starts in the record
    if (angefangen_.empty()) {
        satzZeile_ = zeilen_ + 1;
    } else {
        neu = zeilenAnfang_;
        angefangen_ += zeile;
        satz = angefangen_;
    }
    if (auftrag_.feld != 0) {
        // Only the new line is scanned, from the state kept in zustand_, so a record of many lines
        // is not read from its start again with every line.
        const Zustand z = Weiterlesen(zustand_, satz.substr(neu));
        if (z == Zustand::Zitiert) {
            // A quoted field goes on in the next line: RFC 4180 allows line breaks in it.
            if (angefangen_.empty()) angefangen_ = zeile;
            angefangen_ += zeilenende_;
            zeilenAnfang_ = angefangen_.size();
            zustand_ = z;
            fortgesetzt_ = true;
            return;
        }
    }
    std::string_view ende = Umbruch(zeilenende_);
    // A CR before the LF belongs to the line end; left in the record, it would become part of the
    // last field.
    if (zeilenende_ == '\n' && satz.ends_with('\r')) {
        satz.remove_suffix(1);
        ende = kCrLf;
    }
    letztesEnde_ = ende;
    Satz(satz, ende, aus, meldungen);
    // `satz` may be a view of angefangen_, so this has to wait until Satz is done.
    angefangen_.clear();
    zeilenAnfang_ = 0;
    zustand_ = Zustand::Feldanfang;
    fortgesetzt_ = false;
}

// One step of the quote rules that SucheFeld applies to a finished record; change both together.
// `"a""b"` passes through Zitiert, ZitatZu, Zitiert and ZitatZu: an escaped quote closes the field
// for one character and opens it again.
Strom::Zustand Strom::Schritt(Zustand z, char c) const {
    const char trenner = auftrag_.trenner;
    switch (z) {
        case Zustand::Feldanfang:
            return c == '"' ? Zustand::Zitiert : c == trenner ? z : Zustand::Unzitiert;
        case Zustand::Unzitiert:
            return c == trenner ? Zustand::Feldanfang : z;
        case Zustand::Zitiert:
            return c == '"' ? Zustand::ZitatZu : z;
        case Zustand::ZitatZu:
            return c == '"'       ? Zustand::Zitiert
                   : c == trenner ? Zustand::Feldanfang
                                  : Zustand::Unzitiert;
    }
    return z;
}

// `text` is part of the line being read, not necessarily all of it.
Strom::Zustand Strom::Weiterlesen(Zustand z, std::string_view text) {
    if (text.empty()) return z;
    // Outside quotes and with no quote in the text, the last character alone decides: with ";" as
    // separator "a;b" ends in Unzitiert and "a;" in Feldanfang.
    if (z != Zustand::Zitiert && std::memchr(text.data(), '"', text.size()) == nullptr) {
        return text.back() == auftrag_.trenner ? Zustand::Feldanfang : Zustand::Unzitiert;
    }
    for (const char c : text) {
        const Zustand neu = Schritt(z, c);
        // An escaped quote re-enters Zitiert from ZitatZu, so it does not move zitatZeile_.
        if (z == Zustand::Feldanfang && neu == Zustand::Zitiert) zitatZeile_ = zeilen_ + 1;
        z = neu;
    }
    return z;
}

void Strom::Satz(std::string_view satz, std::string_view ende, std::string& aus,
                 std::string& meldungen) {
    const bool erster = saetze_++ == 0;
    if (erster && satz.starts_with(kBom)) {
        satz.remove_prefix(kBom.size());
        if (kodierung_ == Kodierung::Offen) kodierung_ = Kodierung::Utf8;
        if (auftrag_.feld != 0) aus += kBom;
    }
    if (kodierung_ == Kodierung::Offen && !IstAscii(satz)) {
        kodierung_ = IstUtf8(satz) ? Kodierung::Utf8 : Kodierung::Cp1252;
    }
    const bool felder = auftrag_.feld != 0;
    if (erster && IstTrennerHinweis(satz)) {
        aus += satz;
        if (felder) {
            aus += ende;
        } else {
            aus += zeilenende_;
        }
        // Read with another separator, the fields are not what the file means.
        if (felder && satz[4] != auftrag_.trenner) {
            fehlerfrei_ = false;
            Melde(meldungen, "die Datei nennt '" + std::string(1, satz[4]) + "' als Feldtrenner (" +
                                 std::string(satz) + "), gelesen wird mit --trenner '" +
                                 (auftrag_.trenner == '\t' ? std::string("\\t")
                                                           : std::string(1, auftrag_.trenner)) +
                                 "'");
        }
        saetze_ = 0;  // the title row, if there is one, comes next
        return;
    }
    if (kodierung_ == Kodierung::Cp1252 && !TrennzeichenInCp1252(meldungen)) {
        // Each record unchanged, or an error line for each line.
        if (felder) {
            aus += satz;
            aus += ende;
        } else {
            HaengeKodiertAn(aus, "Fehler: " + cp1252Fehler_, kodierung_);
            aus += zeilenende_;
        }
        return;
    }
    const bool kopf = erster && auftrag_.kopfzeile;
    if (auftrag_.feld != 0) {
        Feldsatz(satz, ende, kopf, aus, meldungen);
    } else if (kopf) {
        aus += satz;
        aus += zeilenende_;
    } else {
        GanzeZeile(satz, aus);
    }
}

// Whether the separators can be written in Windows-1252 so that they read
// back; said once, in field mode as a message, when they cannot.
bool Strom::TrennzeichenInCp1252(std::string& meldungen) {
    if (cp1252Geprueft_) return cp1252Fehler_.empty();
    cp1252Geprueft_ = true;
    const Trennzeichen& t = auftrag_.umrechnung.trennzeichen;
    for (const auto& [name, zeichen] :
         {std::pair{"Dezimaltrennzeichen", std::string_view(t.dezimal)},
          std::pair{"Tausendertrennzeichen", std::string_view(t.tausender)}}) {
        if (InCp1252(zeichen)) continue;
        cp1252Fehler_ = std::string("das ") + name + " " + CodeVon(zeichen) +
                        " gibt es in Windows-1252, der Kodierung der Eingabe, nicht";
        fehlerfrei_ = false;
        if (auftrag_.feld != 0) {
            Melde(meldungen, cp1252Fehler_ + "; alles ab hier unverändert ausgegeben");
        }
        return false;
    }
    return true;
}

void Strom::GanzeZeile(std::string_view satz, std::string& aus) {
    if (kodierung_ != Kodierung::Cp1252) {
        fehlerfrei_ &= RechneBetrag(auftrag_, satz, aus, zeilenende_);
        return;
    }
    const std::size_t anfang = aus.size();
    // &= still calls RechneBetrag after an earlier failure, and one failure keeps fehlerfrei_
    // false.
    fehlerfrei_ &= IstAscii(satz)
                       ? RechneBetrag(auftrag_, satz, aus, zeilenende_)
                       : RechneBetrag(auftrag_, AlsUtf8(satz, kodierung_), aus, zeilenende_);
    // Only what this line added behind `anfang` is re-encoded; what stands before it in `aus` has
    // been through this already.
    if (!IstAscii(std::string_view(aus).substr(anfang))) {
        const std::string utf8 = aus.substr(anfang);
        aus.resize(anfang);
        HaengeUtf8AlsCp1252An(aus, utf8);
    }
}

void Strom::Feldsatz(std::string_view satz, std::string_view ende, bool kopf, std::string& aus,
                     std::string& meldungen) {
    const Auftrag& a = auftrag_;
    const Umrechnung& u = a.umrechnung;
    // A blank line is no record, and a header keeps its titles unless it needs
    // one for each new field.
    if (satz.empty() || (kopf && !a.anhaengen && a.ziele.size() == 1)) {
        aus += satz;
        aus += ende;
        return;
    }
    const Feld f = SucheFeld(satz, a.feld, a.trenner);
    auto fehler = [&](const std::string& meldung) {
        aus += satz;
        aus += ende;
        Melde(meldungen, meldung);
        fehlerfrei_ = false;
    };
    if (!f.gefunden && !(kopf && a.anhaengen)) {
        fehler("Feld " + std::to_string(a.feld) + " fehlt, die Zeile hat nur " +
               std::to_string(f.anzahl) + (f.anzahl == 1 ? " Feld" : " Felder"));
        return;
    }

    // The new fields, in the input's encoding, quoted like the field they come from.
    felder_.clear();
    auto neu = [&](std::size_t i, std::string_view utf8) {
        if (i > 0) felder_ += a.trenner;
        if (kodierung_ != Kodierung::Cp1252 || IstAscii(utf8)) {
            HaengeFeldAn(felder_, utf8, a.trenner, f.zitiert);
            return;
        }
        std::string kodiert;
        HaengeUtf8AlsCp1252An(kodiert, utf8);
        HaengeFeldAn(felder_, kodiert, a.trenner, f.zitiert);
    };
    if (kopf) {
        // A broken title, or one over several lines, stays as it is: the output
        // keeps the input's lines.
        if (f.gefunden && (f.kaputt || f.inhalt.find_first_of("\r\n") != std::string_view::npos) &&
            !a.anhaengen) {
            aus += satz;
            aus += ende;
            return;
        }
        for (std::size_t i = 0; i < a.ziele.size(); ++i) neu(i, a.Code(a.ziele[i]));
    } else {
        std::string_view text = f.inhalt;
        if (f.kaputt || (f.zitiert && text.find('"') != std::string_view::npos)) {
            const std::string_view roh = satz.substr(f.anfang, f.ende - f.anfang);
            fehler("Feld " + std::to_string(a.feld) + ": " +
                   KonvertierungsFehler(AlsUtf8(roh, kodierung_)).what());
            return;
        }
        if (kodierung_ == Kodierung::Cp1252 && !IstAscii(text)) {
            puffer_ = AlsUtf8(text, kodierung_);
            text = puffer_;
        }
        // An empty cell stays as it is: no amount is not the amount 0.
        const bool leer = Leer(text);
        if (leer && !a.anhaengen && a.ziele.size() == 1) {
            aus += satz;
            aus += ende;
            return;
        }
        try {
            const long double euro = leer ? 0.0L : a.InEuro(text);
            for (std::size_t i = 0; i < a.ziele.size(); ++i) {
                neu(i, leer ? std::string() : u.Format(a.AusEuro(euro, a.ziele[i])));
            }
        } catch (const Fehler& e) {
            fehler("Feld " + std::to_string(a.feld) + ": " + e.what());
            return;
        }
    }

    if (a.anhaengen) {
        aus += satz;
        aus += a.trenner;
    } else {
        aus += satz.substr(0, f.anfang);
    }
    aus += felder_;
    if (!a.anhaengen) aus += satz.substr(f.ende);
    aus += ende;
}

void Strom::BeginneUeberlang(std::string_view stueck, std::string& aus) {
    if (angefangen_.empty()) satzZeile_ = zeilen_ + 1;
    if (auftrag_.feld != 0) {
        const std::string_view zeile = std::string_view(angefangen_).substr(zeilenAnfang_);
        // zustand_ is the state at the start of the unfinished line, so the held part of that line
        // is run through before the new piece. This has to happen before the resets below.
        ueberlangZustand_ = Weiterlesen(Weiterlesen(zustand_, zeile), stueck);
        ueberlangZeilenanfang_ = false;
        aus += angefangen_;
        aus += stueck;
    }
    angefangen_.clear();
    // clear() alone would keep the capacity the long record needed.
    angefangen_.shrink_to_fit();
    fortgesetzt_ = false;
    zeilenAnfang_ = 0;
    zustand_ = Zustand::Feldanfang;
    ueberlang_ = true;
}

void Strom::EndeUeberlang(std::string& aus, std::string& meldungen) {
    ueberlang_ = false;
    fehlerfrei_ = false;
    // The overlong record counts too, or the next one would be taken for the first and treated as
    // the header.
    ++saetze_;
    if (auftrag_.feld == 0) {
        // Without fields the error text takes the place of the result, so the line still has its
        // line in the output.
        HaengeKodiertAn(aus, "Fehler: die Zeile ist länger als 1 MiB", kodierung_);
        aus += zeilenende_;
        return;
    }
    // The flag is still set only when the input ended right behind a line end inside quotes, which
    // has been written already.
    if (!ueberlangZeilenanfang_) aus += zeilenende_;
    if (ueberlangZustand_ == Zustand::Zitiert) {
        MeldeOffenesZitat(meldungen);
    } else {
        Melde(meldungen, "länger als 1 MiB, unverändert ausgegeben");
    }
}

void Strom::MeldeOffenesZitat(std::string& meldungen) {
    fehlerfrei_ = false;
    Melde(meldungen, "Anführungszeichen aus Zeile " + std::to_string(zitatZeile_) +
                         " wird nie geschlossen, alles ab hier unverändert ausgegeben");
}

void Strom::Melde(std::string& meldungen, std::string_view text) {
    meldungen += name_;
    meldungen += ", Zeile ";
    meldungen += std::to_string(satzZeile_);
    meldungen += ": ";
    meldungen += Sichtbar(text);
    meldungen += '\n';
}

}  // namespace ww::cli
