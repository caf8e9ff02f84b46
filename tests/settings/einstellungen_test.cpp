/*
 * Tests how settings are loaded from and saved to an INI file, each test in a temporary directory
 * of its own. Lade has to give a usable Einstellungen for a missing, damaged or foreign file by
 * putting a default in place of each value it cannot accept. SpeichereFremd and SpeichereAnsicht
 * write separate groups of keys and leave other lines alone. Saving is stricter than loading: a
 * rate that is no number, not positive or too large raises an exception before the file changes.
 * Most tests write raw bytes, call one of these functions, and compare the loaded values or the
 * bytes on disk.
 */
#include "settings/einstellungen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "core/fehler.h"
#include "settings/ini.h"
#include "temp_verzeichnis.h"

namespace ww {
namespace {

using test::TempVerzeichnis;
using Einstellungsdatei = TempVerzeichnis;

// The decimal separator comes first, then the thousands separator.
const Trennzeichen kDeutsch{",", "."};
const Trennzeichen kEnglisch{".", ","};

using Texte = std::array<std::string, 3>;

TEST_F(Einstellungsdatei, KeineDatei_StandardwerteUndNichtsAngelegt) {
    // Loading must not create the file, so the directory is still empty at the end. The values
    // here are the defaults that later tests expect in place of refused entries.
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse, (std::array<double, 3>{1.1718, 0.707, 131.39}));
    EXPECT_EQ(e.iso, (Texte{"USD", "GBP", "JPY"}));
    EXPECT_EQ(e.namen, (Texte{"US Dollar", "Britisches Pfund", "Japanischer Yen"}));
    EXPECT_FALSE(e.ontop);
    EXPECT_FALSE(e.maximized);
    EXPECT_EQ(e.w, 2);
    EXPECT_EQ(e.a, 12);
    EXPECT_TRUE(Inhalt().empty());
}

// A file from an existing installation: Windows-1252, CR LF, a user's comment.
TEST_F(Einstellungsdatei, WindowsDatei_LiestAlleSchluessel) {
    // The byte 0x80 is the euro sign in Windows-1252, and the loaded name holds it as UTF-8. The
    // comment line between two sections must not disturb the keys after it.
    SchreibeBytes(Pfad(),
                  "[Kurse]\r\nEins=1,1718\r\nZwei=0,7077\r\nDrei=131,3912345\r\n"
                  "[ISO]\r\nEins=CHF\r\nZwei=GBP\r\nDrei=JPY\r\n"
                  "; selbst eingetragen\r\n"
                  "[Bezeichnung]\r\nEins=Schweizer Franken\r\nZwei=Pfund \x80\r\nDrei=Yen\r\n"
                  "[Ansicht]\r\nOntop=1\r\nMaximized=1\r\nW=13\r\nA=1\r\n");
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.kurse, (std::array<double, 3>{1.1718, 0.7077, 131.3912345}));
    EXPECT_EQ(e.iso, (Texte{"CHF", "GBP", "JPY"}));
    EXPECT_EQ(e.namen, (Texte{"Schweizer Franken", "Pfund €", "Yen"}));
    EXPECT_TRUE(e.ontop);
    EXPECT_TRUE(e.maximized);
    EXPECT_EQ(e.w, 13);
    EXPECT_EQ(e.a, 1);
}

// The text is placed after "W=" as it stands; w is the slot expected, which is the default 2 for
// text that is refused.
struct GanzzahlFall {
    const char* name;
    const char* text;
    int w;
};

class SlotLesen : public TempVerzeichnis, public ::testing::WithParamInterface<GanzzahlFall> {};

TEST_P(SlotLesen, W) {
    SchreibeBytes(Pfad(), std::string("[Ansicht]\r\nW=") + GetParam().text + "\r\n");
    EXPECT_EQ(Lade(Pfad(), kDeutsch).w, GetParam().w);
}

