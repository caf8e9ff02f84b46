/*
 * Turns the window's events into changes of the conversion state and answers through the display
 * interface with texts, heights and announcements. ReadFremd has to run before Zeige, because the
 * buttons and the opening announcement use the slots and names it loads. Amount text flows from
 * the display through Rechne into ergebnisse_, and copying and speaking read that array instead of
 * asking the window. Many event handlers run their work inside Sicher, so that an exception
 * becomes an error message instead of reaching the front end.
 */
#include "ui/hauptfenster_logik.h"

#include <exception>
#include <string>

#include "core/betrag.h"
#include "kurse/datum.h"
#include "settings/einstellungen.h"
#include "ui/menue.h"
#include "ui/zeilen.h"

namespace ww {

namespace {

// Where the output currency's result stands among the seventeen.
std::size_t AusgabeIndex() {
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        if (kErgebniszeilen[i].slot == kAusgabeZeile) return i;
    }
    // With no row carrying kAusgabeZeile the first row stands in, so callers can index ergebnisse_
    // without a check of their own.
    return 0;
}

// A true answer guarantees that slot - kErsterFremdSlot lies between 0 and 2, which Zeilenname
// needs before it indexes fremdNamen_.
bool IstFremd(int slot) {
    return slot >= kErsterFremdSlot && slot < kErsterFremdSlot + 3;
}

// What the amount field takes once the window is shown: digits, the decimal
// separator, Backspace, Enter and C to clear.
bool Erlaubt(char32_t z, const Trennzeichen& t) {
    // The separator is held as a UTF-8 string, so the character is encoded before the comparison
    // and matches only if it makes up the whole string.
    return z == kRueckschritt || z == kWagenruecklauf || (z >= U'0' && z <= U'9') || z == U'C' ||
           z == U'c' || Utf8(z) == t.dezimal;
}

}  // namespace

// Members are built in the order the header declares them, so holer_ is set before abruf_ receives
// it. The display is kept by reference and must outlive this object. The lambda holds this, so the
// object must also stay at its address.
HauptfensterLogik::HauptfensterLogik(HauptfensterAnzeige& anzeige,
                                     std::filesystem::path einstellungen, const Trennzeichen& t)
    : anzeige_(anzeige),
      einstellungen_(std::move(einstellungen)),
      holer_(kurse::HoleKursliste),
      heute_(kurse::Heute),
      abruf_([this](std::function<void()> f) { anzeige_.Nachreichen(std::move(f)); }, holer_) {
    stand_.trennzeichen = t;
    // Gives every row a text before the first Rechne, for Kopiere and the announcements to use.
    ergebnisse_.fill("0,00");
}

// Nothing is rolled back: whatever rumpf changed before it threw stays changed. Exceptions not
// derived from std::exception pass through.
template <class F>
void HauptfensterLogik::Sicher(F&& rumpf) {
    try {
        rumpf();
    } catch (const std::exception& fehler) {
        anzeige_.ZeigeFehler(fehler.what());
    }
}

void HauptfensterLogik::ReadFremd() {
    const Einstellungen e = Lade(einstellungen_, stand_.trennzeichen);
    if (e.status == Dateistatus::Fremd) {
        // Planted by another user while the folder was open to others: the
        // user must know why their own rates are gone.
        const std::u8string pfad = einstellungen_.u8string();
        anzeige_.ZeigeFehler("Die Einstellungsdatei " + std::string(pfad.begin(), pfad.end()) +
                             " gehört einem anderen Benutzer und wird nicht gelesen; es gelten "
                             "die Standardwerte, und beim nächsten Speichern tritt eine eigene "
                             "Datei an ihre Stelle");
    }
    WendeFremdAn(e);
    // Erweitert() compares this height with kGrenzhoehe and there is no separate flag, so the
    // saved choice is turned into one of the two heights.
    aeussereHoehe_ = e.maximized ? kErweitertHoehe : kKompakthoehe;
    anzeige_.SetzeHoehe(aeussereHoehe_);
    stand_.Eingabewaehrung = e.w;
    stand_.Ausgabewaehrung = e.a;
    if (immerOben_) SetzeImmerOben(true);
    // Comes last because it reads the foreign names and codes set by WendeFremdAn and the output
    // slot set just above.
    BenenneErgebnisse();
}

