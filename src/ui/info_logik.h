#pragma once
// The info dialog's behaviour without a window: what it shows when opened,
// what its OK saves and applies, where its links lead.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "kurse/kursliste.h"
#include "settings/einstellungen.h"
#include "ui/kursabruf.h"

namespace ww {

class HauptfensterLogik;

class InfoAnzeige {
public:
    // Row n (0 to 2): name, code and rate of a foreign currency.
    virtual void ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                            const std::string& kurs) = 0;
    virtual void ZeigeImmerOben(bool an) = 0;
    // The stay-on-top box's caption and accessible description.
    virtual void BeschrifteImmerOben(const std::string& text, const std::string& beschreibung) = 0;
    // The link's text, the firm's and the mail link's.
    virtual void ZeigeAdressen(const std::string& url, const std::string& firma,
                               const std::string& mail) = 0;
    // What the user has entered.
    virtual FremdEingabe Eingaben() const = 0;
    virtual void Schliessen() = 0;
    virtual void OeffneAdresse(const std::string& adresse) = 0;
    virtual void ZeigeFehler(const std::string& meldung) = 0;
    // The line below the text: where the rates come from, how old they are,
    // which were typed by hand, or how a fetch went.
    virtual void ZeigeKursstand(const std::string& text) = 0;

protected:
    ~InfoAnzeige() = default;
};

class InfoLogik {
public:
    InfoLogik(InfoAnzeige& anzeige, HauptfensterLogik& hauptfenster);

    // Fills the dialog from the main window's foreign currencies and
    // stay-on-top choice; rates with 6 significant digits and 6 decimals. The
    // stay-on-top box says so where the desktop decides that instead.
    void Zeige();
    // Saves the foreign currencies and the stay-on-top choice, applies them to
    // the main window and closes. A rate that is not a number, or no rate
    // (zero, negative, a denormal), stops it before
    // anything is written, and the dialog stays open.
    void Ok();
    void LinkGeklickt();
    void MailGeklickt();
    // "Kurse holen", F5: fetches the rates on a thread of its own and fills
    // the rate fields of the codes the list holds; OK saves them, closing
    // without OK drops them. The dialog says the outcome, and so does the
    // screen reader.
    void KurseHolen();
    bool HoltKurse() const { return abruf_.Laeuft(); }

private:
    void KurseGeholt(const kurse::Geholt& geholt);

    InfoAnzeige& anzeige_;
    HauptfensterLogik& hauptfenster_;
    std::optional<kurse::Kursliste> geholt_;  // fetched here, saved by OK
    // Last, so that it goes first: a fetch's outcome never meets a half-gone dialog.
    Kursabruf abruf_;
};

// What the user is told when codes or names hold characters that the
// settings file cannot keep: the values and the characters.
std::string NichtHaltbarMeldung(const NichtHaltbarFehler& fehler);

// The rate as the dialog shows it: 6 significant digits, 6 decimals.
std::string KursText(double kurs, const Trennzeichen& t);

}  // namespace ww
