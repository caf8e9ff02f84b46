// The windows' fetch of the rates, with a stand-in for the fetch: no test here
// touches the network.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "attrappe.h"
#include "settings/temp_verzeichnis.h"
#include "ui/hauptfenster_logik.h"
#include "ui/info_logik.h"
#include "ui/kurstexte.h"

namespace ww {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Today is fixed, so the age of a list does not depend on the day the tests run.
constexpr sys_days kHeute = year{2026} / December / 31;

// One day old by default. Each rate has its text beside the number, because the text is what gets
// saved, digit for digit.
kurse::Geholt Liste(sys_days stand = year{2026} / December / 30) {
    kurse::Geholt g;
    g.ok = true;
    g.liste.stand = stand;
    g.liste.kurse = {{"USD", "1.0412", 1.0412},
                     {"JPY", "163.79", 163.79},
                     {"GBP", "0.86135", 0.86135},
                     {"CHF", "0.9312", 0.9312}};
    return g;
}

// A fetch that waits until the test lets it answer, on the fetch's own thread.
struct Schleuse {
    // A promise can be kept once, so a test that needs a second closed sluice makes a new
    // Schleuse. It stands before `offen`, which is initialised from it.
    std::promise<void> auf;
    std::shared_future<void> offen = auf.get_future().share();
    // Guards the three fields below, which the fetch's thread writes while the test may be
    // reading.
    std::mutex sperre;
    std::thread::id faden;
    int aufrufe = 0;
    std::string quelle;
};

class Kursabruf : public test::TempVerzeichnis {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(TempVerzeichnis::SetUp());
        Baue();
    }

    void Baue() {
        logik = std::make_unique<HauptfensterLogik>(haupt, Pfad(), test::kDeDE);
        haupt.logik = logik.get();
        Liefere(Liste());
    }

    // Each fetch answers `g`, once the sluice is open.
    void Liefere(kurse::Geholt g) {
        // The fetch owns a share of the sluice and a copy of the answer, so a thread that is still
        // waiting can outlive the logic, and even the fixture, without losing either.
        logik->SetzeKursholer(
            [s = schleuse, g](const std::string& quelle, sys_days) {
                {
                    std::lock_guard lock(s->sperre);
                    s->faden = std::this_thread::get_id();
                    ++s->aufrufe;
                    s->quelle = quelle;
                }
                // Waits after the lock is released; if it were held, Aufrufe() would block for as
                // long as the fetch hangs.
                s->offen.wait();
                return g;
            },
            [] { return kHeute; });
    }

    void Start() {
        logik->ReadFremd();
        // Set between loading, which would overwrite it, and showing. With euro as input, the
        // dollar row is simply the amount times the rate: 100 gives 117,18.
        logik->Stand().Eingabewaehrung = kEuroSlot;
        logik->Zeige();
    }

    // Takes the lock because the count is raised on the fetch's thread.
    int Aufrufe() {
        std::lock_guard lock(schleuse->sperre);
        return schleuse->aufrufe;
    }

    static std::string UsdZeile() {
        return std::string(kFensterzeilen[kErsteFremdzeile].ergebnisLabel);
    }

    std::shared_ptr<Schleuse> schleuse = std::make_shared<Schleuse>();
    test::Attrappe haupt;
    std::unique_ptr<HauptfensterLogik> logik;
};

TEST_F(Kursabruf, F5HoltSpeichertUndRechnetSofortNeu) {
    Start();
    haupt.Tippe(U"100");
    ASSERT_EQ(haupt.Label(UsdZeile()), "117,18");
    // Opened beforehand, so the fetch does not hang and its answer is ready as soon as the thread
    // has run.
    schleuse->auf.set_value();
    logik->Befehl(Befehl::Kurse);
    EXPECT_EQ(haupt.ansagen.back(), "Kurse werden geholt");
    // The answer is handled here, on the test's own thread, as a window would do it in its event
    // loop; the thread that fetched leaves the labels alone.
    ASSERT_TRUE(haupt.ArbeiteAb());
    EXPECT_NE(schleuse->faden, std::this_thread::get_id());
    EXPECT_EQ(schleuse->quelle, kurse::kStandardAdresse);
    // 100 * 1.0412; the amount typed before the fetch is converted again without another key.
    EXPECT_EQ(haupt.Label(UsdZeile()), "104,12");
    EXPECT_EQ(haupt.ansagen.back(),
              "Kurse vom 30.12.2026 geholt: US Dollar 1,0412, Britisches Pfund 0,86135, "
              "Japanischer Yen 163,79");
    EXPECT_TRUE(haupt.fehler.empty());
    EXPECT_EQ(
        haupt.hinweise[UsdZeile()],
        std::string(ErgebnisHinweis()) + "\n1 Euro = 1,0412 USD, EZB-Referenzkurse vom 30.12.2026");
    // Saved as the tool saves: the next start has the exact rates.
    const Einstellungen e = Lade(Pfad(), test::kDeDE);
    EXPECT_EQ(e.stand, "2026-12-30");
    // Kept as the list spells it, with a point, and not as a German number; index 1 is the pound.
    EXPECT_EQ(e.listenText[1], "0.86135");
    EXPECT_FALSE(logik->HoltKurse());
}

