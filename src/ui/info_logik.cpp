#include "ui/info_logik.h"

#include <exception>

#include "core/zahlen.h"
#include "ui/hauptfenster_logik.h"
#include "ui/plan.h"

namespace ww {

InfoLogik::InfoLogik(InfoAnzeige& anzeige, HauptfensterLogik& hauptfenster)
    : anzeige_(anzeige), hauptfenster_(hauptfenster) {}

std::string KursText(double kurs, const Trennzeichen& t) {
    return FormatFestkomma(kurs, 6, 6, t);
}

void InfoLogik::Zeige() {
    anzeige_.ZeigeAdressen(AdresseOhneSchema(), {}, {});
    const Umrechnung& stand = hauptfenster_.Stand();
    for (std::size_t i = 0; i < 3; ++i) {
        const int slot = kErsterFremdSlot + static_cast<int>(i);
        anzeige_.ZeigeFremd(i, hauptfenster_.Zeilenname(slot), stand.Code(slot),
                            KursText(stand.FremdKurse[i], stand.trennzeichen));
    }
    const ImmerObenBeschriftung oben = ImmerObenTexte(hauptfenster_.Regie());
    anzeige_.BeschrifteImmerOben(std::string(oben.text), std::string(oben.beschreibung));
    anzeige_.ZeigeImmerOben(hauptfenster_.ImmerOben());
}

void InfoLogik::Ok() {
    try {
        const FremdEingabe eingabe = anzeige_.Eingaben();
        SpeichereFremd(hauptfenster_.Einstellungsdatei(), eingabe,
                       hauptfenster_.Stand().trennzeichen);
        hauptfenster_.LadeFremdwaehrungen();
        hauptfenster_.SetzeImmerOben(eingabe.ontop);
    } catch (const std::exception& fehler) {
        anzeige_.ZeigeFehler(fehler.what());
        return;
    }
    // The saved rates are in force already; an error in the new results is
    // shown, and the dialog closes all the same.
    try {
        hauptfenster_.RechneNeu();
    } catch (const std::exception& fehler) {
        anzeige_.ZeigeFehler(fehler.what());
    }
    anzeige_.Schliessen();
}

void InfoLogik::LinkGeklickt() {
    anzeige_.OeffneAdresse(std::string(BankUrl()));
}

void InfoLogik::MailGeklickt() {
    anzeige_.OeffneAdresse("mailto:");
}

}  // namespace ww