// 4294967301 is 2^32 + 5 and $100000005 is the same number in hex: cut to 32 bits both would give
// the valid slot 5, so expecting 2 proves that overflow is detected. Hex is accepted with 0x, 0X
// or $, but a prefix without digits is not a number.
const GanzzahlFall kSlotFaelle[] = {
    {"Dezimal", "5", 5},
    {"Plus", "+5", 5},
    {"HexNull", "0x0A", 10},
    {"HexGross", "0X10", 16},
    {"HexDollar", "$b", 11},
    {"Angefuehrt", "\"7\"", 7},
    {"Kleinster", "1", 1},
    {"Leer", "", 2},
    {"Text", "abc", 2},
    {"Rest", "5x", 2},
    {"NurPraefix", "0x", 2},
    {"Doppelvorzeichen", "--5", 2},
    {"Komma", "5,0", 2},
    {"UeberIntNichtUmgebrochen", "4294967301", 2},
    {"HexUeberInt", "$100000005", 2},
    // A damaged file must not make the program index outside the slots.
    {"Null", "0", 2},
    {"Siebzehn", "17", 17},
    {"Sechsundzwanzig", "26", 2},
    {"Negativ", "-1", 2},
};
INSTANTIATE_TEST_SUITE_P(Faelle, SlotLesen, ::testing::ValuesIn(kSlotFaelle), test::NachName());

TEST_F(Einstellungsdatei, AusgabeslotAusserhalb_GibtEuro) {
    // The output slot has a default of its own, 12, so a bad A must not fall back to the 2 used
    // for W.
    SchreibeBytes(Pfad(), "[Ansicht]\r\nA=99\r\n");
    EXPECT_EQ(Lade(Pfad(), kDeutsch).a, 12);
    SchreibeBytes(Pfad(), "[Ansicht]\r\nA=16\r\n");
    EXPECT_EQ(Lade(Pfad(), kDeutsch).a, 16);
}

// The currencies that changed over after 2002 are slots 17 to 25; a view
// that uses them must survive the save and the next load.
TEST_F(Einstellungsdatei, WeitereWaehrungen_LadenUndSpeichernBehaltenSlots) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nW=24\r\nA=25\r\n");
    Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.w, 24);
    EXPECT_EQ(e.a, 25);
    SpeichereAnsicht(Pfad(), e.w, e.a, false, kDeutsch);
    // W and A already hold these values and keep their places; Maximized is missing and is added
    // at the end of the section, with false written as 0.
    EXPECT_EQ(LiesBytes(Pfad()), "[Ansicht]\r\nW=24\r\nA=25\r\nMaximized=0\r\n");
    SpeichereAnsicht(Pfad(), 17, 24, false, kDeutsch);
    e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.w, 17);
    EXPECT_EQ(e.a, 24);
    // one past the last slot is damage, as before
    SchreibeBytes(Pfad(), "[Ansicht]\r\nW=26\r\nA=26\r\n");
    e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.w, 2);
    EXPECT_EQ(e.a, 12);
}

// Any integer other than 0 counts as true, also negative or in hex. Words such as "ja" or "true"
// are not numbers and give the default, false.
struct WahrheitFall {
    const char* name;
    const char* text;
    bool wert;
};

class WahrheitLesen : public TempVerzeichnis, public ::testing::WithParamInterface<WahrheitFall> {};

TEST_P(WahrheitLesen, OntopUndMaximized) {
    const std::string text = GetParam().text;
    SchreibeBytes(Pfad(), "[Ansicht]\r\nOntop=" + text + "\r\nMaximized=" + text + "\r\n");
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.ontop, GetParam().wert);
    EXPECT_EQ(e.maximized, GetParam().wert);
}

const WahrheitFall kWahrheitFaelle[] = {
    {"Eins", "1", true},     {"Null", "0", false},  {"Zwei", "2", true},
    {"Negativ", "-1", true}, {"Hex", "0x1", true},  {"HexNull", "$0", false},
    {"Leer", "", false},     {"Text", "ja", false}, {"Englisch", "true", false},
};
INSTANTIATE_TEST_SUITE_P(Faelle, WahrheitLesen, ::testing::ValuesIn(kWahrheitFaelle),
                         test::NachName());

// One text for the first rate, read with the separators t. An expected 1.1718 is the default and
// means that the text was refused.
struct KursFall {
    const char* name;
    Trennzeichen t;
    const char* text;
    double kurs;
};

class KursLesen : public TempVerzeichnis, public ::testing::WithParamInterface<KursFall> {};

TEST_P(KursLesen, Eins) {
    SchreibeBytes(Pfad(), std::string("[Kurse]\r\nEins=") + GetParam().text + "\r\n");
    // Compares doubles exactly, so the text has to convert to the nearest double and not just come
    // close.
    EXPECT_EQ(Lade(Pfad(), GetParam().t).kurse[0], GetParam().kurs);
}

