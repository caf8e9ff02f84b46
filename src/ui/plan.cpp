/*
 * Holds the layout and wording of the three windows as constant tables, which the Fensterplan
 * objects view through spans without copying. The main window's result rows and the info dialog's
 * currency fields are not in those tables: ZeilenElemente and InfoZeilenElemente build them on
 * request from a row index. Controls are tied together by name alone, so the focus orders and
 * PlanElement depend on exact spelling. The remaining functions fill text patterns and derive
 * display texts from the bank's address.
 */
#include "ui/plan.h"

#include <stdexcept>

namespace ww {

namespace {

constexpr Schriftplan kDialogfett{"MS Sans Serif", 13, true};
constexpr Schriftplan kArialFett{"Arial", 13, true};
// Shared by the output result, the row results and, through ErgebnisHinweis, the longer tool tip
// that also names a rate.
constexpr std::string_view kErgebnisHinweis =
    "Doppelklick überträgt Ergebnis in die Zwischenablage";

// Initialisers must follow the order of Element's members, and members left out keep their
// defaults. The array size has to match the entries: one too many does not compile, while one too
// few leaves a nameless element at the end.
constexpr std::array<Element, 13> kHauptfensterElemente{{
    {.name = "Bevel2", .art = Elementart::Linie, .lage = {8, 80, 305, 2}},
    {.name = "Bevel1", .art = Elementart::Linie, .lage = {8, 299, 305, 2}},
    {.name = "Image1",
     .art = Elementart::Bild,
     .lage = {8, -1, 46, 57},
     .zugName = "Logo der Brennholtbank",
     .bild = Bildinhalt::Logo},
    {.name = "Image3",
     .art = Elementart::Bild,
     .lage = {184, 216, 17, 17},
     .bild = Bildinhalt::DreieckUnten,
     .sichtbar = false},
    {.name = "Image4",
     .art = Elementart::Bild,
     .lage = {184, 240, 17, 17},
     .bild = Bildinhalt::DreieckRechts,
     .sichtbar = false},
    {.name = "Button1",
     .art = Elementart::Anker,
     .lage = {272, 38, 14, 17},
     .text = "Button1",
     .sichtbar = false},
    {.name = "edWaehrung",
     .art = Elementart::Betragsfeld,
     .lage = {144, 16, 121, 21},
     .schrift = kDialogfett,
     .hinweis = "Doppelklick überträgt Wert aus der Zwischenablage",
     .zugName = "Betrag",
     .zugBeschreibung = "Betrag in der Eingabewährung. Enter oder C löscht ihn, Strg+V oder "
                        "Doppelklick fügt einen Betrag aus der Zwischenablage ein.",
     .maxLaenge = 12},
    {.name = "Button2",
     .art = Elementart::Anker,
     .lage = {272, 62, 17, 17},
     .text = "Button2",
     .sichtbar = false},
    {.name = "sbEingabe",
     .art = Elementart::FlacherKnopf,
     .lage = {272, 16, 41, 21},
     .schrift = kArialFett,
     .text = "DEM",
     .zugBeschreibung = "Öffnet die Auswahl der Eingabewährung (F4)"},
    {.name = "sbAusgabe",
     .art = Elementart::FlacherKnopf,
     .lage = {272, 40, 41, 21},
     .schrift = kArialFett,
     .text = "DEM",
     .zugBeschreibung = "Öffnet die Auswahl der Ausgabewährung (Umschalt+F4)"},
    {.name = "sbGroesse",
     .art = Elementart::FlacherKnopf,
     .lage = {9, 59, 23, 18},
     .hinweis = "Grösse",
     .zugBeschreibung = "Wechselt zwischen kompakter und erweiterter Ansicht (F2)",
     .bild = Bildinhalt::DreieckUnten},
    {.name = "sbInfo",
     .art = Elementart::FlacherKnopf,
     .lage = {33, 59, 23, 18},
     .hinweis = "Info",
     .zugName = "Info und Fremdwährungen",
     .zugBeschreibung = "Öffnet den Dialog mit den Fremdwährungen und der Info zum Euro (F1)",
     .bild = Bildinhalt::Info},
    {.name = "lAusgabe",
     .art = Elementart::Ergebnis,
     .lage = {235, 43, 29, 16},
     .schrift = kDialogfett,
     .text = "0,00",
     .hinweis = kErgebnisHinweis,
     .zugBeschreibung = "Ergebnis in der Ausgabewährung. Strg+C oder Doppelklick kopiert es in "
                        "die Zwischenablage.",
     .groesse = Groessenregel::RechtsFest},
}};
// Each name must equal an element's name in the table above. The hidden anchors Button1 and
// Button2 have their places in the order too.
constexpr std::array<std::string_view, 7> kHauptfensterTabFolge{
    "Button1", "edWaehrung", "sbEingabe", "sbAusgabe", "sbGroesse", "sbInfo", "Button2"};

// The fields for the foreign currencies are missing here because InfoZeilenElemente supplies them.
// Label2's ten lines share 150 pixels, so at 15 each the last starts at 144 + 135 = 279, and the
// link at 280 continues that line. The "&K" in the fetch button's caption belongs with
// kInfoKurseKuerzel, "Alt+K"; change both together.
constexpr std::array<Element, 11> kInfoElemente{{
    {.name = "chbOnTop",
     .art = Elementart::Kontrollkasten,
     .lage = {10, 12, 159, 17},
     .schrift = {"Arial", 12, true},
     .text = "Rechner immer on top",
     .zugBeschreibung = "Leertaste schaltet um; Enter speichert, Esc schließt ohne Speichern"},
    {.name = "Label3",
     .art = Elementart::Label,
     .lage = {192, 24, 66, 16},
     .schrift = {"Arial", 13},
     .text = "1 Euro sind"},
    {.name = "Bevel1", .art = Elementart::Linie, .lage = {8, 116, 283, 2}},
    {.name = "Label1",
     .art = Elementart::Label,
     .lage = {8, 128, 282, 16},
     .schrift = {"Arial", 13, true, true},
     .text = "Der EURO ersetzt die nationalen Währungen"},
    {.name = "Label2",
     .art = Elementart::Label,
     .lage = {8, 144, 282, 150},
     .schrift = {"Arial", 12},
     .text = "in den Ländern Belgien, Deutschland, Finnland,\n"
             "Frankreich, Irland, Italien, Luxemburg, den\n"
             "Niederlanden, Österreich, Portugal, Spanien,\n"
             "und seit dem 1. Januar 2001 auch in Griechenland.\n"
             "Drei Mitgliedsstaaten der Europäischen Union\n"
             "haben den EURO noch nicht eingeführt:\n"
             "Dänemark, Grossbritannien und Schweden.\n"
             "Wenn Sie mehr über die ab 1. Januar 2002 gültigen\n"
             "Geldscheine und Münzen erfahren möchten,\n"
             "klicken Sie hier:",
     .textfarbe = Farbe{0, 0, 0}},
    {.name = "lURL",
     .art = Elementart::Link,
     .lage = {97, 280, 0, 0},
     .schrift = {"Arial", 12, true, true},
     .zugName = "Website der Bank im Standardbrowser öffnen",
     .zugBeschreibung = "Leertaste öffnet die Website",
     .groesse = Groessenregel::LinksFest},
    {.name = "lFirma",
     .art = Elementart::Label,
     .lage = {88, 304, 0, 0},
     .schrift = {"Arial", 12, true},
     .groesse = Groessenregel::LinksFest},
    {.name = "lMail",
     .art = Elementart::Link,
     .lage = {145, 304, 0, 0},
     .schrift = {"Arial", 12, true, true},
     .groesse = Groessenregel::LinksFest},
    {.name = "sbOk",
     .art = Elementart::FlacherKnopf,
     .lage = {248, 304, 33, 22},
     .schrift = {"Arial", 15, true},
     .text = "OK",
     .zugBeschreibung = "Speichert die Fremdwährungen und schließt (Enter)"},
    // One more row below the rest: the fetch and what the rates are.
    {.name = "sbKurse",
     .art = Elementart::FlacherKnopf,
     .lage = {8, 336, 84, 22},
     .schrift = {"Arial", 12, true},
     .text = "&Kurse holen",
     .zugBeschreibung = "Holt die Referenzkurse der Europäischen Zentralbank in die Kursfelder; "
                        "OK speichert sie (F5, Alt+K)"},
    {.name = "lKursstand",
     .art = Elementart::Label,
     .lage = {98, 333, 193, 30},
     .schrift = {"Arial", 12},
     .zugName = "Stand der Kurse"},
}};
// Goes through the currency rows one by one, name, code, rate, before the buttons and the link.
// The "ed" names come from InfoZeilenElemente, so looking them up with PlanElement in kInfoPlan
// throws.
constexpr std::array<std::string_view, 13> kInfoTabFolge{
    "chbOnTop", "edFremd1", "edIso1",  "edKurs1", "edFremd2", "edIso2", "edKurs2",
    "edFremd3", "edIso3",   "edKurs3", "sbKurse", "lURL",     "sbOk"};

// The picture leaves a margin of 2 pixels on each side of the panel: 2 + 475 + 2 = 479 across and
// 2 + 72 + 2 = 76 down.
constexpr std::array<Element, 2> kSplashElemente{{
    {.name = "Panel1", .art = Elementart::Panel, .lage = {0, 0, 479, 76}},
    {.name = "Image1",
     .art = Elementart::Bild,
     .lage = {2, 2, 475, 72},
     .bild = Bildinhalt::Banner},
}};

}  // namespace

// The values are positional, in the order of Fensterplan's members. The height is the expanded
// window's client area, kErweitertHoehe less kRahmenhoehe: 383 - 28 = 355.
const Fensterplan kHauptfensterPlan{"frmMain",
                                    322,
                                    355,
                                    {"MS Sans Serif", 13},
                                    {240, 251, 255},
                                    "xxx",
                                    kHauptfensterElemente,
                                    kHauptfensterTabFolge};
// The height leaves 3 pixels below the lowest element, lKursstand, which ends at 333 + 30 = 363.
// Adding a row means raising it.
const Fensterplan kInfoPlan{"frmInfo",   299,   366,           {"MS Sans Serif", 13},
                            {0, 0, 255}, "xxx", kInfoElemente, kInfoTabFolge};
// The size equals Panel1's, and the focus order is empty because nothing here takes input.
const Fensterplan kSplashPlan{"SplashForm",    479, 76, {"MS Sans Serif", 13}, {192, 192, 192}, "",
                              kSplashElemente, {}};

// Searches from the front and returns a reference into the plan's own table, which for the plans
// in this file lives as long as the program. Names such as "Image1" and "Bevel1" occur in more
// than one plan, so a name means something only together with its plan.
const Element& PlanElement(const Fensterplan& plan, std::string_view name) {
    for (const Element& e : plan.elemente) {
        if (e.name == name) return e;
    }
    throw std::out_of_range("kein Element " + std::string(name));
}

// `zeile` must be a valid index into kFensterzeilen. The returned elements only view `name` and
// `code`, so the caller must keep those texts alive for as long as it uses the plan.
Zeilenplan ZeilenElemente(std::size_t zeile, std::string_view name, std::string_view code) {
    const Fensterzeile& z = kFensterzeilen[zeile];
    // The drachma's result sizes itself like the output's; it copies nothing.
    const bool griechenland = z.slot == 13;
    // Both forms of the result end at the same right edge, 244 + 29 = 128 + 145 = 273, so the
    // amounts line up although only the drachma's label sizes itself. The name and the code start
    // with width 0 and grow from their left edge.
    return {
        {.name = z.nameLabel,
         .art = Elementart::Label,
         .lage = {16, z.y, 0, 16},
         .schrift = kArialFett,
         .text = name,
         .groesse = Groessenregel::LinksFest},
        {.name = z.ergebnisLabel,
         .art = Elementart::Ergebnis,
         .lage = griechenland ? Rechteck{244, z.y, 29, 16} : Rechteck{128, z.y, 145, 16},
         .schrift = kDialogfett,
         .text = "0,00",
         .hinweis = griechenland ? std::string_view() : kErgebnisHinweis,
         .groesse = griechenland ? Groessenregel::RechtsFest : Groessenregel::Fest},
        {.name = z.codeLabel,
         .art = Elementart::Label,
         .lage = {280, z.y, 0, 16},
         .schrift = kArialFett,
         .text = code,
         .groesse = Groessenregel::LinksFest},
    };
}

// `n` counts from 0 and must stay below 3, as it indexes every table here as well as kInfoZeilenY.
// The names count from 1: n = 1 gives edFremd2, edIso2 and edKurs2 at y = 64.
Infozeilenplan InfoZeilenElemente(std::size_t n) {
    static constexpr std::array<std::string_view, 3> kName{"edFremd1", "edFremd2", "edFremd3"};
    static constexpr std::array<std::string_view, 3> kIso{"edIso1", "edIso2", "edIso3"};
    static constexpr std::array<std::string_view, 3> kKurs{"edKurs1", "edKurs2", "edKurs3"};
    static constexpr std::array<std::string_view, 3> kNameZug{
        "Name der Fremdwährung 1", "Name der Fremdwährung 2", "Name der Fremdwährung 3"};
    static constexpr std::array<std::string_view, 3> kIsoZug{
        "Code der Fremdwährung 1", "Code der Fremdwährung 2", "Code der Fremdwährung 3"};
    static constexpr std::array<std::string_view, 3> kKursZug{
        "Kurs der Fremdwährung 1, Einheiten für 1 Euro",
        "Kurs der Fremdwährung 2, Einheiten für 1 Euro",
        "Kurs der Fremdwährung 3, Einheiten für 1 Euro"};
    const int y = kInfoZeilenY[n];
    // The rate field names no font and so takes the window's, unlike its two neighbours. Of the
    // three only the code is limited in length.
    return {
        {.name = kName[n],
         .art = Elementart::Textfeld,
         .lage = {8, y, 137, 23},
         .schrift = {"Arial", 12},
         .zugName = kNameZug[n]},
        {.name = kIso[n],
         .art = Elementart::Textfeld,
         .lage = {151, y, 35, 23},
         .schrift = {"Arial", 12},
         .zugName = kIsoZug[n],
         .maxLaenge = 3},
        {.name = kKurs[n],
         .art = Elementart::Textfeld,
         .lage = {193, y, 97, 24},
         .text = "0,00",
         .zugName = kKursZug[n]},
    };
}

// The order is what the user sees, and MarkeFuer reports positions in it, so it is independent of
// the slots: Euro comes first but has slot 12. Thirteen currencies and the separator fill indices
// 0 to 13, which is why kErsterFremdeintrag is 14; inserting an entry before Fremd1 means changing
// that constant. The separator is recognised by slot 0, not by its name.
const std::array<Menueeintrag, 17> kWaehrungsmenue{{
    {"Euro", "Euro", 12},
    {"Belgien", "Belg. Franken", 1},
    {"Deutschland", "Deut. Mark", 2},
    {"Spanien", "Span. Peseten", 3},
    {"Frankreich", "Franz. Franken", 4},
    {"Irland", "Irische Pfund", 5},
    {"Italien", "Ital. Lire", 6},
    {"Luxembourg", "Luxem. Franken", 7},
    {"Holland", "Niederl. Gulden", 8},
    {"Austria", "Österr. Schilling", 9},
    {"Portugal", "Port. Escudos", 10},
    {"Finnland", "Finnmark", 11},
    {"Griechenland", "Griech. Drachmen", 13},
    {kTrennername, "", 0},
    {"Fremd1", "", 14},
    {"Fremd2", "", 15},
    {"Fremd3", "", 16},
}};

// A slot listed here makes MarkeFuer highlight the submenu's entry in the main menu instead of a
// line of its own. No slot may therefore appear in both tables.
const std::array<Menueeintrag, 9> kWeitereMenue{{
    {"Slowenien", "Slowen. Tolar", 17},
    {"Zypern", "Zypern-Pfund", 18},
    {"Malta", "Maltes. Lira", 19},
    {"Slowakei", "Slowak. Krone", 20},
    {"Estland", "Estn. Krone", 21},
    {"Lettland", "Lett. Lats", 22},
    {"Litauen", "Lit. Litas", 23},
    {"Kroatien", "Kroat. Kuna", 24},
    {"Bulgarien", "Bulg. Lew", 25},
}};

// The accessible descriptions of the controls above spell out these keys in German, such as
// "Umschalt+F4" and "Strg+C". A changed key has to be changed there as well.
const std::array<Tastenbelegung, 7> kHauptfensterTasten{{
    {"F1", Befehl::Info},
    {"F2", Befehl::Groesse},
    {"F4", Befehl::MenueEingabe},
    {"Shift+F4", Befehl::MenueAusgabe},
    {"Ctrl+C", Befehl::Kopieren},
    {"Ctrl+V", Befehl::Einfuegen},
    {"F5", Befehl::Kurse},
}};

// Patterns for MitEinsatz. The two about the window's size have no place to fill and can be used
// as they are.
const Ansagetexte kAnsagen{
    .start = "Betrag in %1, Ergebnis in %2",
    .ergebnis = "%1 %2",
    .kopiert = "Kopiert: %1",
    .gross = "Alle Währungen sichtbar",
    .klein = "Nur das Ergebnis sichtbar",
    .wahl = "%1, Ergebnis %2",
};

// Fills the first "%1" and the first "%2"; further ones stay as they are. If `zweiter` is left
// out, a "%2" in the pattern is replaced by nothing.
std::string MitEinsatz(std::string_view muster, std::string_view einsatz,
                       std::string_view zweiter) {
    // Both places are found in the pattern first, so that a "%2" inside the
    // first text stays as it is.
    std::string text(muster);
    const std::size_t p1 = text.find("%1");
    const std::size_t p2 = text.find("%2");
    const auto setze = [&text](std::size_t p, std::string_view was) {
        // A pattern may lack either place; its text is then simply not used.
        if (p != std::string::npos) text.replace(p, 2, was);
    };
    // The place further back is filled first, because a replacement shifts everything behind it.
    // In "%1 %2" the places are 0 and 3; putting "12,50" in first would move the second to 6 while
    // p2 still said 3.
    if (p2 != std::string::npos && (p1 == std::string::npos || p2 > p1)) {
        setze(p2, zweiter);
        setze(p1, einsatz);
    } else {
        // Here "%2" is missing or stands before "%1", so "%1" is the one to fill first.
        setze(p1, einsatz);
        setze(p2, zweiter);
    }
    return text;
}

std::string_view BankUrl() {
    return WW_BANK_URL;
}

std::string AdresseOhneSchema() {
    std::string adresse(BankUrl());
    if (const std::size_t p = adresse.find(':'); p != std::string::npos) adresse.erase(0, p + 1);
    while (!adresse.empty() && adresse.front() == '/') adresse.erase(0, 1);
    while (!adresse.empty() && adresse.back() == '/') adresse.pop_back();
    return adresse;
}

std::string LogoHinweis() {
    return AdresseOhneSchema() + " im Standardbrowser öffnen";
}

// Gives other files the text that is otherwise local to this one; Kurshinweis starts its tool tip
// with it.
std::string_view ErgebnisHinweis() {
    return kErgebnisHinweis;
}

}  // namespace ww