TEST_F(Kursabruf, DieQuelleDerEinstellungen_VerwalterZuerst) {
    SchreibeBytes(Pfad(), "[Kursquelle]\r\nAdresse=http://127.0.0.1:1/eigene.xml\r\n");
    Start();
    // With no administrator's file set, the user's address counts.
    EXPECT_EQ(logik->Kursquelle(), "http://127.0.0.1:1/eigene.xml");
    SchreibeBytes(Pfad("verwalter.ini"), "[Kursquelle]\r\nAdresse=/pfad/liste.xml\r\n");
    // Once this file is set, its address wins, although the user's file still holds its own.
    logik->SetzeVerwalterdatei(Pfad("verwalter.ini"));
    EXPECT_EQ(logik->Kursquelle(), "/pfad/liste.xml");
}

TEST_F(Kursabruf, FehlschlagAendertNichtsUndSagtWarum) {
    // A rate other than the default, so that 150,00 below proves that the failed fetch neither
    // changed it nor put the default back.
    SchreibeBytes(Pfad(), "[Kurse]\r\nEins=1,5\r\n");
    const std::string vorher = LiesBytes(Pfad());
    Liefere({.ok = false, .liste = {}, .fehler = "Keine Verbindung zu 127.0.0.1"});
    Start();
    haupt.Tippe(U"100");
    schleuse->auf.set_value();
    logik->KurseHolen();
    ASSERT_TRUE(haupt.ArbeiteAb());
    EXPECT_EQ(LiesBytes(Pfad()), vorher);
    EXPECT_EQ(haupt.ansagen.back(), "Keine Verbindung zu 127.0.0.1");
    // The user asked for this fetch, so its failure is both spoken and shown as an error.
    ASSERT_EQ(haupt.fehler.size(), 1U);
    EXPECT_EQ(haupt.fehler[0], "Keine Verbindung zu 127.0.0.1");
    EXPECT_EQ(haupt.Label(UsdZeile()), "150,00");
    EXPECT_FALSE(logik->HoltKurse());
}

TEST_F(Kursabruf, WaehrendDesAbrufsBleibtDasFensterBedienbar) {
    Start();
    logik->KurseHolen();
    EXPECT_TRUE(logik->HoltKurse());
    // The fetch hangs; the window goes on.
    haupt.Tippe(U"100");
    // Computed at the old rate, while the fetch waits at the closed sluice.
    EXPECT_EQ(haupt.Label(UsdZeile()), "117,18");
    const int hoehe = haupt.hoehe;
    logik->Befehl(Befehl::Groesse);
    EXPECT_NE(haupt.hoehe, hoehe);
    logik->Befehl(Befehl::MenueAusgabe);
    EXPECT_TRUE(haupt.menue.has_value());
    logik->KurseHolen();  // a second F5 starts no second fetch
    EXPECT_EQ(haupt.ansagen.back(), "Die Kurse werden schon geholt");
    // Nothing can arrive yet, so this waits out its 50 ms and returns false.
    EXPECT_FALSE(haupt.ArbeiteAb(50ms));
    schleuse->auf.set_value();
    ASSERT_TRUE(haupt.ArbeiteAb());
    // One call in all: the second F5 was refused, not put off until later.
    EXPECT_EQ(Aufrufe(), 1);
    EXPECT_EQ(haupt.Label(UsdZeile()), "104,12");
}

TEST_F(Kursabruf, SchliessenWartetNichtUndSpeichertNichts) {
    Start();
    logik->KurseHolen();
    logik->Schliessen();
    // Read after closing, since closing itself saves the view. From here on the file must not
    // change.
    const std::string nachSchliessen = LiesBytes(Pfad());
    schleuse->auf.set_value();
    // The sluice is open now, so the thread does finish; the wait gives a late answer time to show
    // up wrongly.
    EXPECT_FALSE(haupt.ArbeiteAb(300ms));
    EXPECT_EQ(LiesBytes(Pfad()), nachSchliessen);
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).stand, "");
}