// A lone comma or point is taken as the decimal separator in either locale, so "1.5" is 1.5 in
// German as well, but a text with both, such as "1.234,5", is refused. The lower limit is the
// smallest normal double: 2,2250738585072014E-308 is kept and the denormal 1E-320 is not.
const KursFall kKursFaelle[] = {
    {"Komma", kDeutsch, "1,5", 1.5},
    {"Punkt", kEnglisch, "1.5", 1.5},
    // Files move between locales; the rate must survive the other separator.
    {"PunktImDeutschen", kDeutsch, "1.5", 1.5},
    {"KommaImEnglischen", kEnglisch, "1,5", 1.5},
    {"ApostrophAlsTausender", Trennzeichen{".", "'"}, "1,5", 1.5},
    {"Exponent", kDeutsch, "1E-5", 1e-5},
    {"GrosserExponent", kDeutsch, "2,5E20", 2.5e20},
    // What --kurse refuses is no rate here either: the default takes its place.
    {"Negativ", kDeutsch, "-2,25", 1.1718},
    {"MinusEins", kDeutsch, "-1", 1.1718},
    {"Null", kDeutsch, "0", 1.1718},
    {"MinusNull", kDeutsch, "-0", 1.1718},
    {"Denormal", kDeutsch, "1E-320", 1.1718},
    {"KleinsteNormale", kDeutsch, "2,2250738585072014E-308", 2.2250738585072014e-308},
    {"Angefuehrt", kDeutsch, "'2,5'", 2.5},
    {"Leer", kDeutsch, "", 1.1718},
    {"Text", kDeutsch, "abc", 1.1718},
    {"Tausender", kDeutsch, "1.234,5", 1.1718},
    {"TausenderEnglisch", kEnglisch, "1,234.5", 1.1718},
    {"InnererLeerraum", kDeutsch, "1 5", 1.1718},
    {"UeberDoubleHinaus", kDeutsch, "1E400", 1.1718},
    {"NegativUeberDoubleHinaus", kDeutsch, "-1E400", 1.1718},
};
INSTANTIATE_TEST_SUITE_P(Faelle, KursLesen, ::testing::ValuesIn(kKursFaelle), test::NachName());

// A valid input apart from the rates, so a test fails because of the rates it passes. The codes
// are in lower case on purpose, to show that saving converts them.
FremdEingabe Eingabe(Texte kurse) {
    return {std::move(kurse), {"usd", "gbp", "jpy"}, {"US Dollar", "Pfund", "Yen"}, false};
}

TEST_F(Einstellungsdatei, SpeichereFremd_LeereDatei_ReihenfolgeUndFormen) {
    // The three rates are stored in different forms: the first as typed, the second rounded to
    // four decimal places (0,707654 becomes 0,7077), the third as a floating-point number.
    FremdEingabe e = Eingabe({"1,171846", "0,707654", "131,3912345"});
    e.ontop = true;
    SpeichereFremd(Pfad(), e, kDeutsch);
    EXPECT_EQ(LiesBytes(Pfad()),
              "[Kurse]\r\nEins=1,171846\r\nZwei=0,7077\r\nDrei=131,3912345\r\n"
              "[ISO]\r\nEins=USD\r\nZwei=GBP\r\nDrei=JPY\r\n"
              "[Bezeichnung]\r\nEins=US Dollar\r\nZwei=Pfund\r\nDrei=Yen\r\n"
              "[Ansicht]\r\nOntop=1\r\n");
    // Neither a temporary file nor a lock file may remain after a successful save.
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});

    // The second rate comes back as 0.7077, not as the 0,707654 typed: the rounding on saving is
    // final.
    const Einstellungen geladen = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(geladen.kurse, (std::array<double, 3>{1.171846, 0.7077, 131.3912345}));
    EXPECT_TRUE(geladen.ontop);
}

// feld is the index into the rates. Index 0 does not belong in this table, because
// KursSpeichern.Form looks up "Drei" for every index but 1.
struct GespeicherterKurs {
    const char* name;
    std::size_t feld;  // 1: fixed point, 2: float
    const char* text;
    const char* gespeichert;
};

class KursSpeichern : public TempVerzeichnis,
                      public ::testing::WithParamInterface<GespeicherterKurs> {};

TEST_P(KursSpeichern, Form) {
    // The other two rates are valid, so just the one under test can make the save fail.
    Texte kurse{"1", "1", "1"};
    kurse[GetParam().feld] = GetParam().text;
    SpeichereFremd(Pfad(), Eingabe(kurse), kDeutsch);
    EXPECT_EQ(IniDatei(Pfad()).Lies("Kurse", GetParam().feld == 1 ? "Zwei" : "Drei"),
              GetParam().gespeichert);
}

