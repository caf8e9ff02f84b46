// The tool's per-line work in-process: grouped amounts, the CSV field mode,
// the two encodings, and the round trip of an amount through two currencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "cli/auftrag.h"
#include "cli/betrag.h"
#include "cli/kodierung.h"
#include "cli/strom.h"
#include "core/fehler.h"

namespace {

using namespace ww::cli;

const ww::Trennzeichen kDeutsch{",", "."};

// The options as on the command line, German separators unless given.
Auftrag Vorbereitet(std::vector<std::string> argumente) {
    return BereiteVor(LiesOptionen(argumente), kDeutsch);
}

struct Ergebnis {
    std::string aus;
    std::string meldungen;
    bool fehlerfrei = true;
    bool operator==(const Ergebnis&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ergebnis& e) {
    return os << "aus=" << ::testing::PrintToString(e.aus)
              << " meldungen=" << ::testing::PrintToString(e.meldungen)
              << " fehlerfrei=" << e.fehlerfrei;
}

// The input in pieces of `stueck` bytes (0: all at once).
Ergebnis Lauf(const Auftrag& a, std::string_view eingabe, std::size_t stueck = 0,
              Kodierung k = Kodierung::Offen) {
    Ergebnis e;
    Strom strom(a, "liste.csv", k);
    if (stueck == 0) stueck = eingabe.size() + 1;
    for (std::size_t i = 0; i < eingabe.size(); i += stueck) {
        strom.Weiter(eingabe.substr(i, stueck), e.aus, e.meldungen);
    }
    strom.Ende(e.aus, e.meldungen);
    e.fehlerfrei = strom.Fehlerfrei();
    return e;
}

// --- Grouped amounts ------------------------------------------------------

struct Gruppiert {
    const char* name;
    std::string text;
    const char* euro;  // nullptr: an error
};

void PrintTo(const Gruppiert& g, std::ostream* os) {
    *os << g.name;
}
class BetragGruppiert : public ::testing::TestWithParam<Gruppiert> {};

TEST_P(BetragGruppiert, LiestNurEchteDreiergruppen) {
    const Gruppiert& g = GetParam();
    ww::Umrechnung u;
    u.trennzeichen = kDeutsch;
    u.Eingabewaehrung = ww::kEuroSlot;
    if (g.euro == nullptr) {
        try {
            BetragInEuro(u, g.text);
            ADD_FAILURE() << "read " << g.text;
        } catch (const ww::KonvertierungsFehler& f) {
            // The message quotes the text as it was given, never the text without groups.
            EXPECT_EQ(std::string(f.what()),
                      "'" + Sichtbar(g.text) + "' ist kein gültiger Gleitkommawert");
        }
        return;
    }
    EXPECT_EQ(u.Format(BetragInEuro(u, g.text)), g.euro);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, BetragGruppiert,
    ::testing::Values(
        Gruppiert{"Ungruppiert", "1955,83", "1.955,83"},
        Gruppiert{"EineGruppe", "1.955,83", "1.955,83"},
        Gruppiert{"DreiGruppenNegativ", "-1.234.567", "-1.234.567,00"},
        Gruppiert{"PlusUndLeerzeichen", "  +12.345,5  ", "12.345,50"},
        Gruppiert{"MitExponent", "1.000E3", "1.000.000,00"},
        Gruppiert{"KurzeGruppe", "1.23,4", nullptr}, Gruppiert{"ZweiStellen", "12.34", nullptr},
        Gruppiert{"VierStellen", "1.2345", nullptr}, Gruppiert{"VierVorne", "1234.567", nullptr},
        Gruppiert{"TrennerVorne", ".123", nullptr}, Gruppiert{"TrennerHinten", "123.", nullptr},
        Gruppiert{"DoppelterTrenner", "1..234", nullptr},
        Gruppiert{"GruppeImBruch", "1,234.567", nullptr},
        Gruppiert{"RestUngueltig", "1.234,5x", nullptr},
        Gruppiert{"Nul",
                  std::string("1.2\0"
                              "34",
                              6),
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BetragGruppiertAnders, MehrbyteTrennerUndOhneTausender) {
    ww::Umrechnung u;
    u.Eingabewaehrung = ww::kEuroSlot;
    u.trennzeichen = {",", "\u202f"};
    EXPECT_EQ(u.Format(BetragInEuro(u, "1\u202f234\u202f567,5")), "1\u202f234\u202f567,50");
    u.trennzeichen = {",", ""};
    EXPECT_EQ(u.Format(BetragInEuro(u, "1234,5")), "1234,50");
    EXPECT_THROW(BetragInEuro(u, "1.234,5"), ww::KonvertierungsFehler);
}

// --- Field mode -------------------------------------------------------------

struct CsvFall {
    const char* name;
    std::vector<std::string> optionen;  // after --von DEM --nach EUR
    std::string eingabe;
    std::string aus;
    std::string meldungen;
};

void PrintTo(const CsvFall& f, std::ostream* os) {
    *os << f.name;
}
class Feldmodus : public ::testing::TestWithParam<CsvFall> {};

// Every case also fed one byte at a time and in pieces of three, so that no
// line, record or character depends on where a read happened to end.
TEST_P(Feldmodus, GibtZeilenUndMeldungen) {
    const CsvFall& f = GetParam();
    std::vector<std::string> argumente{"--von", "DEM", "--nach", "EUR"};
    argumente.insert(argumente.end(), f.optionen.begin(), f.optionen.end());
    const Auftrag a = Vorbereitet(argumente);
    const Ergebnis erwartet{f.aus, f.meldungen, f.meldungen.empty()};
    EXPECT_EQ(Lauf(a, f.eingabe), erwartet);
    EXPECT_EQ(Lauf(a, f.eingabe, 1), erwartet);
    EXPECT_EQ(Lauf(a, f.eingabe, 3), erwartet);
}

const std::vector<std::string> kSemikolon3{"--feld", "3", "--trenner", ";"};

std::vector<std::string> Mit(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Feldmodus,
    ::testing::Values(
        CsvFall{"Ersetzt", kSemikolon3, "1;Tisch;100;x\n", "1;Tisch;51,13;x\n", ""},
        CsvFall{"Tabulator", {"--feld", "2"}, "a\t100\tb\n", "a\t51,13\tb\n", ""},
        CsvFall{"LetztesFeld", kSemikolon3, "1;Tisch;100\n", "1;Tisch;51,13\n", ""},
        CsvFall{"GruppiertInAnfuehrungszeichen", kSemikolon3, "1;Tisch;\"1.955,83\";x\n",
                "1;Tisch;\"1.000,00\";x\n", ""},
        CsvFall{"TrennerInAnfuehrungszeichen", kSemikolon3, "\"a;b\";\"c\"\"d;\";100\n",
                "\"a;b\";\"c\"\"d;\";51,13\n", ""},
        // A result that holds the separator is quoted, or the columns would shift.
        CsvFall{"KommaAlsTrenner",
                {"--feld", "2", "--trenner", ","},
                "Tisch,\"100,5\"\nStuhl,7\n",
                "Tisch,\"51,38\"\nStuhl,\"3,58\"\n",
                ""},
        CsvFall{"LeeresFeldBleibtLeer", kSemikolon3, "1;;;x\n1;;\"\";x\n1;; ;x\n",
                "1;;;x\n1;;\"\";x\n1;; ;x\n", ""},
        CsvFall{"CrLfBleibt", kSemikolon3, "1;a;100\r\n2;b;200\r\n", "1;a;51,13\r\n2;b;102,26\r\n",
                ""},
        CsvFall{"LetzteZeileOhneEnde", kSemikolon3, "1;a;100\r\n2;b;200",
                "1;a;51,13\r\n2;b;102,26\r\n", ""},
        CsvFall{"Kopfzeile", Mit(kSemikolon3, {"--kopfzeile"}), "Nr;Text;DM\n1;a;100\n",
                "Nr;Text;DM\n1;a;51,13\n", ""},
        CsvFall{"KopfzeileAnhaengen", Mit(kSemikolon3, {"--kopfzeile", "--anhaengen"}),
                "Nr;Text;DM\r\n1;a;100\r\n", "Nr;Text;DM;EUR\r\n1;a;100;51,13\r\n", ""},
        CsvFall{"FeldFehlt", kSemikolon3, "1;a;100\n2;b\n3;c;300\n", "1;a;51,13\n2;b\n3;c;153,39\n",
                "liste.csv, Zeile 2: Feld 3 fehlt, die Zeile hat nur 2 Felder\n"},
        CsvFall{"LeereZeileOhneMeldung", kSemikolon3, "1;a;100\n\n", "1;a;51,13\n\n", ""},
        CsvFall{"KeinBetrag", kSemikolon3, "1;a;12abc\n2;b;1.23,4\n", "1;a;12abc\n2;b;1.23,4\n",
                "liste.csv, Zeile 1: Feld 3: '12abc' ist kein gültiger Gleitkommawert\n"
                "liste.csv, Zeile 2: Feld 3: '1.23,4' ist kein gültiger Gleitkommawert\n"},
        CsvFall{"ZitatNichtGeschlossen", kSemikolon3, "1;a;\"100\"x;b\n", "1;a;\"100\"x;b\n",
                "liste.csv, Zeile 1: Feld 3: '\"100\"x' ist kein gültiger Gleitkommawert\n"},
        CsvFall{"SteuerzeichenSichtbar", kSemikolon3, std::string("1;a;1\0\x1b[2J\n", 11),
                std::string("1;a;1\0\x1b[2J\n", 11),
                "liste.csv, Zeile 1: Feld 3: '1\\x00\\x1B[2J' ist kein gültiger Gleitkommawert\n"},
        // A line break inside quotes belongs to the field; the record's number is its first line.
        CsvFall{"ZeilenumbruchImZitat", kSemikolon3,
                "1;\"Notiz\r\nzweite Zeile\";100\r\n2;\"x\n\";y\n3;c;300\n",
                "1;\"Notiz\r\nzweite Zeile\";51,13\r\n2;\"x\n\";y\n3;c;153,39\n",
                "liste.csv, Zeile 3: Feld 3: 'y' ist kein gültiger Gleitkommawert\n"},
        // A quote that never closes leaves everything from its record on as it
        // was, also a field before it, and says where it opened.
        CsvFall{"ZitatBisZumEnde", kSemikolon3, "1;a;100\n2;\"offen;100\n3;b;200\n",
                "1;a;51,13\n2;\"offen;100\n3;b;200\n",
                "liste.csv, Zeile 2: Anführungszeichen aus Zeile 2 wird nie geschlossen, alles ab "
                "hier unverändert ausgegeben\n"},
        CsvFall{"ZitatBisZumEndeHinterDemFeld",
                {"--feld", "1", "--trenner", ";"},
                "100;\"a\nb\";\"offen\n200;x",
                "100;\"a\nb\";\"offen\n200;x\n",
                "liste.csv, Zeile 1: Anführungszeichen aus Zeile 2 wird nie geschlossen, alles ab "
                "hier unverändert ausgegeben\n"},
        // Lines that end in CR alone, as old Mac files have them, stay so; a
        // CR in quotes and an LF outside them are no line ends there.
        CsvFall{"NurCr", kSemikolon3, "1;\"x\ry\";100\r2;b\nc;200\r3;c;z\r4;d;400",
                "1;\"x\ry\";51,13\r2;b\nc;102,26\r3;c;z\r4;d;204,52\r",
                "liste.csv, Zeile 4: Feld 3: 'z' ist kein gültiger Gleitkommawert\n"},
        CsvFall{"NurCrEineZeile", kSemikolon3, "1;a;100\r", "1;a;51,13\r", ""},
        // The first line end outside quotes decides: a CR in quotes before it
        // leaves the LF lines of the file as they are.
        CsvFall{"CrImZitatVorDemErstenLf", kSemikolon3, "1;\"a\rb\";100\n2;\"c\nd\";x\n",
                "1;\"a\rb\";51,13\n2;\"c\nd\";x\n",
                "liste.csv, Zeile 2: Feld 3: 'x' ist kein gültiger Gleitkommawert\n"},
        // Whole lines give lines that end in LF, or in CR where the input's
        // lines end in CR alone.
        CsvFall{"GanzeZeilenNurCr", {}, "100\r\r1955,83\r-5", "51,13\r0,00\r1.000,00\r-2,56\r", ""},
        CsvFall{"MehrereZiele",
                {"--nach", "EUR,ITL", "--feld", "2", "--trenner", ";"},
                "a;100;b\n",
                "a;51,13;98.999,91;b\n",
                ""},
        CsvFall{"MehrereZieleKopfzeile",
                {"--nach", "EUR,ITL", "--feld", "2", "--trenner", ";", "--kopfzeile"},
                "Text;DM;x\na;100;b\n",
                "Text;EUR;ITL;x\na;51,13;98.999,91;b\n",
                ""},
        CsvFall{"Ueberlauf",
                {"--nach", "ITL", "--feld", "1"},
                "1E4931\n",
                "1E4931\n",
                "liste.csv, Zeile 1: Feld 1: Gleitkommaüberlauf\n"},
        // A spreadsheet's "sep=;" line is passed through and is no title row.
        CsvFall{"TrennerHinweisVorKopfzeile", Mit(kSemikolon3, {"--kopfzeile", "--anhaengen"}),
                "sep=;\r\nNr;Text;DM\r\n1;a;100\r\n",
                "sep=;\r\nNr;Text;DM;EUR\r\n1;a;100;51,13\r\n", ""},
        CsvFall{"TrennerHinweisOhneKopfzeile", kSemikolon3, "SEP=;\n1;a;100\nsep=;\n",
                "SEP=;\n1;a;51,13\nsep=;\n",
                "liste.csv, Zeile 3: Feld 3 fehlt, die Zeile hat nur 2 Felder\n"},
        CsvFall{"TrennerHinweisNachBom", Mit(kSemikolon3, {"--kopfzeile", "--anhaengen"}),
                "\xEF\xBB\xBFsep=;\nNr;Text;DM\n1;a;100\n",
                "\xEF\xBB\xBFsep=;\nNr;Text;DM;EUR\n1;a;100;51,13\n", ""},
        CsvFall{"TrennerHinweisNenntAnderen", kSemikolon3, "sep=\t\n1;a;100\n",
                "sep=\t\n1;a;51,13\n",
                "liste.csv, Zeile 1: die Datei nennt '\\x09' als Feldtrenner (sep=\\x09), gelesen "
                "wird mit --trenner ';'\n"},
        CsvFall{"TrennerHinweisGanzeZeilen",
                {"--kopfzeile"},
                "sep=;\nBetrag\n100\n",
                "sep=;\nBetrag\n51,13\n",
                ""},
        // The BOM stays in front of the first line and is no part of its first field.
        CsvFall{"Bom",
                {"--feld", "1", "--trenner", ";"},
                "\xEF\xBB\xBF"
                "100;a\n",
                "\xEF\xBB\xBF"
                "51,13;a\n",
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A record over the limit goes out unchanged to its real end: a line break in
// a quoted field does not end it, wherever the field opens, and the text after
// the break is not converted. The lines are counted on through it.
TEST(FeldmodusUeberlang, BisZumEndeSeinesZitats) {
    const Auftrag a =
        Vorbereitet({"--von", "DEM", "--nach", "EUR", "--feld", "3", "--trenner", ";"});
    const std::string x(Strom::kMaxZeile + 100, 'x');
    const std::string ueberlang = "liste.csv, Zeile 2: länger als 1 MiB, unverändert ausgegeben\n";
    for (const std::string& satz :
         {"1;\"" + x + "\r\n5;6;100\r\n7\";100\r\n", "1;" + x + ";\"\n5;6;100\n\n7\";100\n"}) {
        const std::string ein = "0;a;100\n" + satz + "8;9;200\n9;b;y";
        const std::string aus = "0;a;51,13\n" + satz + "8;9;102,26\n9;b;y\n";
        for (const std::size_t stueck : {std::size_t{0}, std::size_t{1} << 14, std::size_t{7}}) {
            const Ergebnis e = Lauf(a, ein, stueck);
            EXPECT_TRUE(e.aus == aus) << "pieces of " << stueck;
            const auto zeile = 3 + std::count(satz.begin(), satz.end(), '\n');
            EXPECT_EQ(e.meldungen, ueberlang + "liste.csv, Zeile " + std::to_string(zeile) +
                                       ": Feld 3: 'y' ist kein gültiger Gleitkommawert\n")
                << stueck;
        }
    }
    // A quote that never closes takes the rest of the input with it, unchanged.
    for (const std::string& rest : {std::string("\n"), std::string("\n3;b;200")}) {
        const std::string ein = "1;a;100\n2;\"" + x + "\n3;b;200" + rest;
        const Ergebnis e = Lauf(a, ein, 1 << 14);
        EXPECT_TRUE(e.aus ==
                    "1;a;51,13\n2;\"" + x + "\n3;b;200" + rest + (rest == "\n" ? "" : "\n"));
        EXPECT_EQ(
            e.meldungen,
            "liste.csv, Zeile 2: Anführungszeichen aus Zeile 2 wird nie geschlossen, alles ab "
            "hier unverändert ausgegeben\n");
    }
}

// Windows-1252 in, Windows-1252 out: the unchanged fields keep their bytes and
// the new ones are written in the same code page.
TEST(FeldmodusKodierung, Cp1252BleibtCp1252) {
    Auftrag a = Vorbereitet({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";",
                             "--anhaengen", "--tausender", "\u00a0"});
    const std::string ein =
        "K\xe4se;1\xa0"
        "955,83\n";
    const std::string aus =
        "K\xe4se;1\xa0"
        "955,83;1\xa0"
        "000,00\n";
    EXPECT_EQ(Lauf(a, ein).aus, aus);
    EXPECT_EQ(Lauf(a, ein, 1).aus, aus);
    // The same file in UTF-8 stays UTF-8.
    EXPECT_EQ(Lauf(a, "K\u00e4se;1\u00a0955,83\n").aus, "K\u00e4se;1\u00a0955,83;1\u00a0000,00\n");
    // A message quotes the field in UTF-8, whatever the file's encoding.
    const Ergebnis e = Lauf(a,
                            "a;\x80"
                            "5\n",
                            0, Kodierung::Cp1252);
    EXPECT_EQ(e.meldungen,
              "liste.csv, Zeile 1: Feld 2: '\u20ac5' ist kein gültiger Gleitkommawert\n");
}

// A separator that Windows-1252 lacks would come out as another character, one
// that does not read back: the records from where the input shows itself to be
// Windows-1252 stay unchanged, with one message, and whole lines are error lines.
TEST(FeldmodusKodierung, TrennzeichenAusserhalbVonCp1252) {
    const Auftrag a = Vorbereitet({"--von", "DEM", "--nach", "EUR", "--feld", "2", "--trenner", ";",
                                   "--tausender", "\u202f"});
    const std::string meldung =
        "das Tausendertrennzeichen U+202F gibt es in Windows-1252, der Kodierung der Eingabe, "
        "nicht; alles ab hier unverändert ausgegeben\n";
    const std::string ein = "K\xe4se;1955,83\r\nx;100\r\n";
    EXPECT_EQ(Lauf(a, ein, 0, Kodierung::Cp1252),
              (Ergebnis{ein, "liste.csv, Zeile 1: " + meldung, false}));
    EXPECT_EQ(Lauf(a, "1;1955,83\nK\xe4se;100\n2;100\n", 1),
              (Ergebnis{"1;1\u202f000,00\nK\xe4se;100\n2;100\n", "liste.csv, Zeile 2: " + meldung,
                        false}));
    // In UTF-8 it is a character like any other.
    EXPECT_EQ(Lauf(a, "K\u00e4se;1955,83\n"), (Ergebnis{"K\u00e4se;1\u202f000,00\n", "", true}));

    const Auftrag ganz = Vorbereitet({"--von", "DEM", "--nach", "EUR", "--dezimal", "\u066b"});
    EXPECT_EQ(Lauf(ganz, "100\n200\n", 0, Kodierung::Cp1252),
              (Ergebnis{"Fehler: das Dezimaltrennzeichen U+066B gibt es in Windows-1252, der "
                        "Kodierung der Eingabe, nicht\n"
                        "Fehler: das Dezimaltrennzeichen U+066B gibt es in Windows-1252, der "
                        "Kodierung der Eingabe, nicht\n",
                        "", false}));
}

TEST(GanzeZeilenKodierung, Cp1252FehlerzeileInCp1252) {
    const Auftrag a = Vorbereitet({"--von", "DEM", "--nach", "EUR"});
    EXPECT_EQ(Lauf(a, "\xe4\n", 0, Kodierung::Cp1252).aus,
              "Fehler: '\xe4' ist kein g\xfcltiger Gleitkommawert\n");
}

TEST(Kodierung, Utf8InStueckenWieAmStueck) {
    for (const std::string& text :
         {std::string("K\u00e4se \u20ac \U0001F600"), std::string("\xe4"), std::string("\xc0\x80"),
          std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80"), std::string("\xe2\x82")}) {
        Utf8Pruefer p;
        for (const char c : text) p.Weiter(std::string_view(&c, 1));
        EXPECT_EQ(p.Gueltig(), IstUtf8(text)) << ::testing::PrintToString(text);
    }
    EXPECT_TRUE(IstUtf8("K\u00e4se \u20ac \U0001F600"));
    EXPECT_FALSE(IstUtf8("\xc0\x80"));      // overlong
    EXPECT_FALSE(IstUtf8("\xed\xa0\x80"));  // surrogate
    EXPECT_FALSE(IstUtf8("\xe2\x82"));      // cut off
    // Every byte reads as a character and writes back as the same byte.
    std::string alle;
    for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
    std::string zurueck;
    HaengeUtf8AlsCp1252An(zurueck, AlsUtf8(alle, Kodierung::Cp1252));
    EXPECT_EQ(zurueck, alle);
}

// UTF-16 as spreadsheets export it: recognised with and without its byte order
// mark, read in pieces of any size, written back byte for byte, lone
// surrogates included.
TEST(Kodierung, Utf16HinUndZurueck) {
    const auto u16 = [](std::u16string_view text, bool le) {
        std::string aus;
        for (const char16_t e : text) {
            const char hoch = static_cast<char>(e >> 8), tief = static_cast<char>(e & 0xFF);
            aus += le ? tief : hoch;
            aus += le ? hoch : tief;
        }
        return aus;
    };
    const std::u16string text = u"Nr;K\u00e4se \u20ac;1.955,83\r\n\U0001F600;\xDC00x;\xD800\r\n";
    for (const bool le : {true, false}) {
        const Utf16 art = le ? Utf16::Le : Utf16::Be;
        for (const std::u16string& ein : {u"\xFEFF" + text, text}) {
            const std::string bytes = u16(ein, le);
            EXPECT_EQ(ErkenneUtf16(bytes), art) << le;
            for (const std::size_t stueck : {std::size_t{1}, std::size_t{3}, bytes.size()}) {
                Utf16Leser leser(art);
                std::string utf8;
                for (std::size_t i = 0; i < bytes.size(); i += stueck) {
                    leser.Weiter(std::string_view(bytes).substr(i, stueck), utf8);
                }
                leser.Ende(utf8);
                EXPECT_EQ(utf8.substr(0, ein.size() == text.size() ? 0 : 3),
                          ein.size() == text.size() ? "" : "\xEF\xBB\xBF");
                EXPECT_NE(utf8.find("K\u00e4se \u20ac;1.955,83\r\n\U0001F600;"), std::string::npos);
                std::string zurueck;
                HaengeAlsUtf16An(zurueck, utf8, art);
                EXPECT_TRUE(zurueck == bytes) << "pieces of " << stueck;
            }
        }
    }
    // An odd last byte is no character.
    Utf16Leser leser(Utf16::Le);
    std::string utf8;
    leser.Weiter(std::string("1\0x", 3), utf8);
    leser.Ende(utf8);
    EXPECT_EQ(utf8, "1\uFFFD");
    // Text in one byte per character is none, a stray NUL or two included.
    for (const std::string& kein : {std::string("1\0002\n", 4), std::string("K\xe4se;100\r\n"),
                                    std::string("\xEF\xBB\xBF"
                                                "1"),
                                    std::string("1"), std::string()}) {
        EXPECT_EQ(ErkenneUtf16(kein), Utf16::Nein) << ::testing::PrintToString(kein);
    }
}

// --- Round trip ---------------------------------------------------------------

// An amount with two decimals converted from X to Y and the result converted
// back from Y to X. Let q = rate(X) / rate(Y), the value of one unit of Y in
// units of X (rates in units per euro). The result b is the exact a / q rounded
// to the cent, so it is off by at most half a cent of Y; converted back, that
// error becomes at most q / 2 cents of X.
// - q <= 1 (Y's cent is worth no more than X's: DEM to ITL, EUR to DEM, BEF to
//   LUF): under half a cent, so the original comes back exactly. This is the
//   case where the conversion is exact to the cent.
// - 1 < q < 3 (Y's cent is worth a bit more: DEM to EUR, EUR to IEP, NLG to
//   DEM, FRF to FIM, BEF to ATS): the result can differ by one cent, since
//   amounts of X a cent apart can share Y's nearest cent. 0,03 DEM gives
//   0,02 EUR, which gives 0,04 DEM.
// - q >= 3 (ITL to EUR, q = 1936.27): many amounts of X have one result, so
//   the way back differs by up to q / 2 cents (9,68 lire).
// The 80-bit arithmetic adds errors of about 1e-19 of the amount, far below a
// cent for every amount the window takes.
TEST(Rundreise, KommtInnerhalbDerSchrankeZurueck) {
    std::mt19937_64 zufall(1999);
    std::vector<std::int64_t> cents{0, 1, 2, 3, 5, 50, 99, 100, 101, 99999999999};
    for (int i = 0; i < 300; ++i) {
        const double stellen = std::uniform_real_distribution<double>(0, 11)(zufall);
        cents.push_back(static_cast<std::int64_t>(std::pow(10.0, stellen)));
    }
    for (int von = 1; von <= 16; ++von) {
        for (int nach = 1; nach <= 16; ++nach) {
            const Auftrag hin =
                Vorbereitet({"--von", std::to_string(von), "--nach", std::to_string(nach)});
            const Auftrag zurueck =
                Vorbereitet({"--von", std::to_string(nach), "--nach", std::to_string(von)});
            // q from the results of one unit: 1 unit of Y in X.
            const long double q =
                BetragInEuro(zurueck.umrechnung, "1") / BetragInEuro(hin.umrechnung, "1");
            const long double schranke = q <= 1 ? 0 : std::ceil(q / 2);
            for (const std::int64_t c : cents) {
                for (const int vorzeichen : {1, -1}) {
                    const std::int64_t original = vorzeichen * c;
                    const std::string text = (vorzeichen < 0 ? "-" : "") + std::to_string(c / 100) +
                                             "," + std::to_string(100 + c % 100).substr(1);
                    std::string b, rueck;
                    ASSERT_TRUE(RechneBetrag(hin, text, b));
                    b.pop_back();
                    ASSERT_TRUE(RechneBetrag(zurueck, b, rueck)) << b;
                    rueck.pop_back();
                    ww::Umrechnung eur;
                    eur.trennzeichen = kDeutsch;
                    eur.Eingabewaehrung = ww::kEuroSlot;
                    const long double wert = BetragInEuro(eur, rueck);
                    const long double abstand =
                        std::fabs(std::round(wert * 100) - static_cast<long double>(original));
                    EXPECT_LE(abstand, schranke)
                        << von << " -> " << nach << ": " << text << " -> " << b << " -> " << rueck;
                }
            }
        }
    }
}

}  // namespace
