/*
 * Drives the currency field with key events, program texts and clipboard pastes in a real active
 * window, then compares the shown text, the raw text, the change reports and the number of beeps.
 * The fixture gathers a report at each change signal, and the hooks count the beeps, so a test
 * that cares about one step clears the reports just before it. The parameterized suites build on
 * the same fixture: each case gets a new, empty, focused field with German separators and may set
 * others before it types. Display format and raw text are checked separately, because the field
 * shows grouped digits without the focus while its raw text stays as it was.
 */
#include "qt/waehrungsfeld.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "core/fehler.h"
#include "haken.h"
#include "qt/uebersetzung.h"

namespace ww {
namespace {

const Trennzeichen kDeutsch{",", "."};
const Trennzeichen kEnglisch{".", ","};
// The decimal separator comes first, then the thousands separator. The Swiss and French thousands
// separators take several bytes in UTF-8, so the texts that contain them are read with fromUtf8,
// not fromLatin1.
const Trennzeichen kSchweiz{".", "\u2019"};
const Trennzeichen kFrankreich{",", "\u202f"};

// The field alone in an active window, with the focus, and a button that can
// take the focus away.
class Waehrungsfeld : public ::testing::Test {
protected:
    void SetUp() override {
        feld = new TCurrencyEdit(&fenster);
        anderer = new QPushButton(&fenster);
        anderer->move(0, 40);
        feld->SetzeTrennzeichen(kDeutsch);
        fenster.show();
        fenster.activateWindow();
        // The field reports the focus only in an active window, so the focus is set after this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        feld->setFocus();
        ASSERT_TRUE(feld->hasFocus());
        // Connected last, so nothing done during the setup turns up among the reports.
        QObject::connect(feld, &TCurrencyEdit::Geaendert, [this] { meldungen << feld->Rohtext(); });
    }

    void Tippe(const char* tasten) {
        for (const char* t = tasten; *t; ++t) QTest::keyClick(feld, *t);
    }

