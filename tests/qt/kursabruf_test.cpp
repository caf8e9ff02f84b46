// The Qt windows' fetch of the rates: the outcome reaches the window's thread
// through Qt's event loop, and the window answers keys while a fetch hangs.
// The fetch is a stand-in: nothing here touches the network.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "pruefstand.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"
#include "ui/zeilen.h"

namespace ww {
namespace {

using namespace std::chrono;

// Shared by the test and the thread that runs the fetch, and held through a shared_ptr on both
// sides, so it outlives whichever ends first.
struct Schleuse {
    std::promise<void> auf;
    // Declared after the promise because its initializer takes the future from it. A shared future
    // can be waited on by several fetches, and once the gate is open a later fetch passes straight
    // through.
    std::shared_future<void> offen = auf.get_future().share();
    // Guards the two fields below, which the fetching thread writes while the test polls.
    std::mutex sperre;
    bool imGuiFaden = false;
    int aufrufe = 0;
};

kurse::Geholt Liste() {
    kurse::Geholt g;
    g.ok = true;
    g.liste.stand = year{2026} / December / 30;
    // There is no JPY here on purpose of the dialog test: a currency missing from the list keeps
    // its rate and is named as entered by hand.
    g.liste.kurse = {{"USD", "1.0412", 1.0412}, {"GBP", "0.86135", 0.86135}};
    return g;
}

class QtKursabruf : public test::MitHauptfenster {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp ends just that function; the wrapper makes this one
        // return too instead of going on without a settings path.
        ASSERT_NO_FATAL_FAILURE(MitHauptfenster::SetUp());
        Erzeuge();
        fenster->Logik().SetzeKursholer(
            [s = schleuse, gui = QThread::currentThread()](const std::string&, sys_days) {
                {
                    // The lock ends with this block, before the wait below. Held across the wait,
                    // it would block Aufrufe() in the window's thread, and the test could not get
                    // as far as opening the gate.
                    std::lock_guard lock(s->sperre);
                    s->imGuiFaden = QThread::currentThread() == gui;
                    ++s->aufrufe;
                }
                s->offen.wait();
                return Liste();
            },
            [] { return sys_days{year{2026} / December / 31}; });
        // With euros as input the USD row shows the amount times the rate, so a new rate can be
        // read off directly.
        fenster->Logik().Stand().Eingabewaehrung = kEuroSlot;
        fenster->show();
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get(), test::kFrist));
    }
    void TearDown() override {
        // A fetch still waiting ends; the window is gone by then.
        if (!geoeffnet_) schleuse->auf.set_value();
    }
    // Hides MitHauptfenster::Oeffne, which shows the window; here it releases the waiting fetch.
    void Oeffne() {
        geoeffnet_ = true;
        schleuse->auf.set_value();
    }

    QLineEdit* Feld() const { return fenster->findChild<QLineEdit*>("edWaehrung"); }
    QLabel* Usd() const {
        const std::string_view name = kFensterzeilen[kErsteFremdzeile].ergebnisLabel;
        return fenster->findChild<QLabel*>(QString::fromUtf8(name.data(), name.size()));
    }
    int Aufrufe() {
        std::lock_guard lock(schleuse->sperre);
        return schleuse->aufrufe;
    }

    std::shared_ptr<Schleuse> schleuse = std::make_shared<Schleuse>();
    bool geoeffnet_ = false;
};

TEST_F(QtKursabruf, F5HaengtNieDasFenster_DasErgebnisKommtImGuiFaden) {
    QTest::keyClicks(Feld(), "100");
    ASSERT_EQ(Usd()->text(), "117,18");
    QTest::keyClick(Feld(), Qt::Key_F5);
    // Waiting runs the event loop until the fetch has been entered. From here on it is known to
    // hang at the gate.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Aufrufe() == 1; }, test::kFrist));
    // The fetch hangs: keys, F2 and the menu still work.
    QTest::keyClick(Feld(), '0');
    // Still the old rate: 1000 × 1.1718 = 1171.80. After the gate opens, the same amount gives
    // 1000 × 1.0412 = 1041.20.
    EXPECT_EQ(Usd()->text(), "1.171,80");
    const int hoehe = fenster->height();
    QTest::keyClick(Feld(), Qt::Key_F2);
    EXPECT_NE(fenster->height(), hoehe);
    QTest::keyClick(Feld(), Qt::Key_F2);
    Oeffne();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Usd()->text() == "1.041,20"; }, test::kFrist));
    EXPECT_FALSE(schleuse->imGuiFaden);
    EXPECT_TRUE(Usd()->toolTip().contains("1 Euro = 1,0412 USD, EZB-Referenzkurse vom 30.12.2026"))
        << Usd()->toolTip().toStdString();
    EXPECT_EQ(Lade(datei, {",", "."}).stand, "2026-12-30");
}

TEST_F(QtKursabruf, SchliessenWaehrendDesAbrufsWartetNichtUndSpeichertNichts) {
    QTest::keyClick(Feld(), Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Aufrufe() == 1; }, test::kFrist));
    fenster->close();
    // The gate is still shut here, so a destructor that waited for the fetch would hang the test
    // at this line.
    fenster.reset();
    Oeffne();
    // Gives a late result time to come through the event loop before the file is checked.
    QTest::qWait(300);
    EXPECT_EQ(Lade(datei, {",", "."}).stand, "");
}

TEST_F(QtKursabruf, ImDialogFuellenF5UndAltKDieKursfelder) {
    auto dialog = std::make_unique<TfrmInfo>(*fenster);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog.get(); },
                                test::kFrist));
    auto* kurs1 = dialog->findChild<QLineEdit*>("edKurs1");
    auto* kurs2 = dialog->findChild<QLineEdit*>("edKurs2");
    auto* stand = dialog->findChild<QLabel*>("lKursstand");
    ASSERT_TRUE(kurs1 && kurs2 && stand);
    EXPECT_EQ(stand->text(), "Kurse von Hand eingegeben");
    kurs1->setFocus();
    QTest::keyClick(kurs1, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Aufrufe() == 1; }, test::kFrist));
    EXPECT_EQ(stand->text(), "Kurse werden geholt …");
    // Typing in the dialog goes on meanwhile.
    QTest::keyClick(kurs2, 'x');
    EXPECT_TRUE(kurs2->text().endsWith('x'));
    Oeffne();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kurs2->text() == "0,86135"; }, test::kFrist));
    EXPECT_EQ(kurs1->text(), "1,0412");
    EXPECT_EQ(stand->text(), "EZB-Referenzkurse vom 30.12.2026,\nvon Hand: JPY");
    // Alt+K is the button's access key: a second fetch.
    kurs1->setText("9");
    QTest::keyClick(kurs1, Qt::Key_K, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return kurs1->text() == "1,0412"; }, test::kFrist));
    EXPECT_EQ(Aufrufe(), 2);
    // Esc drops what was fetched.
    QTest::keyClick(kurs1, Qt::Key_Escape);
    EXPECT_EQ(Lade(datei, {",", "."}).stand, "");
}

}  // namespace
}  // namespace ww