TEST_F(Kursabruf, EinFensterDasVorDemAbrufGehtBekommtNichtsMehr) {
    Start();
    logik->KurseHolen();
    // Destroyed while its fetch still waits. This must neither block until the fetch ends nor
    // leave it a way back to the window.
    logik.reset();
    schleuse->auf.set_value();
    // The thread ends by itself and touches nothing of the window's.
    EXPECT_FALSE(haupt.ArbeiteAb(300ms));
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).stand, "");
}

// Automatisch=1: once at the start, when the saved list is more than a day old.
TEST_F(Kursabruf, BeimStartNurWennAutomatischUndAelterAlsEinTag) {
    struct Fall {
        const char* datei;
        bool holt;
    };
    // Counted from 31 December: a list of the 29th is two days old and is fetched again, one of
    // the 30th is just one day old and is not. A missing Stand counts as too old, but without
    // Automatisch=1 nothing is fetched.
    const Fall faelle[] = {
        {"[Kursquelle]\r\nAutomatisch=1\r\n", true},
        {"[Kursquelle]\r\nAutomatisch=1\r\nStand=2026-12-29\r\n", true},
        {"[Kursquelle]\r\nAutomatisch=1\r\nStand=2026-12-30\r\n", false},
        {"[Kursquelle]\r\nAutomatisch=0\r\nStand=2026-12-01\r\n", false},
        {"", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        SchreibeBytes(Pfad(), f.datei);
        // A new sluice for each case, closed and with its count at zero. It has to come before
        // Baue, which hands it to the fetch.
        schleuse = std::make_shared<Schleuse>();
        Baue();
        Start();
        EXPECT_EQ(logik->HoltKurse(), f.holt);
        schleuse->auf.set_value();
        // The ten seconds are an upper limit for an answer that is expected; where none is, the 50
        // ms are waited out in full.
        EXPECT_EQ(haupt.ArbeiteAb(f.holt ? 10s : 50ms), f.holt);
        EXPECT_EQ(Aufrufe(), f.holt ? 1 : 0);
    }
    // A failure at the start is only said, no box.
    SchreibeBytes(Pfad(), "[Kursquelle]\r\nAutomatisch=1\r\n");
    schleuse = std::make_shared<Schleuse>();
    Baue();
    // Replaces the good answer that Baue has just set, and has to do so before Start, which begins
    // the fetch.
    Liefere({.ok = false, .liste = {}, .fehler = "Keine Verbindung zu 127.0.0.1"});
    haupt.fehler.clear();
    Start();
    schleuse->auf.set_value();
    ASSERT_TRUE(haupt.ArbeiteAb());
    EXPECT_EQ(haupt.ansagen.back(), "Keine Verbindung zu 127.0.0.1");
    EXPECT_TRUE(haupt.fehler.empty());
}

TEST_F(Kursabruf, HinweisEinesVonHandEingegebenenKurses) {
    Start();
    EXPECT_EQ(haupt.hinweise[UsdZeile()],
              std::string(ErgebnisHinweis()) + "\n1 Euro = 1,1718 USD, von Hand eingegeben");
}

// Adds the open dialog to a main window that is already running. The dialog fetches through that
// window's logic, so answers still arrive at `haupt`.
class InfoKurse : public Kursabruf {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Kursabruf::SetUp());
        Start();
        info = std::make_unique<InfoLogik>(dialog, *logik);
        info->Zeige();
    }
    test::InfoAttrappe dialog;
    std::unique_ptr<InfoLogik> info;
};