    // Declared before the window, and so destroyed after it: the hooks are still in place while
    // the window and its children go.
    test::Haken haken;
    QWidget fenster;
    // Both widgets are children of the window, which deletes them.
    TCurrencyEdit* feld = nullptr;
    QPushButton* anderer = nullptr;
    QStringList meldungen;  // the raw text at each change report
};

// The text and, in brackets, the decimal and the thousands separator.
void Drucke(const char* text, const Trennzeichen& t, std::ostream* os) {
    *os << '"' << text << "\" (" << t.dezimal << ' ' << t.tausender << ')';
}

struct SetzFall {
    Trennzeichen t;
    const char* eingabe;
    const char* erwartet;
};

// GoogleTest finds this by argument type and uses it to print a failing case readably.
void PrintTo(const SetzFall& f, std::ostream* os) {
    Drucke(f.eingabe, f.t, os);
}

class ProgrammText : public Waehrungsfeld, public ::testing::WithParamInterface<SetzFall> {};

// The result uses the field's own decimal separator even where the input had the other one: French
// "1 234.5" becomes "1234,5". Limits hold after rounding as well: 999999999,999 would round up to
// ten digits and ends at 999999999,99.
TEST_P(ProgrammText, NormalisiertBegrenztMitHoechstensZweiStellen) {
    feld->SetzeTrennzeichen(GetParam().t);
    feld->SetzeText(QString::fromUtf8(GetParam().eingabe));
    EXPECT_EQ(feld->text(), QString::fromUtf8(GetParam().erwartet));
}

INSTANTIATE_TEST_SUITE_P(
    Texte, ProgrammText,
    ::testing::Values(SetzFall{kDeutsch, "1.234,56", "1234,56"},  // thousands dropped
                      SetzFall{kDeutsch, "  12  ", "12"},
                      SetzFall{kDeutsch, "1234,50", "1234,5"},  // no trailing zeros
                      SetzFall{kDeutsch, "12,345", "12,35"},    // two decimals at most
                      SetzFall{kDeutsch, "0,004", "0"},         // not zero, so not empty
                      SetzFall{kDeutsch, "+7", "7"}, SetzFall{kDeutsch, "1E3", "1000"},
                      SetzFall{kDeutsch, "", ""},    // taken as 0
                      SetzFall{kDeutsch, "-", ""},   // taken as -0
                      SetzFall{kDeutsch, "-5", ""},  // clamped to 0
                      SetzFall{kDeutsch, "1234567890", "999999999,99"},
                      SetzFall{kDeutsch, "999999999,999", "999999999,99"},
                      SetzFall{kEnglisch, "1,234.5", "1234.5"},
                      SetzFall{kSchweiz, "1\u2019234,5", "1234.5"},  // "," read as decimal
                      SetzFall{kFrankreich, "1\u202f234.5", "1234,5"}));

TEST_F(Waehrungsfeld, ProgrammtextOhneZahl_WirftUndAendertNichts) {
    feld->SetzeText(QStringLiteral("12"));
    // The first two begin with a valid number, so a parser that stopped at the first bad character
    // would accept them. Each must throw and leave the "12" in place.
    for (const char* falsch : {"12abc", "1,2,3", "abc"}) {
        EXPECT_THROW(feld->SetzeText(QString::fromLatin1(falsch)), KonvertierungsFehler) << falsch;
    }
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
}

// Reports follow the normalized text: "1.200" becomes "1200" and is reported, and setting "1200"
// afterwards changes nothing and is silent. Typing reports once per key.
TEST_F(Waehrungsfeld, MeldetTippenUndProgrammaenderung_NichtGleichenText) {
    Tippe("12");
    feld->SetzeText(QStringLiteral("12"));
    feld->SetzeText(QStringLiteral("1.200"));
    feld->SetzeText(QStringLiteral("1200"));
    EXPECT_EQ(meldungen, (QStringList{"1", "12", "1200"}));
}

TEST_F(Waehrungsfeld, AnzeigeformatNurOhneFokus_MeldetKeineAenderung) {
    Tippe("1234,5");
    // Drops the reports from typing, so that whatever is found later comes from the focus changes
    // or the program.
    meldungen.clear();

    anderer->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(feld->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(feld->alignment() & Qt::AlignRight);
    EXPECT_EQ(feld->Rohtext(), QStringLiteral("1234,5"));

    // A program change while the display shows is reported and displayed.
    feld->SetzeText(QStringLiteral("999999999,99"));
    EXPECT_EQ(feld->text(), QStringLiteral("999.999.999,99"));
    EXPECT_EQ(meldungen, QStringList{"999999999,99"});

    feld->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(feld->text(), QStringLiteral("999999999,99"));
    EXPECT_TRUE(feld->alignment() & Qt::AlignLeft);
    // Still the one report from SetzeText: switching back to the raw text is not a change of the
    // value.
    EXPECT_EQ(meldungen.size(), 1);
}

// An open popup takes the keyboard away from the field, but that must not count as leaving it. A
// switch to the display format would show here as "5,00".
TEST_F(Waehrungsfeld, BehaeltRohtextWennMenueDieEingabeNimmt) {
    Tippe("5");
    QMenu menue;
    menue.addAction(QStringLiteral("Euro"));
    menue.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    EXPECT_EQ(feld->text(), QStringLiteral("5"));
    menue.close();
}

struct TippFall {
    Trennzeichen t;
    const char* tasten;
    const char* erwartet;
    // Beeps expected over the whole key sequence, one for each refused key.
    int toene;
};

void PrintTo(const TippFall& f, std::ostream* os) {
    Drucke(f.tasten, f.t, os);
}

class Tippen : public Waehrungsfeld, public ::testing::WithParamInterface<TippFall> {};

// A refused key leaves the text alone and typing goes on: in "1.5" the point beeps and the 5 is
// still taken, giving "15". The length limit is different: the thirteenth digit is dropped without
// a beep.
TEST_P(Tippen, EigenerTestDesFeldes_LehntMitPiepAb) {
    feld->SetzeTrennzeichen(GetParam().t);
    Tippe(GetParam().tasten);
    EXPECT_EQ(feld->text(), QString::fromUtf8(GetParam().erwartet));
    EXPECT_EQ(haken.toene, GetParam().toene);
}

INSTANTIATE_TEST_SUITE_P(
    Tasten, Tippen,
    ::testing::Values(TippFall{kDeutsch, "12,34", "12,34", 0}, TippFall{kDeutsch, ",5", ",5", 0},
                      TippFall{kDeutsch, "1,234", "1,23", 1},  // a third decimal
                      TippFall{kDeutsch, "1,5,", "1,5", 1},    // a second separator
                      TippFall{kDeutsch, "1.5", "15", 1},      // "." groups thousands here
                      TippFall{kDeutsch, "-1", "1", 1},        // never negative
                      TippFall{kDeutsch, "a", "", 1},
                      TippFall{kDeutsch, "1234567890123", "123456789012", 0},  // 12 at most
                      TippFall{kEnglisch, "1,5", "15", 1}, TippFall{kEnglisch, "1.5", "1.5", 0},
                      TippFall{kSchweiz, "1,5", "1.5", 0}));  // "," becomes the separator

// The owner decides, from the text and the cursor, and beeps itself; the
// field only carries out what it is told.
TEST_F(Waehrungsfeld, TastenhandlerEntscheidetJedesZeichen) {
    feld->SetzeTrennzeichen(kSchweiz);
    QString gesehen;
    feld->SetzeTastenhandler([&](char32_t z, const Feldzustand& f) -> Tastenergebnis {
        gesehen += QChar(static_cast<char16_t>(z));
        // While typing, the cursor stands at the end, so its position equals the number of
        // characters before the new one.
        EXPECT_EQ(f.anfang, Zeichenzahl(f.text));
        if (z == U'5') return {Tastenwirkung::Einfuegen, U'6'};
        if (z == U'7') return {Tastenwirkung::Nichts, z};
        if (z == U'x') return {Tastenwirkung::Piepen, z};
        return FeldTasteOhneFilter(z, f, kSchweiz);
    });
    // Traced through the handler: 5 is replaced by 6, 7 does nothing, the comma becomes the Swiss
    // point, 1 goes in as it is, and x is answered with a beep result. That leaves "6.1", and no
    // beep from the field.
    Tippe("57,1x");
    EXPECT_EQ(gesehen, QStringLiteral("57,1x"));
    EXPECT_EQ(feld->text(), QStringLiteral("6.1"));
    EXPECT_EQ(haken.toene, 0);
}

TEST_F(Waehrungsfeld, BearbeitungstastenWieInJedemFeld) {
    Tippe("1234");
    // The cursor now stands before the 4: Delete removes the 4, Backspace then removes the 3, and
    // Home puts the 9 in front of "12".
    QTest::keyClick(feld, Qt::Key_Left);
    QTest::keyClick(feld, Qt::Key_Delete);
    EXPECT_EQ(feld->text(), QStringLiteral("123"));
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    QTest::keyClick(feld, Qt::Key_Home);
    Tippe("9");
    EXPECT_EQ(feld->text(), QStringLiteral("912"));
}

TEST_F(Waehrungsfeld, SteuertastenSindZeichen_KeineKuerzel) {
    // Text and clipboard differ so that a working shortcut would show: Ctrl+A with Ctrl+V would
    // put "99" into the field, and Ctrl+X or Ctrl+C would put "12" on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    Tippe("12");
    for (Qt::Key taste : {Qt::Key_A, Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_Z}) {
        QTest::keyClick(feld, taste, Qt::ControlModifier);
    }
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("99"));
    EXPECT_EQ(haken.toene, 0);
}

struct EinfuegeFall {
    const char* ablage;
    const char* erwartet;
    // The raw texts reported during the paste, in order; a refused paste reports twice, once for
    // the joined text and once for the restored one.
    QStringList meldungen;
    int toene;
};

void PrintTo(const EinfuegeFall& f, std::ostream* os) {
    *os << '"' << f.ablage << '"';
}

class Einfuegen : public Waehrungsfeld, public ::testing::WithParamInterface<EinfuegeFall> {};

TEST_P(Einfuegen, KontextmenueNimmtNurZahlen) {
    Tippe("12");
    meldungen.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().ablage));
    const std::unique_ptr<QMenu> menue(feld->Kontextmenue());
    // Found by object name, which does not change with the language of the menu.
    QAction* einfuegen = menue->findChild<QAction*>(QStringLiteral("edit-paste"));
    ASSERT_NE(einfuegen, nullptr);
    einfuegen->trigger();
    EXPECT_EQ(feld->text(), QString::fromUtf8(GetParam().erwartet));
    EXPECT_EQ(meldungen, GetParam().meldungen);
    EXPECT_EQ(haken.toene, GetParam().toene);
}