// The chosen slots and the size stay as the window has them, whatever the file says. A button is
// redrawn only when its slot is foreign, since a reload cannot rename a fixed currency. Results
// are not computed here; InfoLogik::Ok calls RechneNeu afterwards.
void HauptfensterLogik::LadeFremdwaehrungen() {
    WendeFremdAn(Lade(einstellungen_, stand_.trennzeichen));
    if (IstFremd(stand_.Eingabewaehrung)) {
        ZeigeWaehrung(Waehrungsknopf::Eingabe, stand_.Eingabewaehrung);
    }
    if (IstFremd(stand_.Ausgabewaehrung)) {
        ZeigeWaehrung(Waehrungsknopf::Ausgabe, stand_.Ausgabewaehrung);
    }
    BenenneErgebnisse();
}

void HauptfensterLogik::WendeFremdAn(const Einstellungen& e) {
    stand_.FremdKurse = e.kurse;
    for (std::size_t n = 0; n < 3; ++n) {
        // The code table is indexed by slot number, while the names and codes from the settings
        // count from 0, hence the offset.
        stand_.Waehrungscodes[static_cast<std::size_t>(kErsterFremdSlot) + n] = e.iso[n];
        fremdNamen_[n] = e.namen[n];
        anzeige_.ZeigeFremdwaehrung(n, e.namen[n], e.iso[n]);
    }
    for (std::size_t n = 0; n < 3; ++n) {
        // The name alone decides whether the item is a separator. KnopfGeklickt asks FremdZeile
        // again with the same names, so its mark fits the menu built here.
        const Menuezeile z = FremdZeile(fremdNamen_[n]);
        anzeige_.ZeigeFremdMenueeintrag(n, z.text, z.trenner);
    }
    // Only the choice is recorded; switching the window's style is left to the callers.
    immerOben_ = e.ontop;
    listenTexte_ = e.listenText;
    kursstand_ = e.stand;
    automatisch_ = e.automatisch;
    ZeigeKurshinweise();
}

void HauptfensterLogik::BenenneErgebnisse() {
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        // The kAusgabeZeile row has no currency of its own and takes the name and code of the
        // output slot chosen at the moment.
        const int slot = kErgebniszeilen[i].slot == kAusgabeZeile ? stand_.Ausgabewaehrung
                                                                  : kErgebniszeilen[i].slot;
        anzeige_.BenenneErgebnis(i, Sprechname(slot), stand_.Code(slot));
    }
}

void HauptfensterLogik::Zeige() {
    // Until this is set, Tastenfilter drops every character.
    gezeigt_ = true;
    ZeigeWaehrung(Waehrungsknopf::Eingabe, stand_.Eingabewaehrung);
    ZeigeWaehrung(Waehrungsknopf::Ausgabe, stand_.Ausgabewaehrung);
    stand_.Nachkommastellen = 2;
    ZeigeGroessenbild();
    anzeige_.Ansagen(MitEinsatz(kAnsagen.start, Sprechname(stand_.Eingabewaehrung),
                                Sprechname(stand_.Ausgabewaehrung)));
    KurseBeimStart();
}

void HauptfensterLogik::SetzeTrennzeichen(const Trennzeichen& t) {
    stand_.trennzeichen = t;
}

std::string HauptfensterLogik::Zeilenname(int slot) const {
    if (IstFremd(slot)) return fremdNamen_[static_cast<std::size_t>(slot - kErsterFremdSlot)];
    if (const Waehrung* w = FesteWaehrung(slot)) return std::string(w->name);
    return {};
}

std::string HauptfensterLogik::Sprechname(int slot) const {
    return Ausgeschrieben(Zeilenname(slot));
}

void HauptfensterLogik::RechneNeu() {
    Rechne();
    SageErgebnis();
}

void HauptfensterLogik::Rechne() {
    const std::string betrag = anzeige_.Betrag();
    // The callback stores each row before showing it, so the copy and the announcement match the
    // window. Exceptions pass through to the caller; event handlers therefore call this inside
    // Sicher.
    stand_.RechneNeu(betrag, [this](std::size_t i, const std::string& text) {
        ergebnisse_[i] = text;
        anzeige_.ZeigeErgebnis(i, text);
    });
}

std::string HauptfensterLogik::Ergebnisansage() const {
    const std::string name = Sprechname(stand_.Ausgabewaehrung);
    const std::string& wert = ergebnisse_[AusgabeIndex()];
    // Without a name the bare value is said, as the sentence would have a gap.
    return name.empty() ? wert : MitEinsatz(kAnsagen.ergebnis, wert, name);
}

void HauptfensterLogik::SageErgebnis() {
    anzeige_.Ansagen(Ergebnisansage());
}