// Ties at the fifth decimal go to the even digit: 0,64845 gives 0,6484 and 0,64855 gives 0,6486,
// where rounding half up would give 0,6485 for the first. The floating-point form keeps fifteen
// significant digits and changes to an exponent at 1E15 and for 0,00001, but not yet for 0,0001.
const GespeicherterKurs kGespeicherteKurse[] = {
    {"FestkommaAufgerundet", 1, "0,707654", "0,7077"},
    {"FestkommaHalbZurGeradenAb", 1, "0,64845", "0,6484"},
    {"FestkommaHalbZurGeradenAuf", 1, "0,64855", "0,6486"},
    {"FestkommaGanz", 1, " 2 ", "2"},
    {"FestkommaExponent", 1, "1,5E3", "1500"},
    {"Gleitkomma", 2, "131,3912345", "131,3912345"},
    {"GleitkommaFuenfzehnStellen", 2, "1,23456789012345678", "1,23456789012346"},
    {"GleitkommaKlein", 2, "0,00001", "1E-5"},
    {"GleitkommaKleinOhneExponent", 2, "0,0001", "0,0001"},
    {"GleitkommaGross", 2, "1E15", "1E15"},
    {"GleitkommaGrossOhneExponent", 2, "999999999999999", "999999999999999"},
};
INSTANTIATE_TEST_SUITE_P(Faelle, KursSpeichern, ::testing::ValuesIn(kGespeicherteKurse),
                         test::NachName());

// Written in the locale's form, read back anywhere.
TEST_F(Einstellungsdatei, EnglischGespeichert_DeutschGeladen) {
    // The stored text follows the locale used for saving, and the German load below has to read
    // the points as decimal separators.
    SpeichereFremd(Pfad(), Eingabe({"1.25", "0.707654", "131.39"}), kEnglisch);
    const IniDatei ini(Pfad());
    EXPECT_EQ(ini.Lies("Kurse", "Eins"), "1.25");
    EXPECT_EQ(ini.Lies("Kurse", "Zwei"), "0.7077");
    EXPECT_EQ(Lade(Pfad(), kDeutsch).kurse, (std::array<double, 3>{1.25, 0.7077, 131.39}));
}

TEST_F(Einstellungsdatei, SpeichereFremd_CodesGross_NamenWieEingegeben) {
    FremdEingabe e = Eingabe({"1", "1", "1"});
    // Upper case must work beyond ASCII: umlauts and accented letters are converted too.
    e.iso = {"usd", "äöß", "x1é"};
    // The empty name must come back empty and not as the default. The new file is in Windows-1252,
    // which has no "ł", so that letter is stored as "?".
    e.namen = {"kleiner name", "", "Złoty"};
    SpeichereFremd(Pfad(), e, kDeutsch);
    const Einstellungen geladen = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(geladen.iso, (Texte{"USD", "ÄÖß", "X1É"}));
    EXPECT_EQ(geladen.namen, (Texte{"kleiner name", "", "Z?oty"}));
}

struct FalscherKurs {
    const char* name;
    Texte kurse;
    const char* fehlerText;
};

class KursFalsch : public TempVerzeichnis, public ::testing::WithParamInterface<FalscherKurs> {};

// A number that is no rate is refused like one that is no number: the load
// would give another rate back.
TEST_F(Einstellungsdatei, KeinKurs_KursFehlerNichtsGeschrieben) {
    const std::string vorher = "[Kurse]\r\nEins=2\r\n";
    // The second rate is judged after rounding to four places: 0,00004 becomes 0 and is refused
    // although it is greater than 0 as typed. The message quotes the text as typed, not the
    // rounded value.
    const std::pair<Texte, const char*> faelle[] = {
        {{"0", "1", "1"}, "'0' ist kein gültiger Kurs (er muss größer als 0 sein)"},
        {{"1", "-0,5", "1"}, "'-0,5' ist kein gültiger Kurs (er muss größer als 0 sein)"},
        {{"1", "0,00004", "1"}, "'0,00004' ist kein gültiger Kurs (er muss größer als 0 sein)"},
        {{"1", "1", "1E-320"}, "'1E-320' ist kein gültiger Kurs (er muss größer als 0 sein)"},
        {{"1", "-0,00005", "1"}, "'-0,00005' ist kein gültiger Kurs (er muss größer als 0 sein)"},
        {{"1", "1", "-3"}, "'-3' ist kein gültiger Kurs (er muss größer als 0 sein)"},
    };
    for (const auto& [kurse, meldung] : faelle) {
        // Written anew for each case, so that one failed case cannot affect the next.
        SchreibeBytes(Pfad(), vorher);
        try {
            SpeichereFremd(Pfad(), Eingabe(kurse), kDeutsch);
            // ADD_FAILURE records the error and goes on with the remaining cases, where FAIL would
            // leave the test.
            ADD_FAILURE() << "kein KursFehler: " << meldung;
        } catch (const KursFehler& e) {
            EXPECT_STREQ(e.what(), meldung);
        }
        EXPECT_EQ(LiesBytes(Pfad()), vorher);
    }
}

