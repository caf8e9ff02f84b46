/*
 * Fills the info dialog from the main window's state, stores what the user entered and fetches
 * rates for the codes in its fields. Entries reach the main window by way of the settings file: Ok
 * saves them, then has the window load the file again. A fetched list only fills the fields and
 * waits in geholt_ until Ok hands it over for saving. Progress and outcome of a fetch are shown in
 * the dialog but spoken through the main window's display.
 */
#include "ui/info_logik.h"

#include <exception>
#include <string>

#include "core/zahlen.h"
#include "kurse/ablegen.h"
#include "kurse/datum.h"
#include "ui/hauptfenster_logik.h"
#include "ui/kurstexte.h"
#include "ui/plan.h"

namespace ww {

// The dialog's display has no Nachreichen, so outcomes are posted through the main window's. The
// lambda captures that display itself, not this dialog. The main window is kept by reference and
// must outlive the dialog.
InfoLogik::InfoLogik(InfoAnzeige& anzeige, HauptfensterLogik& hauptfenster)
    : anzeige_(anzeige),
      hauptfenster_(hauptfenster),
      abruf_([&anzeige = hauptfenster.Anzeige()](
                 std::function<void()> f) { anzeige.Nachreichen(std::move(f)); },
             hauptfenster.Holer()) {}

std::string KursText(double kurs, const Trennzeichen& t) {
    return FormatFestkomma(kurs, 6, 6, t);
}

// One value „Zł“ with the character ł gives: „Zł“ enthält Zeichen, die die Einstellungsdatei nicht
// speichern kann: ł. Two or more values are joined with commas and take "enthalten".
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
    const auto& listenTexte = hauptfenster_.Listentexte();
    std::vector<std::string> vonHand;
    for (std::size_t i = 0; i < 3; ++i) {
        const int slot = kErsterFremdSlot + static_cast<int>(i);
        // A fetched rate shows the list's text, every digit of it.
        const std::string kurs = listenTexte[i].empty()
                                     ? KursText(stand.FremdKurse[i], stand.trennzeichen)
                                     : kurse::MitTrenner(listenTexte[i], stand.trennzeichen);
        // An empty list text marks a rate typed by hand; its code is collected for the line below.
        if (listenTexte[i].empty()) vonHand.push_back(stand.Code(slot));
        anzeige_.ZeigeFremd(i, hauptfenster_.Zeilenname(slot), stand.Code(slot), kurs);
    }
    // The third argument is true when at least one of the three rates comes from a list: two typed
    // by hand give 2 < 3, three give false.
    anzeige_.ZeigeKursstand(Kursstandzeile(hauptfenster_.Kursstand(), vonHand, vonHand.size() < 3,
                                           hauptfenster_.Heute()));
    const ImmerObenBeschriftung oben = ImmerObenTexte(hauptfenster_.Regie());
    anzeige_.BeschrifteImmerOben(std::string(oben.text), std::string(oben.beschreibung));
    anzeige_.ZeigeImmerOben(hauptfenster_.ImmerOben());
}