TEST_F(InfoKurse, HolenFuelltDieFelder_OkSpeichertGenau) {
    EXPECT_EQ(dialog.kursstand, "Kurse von Hand eingegeben");
    // The third code is JPY by default. The fetch goes by what the field says now, in small
    // letters too, and leaves the typed text alone.
    dialog.eingaben.iso[2] = "chf";  // typed before the fetch: its rate is fetched
    schleuse->auf.set_value();
    info->KurseHolen();
    EXPECT_EQ(dialog.kursstand, "Kurse werden geholt …");
    ASSERT_TRUE(haupt.ArbeiteAb());
    // The list's own digits with a German comma, not filled up to six decimals as a rate entered
    // by hand is.
    EXPECT_EQ(dialog.eingaben.kursTexte[0], "1,0412");
    EXPECT_EQ(dialog.eingaben.kursTexte[1], "0,86135");
    EXPECT_EQ(dialog.eingaben.kursTexte[2], "0,9312");
    EXPECT_EQ(dialog.eingaben.iso[2], "chf");
    EXPECT_EQ(dialog.kursstand, "EZB-Referenzkurse vom 30.12.2026");
    // The code was changed but not the name, so the franc's rate is announced under the old name.
    EXPECT_EQ(haupt.ansagen.back(),
              "Kurse vom 30.12.2026 geholt: US Dollar 1,0412, Britisches Pfund 0,86135, "
              "Japanischer Yen 0,9312");
    // Nothing is saved before OK.
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).stand, "");
    info->Ok();
    EXPECT_TRUE(dialog.geschlossen);
    const Einstellungen e = Lade(Pfad(), test::kDeDE);
    EXPECT_EQ(e.stand, "2026-12-30");
    EXPECT_EQ(e.listenText[1], "0.86135");
    EXPECT_EQ(e.listenText[2], "0.9312");
    // OK turns the code into capitals for the file, whereas the fetch left the field as typed.
    EXPECT_EQ(e.iso[2], "CHF");
    EXPECT_EQ(logik->Listentexte()[1], "0.86135");

    // Shown again: the list's texts, every digit, and where they come from.
    test::InfoAttrappe wieder;
    // A second dialog on the same logic shows what the main window has taken over, without the
    // first dialog's fields.
    InfoLogik(wieder, *logik).Zeige();
    EXPECT_EQ(wieder.eingaben.kursTexte[1], "0,86135");
    EXPECT_EQ(wieder.kursstand, "EZB-Referenzkurse vom 30.12.2026");
}

TEST_F(InfoKurse, SchliessenOhneOkVerwirft) {
    const std::string vorher = LiesBytes(Pfad());
    schleuse->auf.set_value();
    info->KurseHolen();
    ASSERT_TRUE(haupt.ArbeiteAb());
    // The fetched rates were in the dialog's fields alone, so they go with it and the file stays
    // the same byte for byte.
    info.reset();  // Esc
    EXPECT_EQ(LiesBytes(Pfad()), vorher);
}

TEST_F(InfoKurse, DialogGehtWaehrendDesAbrufs) {
    info->KurseHolen();
    // Here the dialog goes but the main window stays. The answer belongs to the dialog and must
    // not be handed to the window in its place.
    info.reset();
    schleuse->auf.set_value();
    EXPECT_FALSE(haupt.ArbeiteAb(300ms));
}

TEST_F(InfoKurse, FehlendeAlteUndVonHandGetippteKurseWerdenGesagt) {
    // No rate in the list fits XAU, so the fetch has to leave this number in its field.
    dialog.eingaben.iso[2] = "XAU";
    dialog.eingaben.kursTexte[2] = "2000";
    // Eleven days before the fixed today, so beyond the seven from which the age is mentioned. It
    // uses the same sluice, still closed.
    Liefere(Liste(year{2026} / December / 20));
    schleuse->auf.set_value();
    info->KurseHolen();
    ASSERT_TRUE(haupt.ArbeiteAb());
    EXPECT_EQ(dialog.eingaben.kursTexte[2], "2000");
    EXPECT_EQ(dialog.kursstand,
              "EZB-Referenzkurse vom 20.12.2026,\nälter als sieben Tage; von Hand: XAU");
    EXPECT_EQ(haupt.ansagen.back(),
              "Kurse vom 20.12.2026 geholt: US Dollar 1,0412, Britisches Pfund 0,86135. XAU "
              "fehlt in der Kursliste, der bisherige Kurs bleibt. Die Kurse sind älter als "
              "sieben Tage");
    info->Ok();
    test::InfoAttrappe wieder;
    // After OK the same text has to come from the saved state: the list's date, its age and which
    // rate was not from the list.
    InfoLogik(wieder, *logik).Zeige();
    EXPECT_EQ(wieder.kursstand,
              "EZB-Referenzkurse vom 20.12.2026,\nälter als sieben Tage; von Hand: XAU");
}

TEST_F(InfoKurse, FehlschlagImDialogSagtWarumUndLaesstDieFelder) {
    Liefere({.ok = false, .liste = {}, .fehler = "Die Antwort von 127.0.0.1 ist keine Kursliste"});
    schleuse->auf.set_value();
    info->KurseHolen();
    ASSERT_TRUE(haupt.ArbeiteAb());
    EXPECT_EQ(dialog.kursstand, "Die Antwort von 127.0.0.1 ist keine Kursliste");
    EXPECT_EQ(haupt.ansagen.back(), "Die Antwort von 127.0.0.1 ist keine Kursliste");
    EXPECT_EQ(dialog.eingaben.kursTexte[0], "1,171800");
    info->Ok();
    // OK still works after a failed fetch, but the rates go on counting as entered by hand, with
    // no list date.
    EXPECT_EQ(Lade(Pfad(), test::kDeDE).stand, "");
}

}  // namespace
}  // namespace ww
