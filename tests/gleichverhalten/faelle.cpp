/*
 * Holds the table of cases that a driver plays against the main window, and the small builders and
 * settings texts it is written with. A case runs from a settings file (or none) and a pair of
 * separators through a list of actions to the expected observation. The builders just fill in an
 * action and carry nothing out; the driver gives it its effect. Results are compared as displayed
 * text, so rounding and separators are part of what is expected. A case names the observations
 * that matter to it: the F5 cases leave out button names and height.
 */
#include "faelle.h"

#include <algorithm>

#include "ui/zeilen.h"

namespace ww::gleich {
namespace {

// Typed character by character, so the field's input rules apply to every one. With a decimal
// comma "1,234" leaves "1,23" and one beep, as the third decimal is refused; "12.5" becomes "125",
// because the point has no effect; "-x5" becomes "5" without a beep. A "c" clears the field, and
// of thirteen digits the first twelve stay. The text must be ASCII.
Aktion Tippe(std::string text) {
    return {Art::Tippe, std::move(text)};
}
// The name is "Return", "Backspace" or an entry of the window's key table, such as "F2" or
// "Ctrl+V", spelled exactly as there. Return empties the field: after "55" and Return the
// announcement is "0,00 Euro".
Aktion Taste(std::string name) {
    return {Art::Taste, std::move(name)};
}
// Just fills the clipboard; nothing reaches the field until a paste follows. It also serves to
// prove that a copy did not happen: "alt" must still be there after the double click on the
// drachma.
Aktion Ablage(std::string text) {
    return {Art::Ablage, std::move(text)};
}
// Pastes the clipboard into the field, by other rules than typing. "1.234,56" loses its thousands
// separator and becomes "1234,56"; "abc" is no number and leaves the field as it was; "-5" empties
// it; "1234567890" is capped at "999999999,99". The cap belongs to pasting, since typing gets as
// far as the twelve digits 123456789012.
Aktion FeldDoppelklick() {
    return {Art::FeldDoppelklick, {}};
}
// Copies a result, named by its label in the window. The text goes to the clipboard as displayed,
// thousands separators included: 100 marks and "lItalien" give "98.999,91". The label
// "lGriechenland" is the exception in the table: clipboard and announcement stay as they were.
Aktion Doppelklick(std::string label) {
    return {Art::Doppelklick, std::move(label)};
}
// Picks a currency from the menu of "sbEingabe" or "sbAusgabe". The number is the currency's slot,
// the same one that W and A hold in the settings: 2 is the mark, 6 the lira, 12 the euro, 14 to 16
// the user's own three, 17 the tolar. It is not the position in the list of results, where the
// euro comes thirteenth.
Aktion Waehle(std::string knopf, int slot) {
    return {Art::Waehle, std::move(knopf), slot};
}
// Switches between the compact window, 77 high inside its frame, and the expanded one, 355 high.
// Closing stores the state as Maximized=0 or 1. The key F2 does the same, so pressing it twice
// ends at the height it began with.
Aktion Groesse() {
    return {Art::Groesse, {}};
}
// The 0 is the unused slot, needed because the dialog's input is the fourth member. That input
// holds the fields to overwrite, the "always on top" tick (left alone when empty) and whether Ok
// is pressed. Without Ok nothing is kept: with "XYZ" typed as a code, the file at closing has no
// [ISO] section. With Ok "cad" is stored as "CAD", and at a rate of 1,5 the 100 marks, 51,129
// euros, become 76,69.
Aktion Dialog(Dialogeingabe d) {
    return {Art::Dialog, {}, 0, std::move(d)};
}
// Carries the whole list as its text, then has the rates fetched as F5 does. The driver on the
// recording display gives just the command and does not look at the text, so the list has to lie
// at the address in the settings before the action runs.
Aktion KurseHolen(std::string liste) {
    return {Art::KurseHolen, std::move(liste)};
}

// A daily rate list with the currencies given.
std::string Kursliste(const std::string& kurse) {
    // The caller's entries go unchanged into the inner, dated Cube, so they must be well-formed
    // XML with a decimal point in each rate, whatever separators the case sets: "1.0412" is
    // announced as "1,0412" under a decimal comma. The day is fixed because the announcements
    // repeat it; changing it here means changing the expected texts of the F5 cases too.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">"
           "<Cube><Cube time='2026-12-30'>" +
           kurse + "</Cube></Cube></gesmes:Envelope>\n";
}
// With the euro as input (W=12) a foreign result is simply the amount times its rate, so 100 at
// 1.0412 must show 104,12 and no second conversion blurs which rate was used. The address is left
// open as %KURSLISTE%, since the list comes with the case's action and not with the settings.
const std::string kEuroMitListe =
    "[Ansicht]\r\nMaximized=1\r\nW=12\r\nA=14\r\n[Kursquelle]\r\nAdresse=%KURSLISTE%\r\n";

// What a screen reader meets showing: the top strip and the announcement
// bar, and in the expanded window every row's three labels.
const std::string kBaumKompakt =
    "Image1 ansage edWaehrung lAusgabe sbAusgabe sbEingabe sbGroesse sbInfo";
// Gives the expected tree of the expanded window as one text. The row labels come from the same
// row table that the window is built on, so a new row is expected here without any change; the
// eight names of the top strip are written out and must match kBaumKompakt.
std::string BaumErweitert() {
    std::vector<std::string> namen{"Image1",    "ansage",    "edWaehrung", "lAusgabe",
                                   "sbAusgabe", "sbEingabe", "sbGroesse",  "sbInfo"};
    for (const Fensterzeile& z : kFensterzeilen) {
        namen.insert(namen.end(), {std::string(z.nameLabel), std::string(z.ergebnisLabel),
                                   std::string(z.codeLabel)});
    }
    // Plain byte order, capitals first: that is why "Image1" stands before "ansage". The labels
    // beginning with "l" end up between "edWaehrung" and "sbAusgabe", not at the end where they
    // were added.
    std::sort(namen.begin(), namen.end());
    std::string aus;
    // A space goes before every name but the first, so none is left over at either end to spoil
    // the comparison.
    for (const std::string& n : namen) aus += (aus.empty() ? "" : " ") + n;
    return aus;
}

// Settings files as users have them.
const std::string kAnsichtErweitert = "[Ansicht]\r\nOntop=0\r\nMaximized=1\r\nW=2\r\nA=12\r\n";
// Lira to mark, so neither side is the euro and the amount has to pass through it: 1000 lire are
// 0,516 euros and those 1,01 marks. Going on from the rounded 0,52 would give 1,02.
const std::string kAnsichtKompaktLire = "[Ansicht]\r\nMaximized=0\r\nW=6\r\nA=2\r\n";
// Rates are foreign units per euro, with round numbers to check by eye: 10 francs at 2 are 5,00
// euros, which make 2,50 at 0,5 and 500,00 at 100. The file has every key the program writes, so
// closing without a change must give back the same text, in the same order. Ontop=1 shows again as
// the tick in the dialog.
const std::string kEigeneFremde =
    "[Kurse]\r\nEins=2\r\nZwei=0,5\r\nDrei=100\r\n"
    "[ISO]\r\nEins=CHF\r\nZwei=XAU\r\nDrei=SEK\r\n"
    "[Bezeichnung]\r\nEins=Schweizer Franken\r\nZwei=Gold\r\nDrei=Schwed. Kronen\r\n"
    "[Ansicht]\r\nOntop=1\r\nMaximized=1\r\nW=14\r\nA=12\r\n";
// A dash for a name and "---" for a code must work like any other currency. It is the input here
// (W=15), and with no [Kurse] section the preset rate of 0,707 holds: 7 are 9,90 euros or 19,36
// marks.
const std::string kFremdMitTrenner =
    "[ISO]\r\nZwei=---\r\n[Bezeichnung]\r\nZwei=-\r\n[Ansicht]\r\nMaximized=1\r\nW=15\r\nA=2\r\n";
// Each value is unusable in its own way: a rate that is no number, a switch that is neither 0 nor
// 1, slots above and below the range. The presets step in, so 100 marks give 51,13 euros and, at
// the preset dollar rate, 59,91. Closing replaces the three view values but leaves "Eins=abc" as
// the user wrote it.
const std::string kUnbrauchbar =
    "[Kurse]\r\nEins=abc\r\n[Ansicht]\r\nMaximized=ja\r\nW=99\r\nA=-3\r\n";
// Line ends without a carriage return have to be read just as well: the window opens expanded, and
// 3 euros give 5,87 marks.
const std::string kNurLf = "[Ansicht]\nMaximized=1\nW=12\nA=2\n";
// A comment, an unknown key and an unknown section must outlive the program's own writing.
// Maximized is missing, so the window starts compact; after the switch the new key goes to the end
// of its section, behind "Farbe" and before [Eigenes].
const std::string kFremdeSchluessel =
    "; von Hand\r\n[Ansicht]\r\nW=2\r\nA=12\r\nFarbe=blau\r\n[Eigenes]\r\nx=1\r\n";

// Seventeen results, in the order all full result lists here follow: twelve national currencies,
// then the euro, the chosen output currency and the three the user can change. For 100 marks the
// second is 100,00, the thirteenth 51,13 and the last three 59,91, 36,15 and 6.717,86. With the
// lira as output just the fourteenth changes, to 98.999,91. The zeros are written with a comma and
// so fit cases with a decimal comma.
const std::string kNullen =
    "0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00 0,00";

}  // namespace

// The name of a case becomes part of a GoogleTest name, so it must be unique and hold just ASCII
// letters, digits and underscores. The expected values are designated initializers, which C++
// wants in the order the members are declared: a new ".ansage" goes after ".piepser" and before
// ".dialog" or ".datei".
const std::vector<Fall>& Faelle() {
    // Built once, on the first call. The entries copy the string constants above, which are
    // themselves set up at program start, so a call from another unit's static initializer could
    // come too early and copy them before they exist.
    static const std::vector<Fall> faelle = {
        // --- start from every kind of settings file ---
        {"OhneDatei_KompaktDmNachEuro",
         std::nullopt,
         {",", "."},
         {},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage = "Betrag in Deutsche Mark, Ergebnis in Euro",
          .datei = "[Ansicht]\r\nW=2\r\nA=12\r\nMaximized=0\r\n",
          .baum = kBaumKompakt}},
        {"LeereDatei_WieOhne",
         "",
         {",", "."},
         {},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"ErweiterteAnsicht",
         kAnsichtErweitert,
         {",", "."},
         {},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0,
          .datei = "[Ansicht]\r\nOntop=0\r\nMaximized=1\r\nW=2\r\nA=12\r\n",
          .baum = BaumErweitert()}},
        {"KompaktLireNachMark",
         kAnsichtKompaktLire,
         {",", "."},
         {Tippe("1000")},
         {.feld = "1000",
          .alleErgebnisse = "20,83 1,01 85,93 3,39 0,41 1.000,00 20,83 1,14 7,11 103,54 3,07 "
                            "175,98 0,52 1,01 0,61 0,37 67,86",
          .eingabeName = "Eingabewährung: Italienische Lire (ITL)",
          .ausgabeName = "Ausgabewährung: Deutsche Mark (DEM)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"EigeneFremdwaehrungen",
         kEigeneFremde,
         {",", "."},
         {Tippe("10")},
         {.feld = "10",
          .alleErgebnisse = "201,70 9,78 831,93 32,80 3,94 9.681,35 201,70 11,02 68,80 1.002,41 "
                            "29,73 1.703,75 5,00 5,00 10,00 2,50 500,00",
          .eingabeName = "Eingabewährung: Schweizer Franken (CHF)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0,
          .datei =
              "[Kurse]\r\nEins=2\r\nZwei=0,5\r\nDrei=100\r\n[ISO]\r\nEins=CHF\r\nZwei=XAU\r\nDrei="
              "SEK\r\n[Bezeichnung]\r\nEins=Schweizer Franken\r\nZwei=Gold\r\nDrei=Schwed. "
              "Kronen\r\n[Ansicht]\r\nOntop=1\r\nMaximized=1\r\nW=14\r\nA=12\r\n"}},
        {"FremdwaehrungAlsTrennlinie",
         kFremdMitTrenner,
         {",", "."},
         {Tippe("7")},
         {.feld = "7",
          .alleErgebnisse = "399,40 19,36 1.647,39 64,95 7,80 19.170,99 399,40 21,82 136,24 "
                            "1.984,97 58,87 3.373,76 9,90 19,36 11,60 7,00 1.300,89",
          .eingabeName = "Eingabewährung: - (---)",
          .ausgabeName = "Ausgabewährung: Deutsche Mark (DEM)",
          .innenhoehe = 355,
          .piepser = 0}},
        {"UnbrauchbareWerte_Vorgaben",
         kUnbrauchbar,
         {",", "."},
         {Tippe("100")},
         {.feld = "100",
          .alleErgebnisse = "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 "
                            "703,55 10.250,48 304,00 17.422,27 51,13 51,13 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .datei = "[Kurse]\r\nEins=abc\r\n[Ansicht]\r\nMaximized=0\r\nW=2\r\nA=12\r\n"}},
        {"ZeilenendenNurLf",
         kNurLf,
         {",", "."},
         {Tippe("3")},
         {.feld = "3",
          .alleErgebnisse = "121,02 5,87 499,16 19,68 2,36 5.808,81 121,02 6,61 41,28 601,45 17,84 "
                            "1.022,25 3,00 5,87 3,52 2,12 394,17",
          .eingabeName = "Eingabewährung: Euro (EUR)",
          .ausgabeName = "Ausgabewährung: Deutsche Mark (DEM)",
          .innenhoehe = 355,
          .piepser = 0}},
        {"FremdeSchluesselBleibenBeimSchliessen",
         kFremdeSchluessel,
         {",", "."},
         {Groesse()},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0,
          .datei = "; von "
                   "Hand\r\n[Ansicht]\r\nW=2\r\nA=12\r\nFarbe=blau\r\nMaximized=1\r\n[Eigenes]"
                   "\r\nx=1\r\n"}},
        {"SchweizerTrennzeichen",
         std::nullopt,
         {".", "'"},
         {Tippe("1234.5")},
         {.feld = "1234.5",
          .alleErgebnisse =
              "25'462.13 1'234.50 105'021.15 4'140.33 497.10 1'222'153.93 25'462.13 1'390.96 "
              "8'685.36 126'542.20 3'752.88 215'077.93 631.19 631.19 739.63 446.25 82'932.03",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        // --- typing ---
        {"TippenEinsZweiDrei",
         std::nullopt,
         {",", "."},
         {Tippe("123")},
         {.feld = "123",
          .alleErgebnisse = "2.536,93 123,00 10.463,83 412,52 49,53 121.769,89 2.536,93 138,59 "
                            "865,37 12.608,09 373,92 21.429,39 62,89 62,89 73,69 44,46 8.262,97",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage = "62,89 Euro"}},
        {"TippenMitKomma",
         std::nullopt,
         {",", "."},
         {Tippe("12,5")},
         {.feld = "12,5",
          .alleErgebnisse = "257,82 12,50 1.063,40 41,92 5,03 12.374,99 257,82 14,08 87,94 "
                            "1.281,31 38,00 2.177,78 6,39 6,39 7,49 4,52 839,73",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"PunktOhneWirkung",
         std::nullopt,
         {",", "."},
         {Tippe("12.5")},
         {.feld = "125",
          .alleErgebnisse = "2.578,18 125,00 10.633,98 419,23 50,33 123.749,89 2.578,18 140,84 "
                            "879,44 12.813,10 380,00 21.777,84 63,91 63,91 74,89 45,19 8.397,33",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"DritteNachkommastelle_Piept",
         std::nullopt,
         {",", "."},
         {Tippe("1,234")},
         {.feld = "1,23",
          .alleErgebnisse = "25,37 1,23 104,64 4,13 0,50 1.217,70 25,37 1,39 8,65 126,08 3,74 "
                            "214,29 0,63 0,63 0,74 0,44 82,63",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 1}},
        {"ZweitesKomma_Piept",
         std::nullopt,
         {",", "."},
         {Tippe("1,2,")},
         {.feld = "1,2",
          .alleErgebnisse = "24,75 1,20 102,09 4,02 0,48 1.188,00 24,75 1,35 8,44 123,01 3,65 "
                            "209,07 0,61 0,61 0,72 0,43 80,61",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 1}},
        {"MinusUndBuchstabe_Still",
         std::nullopt,
         {",", "."},
         {Tippe("-x5")},
         {.feld = "5",
          .alleErgebnisse = "103,13 5,00 425,36 16,77 2,01 4.950,00 103,13 5,63 35,18 512,52 15,20 "
                            "871,11 2,56 2,56 3,00 1,81 335,89",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"ZwoelfZeichen_DannSchluss",
         std::nullopt,
         {",", "."},
         {Tippe("1234567890123")},
         {.feld = "123456789012",
          .alleErgebnisse =
              "2.546.353.478.096,35 123.456.789.012,00 10.502.692.614.670,31 414.056.154.931,38 "
              "49.712.972.283,61 122.222.113.813.708,37 2.546.353.478.096,35 139.103.582.884,83 "
              "868.583.902.405,54 12.654.915.802.858,01 375.309.067.829,17 21.508.976.166.557,93 "
              "63.122.453.900,39 63.122.453.900,39 73.966.891.480,48 44.627.574.907,58 "
              "8.293.659.217.972,26",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"ReturnLoescht",
         std::nullopt,
         {",", "."},
         {Tippe("55"), Taste("Return")},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage = "0,00 Euro"}},
        {"CLoescht",
         std::nullopt,
         {",", "."},
         {Tippe("55c")},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        {"Rueckschritt",
         std::nullopt,
         {",", "."},
         {Tippe("123"), Taste("Backspace")},
         {.feld = "12",
          .alleErgebnisse = "247,51 12,00 1.020,86 40,25 4,83 11.879,99 247,51 13,52 84,43 "
                            "1.230,06 36,48 2.090,67 6,14 6,14 7,19 4,34 806,14",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0}},
        // --- paste ---
        {"EinfuegenPerDoppelklick_TausenderFallen",
         std::nullopt,
         {",", "."},
         {Ablage("1.234,56"), FeldDoppelklick()},
         {.feld = "1234,56",
          .alleErgebnisse =
              "25.463,37 1.234,56 105.026,25 4.140,54 497,13 1.222.213,33 25.463,37 1.391,03 "
              "8.685,78 126.548,35 3.753,07 215.088,39 631,22 631,22 739,66 446,27 82.936,06",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "1.234,56",
          .piepser = 0}},
        {"EinfuegenKeineZahl_NichtsGeschieht",
         std::nullopt,
         {",", "."},
         {Tippe("5"), Ablage("abc"), FeldDoppelklick()},
         {.feld = "5",
          .alleErgebnisse = "103,13 5,00 425,36 16,77 2,01 4.950,00 103,13 5,63 35,18 512,52 15,20 "
                            "871,11 2,56 2,56 3,00 1,81 335,89",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "abc",
          .piepser = 0}},
        {"EinfuegenNegativ_Leer",
         std::nullopt,
         {",", "."},
         {Tippe("5"), Ablage("-5"), FeldDoppelklick()},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "-5",
          .piepser = 0}},
        {"EinfuegenZuGross_Gekappt",
         std::nullopt,
         {",", "."},
         {Ablage("1234567890"), FeldDoppelklick()},
         {.feld = "999999999,99",
          .alleErgebnisse =
              "20.625.463.358,06 999.999.999,99 85.071.810.943,86 3.353.854.885,10 402.675.079,12 "
              "989.999.130.793,90 20.625.463.358,06 1.126.739.031,50 7.035.529.672,75 "
              "102.504.818.924,96 3.040.003.476,75 174.222.708.515,87 511.291.881,19 "
              "511.291.881,19 599.131.826,38 361.483.360,00 67.178.640.269,70",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "1234567890",
          .piepser = 0}},
        {"EinfuegenStrgV",
         std::nullopt,
         {",", "."},
         {Ablage("42"), Taste("Ctrl+V")},
         {.feld = "42",
          .alleErgebnisse = "866,27 42,00 3.573,02 140,86 16,91 41.579,96 866,27 47,32 295,49 "
                            "4.305,20 127,68 7.317,35 21,47 21,47 25,16 15,18 2.821,50",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "42",
          .piepser = 0}},
        // --- copy ---
        {"KopierenStrgC",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Taste("Ctrl+C")},
         {.feld = "100",
          .alleErgebnisse = "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 "
                            "703,55 10.250,48 304,00 17.422,27 51,13 51,13 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "51,13",
          .piepser = 0,
          .ansage = "Kopiert: 51,13"}},
        {"KopierenDoppelklickLire",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Doppelklick("lItalien")},
         {.feld = "100",
          .alleErgebnisse = "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 "
                            "703,55 10.250,48 304,00 17.422,27 51,13 51,13 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "98.999,91",
          .piepser = 0,
          .ansage = "Kopiert: 98.999,91"}},
        {"DrachmeKopiertNicht",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Ablage("alt"), Doppelklick("lGriechenland")},
         {.feld = "100",
          .alleErgebnisse = "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 "
                            "703,55 10.250,48 304,00 17.422,27 51,13 51,13 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .zwischenablage = "alt",
          .piepser = 0,
          .ansage = "51,13 Euro"}},
        // --- menu ---
        {"MenueAusgabeLire",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Waehle("sbAusgabe", 6)},
         {.feld = "100",
          .alleErgebnisse =
              "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 703,55 10.250,48 "
              "304,00 17.422,27 51,13 98.999,91 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Italienische Lire (ITL)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage =
              "Ausgabewährung: Italienische Lire (ITL), Ergebnis 98.999,91 Italienische Lire"}},
        {"MenueEingabeLire",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Waehle("sbEingabe", 6)},
         {.feld = "100",
          .alleErgebnisse = "2,08 0,10 8,59 0,34 0,04 100,00 2,08 0,11 0,71 10,35 0,31 17,60 0,05 "
                            "0,05 0,06 0,04 6,79",
          .eingabeName = "Eingabewährung: Italienische Lire (ITL)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage = "Eingabewährung: Italienische Lire (ITL), Ergebnis 0,05 Euro"}},
        {"MenueWeitereWaehrung",
         std::nullopt,
         {",", "."},
         {Tippe("100"), Waehle("sbAusgabe", 17)},
         {.feld = "100",
          .alleErgebnisse =
              "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 703,55 10.250,48 "
              "304,00 17.422,27 51,13 12.252,60 59,91 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Slowenische Tolar (SIT)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage =
              "Ausgabewährung: Slowenische Tolar (SIT), Ergebnis 12.252,60 Slowenische Tolar"}},
        {"MenueWahlWirdGespeichert",
         std::nullopt,
         {",", "."},
         {Waehle("sbEingabe", 12), Waehle("sbAusgabe", 2)},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Euro (EUR)",
          .ausgabeName = "Ausgabewährung: Deutsche Mark (DEM)",
          .innenhoehe = 77,
          .piepser = 0,
          .datei = "[Ansicht]\r\nW=12\r\nA=2\r\nMaximized=0\r\n"}},
        // --- size ---
        {"GroesseUmschalten",
         std::nullopt,
         {",", "."},
         {Groesse()},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0,
          .ansage = "Alle Währungen sichtbar",
          .datei = "[Ansicht]\r\nW=2\r\nA=12\r\nMaximized=1\r\n"}},
        {"GroesseZweimalF2",
         kAnsichtErweitert,
         {",", "."},
         {Taste("F2"), Taste("F2")},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0}},
        // --- the info dialog ---
        {"DialogZeigtVorgaben",
         std::nullopt,
         {",", "."},
         {Dialog({{}, {}, false})},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .dialog = Dialogbild{{"US Dollar", "USD", "1,171800", "Britisches Pfund", "GBP",
                                "0,707000", "Japanischer Yen", "JPY", "131,390000"},
                               false}}},
        {"DialogEscSpeichertNichts",
         std::nullopt,
         {",", "."},
         {Dialog({{{"edIso1", "XYZ"}}, true, false})},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .dialog = Dialogbild{{"US Dollar", "USD", "1,171800", "Britisches Pfund", "GBP",
                                "0,707000", "Japanischer Yen", "JPY", "131,390000"},
                               false},
          .datei = "[Ansicht]\r\nW=2\r\nA=12\r\nMaximized=0\r\n"}},
        {"DialogOkSpeichert",
         std::nullopt,
         {",", "."},
         {Tippe("100"),
          Dialog(
              {{{"edFremd1", "Kanad. Dollar"}, {"edIso1", "cad"}, {"edKurs1", "1,5"}}, {}, true})},
         {.feld = "100",
          .alleErgebnisse = "2.062,55 100,00 8.507,18 335,39 40,27 98.999,91 2.062,55 112,67 "
                            "703,55 10.250,48 304,00 17.422,27 51,13 51,13 76,69 36,15 6.717,86",
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .ansage = "51,13 Euro",
          .dialog = Dialogbild{{"US Dollar", "USD", "1,171800", "Britisches Pfund", "GBP",
                                "0,707000", "Japanischer Yen", "JPY", "131,390000"},
                               false},
          .datei = "[Kurse]\r\nEins=1,5\r\nZwei=0,707\r\nDrei=131,39\r\n[ISO]\r\nEins=CAD\r\nZwei="
                   "GBP\r\nDrei=JPY\r\n[Bezeichnung]\r\nEins=Kanad. Dollar\r\nZwei=Britisches "
                   "Pfund\r\nDrei=Japanischer "
                   "Yen\r\n[Ansicht]\r\nOntop=0\r\nW=2\r\nA=12\r\nMaximized=0\r\n"}},
        {"DialogFalscherKurs_Gemeldet",
         std::nullopt,
         {",", "."},
         {Dialog({{{"edKurs2", "zwei"}}, {}, true})},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .dialog = Dialogbild{{"US Dollar", "USD", "1,171800", "Britisches Pfund", "GBP",
                                "0,707000", "Japanischer Yen", "JPY", "131,390000"},
                               false},
          .fehler = {"'zwei' ist kein gültiger Gleitkommawert."},
          .datei = "[Ansicht]\r\nW=2\r\nA=12\r\nMaximized=0\r\n"}},
        {"DialogImmerObenGespeichert",
         std::nullopt,
         {",", "."},
         {Dialog({{}, true, true})},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Deutsche Mark (DEM)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 77,
          .piepser = 0,
          .dialog = Dialogbild{{"US Dollar", "USD", "1,171800", "Britisches Pfund", "GBP",
                                "0,707000", "Japanischer Yen", "JPY", "131,390000"},
                               false},
          .datei = "[Kurse]\r\nEins=1,171800\r\nZwei=0,707\r\nDrei=131,39\r\n[ISO]\r\nEins="
                   "USD\r\nZwei=GBP\r\nDrei=JPY\r\n[Bezeichnung]\r\nEins=US "
                   "Dollar\r\nZwei=Britisches Pfund\r\nDrei=Japanischer "
                   "Yen\r\n[Ansicht]\r\nOntop=1\r\nW=2\r\nA=12\r\nMaximized=0\r\n"}},
        {"DialogZeigtEigeneFremde",
         kEigeneFremde,
         {",", "."},
         {Dialog({{}, {}, false})},
         {.feld = "",
          .alleErgebnisse = kNullen,
          .eingabeName = "Eingabewährung: Schweizer Franken (CHF)",
          .ausgabeName = "Ausgabewährung: Euro (EUR)",
          .innenhoehe = 355,
          .piepser = 0,
          .dialog = Dialogbild{{"Schweizer Franken", "CHF", "2,000000", "Gold", "XAU", "0,500000",
                                "Schwed. Kronen", "SEK", "100,000000"},
                               true}}},

        // --- F5: the rates fetched (from a list file beside the settings) ---
        // 100 euros at the list's exact 0.86135 are 86,13, at the stored 0,8614 they
        // would be 86,14.
        {"F5_HoltKurseUndRechnetNeu",
         kEuroMitListe,
         {",", "."},
         {Tippe("100"), KurseHolen(Kursliste("<Cube currency='USD' rate='1.0412'/>"
                                             "<Cube currency='JPY' rate='163.79'/>"
                                             "<Cube currency='GBP' rate='0.86135'/>"))},
         {.feld = "100",
          .ergebnisse = {{"lFremd1Wert", "104,12"}, {"lFremd2Wert", "86,13"}},
          .piepser = 0,
          .ansage = "Kurse vom 30.12.2026 geholt: US Dollar 1,0412, Britisches Pfund 0,86135, "
                    "Japanischer Yen 163,79"}},
        {"F5_FehlendeWaehrungBehaeltIhrenKurs",
         kEuroMitListe,
         {".", ","},
         {Tippe("100"), KurseHolen(Kursliste("<Cube currency='GBP' rate='0.86135'/>"))},
         {.feld = "100",
          .ergebnisse = {{"lFremd1Wert", "117.18"}, {"lFremd2Wert", "86.13"}},
          .piepser = 0,
          .ansage = "Kurse vom 30.12.2026 geholt: Britisches Pfund 0.86135. USD, JPY fehlen in "
                    "der Kursliste, der bisherige Kurs bleibt"}},
    };
    // A reference to the one table, valid until the program ends; callers can keep it without
    // copying.
    return faelle;
}

}  // namespace ww::gleich