char32_t HauptfensterLogik::Tastenfilter(char32_t zeichen) {
    // Set before any check, so even a dropped character counts as the start of typing. It must
    // also precede SetzeBetrag below, or BetragGeaendert would ignore the clearing and the old
    // results would stay.
    eingabeflag_ = true;
    if (!gezeigt_ || !Erlaubt(zeichen, stand_.trennzeichen)) return 0;
    if (zeichen == U'C' || zeichen == U'c' || zeichen == kWagenruecklauf) {
        Sicher([this] { anzeige_.SetzeBetrag(BetragAusProgrammtext("", stand_.trennzeichen)); });
        // The key has done its work; 0 keeps Taste from passing it on to FeldTaste as text.
        return 0;
    }
    return zeichen;
}

Tastenergebnis HauptfensterLogik::Taste(char32_t zeichen, const Feldzustand& feld) {
    // Conversion comes first because the filter compares with the separator. The result carries
    // the converted character, not the one typed.
    zeichen = Tastenfilter(AlsDezimalzeichen(zeichen, stand_.trennzeichen));
    if (zeichen == 0) return {Tastenwirkung::Nichts, zeichen};
    const Tastenwirkung wirkung = FeldTaste(zeichen, feld, stand_.trennzeichen);
    if (wirkung == Tastenwirkung::Piepen) anzeige_.Piepe();
    return {wirkung, zeichen};
}

void HauptfensterLogik::BetragGeaendert() {
    // Changes made before any key was typed, such as the program's own, compute nothing.
    if (!eingabeflag_) return;
    Sicher([this] {
        Rechne();
        if (!stillBeiAenderung_) SageErgebnis();
    });
}

void HauptfensterLogik::FeldEingefuegt(const std::string& vorher) {
    Sicher([this, &vorher] {
        long double wert = 0;
        // Only whether the text can be read counts; the number itself is discarded.
        if (LiesBetrag(anzeige_.Betrag(), Betragsart::VomProgramm, stand_.trennzeichen, wert))
            return;
        // This is reported as a change too, so once typing has begun the results are computed
        // again for the old text.
        anzeige_.SetzeBetrag(vorher);
        anzeige_.Piepe();
    });
}

void HauptfensterLogik::Einfuegen() {
    Sicher([this] {
        const std::optional<std::string> text = anzeige_.AusZwischenablage();
        if (!text) return;
        // The window's own results, grouped as they are, paste back; anything
        // else that is not a number is ignored without a word.
        long double wert = 0;
        if (!LiesBetrag(*text, Betragsart::Eingefuegt, stand_.trennzeichen, wert)) return;
        {
            // Silences the change reported while SetzeBetrag runs, since RechneNeu below speaks
            // the result once. Zurueck lifts the silence even if SetzeBetrag throws; otherwise
            // later edits would go unannounced.
            stillBeiAenderung_ = true;
            struct Zurueck {
                bool& b;
                ~Zurueck() { b = false; }
            } zurueck{stillBeiAenderung_};
            anzeige_.SetzeBetrag(BetragAusProgrammtext(*text, stand_.trennzeichen));
        }
        // Called explicitly because BetragGeaendert does nothing before the first key, and an
        // unchanged text is not reported at all.
        RechneNeu();
    });
}

// Copies the row's text exactly as last shown, without computing again. The index must be below
// kErgebniszeilen.size().
void HauptfensterLogik::Kopiere(std::size_t index) {
    Sicher([this, index] {
        anzeige_.InZwischenablage(ergebnisse_[index]);
        anzeige_.Ansagen(MitEinsatz(kAnsagen.kopiert, ergebnisse_[index]));
    });
}

void HauptfensterLogik::ErgebnisDoppelklick(std::size_t index) {
    if (KopiertBeiDoppelklick(index)) Kopiere(index);
}

void HauptfensterLogik::KopiereAusgabe() {
    Kopiere(AusgabeIndex());
}

void HauptfensterLogik::KnopfGeklickt(Waehrungsknopf knopf) {
    // The menu's choice comes back to Gewaehlt as a bare slot, so the button it belongs to is
    // remembered here.
    aufrufer_ = knopf;
    std::array<bool, 3> trenner{};
    for (std::size_t n = 0; n < 3; ++n) trenner[n] = FremdZeile(fremdNamen_[n]).trenner;
    const int slot =
        knopf == Waehrungsknopf::Eingabe ? stand_.Eingabewaehrung : stand_.Ausgabewaehrung;
    anzeige_.OeffneMenue(knopf, MarkeFuer(slot, trenner));
}