// A rejected rate leaves the file exactly as it was: nothing is written.
TEST_P(KursFalsch, KonvertierungsFehler_NichtsGeschrieben) {
    // The old content differs from what Eingabe would write in the ISO section as well, so a save
    // that stopped halfway would show up in the comparison below.
    const std::string vorher = "[Kurse]\r\nEins=2\r\n[ISO]\r\nEins=CHF\r\n";
    SchreibeBytes(Pfad(), vorher);
    try {
        SpeichereFremd(Pfad(), Eingabe(GetParam().kurse), kDeutsch);
        FAIL() << "kein KonvertierungsFehler";
    } catch (const KonvertierungsFehler& e) {
        // text() gives the refused input alone, and what() wraps it in the message for the user.
        EXPECT_EQ(e.text(), GetParam().fehlerText);
        EXPECT_EQ(e.what(),
                  "'" + std::string(GetParam().fehlerText) + "' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(LiesBytes(Pfad()), vorher);
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

// With two bad rates the first one is reported. Typed input is held to the locale: "0.7" is
// refused in German although Lade would accept it from a file. 1E30 is a valid double but too
// large for the fixed-point form of the second rate.
const FalscherKurs kFalscheKurse[] = {
    {"Erster", {"abc", "0,7", "131"}, "abc"},
    {"Zweiter", {"1", "0,7x", "131"}, "0,7x"},
    {"Dritter", {"1", "0,7", "1.234,5"}, "1.234,5"},
    {"ErsterVonZweien", {"1", "x", "y"}, "x"},
    {"Leer", {"1", "", "1"}, ""},
    {"PunktImDeutschen", {"1", "1", "0.7"}, "0.7"},
    {"FestkommaZuGross", {"1", "1E30", "1"}, "1E30"},
};
INSTANTIATE_TEST_SUITE_P(Faelle, KursFalsch, ::testing::ValuesIn(kFalscheKurse), test::NachName());

// A rate a double cannot hold would silently turn into the default on the next load.
TEST_F(Einstellungsdatei, KursUeberDoubleHinaus_UeberlaufNichtsGeschrieben) {
    for (const Texte& kurse : {Texte{"1E400", "1", "1"}, Texte{"1", "1", "1E400"}}) {
        // The text is well formed but its value is out of range, hence an exception type other
        // than the one for text that is no number.
        EXPECT_THROW(SpeichereFremd(Pfad(), Eingabe(kurse), kDeutsch), GleitkommaFehler);
        // Not even an empty file may be created.
        EXPECT_TRUE(Inhalt().empty());
    }
}

// The code page cannot hold the Arabic decimal separator; the rate is written
// with "." so that it reads back instead of turning into the default.
TEST_F(Einstellungsdatei, ArabischesDezimaltrennzeichen_KursLiestSichZurueck) {
    // U+066B is the Arabic decimal separator and U+066C the thousands separator.
    const Trennzeichen arabisch{"\u066b", "\u066c"};
    SpeichereFremd(Pfad(), Eingabe({"1", "0\u066b7077", "131\u066b39"}), arabisch);
    EXPECT_EQ(IniDatei(Pfad()).Lies("Kurse", "Drei"), "131.39");
    EXPECT_EQ(Lade(Pfad(), arabisch).kurse, (std::array<double, 3>{1, 0.7077, 131.39}));
}

// The first rate is kept as typed wherever the file can hold the text; where
// it cannot (the Arabic separator in a Windows-1252 file), it is stored in a
// form that reads back as the same number, so that OK without a change keeps it.
TEST_F(Einstellungsdatei, ArabischesDezimaltrennzeichen_ErsterKursBleibtDerselbe) {
    const Trennzeichen arabisch{"\u066b", "\u066c"};
    // The content before the save decides the encoding: an empty file is treated as Windows-1252,
    // and one that starts with the UTF-8 byte order mark stays UTF-8.
    const struct {
        const char* vorher;
        const char* gespeichert;
    } faelle[] = {
        {"", "1.25"}, {"\xEF\xBB\xBF", "1\u066b25"},  // a UTF-8 file holds it as typed
    };
    for (const auto& f : faelle) {
        SchreibeBytes(Pfad(), f.vorher);
        SpeichereFremd(Pfad(), Eingabe({"1\u066b25", "1", "1"}), arabisch);
        EXPECT_EQ(IniDatei(Pfad()).Lies("Kurse", "Eins"), f.gespeichert);
        // Two rounds of loading and saving, because the second one reads what the first has
        // written; a form that changes a little with each save would show up here.
        for (int mal = 0; mal < 2; ++mal) {
            const Einstellungen e = Lade(Pfad(), arabisch);
            EXPECT_EQ(e.kurse[0], 1.25);
            // The dialog shows the rate loaded and saves what it shows.
            SpeichereFremd(Pfad(), Eingabe({FormatAllgemein(e.kurse[0], 15, arabisch), "1", "1"}),
                           arabisch);
        }
    }
}

// Fifteen digits round the largest double beyond it; such a rate could not be
// read back and is refused like a larger one.
TEST_F(Einstellungsdatei, KursAmRandDesDouble_UeberlaufNichtsGeschrieben) {
    // This is the largest double. Its first fifteen digits round up to 1,79769313486232E308, which
    // lies beyond the range, while the value used below has just fifteen digits and stays within
    // it.
    EXPECT_THROW(SpeichereFremd(Pfad(), Eingabe({"1", "1", "1,7976931348623157E308"}), kDeutsch),
                 GleitkommaFehler);
    EXPECT_TRUE(Inhalt().empty());
    SpeichereFremd(Pfad(), Eingabe({"1", "1", "1,79769313486231E308"}), kDeutsch);
    EXPECT_EQ(Lade(Pfad(), kDeutsch).kurse[2], 1.79769313486231E308);
}

TEST_F(Einstellungsdatei, SpeichereAnsicht_ReihenfolgeUndUebrigeZeilen) {
    SchreibeBytes(Pfad(), "[Ansicht]\r\nOntop=1\r\nW=2\r\n; Kommentar\r\n");
    // W is replaced in place, and the missing A and Maximized go right after the last key, ahead
    // of the closing comment. Ontop belongs to SpeichereFremd and has to survive.
    SpeichereAnsicht(Pfad(), 3, 16, true, kDeutsch);
    EXPECT_EQ(LiesBytes(Pfad()),
              "[Ansicht]\r\nOntop=1\r\nW=3\r\nA=16\r\nMaximized=1\r\n; Kommentar\r\n");
    SpeichereAnsicht(Pfad(), 1, 12, false, kDeutsch);
    const Einstellungen e = Lade(Pfad(), kDeutsch);
    EXPECT_EQ(e.w, 1);
    EXPECT_EQ(e.a, 12);
    EXPECT_FALSE(e.maximized);
    EXPECT_TRUE(e.ontop);
}

TEST_F(Einstellungsdatei, VerzeichnisImWeg_SchreibFehlerMitVollemPfad) {
    // A directory with the name of the file makes the save fail on any platform and for any user,
    // root included, which file permissions would not.
    std::filesystem::create_directory(Pfad());
    try {
        SpeichereAnsicht(Pfad(), 3, 12, false, kDeutsch);
        FAIL() << "kein SchreibFehler";
    } catch (const SchreibFehler& e) {
        EXPECT_EQ(e.what(), "nach " + Pfad().string() + " kann nicht geschrieben werden");
    }
    // The directory is still there and the failed save has left no temporary file beside it.
    EXPECT_EQ(Inhalt(), std::vector<std::string>{"Talvo.ini"});
}

TEST(StandardPfad, NebenDemProgramm) {
    const std::filesystem::path pfad = StandardPfad();
    EXPECT_TRUE(pfad.is_absolute()) << pfad;
    EXPECT_EQ(pfad.filename(), "Talvo.ini");
#ifdef _WIN32
    // Has to match the name of the test executable: the check below proves that the path lies
    // beside the program by finding the program there.
    constexpr const char* kProgramm = "ww_settings_tests.exe";
#else
    constexpr const char* kProgramm = "ww_settings_tests";
#endif
    EXPECT_TRUE(std::filesystem::exists(pfad.parent_path() / kProgramm)) << pfad;
}

}  // namespace
}  // namespace ww