void InfoLogik::Ok() {
    try {
        const FremdEingabe eingabe = anzeige_.Eingaben();
        std::optional<Geholteliste> geholt;
        // Stays empty unless a fetch in this dialog succeeded; SpeichereFremd then gets a null
        // pointer.
        if (geholt_) geholt = {kurse::IsoDatum(geholt_->stand), kurse::AlsListenkurse(*geholt_)};
        // A code or name that would come back with "?" is not saved: the user
        // hears which characters the file cannot hold and can change them.
        SpeichereFremd(hauptfenster_.Einstellungsdatei(), eingabe,
                       hauptfenster_.Stand().trennzeichen, Unhaltbar::Fehler,
                       geholt ? &*geholt : nullptr);
        // Must follow the saving, because it reads the new values back from the file.
        hauptfenster_.LadeFremdwaehrungen();
        // The reload only records the choice, so the window's style is switched here.
        hauptfenster_.SetzeImmerOben(eingabe.ontop);
    } catch (const NichtHaltbarFehler& fehler) {
        anzeige_.ZeigeFehler(NichtHaltbarMeldung(fehler));
        return;
    } catch (const std::exception& fehler) {
        anzeige_.ZeigeFehler(fehler.what());
        // Leaves the dialog open with the entries in place. An error from the two calls after
        // SpeichereFremd ends here as well, with the file already written.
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

// Without an address the mail program opens with the recipient left to the user.
void InfoLogik::MailGeklickt() {
    anzeige_.OeffneAdresse("mailto:");
}

void InfoLogik::KurseHolen() {
    // A second request while a fetch is running is ignored.
    if (abruf_.Laeuft()) return;
    std::string quelle;
    try {
        quelle = hauptfenster_.Kursquelle();
    } catch (const std::exception& fehler) {
        // A source that cannot be determined is reported like a failed fetch, on the status line
        // and by voice, and nothing is started.
        anzeige_.ZeigeKursstand(fehler.what());
        hauptfenster_.Anzeige().Ansagen(fehler.what());
        return;
    }
    // Taken anew for each fetch, since SetzeKursholer may have replaced it after this dialog was
    // built.
    abruf_.SetzeHoler(hauptfenster_.Holer());
    abruf_.Starte(std::move(quelle), hauptfenster_.Heute(),
                  [this](const kurse::Geholt& geholt) { KurseGeholt(geholt); });
    anzeige_.ZeigeKursstand("Kurse werden geholt …");
    hauptfenster_.Anzeige().Ansagen("Kurse werden geholt");
}

void InfoLogik::KurseGeholt(const kurse::Geholt& geholt) {
    HauptfensterAnzeige& sprecher = hauptfenster_.Anzeige();
    if (!geholt.ok) {
        // Rate fields and a list from an earlier successful fetch stay as they are.
        anzeige_.ZeigeKursstand(geholt.fehler);
        sprecher.Ansagen(geholt.fehler);
        return;
    }
    const Trennzeichen& t = hauptfenster_.Stand().trennzeichen;
    // Read when the outcome arrives, so codes edited during the fetch are the ones looked up.
    const FremdEingabe eingabe = anzeige_.Eingaben();
    std::vector<Angesagt> angesagt;
    std::vector<std::string> fehlend;
    for (std::size_t i = 0; i < 3; ++i) {
        // Upper case serves the comparison only: "usd" finds "USD", yet the field keeps "usd".
        // Letters outside a to z are left unchanged.
        std::string code = eingabe.iso[i];
        for (char& z : code) {
            if (z >= 'a' && z <= 'z') z = static_cast<char>(z - 'a' + 'A');
        }
        const kurse::Kurs* k = nullptr;
        for (const kurse::Kurs& kurs : geholt.liste.kurse) {
            // The search runs to the end, so of several entries with the same code the last one
            // counts.
            if (kurs.code == code) k = &kurs;
        }
        if (k == nullptr) {
            // The row is not touched and keeps the rate it had.
            fehlend.push_back(eingabe.iso[i]);
            continue;
        }
        const std::string text = kurse::MitTrenner(k->text, t);
        anzeige_.ZeigeFremd(i, eingabe.namen[i], eingabe.iso[i], text);
        angesagt.push_back({eingabe.namen[i], text});
    }
    // The whole list is kept, not just the matching rows, and even if no code was found.
    geholt_ = geholt.liste;
    const std::string stand = kurse::IsoDatum(geholt.liste.stand);
    anzeige_.ZeigeKursstand(
        Kursstandzeile(stand, fehlend, fehlend.size() < 3, hauptfenster_.Heute()));
    sprecher.Ansagen(Abrufansage(stand, angesagt, fehlend, hauptfenster_.Heute()));
}

}  // namespace ww