// A paste is judged by the text it would produce together with what is there: ",5," makes "12,5,",
// which has two separators. An accepted paste keeps its thousands points, unlike text set by the
// program.
INSTANTIATE_TEST_SUITE_P(
    Ablage, Einfuegen,
    ::testing::Values(EinfuegeFall{"5", "125", {"125"}, 0},
                      EinfuegeFall{"3.456,7", "123.456,7", {"123.456,7"}, 0},  // kept as is
                      EinfuegeFall{"abc", "12", {"12abc", "12"}, 1},  // reported, then restored
                      EinfuegeFall{",5,", "12", {"12,5,", "12"}, 1}));

// With Qt's German texts the menu speaks German, and the paste entry is still
// found and still keeps only numbers.
TEST_F(Waehrungsfeld, KontextmenueDeutschMitQtUebersetzung_FuegtNachRegelEin) {
    if (!LadeQtUebersetzung(*QCoreApplication::instance())) {
        GTEST_SKIP() << "Qt's German translation is not installed (qt6-translations-l10n)";
    }
    const std::unique_ptr<QMenu> menue(feld->Kontextmenue());
    // The menu got its texts when it was made, so the translators can go now. Doing it before the
    // first check keeps them from leaking into later tests if one fails; the list is a copy, so
    // deleting while looping is fine.
    for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QStringList texte;
    for (const QAction* a : menue->actions()) {
        if (!a->isSeparator()) texte << a->text();
    }
    EXPECT_EQ(texte, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                  "Einf&ügen", "Löschen", "Alles auswählen"}));
    // The same menu is used twice: the refused "x" must leave both the text and the paste entry
    // usable, so that "3" then gives "123".
    Tippe("12");
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    menue->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    menue->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
    EXPECT_EQ(feld->text(), QStringLiteral("123"));
}

// The keyboard route to the paste, which bypasses the menu entry but must refuse and beep in the
// same way.
TEST_F(Waehrungsfeld, UmschaltEinfgFuegtNachGleicherRegelEin) {
    Tippe("12");
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(feld->text(), QStringLiteral("12"));
    EXPECT_EQ(haken.toene, 1);
}

}  // namespace
}  // namespace ww
