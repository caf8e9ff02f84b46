#pragma once
// The main window's behaviour without a window: it owns the conversion state,
// the input and output currency, whether typing has begun, the size and the
// menu's caller, and tells the window what to show through HauptfensterAnzeige.
// Each front end implements the display; the window's events come back as
// calls of HauptfensterLogik.
#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/umrechnung.h"
#include "ui/betragsfeld.h"
#include "ui/fensterregie.h"
#include "ui/kursabruf.h"
#include "ui/menue.h"
#include "ui/plan.h"

namespace ww {

struct Einstellungen;

enum class Waehrungsknopf { Eingabe, Ausgabe };

class HauptfensterAnzeige {
public:
    // The amount field's raw text, and setting it from the program. A new text
    // that differs from the old one is reported back as BetragGeaendert, as an
    // edit by the user is.
    virtual std::string Betrag() const = 0;
    virtual void SetzeBetrag(const std::string& roh) = 0;

    // The result at `index` of kErgebniszeilen, and the currency it stands
    // for, for the accessible texts.
    virtual void ZeigeErgebnis(std::size_t index, const std::string& text) = 0;
    virtual void BenenneErgebnis(std::size_t index, const std::string& name,
                                 const std::string& code) = 0;
    virtual void ZeigeWaehrungsknopf(Waehrungsknopf knopf, const std::string& code,
                                     const std::string& zugName) = 0;
    // Foreign currency n (0 to 2): its row's name and code labels, and its
    // menu item, which is a separator line when `trenner`.
    virtual void ZeigeFremdwaehrung(std::size_t n, const std::string& name,
                                    const std::string& code) = 0;
    virtual void ZeigeFremdMenueeintrag(std::size_t n, const std::string& text, bool trenner) = 0;
    // The window's outer height, and the size button's picture and name.
    virtual void SetzeHoehe(int aeussereHoehe) = 0;
    virtual void ZeigeGroessenbild(bool erweitert, const std::string& zugName) = 0;
    // Opens the currency menu below the caller's button with the caller's
    // current currency marked as `marke` says.
    virtual void OeffneMenue(Waehrungsknopf aufrufer, const Menuemarke& marke) = 0;
    // Only called where the program keeps its window on top itself; also
    // once the info dialog has closed, with the choice then in force.
    virtual void SetzeImmerOben(bool an) = 0;
    // Runs the info dialog and returns when it is closed, however it ended.
    virtual void OeffneInfo() = 0;
    // Gives the amount field the keys again, its window active.
    virtual void FokusAufBetrag() = 0;
    // Whether the window system lets the program keep its window on top and
    // place its windows, or leaves both to the desktop.
    virtual Fensterregie Regie() const = 0;

    virtual void Piepe() = 0;
    virtual void ZeigeFehler(const std::string& meldung) = 0;
    virtual void InZwischenablage(const std::string& text) = 0;
    // The clipboard's text; nothing when it holds none.
    virtual std::optional<std::string> AusZwischenablage() = 0;
    virtual void OeffneAdresse(const std::string& adresse) = 0;
    // Gives a screen reader a text to speak.
    virtual void Ansagen(const std::string& text) = 0;
    // The tool tip of the result at `index`.
    virtual void ZeigeErgebnishinweis(std::size_t index, const std::string& text) = 0;
    // Runs `aufgabe` on the window's thread later, after the events already
    // waiting. Called from any thread; never waits for the window.
    virtual void Nachreichen(std::function<void()> aufgabe) = 0;

protected:
    ~HauptfensterAnzeige() = default;
};

class HauptfensterLogik {
public:
    HauptfensterLogik(HauptfensterAnzeige& anzeige, std::filesystem::path einstellungen,
                      const Trennzeichen& t);

    // Loads the settings file and applies it: foreign rates, codes and names,
    // stay-on-top (only ever switched on here), size, input and output slot.
    // Does not compute results. Errors propagate.
    void ReadFremd();
    // Loads the file again and applies only the foreign currencies and the
    // stay-on-top choice as loaded, without switching the window's style.
    void LadeFremdwaehrungen();
    // The window is shown for the first time: currency buttons, decimals, key
    // set, size picture, and the screen reader hears which currency goes in
    // and which comes out.
    void Zeige();

    // Writes all seventeen results and tells the screen reader the output
    // result. Throws KonvertierungsFehler or
    // GleitkommaFehler; rows written before stay written.
    void RechneNeu();

    // The separators of the user's locale; texts already shown stay.
    void SetzeTrennzeichen(const Trennzeichen& t);

