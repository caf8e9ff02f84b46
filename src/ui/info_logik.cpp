#include "ui/info_logik.h"

#include <exception>
#include <string>

#include "core/zahlen.h"
#include "ui/hauptfenster_logik.h"
#include "ui/plan.h"

namespace ww {

InfoLogik::InfoLogik(InfoAnzeige& anzeige, HauptfensterLogik& hauptfenster)
    : anzeige_(anzeige), hauptfenster_(hauptfenster) {}

std::string KursText(double kurs, const Trennzeichen& t) {
    return FormatFestkomma(kurs, 6, 6, t);
}

std::string NichtHaltbarMeldung(const NichtHaltbarFehler& fehler) {
    std::string text;
    for (const std::string& wert : fehler.werte()) {
        text += (text.empty() ? "" : ", ") + ("„" + wert + "“");
    }
    text += fehler.werte().size() == 1 ? " enthält" : " enthalten";
    text += " Zeichen, die die Einstellungsdatei nicht speichern kann:";
    for (const std::string& z : fehler.zeichen()) text += " " + z;
    return text + ". Bitte ersetzen Sie sie; es wurde nichts gespeichert";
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
        // A code or name that would come back with "?" is not saved: the user
        // hears which characters the file cannot hold and can change them.
        SpeichereFremd(hauptfenster_.Einstellungsdatei(), eingabe,
                       hauptfenster_.Stand().trennzeichen, Unhaltbar::Fehler);
        hauptfenster_.LadeFremdwaehrungen();
        hauptfenster_.SetzeImmerOben(eingabe.ontop);
    } catch (const NichtHaltbarFehler& fehler) {
        anzeige_.ZeigeFehler(NichtHaltbarMeldung(fehler));
        return;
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