std::string HauptfensterLogik::KnopfName(Waehrungsknopf knopf, int slot) const {
    const std::string rolle =
        knopf == Waehrungsknopf::Eingabe ? "Eingabewährung" : "Ausgabewährung";
    return rolle + ": " + Sprechname(slot) + " (" + stand_.Code(slot) + ")";
}

void HauptfensterLogik::ZeigeWaehrung(Waehrungsknopf knopf, int slot) {
    anzeige_.ZeigeWaehrungsknopf(knopf, stand_.Code(slot), KnopfName(knopf, slot));
}

void HauptfensterLogik::Gewaehlt(int slot) {
    Sicher([this, slot] {
        if (aufrufer_ == Waehrungsknopf::Eingabe) {
            stand_.Eingabewaehrung = slot;
            ZeigeWaehrung(Waehrungsknopf::Eingabe, slot);
        } else {
            stand_.Ausgabewaehrung = slot;
            ZeigeWaehrung(Waehrungsknopf::Ausgabe, slot);
            // Only this row follows the output choice; the others keep their currencies.
            anzeige_.BenenneErgebnis(AusgabeIndex(), Sprechname(slot), stand_.Code(slot));
        }
        // Rechne instead of RechneNeu, so that choice and result are spoken in one announcement.
        Rechne();
        anzeige_.Ansagen(MitEinsatz(kAnsagen.wahl, KnopfName(aufrufer_, slot), Ergebnisansage()));
    });
}

void HauptfensterLogik::ZeigeGroessenbild() {
    // The name tells what the next click does, not the present state: an expanded window offers
    // "Nur das Ergebnis zeigen".
    anzeige_.ZeigeGroessenbild(Erweitert(),
                               Erweitert() ? "Nur das Ergebnis zeigen" : "Alle Währungen zeigen");
}

void HauptfensterLogik::GroesseUmschalten() {
    Sicher([this] {
        // Erweitert() still answers for the old height here; the picture and the announcement
        // after it see the new one.
        aeussereHoehe_ = Erweitert() ? kKompakthoehe : kErweitertHoehe;
        anzeige_.SetzeHoehe(aeussereHoehe_);
        ZeigeGroessenbild();
        anzeige_.Ansagen(std::string(Erweitert() ? kAnsagen.gross : kAnsagen.klein));
    });
}

void HauptfensterLogik::LogoGeklickt() {
    Sicher([this] { anzeige_.OeffneAdresse(std::string(BankUrl())); });
}

void HauptfensterLogik::InfoGeklickt() {
    Sicher([this] {
        // Returns only after the dialog has closed, so immerOben_ below already holds what
        // InfoLogik::Ok may have loaded.
        anzeige_.OeffneInfo();
        // The window's style is set again from the choice now in force: a
        // front end may not be able to change it while the dialog is open.
        SetzeImmerOben(immerOben_);
        anzeige_.FokusAufBetrag();
    });
}

void HauptfensterLogik::SetzeImmerOben(bool an) {
    // immerOben_ is left alone, so ImmerOben() still gives the loaded choice.
    if (RegiertSelbst(anzeige_.Regie())) anzeige_.SetzeImmerOben(an);
}

// Inside the class a plain Befehl means this method, so the parameter type needs ww::. Before ::
// the lookup skips functions, which is why the case labels do without.
void HauptfensterLogik::Befehl(ww::Befehl befehl) {
    switch (befehl) {
        case Befehl::Info:
            return InfoGeklickt();
        case Befehl::Groesse:
            return GroesseUmschalten();
        case Befehl::MenueEingabe:
            return KnopfGeklickt(Waehrungsknopf::Eingabe);
        case Befehl::MenueAusgabe:
            return KnopfGeklickt(Waehrungsknopf::Ausgabe);
        case Befehl::Kopieren:
            return KopiereAusgabe();
        case Befehl::Einfuegen:
            return Einfuegen();
        case Befehl::Kurse:
            return KurseHolen();
    }
}

void HauptfensterLogik::Schliessen() {
    // A fetch still running is left to end by itself; its list is not saved.
    abruf_.Verwirf();
    Sicher([this] {
        // The size is stored as expanded or not, never as a height; ReadFremd turns it back into
        // one.
        SpeichereAnsicht(einstellungen_, stand_.Eingabewaehrung, stand_.Ausgabewaehrung,
                         Erweitert(), stand_.trennzeichen);
    });
}

}  // namespace ww