    // Events. Each one's errors go to the display's ZeigeFehler.
    // A character typed into the amount field, through all its stages.
    Tastenergebnis Taste(char32_t zeichen, const Feldzustand& feld);
    void BetragGeaendert();
    void Einfuegen();  // double click on the amount field, Ctrl+V
    // The field's own paste (Shift+Insert, its menu) has put the clipboard's
    // text into the selection: a text that is then no amount goes back to
    // `vorher`, with a beep.
    void FeldEingefuegt(const std::string& vorher);
    void Kopiere(std::size_t index);
    // A double click on the result at `index`: copies it where the plan says so.
    void ErgebnisDoppelklick(std::size_t index);
    void KopiereAusgabe();  // Ctrl+C
    void KnopfGeklickt(Waehrungsknopf knopf);
    void Gewaehlt(int slot);  // a choice from the currency menu
    void GroesseUmschalten();
    void LogoGeklickt();
    // Runs the info dialog; afterwards, however it ended, the window's
    // stay-on-top style is set again from the choice in force (where the
    // program keeps it) and the amount field has the keys again.
    void InfoGeklickt();
    void Befehl(ww::Befehl befehl);
    // F5: fetches the rates from the settings' source on a thread of its own;
    // on success saves them, applies them and computes the results anew. The
    // screen reader hears the outcome, a failure is shown.
    void KurseHolen();
    // The fetch at the start that [Kursquelle] Automatisch asks for, when the
    // saved rates are more than a day old; a failure is only said.
    void KurseBeimStart();
    bool HoltKurse() const { return abruf_.Laeuft(); }
    // The source of the rates: as the administrator's file, then the user's, name it.
    std::string Kursquelle() const;
    void SetzeVerwalterdatei(std::filesystem::path verwalter) { verwalter_ = std::move(verwalter); }
    // The fetch and the day, for tests; kurse::HoleKursliste and today's otherwise.
    void SetzeKursholer(Kursholer holer, std::function<std::chrono::sys_days()> heute);
    const Kursholer& Holer() const { return holer_; }
    std::chrono::sys_days Heute() const { return heute_(); }
    // The list's texts of the foreign rates in use (empty: typed by hand), and
    // the list's date, JJJJ-MM-TT; empty: none.
    const std::array<std::string, 3>& Listentexte() const { return listenTexte_; }
    const std::string& Kursstand() const { return kursstand_; }
    // The view is saved; an unwritable file is reported and the window closes all the same.
    void Schliessen();
    // Switches the window's stay-on-top style where the program can; where
    // the desktop decides, the window is left alone and the choice only kept.
    void SetzeImmerOben(bool an);
    // Whether the front end places its windows itself (the dialog at the
    // main window, the window on the screen); where the desktop decides, it
    // leaves them where the desktop puts them.
    bool PlatziertSelbst() const { return RegiertSelbst(anzeige_.Regie()); }
    Fensterregie Regie() const { return anzeige_.Regie(); }

    const Umrechnung& Stand() const { return stand_; }
    Umrechnung& Stand() { return stand_; }
    bool ImmerOben() const { return immerOben_; }
    bool Erweitert() const { return aeussereHoehe_ > kGrenzhoehe; }
    int AeussereHoehe() const { return aeussereHoehe_; }
    const std::filesystem::path& Einstellungsdatei() const { return einstellungen_; }
    const std::string& Ergebnis(std::size_t index) const { return ergebnisse_[index]; }
    // The name a slot's row shows: a fixed currency's, or a foreign one's as
    // loaded; empty for a slot outside 1 to kLetzterSlot.
    std::string Zeilenname(int slot) const;
    HauptfensterAnzeige& Anzeige() { return anzeige_; }

private:
    // The window's own stage of Taste: marks that typing has begun; clears
    // the amount for C, c and Enter; 0 for a character the window drops.
    char32_t Tastenfilter(char32_t zeichen);
    template <class F>
    void Sicher(F&& rumpf);
    void WendeFremdAn(const Einstellungen& e);
    void ZeigeKurshinweise();
    void StarteAbruf(bool still);
    void KurseGeholt(const kurse::Geholt& geholt, bool still);
    void BenenneErgebnisse();
    void ZeigeWaehrung(Waehrungsknopf knopf, int slot);
    void ZeigeGroessenbild();
    // Writes the results without a word.
    void Rechne();
    // The output result as said, e.g. "51,13 Euro".
    std::string Ergebnisansage() const;
    void SageErgebnis();
    // A currency button's accessible name, e.g. "Eingabewährung: Deutsche Mark (DEM)".
    std::string KnopfName(Waehrungsknopf knopf, int slot) const;
    // The name a screen reader says for a slot's currency.
    std::string Sprechname(int slot) const;

    HauptfensterAnzeige& anzeige_;
    std::filesystem::path einstellungen_;
    Umrechnung stand_;
    std::array<std::string, 3> fremdNamen_;
    std::array<std::string, kErgebniszeilen.size()> ergebnisse_;
    bool immerOben_ = false;
    bool eingabeflag_ = false;
    bool gezeigt_ = false;
    bool stillBeiAenderung_ = false;
    int aeussereHoehe_ = kErweitertHoehe;
    Waehrungsknopf aufrufer_ = Waehrungsknopf::Ausgabe;
    std::array<std::string, 3> listenTexte_;
    std::string kursstand_;
    bool automatisch_ = false;
    std::filesystem::path verwalter_;
    Kursholer holer_;
    std::function<std::chrono::sys_days()> heute_;
    // Last, so that it goes first: a fetch's outcome never meets a half-gone window.
    Kursabruf abruf_;
};

}  // namespace ww
