/*
 * Drives the main window of a currency converter as a user would, with keys, mouse clicks, the
 * clipboard and a settings file, and checks the texts, sizes, pictures and accessible names it
 * then shows. The tests share one fixture, whose helpers look up widgets by object name, type into
 * the amount field, choose from the currency menu and collect the results. A test that needs saved
 * settings writes them before Oeffne() or Erzeuge(), because the window takes them over when it is
 * created. Error messages, beeps and opened addresses land in `haken`, where the tests count and
 * compare them. Expected amounts are worked out from the default rates and German separators
 * unless a test sets others.
 */
#include "qt/hauptfenster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "pruefstand.h"
#include "qt/bilder.h"
#include "qt/fensterlabel.h"
#include "qt/waehrungsfeld.h"
#include "settings/einstellungen.h"
#include "ui/zeilen.h"

namespace ww {
namespace {

// Decimal separator first, then the grouping one. The settings functions get this pair, so a rate
// written as "1,5" is read back as 1.5.
const Trennzeichen kDeutsch{",", "."};

// The currency menu opens at the anchor's top-left corner; one that would
// reach below the screen there is moved up just so far, as every popup is.
void ErwarteMenueAmAnker(const QMenu* menue, const QPushButton* anker) {
    // The anchor's corner is relative to its parent, the menu's position to the screen, so the
    // corner is mapped to the screen before the two are compared.
    const QPoint ecke = anker->mapToGlobal(QPoint(0, 0));
    const QRect schirm = anker->screen()->availableGeometry();
    EXPECT_EQ(menue->x(), ecke.x());
    // The lowest y at which the whole menu still fits is the screen's bottom less the menu's
    // height. On a screen from 0 to 768 a menu 400 high may start at 368 at most: an anchor at 200
    // keeps 200, one at 500 gives 368.
    EXPECT_EQ(menue->y(), std::min(ecke.y(), schirm.y() + schirm.height() - menue->height()));
}

// Common ground of the tests below; the parameterised fixtures derive from it too, so a change to
// a helper here reaches them as well.
class Hauptfenster : public test::MitHauptfenster {
protected:
    // A fatal failure in the base class's SetUp() only returns from that function, so it is
    // checked here and ends this one too. The clipboard belongs to the application and outlives a
    // single test; without clearing it, a text copied by one test would be pasted by the next that
    // expects nothing there.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MitHauptfenster::SetUp());
        QGuiApplication::clipboard()->clear();
    }

    // Finds a child by object name and type, where T may also be a base class of the real one. A
    // missing widget is reported with EXPECT, not ASSERT, since ASSERT can't be used in a function
    // that returns a value; the caller then gets a null pointer.
    template <class T = QLabel>
    T* Element(const char* name) const {
        T* element = fenster->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(element, nullptr) << name;
        return element;
    }
    TCurrencyEdit* Feld() const { return Element<TCurrencyEdit>("edWaehrung"); }
    QString Text(const char* label) const { return Element(label)->text(); }

    // Sends each character as a key press and release of its own, so the window handles every step
    // in between, such as "1", "10" and "100" for "100". The keys go straight to the amount field,
    // wherever the focus is.
    void Tippe(const char* tasten) {
        for (const char* t = tasten; *t; ++t) QTest::keyClick(Feld(), *t);
    }

    // All seventeen result texts.
    QStringList Ergebnisse() const {
        // The order is that of kErgebniszeilen, so two lists from different moments can be
        // compared as a whole. The label name is a string_view, which need not end in a null
        // character, hence the explicit size.
        QStringList texte;
        for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
            const std::string_view label = ErgebnisLabel(i);
            texte << fenster->findChild<QLabel*>(QString::fromUtf8(label.data(), label.size()))
                         ->text();
        }
        return texte;
    }

    // Opens the currency menu from a currency button and clicks an item.
    void Waehle(const char* knopf, const char* eintrag, const char* anker) {
        // `knopf`, `eintrag` and `anker` are object names, so `eintrag` is the name of the menu
        // action and not the text it shows. The ASSERTs below leave only this helper; the calling
        // test goes on after them.
        auto* taste = Element<QToolButton>(knopf);
        QTest::mouseClick(taste, Qt::LeftButton);
        // Both currency buttons open this same menu. It has to be exposed before its position, its
        // native window and the places of its entries can be relied on.
        auto* menue = Element<QMenu>("PopupMenu1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
        ErwarteMenueAmAnker(menue, Element<QPushButton>(anker));
        auto* aktion = menue->findChild<QAction*>(QString::fromLatin1(eintrag));
        ASSERT_NE(aktion, nullptr);
        // As a hand does: the pointer travels from the button to the item,
        // in steps, before it clicks. Newer menus (Qt 6.8) take a click as a
        // choice only once the pointer has moved since the menu opened, so
        // that a release under the opening menu chooses nothing. The events
        // go to the menu's own window, the top one under the pointer, as the
        // window system sends them; the offscreen platform's cursor would
        // give them to the first window there, the main window when it is
        // large.
        QWindow* fenster = menue->windowHandle();
        // From here on `fenster` is the menu's native window and hides the fixture's member of the
        // same name, which is the main window.
        ASSERT_NE(fenster, nullptr);
        // Both points are in the menu's coordinates, because the mouse events go to its window.
        // The start is the middle of the button and may lie outside the menu.
        const QPoint von = menue->mapFromGlobal(taste->mapToGlobal(taste->rect().center()));
        const QPoint mitte = menue->actionGeometry(aktion).center();
        constexpr int kSchritte = 10;
        for (int i = 1; i <= kSchritte; ++i) {
            // Multiplied before it is divided, so that the last step lands exactly on the target.
            // Over a distance of 45 the steps are 5, 9, 14 and so on up to 450 / 10 = 45; dividing
            // first would round 4.5 to 5 and end at 50.
            QTest::mouseMove(fenster, von + (mitte - von) * i / kSchritte);
        }
        // The travel alone must have highlighted the entry. If it did not, the click below could
        // choose another one or none, and this line tells the two cases apart.
        EXPECT_EQ(menue->activeAction(), aktion);
        QTest::mouseClick(fenster, Qt::LeftButton, {}, mitte);
        EXPECT_FALSE(menue->isVisible());
    }

    // Triggers the paste action without showing the menu. The menu returned by Kontextmenue() is
    // owned here and deleted on return. This way in inserts the text at the cursor, unlike the
    // double click and Ctrl+V, which take the clipboard as a whole amount. The clipboard keeps
    // `text` afterwards.
    void FuegeUeberKontextmenueEin(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        const std::unique_ptr<QMenu> menue(Feld()->Kontextmenue());
        menue->findChild<QAction*>(QStringLiteral("edit-paste"))->trigger();
    }
};

// One entry for each result text, in the form they have before anything is calculated or after the
// field is emptied. The comma makes it fit German separators only.
const QStringList kAlleNull(17, QStringLiteral("0,00"));

// The two heights differ by a fixed 28 pixels: 77 + 28 = 105 here, and 355 + 28 = 383 in the large
// view that later tests check.
TEST_F(Hauptfenster, OhneEinstellungsdatei_KleinMitStandardwerten_BereitBeimZeigen) {
    Oeffne();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Brennholtbank"));
    EXPECT_EQ(fenster->palette().color(QPalette::Window), QColor(230, 230, 230));
    EXPECT_EQ(Element<QToolButton>("sbEingabe")->text(), QStringLiteral("DEM"));
    EXPECT_EQ(Element<QToolButton>("sbAusgabe")->text(), QStringLiteral("EUR"));
    EXPECT_EQ(fenster->AeussereHoehe(), 105);
    EXPECT_EQ(fenster->size(), QSize(322, 77));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window, which also
    // goes without a maximise button.
    EXPECT_EQ(fenster->minimumSize(), fenster->maximumSize());
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(fenster->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(Ergebnisse(), kAlleNull);
    EXPECT_EQ(Text("lFremd2Text"), QStringLiteral("Britisches Pfund"));
    EXPECT_EQ(Text("lFremd3Iso"), QStringLiteral("JPY"));
    EXPECT_TRUE(Feld()->hasFocus());
    EXPECT_EQ(Feld()->text(), QString());
    // Centred with its frame, whatever the frame is.
    const QRect schirm = fenster->screen()->availableGeometry();
    // The whole division drops a half pixel: with 478 pixels left over the window starts 239 from
    // the edge, with 479 as well. The expectation has to round the same way as the window does.
    const QRect aussen = fenster->frameGeometry();
    EXPECT_EQ(aussen.topLeft(), QPoint(schirm.x() + (schirm.width() - aussen.width()) / 2,
                                       schirm.y() + (schirm.height() - aussen.height()) / 2));
    // Opening alone must not write a settings file; SchliessenSpeichertDieAnsicht covers the
    // moment when it is written.
    EXPECT_FALSE(std::filesystem::exists(datei));
}

// Checks after each single key, not only at the end, so that a calculation which waits for Enter
// or for a loss of focus would fail.
TEST_F(Hauptfenster, JedeTasteRechnetAlleErgebnisse) {
    Oeffne();
    Tippe("1");
    const QStringList nachEins = Ergebnisse();
    for (const QString& text : nachEins) EXPECT_NE(text, QStringLiteral("0,00"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("1,00"));
    Tippe("0");
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("10,00"));
    Tippe("0");
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("100,00"));
    EXPECT_EQ(Text("lEuro"), QStringLiteral("51,13"));
    EXPECT_EQ(Text("lAusgabe"), QStringLiteral("51,13"));
    // Shows that the lira amount comes from the unrounded euro value: 100 / 1.95583 * 1936.27
    // gives 98.999,91, whereas the displayed 51,13 would lead to 99.001,49.
    EXPECT_EQ(Text("lItalien"), QStringLiteral("98.999,91"));
    EXPECT_EQ(Text("lFremd1Wert"), QStringLiteral("59,91"));
    EXPECT_TRUE(haken.fehler.isEmpty());
}

TEST_F(Hauptfenster, AenderungenVorDerErstenTaste_RechnenNicht_JedeTasteZaehlt) {
    Oeffne();
    // The text gets into the field without a key press. Until the first key the results stay as
    // they are, although the field has already changed.
    FuegeUeberKontextmenueEin(QStringLiteral("5"));
    EXPECT_EQ(Feld()->text(), QStringLiteral("5"));
    EXPECT_EQ(Ergebnisse(), kAlleNull);

    QTest::keyClick(Feld(), 'x');  // dropped, but typing has begun
    FuegeUeberKontextmenueEin(QStringLiteral("6"));
    // The first paste left "5" in the field and the second adds "6" behind it. The dropped key in
    // between is what lets this change be calculated, now with the whole text "56".
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("56,00"));
}

// The parameter is a key that empties the field, given as a character; the space bar is not among
// them.
class Leertaste : public Hauptfenster, public ::testing::WithParamInterface<QChar> {};

TEST_P(Leertaste, LeertBetragUndAlleErgebnisse) {
    Oeffne();
    Tippe("12");
    const QChar taste = GetParam();
    // The two Enter keys are sent by key code, because the one on the keypad differs by its code
    // and modifier. The letters can go as plain characters.
    if (taste == u'\r') {
        QTest::keyClick(Feld(), Qt::Key_Return);
    } else if (taste == u'\n') {
        QTest::keyClick(Feld(), Qt::Key_Enter, Qt::KeypadModifier);
    } else {
        QTest::keyClick(Feld(), taste.toLatin1());
    }
    EXPECT_EQ(Feld()->text(), QString());
    EXPECT_EQ(Ergebnisse(), kAlleNull);
    // Emptying counts as a command, not as a refused character, so no beep may sound.
    EXPECT_EQ(haken.toene, 0);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Leertaste,
                         ::testing::Values(QChar(u'\r'), QChar(u'\n'), QChar(u'c'), QChar(u'C')));

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
};

// Found by the test framework through the parameter's namespace, so that a failure shows "Ctrl+X"
// and not raw bytes. The portable form doesn't depend on the language of the system.
void PrintTo(const Taste& t, std::ostream* os) {
    *os << QKeySequence(QKeyCombination(t.mod, t.taste))
               .toString(QKeySequence::PortableText)
               .toStdString();
}

// The parameter is a key that must pass without any trace, in contrast to a refused separator or
// digit, which beeps.
class VerworfeneTaste : public Hauptfenster, public ::testing::WithParamInterface<Taste> {};

TEST_P(VerworfeneTaste, AendertNichts_PiepstNicht) {
    Oeffne();
    Tippe("12");
    // A marker: a key that copied or cut something would replace the "7", and one that pasted
    // would bring it into the field.
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    QTest::keyClick(Feld(), GetParam().taste, GetParam().mod);
    EXPECT_EQ(Feld()->text(), QStringLiteral("12"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("12,00"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
    EXPECT_EQ(haken.toene, 0);
}

// The period is dropped only because the decimal separator is a comma here; with a period as
// separator the same key is accepted, as DezimaltasteIstTrennerDesGebiets shows.
INSTANTIATE_TEST_SUITE_P(Tasten, VerworfeneTaste,
                         ::testing::Values(Taste{Qt::Key_Period, {}}, Taste{Qt::Key_Minus, {}},
                                           Taste{Qt::Key_Plus, {}}, Taste{Qt::Key_E, {}},
                                           Taste{Qt::Key_X, {}}, Taste{Qt::Key_Space, {}},
                                           Taste{Qt::Key_Escape, {}},
                                           Taste{Qt::Key_X, Qt::ControlModifier},
                                           Taste{Qt::Key_Z, Qt::ControlModifier},
                                           Taste{Qt::Key_A, Qt::ControlModifier}));

TEST_F(Hauptfenster, ZweiterTrennerUndDritteStelle_MitPiepAbgelehnt) {
    Oeffne();
    // The first comma and the 5 are accepted, the second comma is refused with the first beep. Of
    // "23" the 2 still fits as the second decimal, the 3 is refused with the second beep, which
    // leaves "1,52". The counter runs on between the checks.
    Tippe("1,5,");
    EXPECT_EQ(haken.toene, 1);
    Tippe("23");
    EXPECT_EQ(haken.toene, 2);
    EXPECT_EQ(Feld()->text(), QStringLiteral("1,52"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("1,52"));
}

TEST_F(Hauptfenster, DezimaltasteIstTrennerDesGebiets) {
    Oeffne();
    // The separators apply to both directions at once: the period is accepted while typing, and
    // the result is shown as "1.50".
    fenster->SetzeTrennzeichen({".", ","});
    Tippe("1.5");
    EXPECT_EQ(Feld()->text(), QStringLiteral("1.5"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("1.50"));
    EXPECT_EQ(haken.toene, 0);
}

TEST_F(Hauptfenster, GebietswechselLiestTrennerNeu) {
    Oeffne();
    // Separators that no locale uses, so that the check can succeed only if the event made the
    // window read them again. The comparison is with the system's own values, so the test doesn't
    // depend on the locale it runs under.
    fenster->SetzeTrennzeichen({"x", "y"});
    QEvent wechsel(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenster.get(), &wechsel);
    const QLocale system = QLocale::system();
    EXPECT_EQ(fenster->Stand().trennzeichen, (Trennzeichen{system.decimalPoint().toStdString(),
                                                           system.groupSeparator().toStdString()}));
}

// One clipboard content with what the amount field and the result lDeutschland must show after a
// double click into the empty field.
struct DoppelklickFall {
    const char* ablage;  // nullptr: nothing on the clipboard
    const char* feld;
    const char* deutschland;
};

void PrintTo(const DoppelklickFall& f, std::ostream* os) {
    // Writing a null character pointer to a stream is not allowed, so this case has a word of its
    // own. It stands without quotes and can't be mistaken for a clipboard text.
    if (f.ablage == nullptr) {
        *os << "nichts";
    } else {
        *os << '"' << f.ablage << '"';
    }
}

class EinfuegenPerDoppelklick : public Hauptfenster,
                                public ::testing::WithParamInterface<DoppelklickFall> {};

TEST_P(EinfuegenPerDoppelklick, NimmtGruppierteZahlen_RestStillIgnoriert) {
    Oeffne();  // no key pressed: the paste computes the results itself
    // For nullptr the clipboard stays as SetUp() left it, which is empty.
    if (GetParam().ablage != nullptr) {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(GetParam().ablage));
    }
    QTest::mouseDClick(Feld(), Qt::LeftButton);
    EXPECT_EQ(Feld()->text(), QString::fromUtf8(GetParam().feld));
    EXPECT_EQ(Text("lDeutschland"), QString::fromUtf8(GetParam().deutschland));
    EXPECT_TRUE(haken.fehler.isEmpty());
    EXPECT_EQ(haken.toene, 0);
}

// Spaces around a number are trimmed. A sign, letters or a second decimal comma make the whole
// text invalid: nothing of it is taken over, not even the "1,2" at the start of "1,2,3".
INSTANTIATE_TEST_SUITE_P(Ablage, EinfuegenPerDoppelklick,
                         ::testing::Values(DoppelklickFall{" 12 ", "12", "12,00"},
                                           DoppelklickFall{"-5", "", "0,00"},
                                           DoppelklickFall{"abc", "", "0,00"},
                                           DoppelklickFall{"1,2,3", "", "0,00"},
                                           DoppelklickFall{nullptr, "", "0,00"}));

TEST_F(Hauptfenster, KontextmenueEinfuegenOhneZahl_FehlerDannWiederhergestellt) {
    Oeffne();
    Tippe("12");
    FuegeUeberKontextmenueEin(QStringLiteral("abc"));
    // The paste first gives "12abc", as the message shows. It is then reported with a beep and
    // undone, so the field and the result are again those of "12". A double click with the same
    // clipboard would do nothing and stay silent.
    EXPECT_EQ(haken.fehler,
              QStringList{QStringLiteral("'12abc' ist kein gültiger Gleitkommawert.")});
    EXPECT_EQ(haken.toene, 1);
    EXPECT_EQ(Feld()->text(), QStringLiteral("12"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("12,00"));
}

TEST_F(Hauptfenster, MenueJedesKnopfsSetztSeineWaehrung) {
    Oeffne();
    Tippe("100");
    // Kept to check that the label grows to the left: "98.999,91" is wider than "51,13", yet its
    // right edge must not move.
    const int rechterRand = Element("lAusgabe")->geometry().right();

    Waehle("sbAusgabe", "Italien", "Button2");
    EXPECT_EQ(Element<QToolButton>("sbAusgabe")->text(), QStringLiteral("ITL"));
    EXPECT_EQ(Text("lAusgabe"), QStringLiteral("98.999,91"));
    EXPECT_EQ(Element("lAusgabe")->geometry().right(), rechterRand);
    // Choosing for the output leaves the input at 2, the place of DEM; the choice below sets the
    // input to 6, the place of ITL. This shows that the shared menu knows which button opened it.
    EXPECT_EQ(fenster->Stand().Eingabewaehrung, 2);

    Waehle("sbEingabe", "Italien", "Button1");
    EXPECT_EQ(Element<QToolButton>("sbEingabe")->text(), QStringLiteral("ITL"));
    EXPECT_EQ(fenster->Stand().Eingabewaehrung, 6);
    EXPECT_EQ(Feld()->text(), QStringLiteral("100"));  // the amount is not converted
    // The same 100 are now lire: 100 / 1936.27 is 0.0516 and shows as 0,05. Lire into lire gives
    // the 100,00 of the next check.
    EXPECT_EQ(Text("lEuro"), QStringLiteral("0,05"));
    EXPECT_EQ(Text("lAusgabe"), QStringLiteral("100,00"));
    EXPECT_EQ(Element<QToolButton>("sbAusgabe")->text(), QStringLiteral("ITL"));
}

TEST_F(Hauptfenster, DoppelklickKopiertErgebnis_AusserDrachme) {
    Oeffne();
    Tippe("100");
    for (const char* name :
         {"lEuro", "lBelgien", "lDeutschland", "lSpanien", "lFrankreich", "lIrland", "lItalien",
          "lLuxemburg", "lHolland", "lAustria", "lPortugal", "lFinnland", "lFremd1Wert",
          "lFremd2Wert", "lFremd3Wert", "lAusgabe"}) {
        // Cleared before every label, so that a label which copies nothing can't pass with the
        // text of the one before it.
        QGuiApplication::clipboard()->clear();
        QTest::mouseDClick(Element(name), Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), Text(name)) << name;
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("51,13"));
    // The output result was the last in the list, so its 51,13 is still on the clipboard and must
    // survive this double click.
    QTest::mouseDClick(Element("lGriechenland"), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("51,13"));
}

// Whether the button shows the picture of the hidden image.
::testing::AssertionResult ZeigtBild(const QToolButton* knopf, const QLabel* quelle) {
    // Only a label that carries a picture kind can serve as the source. Without one there would be
    // nothing to compare, and the check fails with the label's name.
    const auto* label = dynamic_cast<const TLabel*>(quelle);
    if (label == nullptr || !label->Bildart())
        return ::testing::AssertionFailure() << quelle->objectName().toStdString() << " is empty";
    // Both pictures are brought to the same pixel format, because QImage also compares the format
    // and would otherwise call equal pictures different. The icon is asked for the size of the
    // source for the same reason.
    const QImage bild =
        Bildpixmap(*label->Bildart(), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage gezeigt =
        knopf->icon().pixmap(bild.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    if (gezeigt != bild) return ::testing::AssertionFailure() << "the pictures differ";
    return ::testing::AssertionSuccess();
}

TEST_F(Hauptfenster, GroessenwechselSchaltetHoeheUndBild_EckeBleibt) {
    Oeffne();
    auto* knopf = Element<QToolButton>("sbGroesse");
    // Compared after growing and shrinking again, so that a switch which moved the window and
    // didn't bring it back would show.
    const QPoint ecke = fenster->pos();
    EXPECT_TRUE(ZeigtBild(knopf, Element("Image3")));

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);
    EXPECT_EQ(fenster->height(), 355);
    EXPECT_TRUE(ZeigtBild(knopf, Element("Image4")));

    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_EQ(fenster->AeussereHoehe(), 105);
    EXPECT_EQ(fenster->height(), 77);
    EXPECT_TRUE(ZeigtBild(knopf, Element("Image3")));
    EXPECT_EQ(fenster->pos(), ecke);
}

TEST_F(Hauptfenster, EinstellungenGeltenBeimErzeugen) {
    // Written before the window exists, since it is read on creation. The second call writes the
    // view into the same file and must leave the currencies and rates of this one in place.
    SpeichereFremd(datei,
                   {{"1,5", "0,5", "100"},
                    {"chf", "CAD", "AUD"},
                    {"Schweizer Franken", "-", "A&ussie Dollar"},
                    true},
                   kDeutsch);
    SpeichereAnsicht(datei, 6, 14, true, kDeutsch);

    Erzeuge();
    const Umrechnung& stand = fenster->Stand();
    // The window is not shown yet: rates, codes, names and flags must be ready from creation
    // alone. The lower-case "chf" comes back as "CHF", and 14 is the place of the first foreign
    // currency.
    EXPECT_EQ(stand.FremdKurse, (std::array<double, 3>{1.5, 0.5, 100}));
    EXPECT_EQ(stand.Code(14), "CHF");
    EXPECT_EQ(stand.Eingabewaehrung, 6);
    EXPECT_EQ(stand.Ausgabewaehrung, 14);
    EXPECT_EQ(Text("lFremd1Text"), QStringLiteral("Schweizer Franken"));
    EXPECT_EQ(Text("lFremd1Iso"), QStringLiteral("CHF"));
    EXPECT_EQ(Text("lFremd3Text"), QStringLiteral("A&ussie Dollar"));
    EXPECT_TRUE(fenster->ImmerOben());
    EXPECT_TRUE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);

    // The foreign menu items carry the names: "-" is a separator, "&" a mnemonic.
    auto* menue = Element<QMenu>("PopupMenu1");
    EXPECT_EQ(menue->findChild<QAction*>(QStringLiteral("Fremd1"))->text(),
              QStringLiteral("Schweizer Franken"));
    // A name of "-" turns the entry into a separator, while its neighbours stay ordinary entries
    // with their text.
    const QAction* trenner = menue->findChild<QAction*>(QStringLiteral("Fremd2"));
    EXPECT_TRUE(trenner->isSeparator());
    EXPECT_TRUE(trenner->text().isEmpty());  // a separator would draw its text
    EXPECT_EQ(menue->findChild<QAction*>(QStringLiteral("Fremd3"))->text(),
              QStringLiteral("A&ussie Dollar"));

    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_EQ(Element<QToolButton>("sbEingabe")->text(), QStringLiteral("ITL"));
    EXPECT_EQ(Element<QToolButton>("sbAusgabe")->text(), QStringLiteral("CHF"));
    EXPECT_TRUE(ZeigtBild(Element<QToolButton>("sbGroesse"), Element("Image4")));
    Tippe("1000");
    // 1000 / 1936.27 * 1.5 is 0.7747: the saved rate counts units for one euro and is multiplied.
    // The output currency is the same one, so lAusgabe must agree.
    EXPECT_EQ(Text("lFremd1Wert"), QStringLiteral("0,77"));
    EXPECT_EQ(Text("lAusgabe"), QStringLiteral("0,77"));
}

TEST_F(Hauptfenster, SchliessenSpeichertDieAnsicht) {
    Oeffne();
    QTest::mouseClick(Element<QToolButton>("sbGroesse"), Qt::LeftButton);
    Waehle("sbAusgabe", "Italien", "Button2");
    Waehle("sbEingabe", "Finnland", "Button1");
    EXPECT_TRUE(fenster->close());
    // Read straight from the file, so that the check doesn't depend on the window. `w` is the
    // input place, 11 for FIM, and `a` the output place, 6 for ITL.
    const Einstellungen gelesen = Lade(datei, kDeutsch);
    EXPECT_EQ(gelesen.w, 11);
    EXPECT_EQ(gelesen.a, 6);
    EXPECT_TRUE(gelesen.maximized);

    Oeffne();  // a new start shows the saved view
    EXPECT_EQ(fenster->AeussereHoehe(), 383);
    EXPECT_EQ(Element<QToolButton>("sbEingabe")->text(), QStringLiteral("FIM"));
}

TEST_F(Hauptfenster, UnschreibbareDateiBeimSchliessen_GemeldetUndFensterSchliesst) {
    // The folder "fehlt" is not there, so loading finds no file and the window starts with
    // defaults, while saving on close fails. The path has to be changed before Oeffne().
    datei = datei.parent_path() / "fehlt" / kEinstellungsDatei;
    Oeffne();
    EXPECT_TRUE(fenster->close());
    EXPECT_FALSE(fenster->isVisible());
    // Exactly one message. Only its beginning and end are compared, which leaves what stands
    // between them open.
    ASSERT_EQ(haken.fehler.size(), 1);
    EXPECT_TRUE(haken.fehler[0].startsWith(QStringLiteral("nach ")));
    EXPECT_TRUE(haken.fehler[0].endsWith(QStringLiteral(" kann nicht geschrieben werden.")));
}

TEST_F(Hauptfenster, PlaetzeAusserhalb_KeinCodeStattLesenHinterDerTabelle) {
    Erzeuge();
    // Set between creation and showing, so that the button texts are filled from places outside
    // the currency table, one below and one above it. The buttons must then stay empty.
    fenster->Stand().Eingabewaehrung = 0;
    fenster->Stand().Ausgabewaehrung = 26;
    fenster->show();
    EXPECT_EQ(Element<QToolButton>("sbEingabe")->text(), QString());
    EXPECT_EQ(Element<QToolButton>("sbAusgabe")->text(), QString());
}

TEST_F(Hauptfenster, ImmerObenNurBeiAenderungGeschaltet) {
    Oeffne();
    fenster->SetzeImmerOben(true);
    EXPECT_TRUE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when its flags change, so it has to be shown again after each real switch.
    EXPECT_TRUE(fenster->isVisible());
    const QWindow* fensterNativ = fenster->windowHandle();
    fenster->SetzeImmerOben(true);
    // Switching to the state it already has must do nothing. A renewed setting of the flags could
    // replace the native window, which the changed pointer would give away.
    EXPECT_EQ(fenster->windowHandle(), fensterNativ);
    fenster->SetzeImmerOben(false);
    EXPECT_FALSE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_FALSE(fenster->ImmerOben());  // the loaded choice, not the style
}

TEST_F(Hauptfenster, LogoOeffnetDieSeiteDerBank) {
    Oeffne();
    QLabel* logo = Element("Image1");
    // The tooltip must not show a raw address. The click ends in `haken`, which records the
    // address instead of starting a browser.
    EXPECT_FALSE(logo->toolTip().contains(QStringLiteral("://")));
    EXPECT_TRUE(logo->toolTip().endsWith(QStringLiteral(" im Standardbrowser öffnen")));
    QTest::mouseClick(logo, Qt::LeftButton);
    EXPECT_EQ(haken.urls, QList<QUrl>{QUrl(QStringLiteral(WW_BANK_URL))});
}

TEST_F(Hauptfenster, BildschirmleserHoertWaehrungWertUndCode) {
    Oeffne();
    Tippe("100");
    // Asks anew on each call, so the name heard after a change of currency is the current one and
    // not one kept from before.
    const auto name = [this](const char* objekt) {
        return QAccessible::queryAccessibleInterface(Element<QWidget>(objekt))
            ->text(QAccessible::Name);
    };
    EXPECT_EQ(name("edWaehrung"), QStringLiteral("Betrag"));
    EXPECT_EQ(name("lDeutschland"), QStringLiteral("Deutsche Mark, 100,00 DEM"));
    EXPECT_EQ(name("lSpanien"), QStringLiteral("Spanische Peseten, 8.507,18 ESP"));
    EXPECT_EQ(name("lFremd1Wert"), QStringLiteral("US Dollar, 59,91 USD"));
    EXPECT_EQ(name("lAusgabe"), QStringLiteral("Euro, 51,13 EUR"));
    Waehle("sbAusgabe", "Italien", "Button2");
    EXPECT_EQ(name("lAusgabe"), QStringLiteral("Italienische Lire, 98.999,91 ITL"));
}

// --- keyboard ---

TEST_F(Hauptfenster, F2WechseltGroesseWieDerKnopf_WoImmerDerFokusIst) {
    Oeffne();
    auto* knopf = Element<QToolButton>("sbGroesse");
    QTest::keyClick(Feld(), Qt::Key_F2);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);
    EXPECT_TRUE(ZeigtBild(knopf, Element("Image4")));
    // The key now goes to a button, not to the amount field, so F2 has to work for the window as a
    // whole.
    Element<QToolButton>("sbInfo")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(fenster->AeussereHoehe(), 105);
    EXPECT_TRUE(ZeigtBild(knopf, Element("Image3")));
}

// One way to open the menu by key: the modifier held with F4, the hidden button at whose corner
// the menu opens, and the entry to be marked.
struct MenueTaste {
    Qt::KeyboardModifiers mod;
    const char* anker;
    const char* markiert;  // the menu entry of the caller's currency
};

void PrintTo(const MenueTaste& t, std::ostream* os) {
    *os << t.anker;
}

class Waehrungstaste : public Hauptfenster, public ::testing::WithParamInterface<MenueTaste> {};

// F4 for the input, Shift+F4 for the output currency: at the mouse's place,
// with the caller's currency checked and preselected, so that the arrow keys
// and Enter work from there.
TEST_P(Waehrungstaste, OeffnetMenueAnSeinemPlatz_AktuelleWaehrungMarkiert) {
    SpeichereAnsicht(datei, 6, 14, false, kDeutsch);  // ITL in, Fremd1 out
    Oeffne();
    Tippe("1000");
    QTest::keyClick(Feld(), Qt::Key_F4, GetParam().mod);
    auto* menue = Element<QMenu>("PopupMenu1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    ErwarteMenueAmAnker(menue, Element<QPushButton>(GetParam().anker));
    // Collects every checked entry. Input and output share the menu, so a mark left over from the
    // other currency would make the list longer than one.
    QStringList markiert;
    for (const QAction* a : menue->actions()) {
        if (a->isChecked()) markiert << a->objectName();
    }
    EXPECT_EQ(markiert, QStringList{GetParam().markiert});
    ASSERT_NE(menue->activeAction(), nullptr);
    EXPECT_EQ(menue->activeAction()->objectName(), GetParam().markiert);

    // One down from Italien is Luxembourg, one down from Fremd1 is Fremd2.
    QTest::keyClick(menue, Qt::Key_Down);
    QTest::keyClick(menue, Qt::Key_Return);
    EXPECT_FALSE(menue->isVisible());
    // F4 alone means the input, so the button to look at follows from the modifier. The other case
    // is the output, where Fremd2 has the code GBP.
    const bool eingabe = GetParam().mod == Qt::NoModifier;
    EXPECT_EQ(Element<QToolButton>(eingabe ? "sbEingabe" : "sbAusgabe")->text(),
              eingabe ? QStringLiteral("LUF") : QStringLiteral("GBP"));
    EXPECT_TRUE(Feld()->hasFocus());
}

// The anchor name becomes part of the test name. It has to be unique in this list and made up of
// letters and digits, as the framework demands.
INSTANTIATE_TEST_SUITE_P(Tasten, Waehrungstaste,
                         ::testing::Values(MenueTaste{Qt::NoModifier, "Button1", "Italien"},
                                           MenueTaste{Qt::ShiftModifier, "Button2", "Fremd1"}),
                         [](const auto& info) { return std::string(info.param.anker); });

// The copy and paste keys of the window: the output result as a double click
// on it copies it, an amount by the double-click paste rules, also when the
// focus is on a button.
TEST_F(Hauptfenster, StrgCKopiertAusgabe_StrgVFuegtBetragEin) {
    Oeffne();
    Tippe("12");
    // The field has the focus and would normally copy its own text. What arrives is the output
    // result, 12 / 1.95583 = 6.1355, shown as 6,14.
    QTest::keyClick(Feld(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), Text("lAusgabe"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("6,14"));
    EXPECT_EQ(Feld()->text(), QStringLiteral("12"));

    QGuiApplication::clipboard()->setText(QStringLiteral("1.234,56"));
    QTest::keyClick(Feld(), Qt::Key_V, Qt::ControlModifier);
    // The pasted amount replaces the "12" instead of joining it, and the grouping point is
    // dropped. It comes back only in the result.
    EXPECT_EQ(Feld()->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("1.234,56"));

    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    auto* info = Element<QToolButton>("sbInfo");
    info->setFocus(Qt::TabFocusReason);
    QTest::keyClick(info, Qt::Key_V, Qt::ControlModifier);
    // Text without a number is ignored silently here too, so the earlier amount stays, with no
    // message and no beep.
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("1.234,56"));
    EXPECT_TRUE(haken.fehler.isEmpty());
    EXPECT_EQ(haken.toene, 0);

    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(info, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Text("lDeutschland"), QStringLiteral("5,00"));
    QTest::keyClick(info, Qt::Key_C, Qt::ControlModifier);
    // Both keys work from the info button: the pasted 5 is calculated at once, and 5 / 1.95583 =
    // 2.5565 is copied as 2,56.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2,56"));
}

// Tab walks from the amount field over the four buttons; each is pressed by
// Space and by Enter. A click on a button leaves the focus in the field.
TEST_F(Hauptfenster, KnoepfePerTab_LeertasteUndEnterDruecken) {
    Oeffne();
    QStringList reihenfolge;
    // The name is noted before Tab is pressed. The fifth Tab therefore leaves the last button, and
    // the check after the loop shows that it leads back to the field.
    for (int i = 0; i < 5; ++i) {
        reihenfolge << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(reihenfolge,
              (QStringList{"edWaehrung", "sbEingabe", "sbAusgabe", "sbGroesse", "sbInfo"}));
    EXPECT_TRUE(Feld()->hasFocus());

    auto* groesse = Element<QToolButton>("sbGroesse");
    groesse->setFocus(Qt::TabFocusReason);
    // Each press switches the size once, so the heights alternate: 383, 105, 383. A key that had
    // no effect or acted twice would break the sequence.
    QTest::keyClick(groesse, Qt::Key_Space);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);
    QTest::keyClick(groesse, Qt::Key_Return);
    EXPECT_EQ(fenster->AeussereHoehe(), 105);
    QTest::keyClick(groesse, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);

    auto* ausgabe = Element<QToolButton>("sbAusgabe");
    ausgabe->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ausgabe, Qt::Key_Return);
    auto* menue = Element<QMenu>("PopupMenu1");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    ErwarteMenueAmAnker(menue, Element<QPushButton>("Button2"));
    QTest::keyClick(menue, Qt::Key_Escape);
    EXPECT_FALSE(menue->isVisible());

    // The focus is put back into the field first, so that the check after the click really says
    // something about the mouse.
    Feld()->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(groesse, Qt::LeftButton);
    EXPECT_TRUE(Feld()->hasFocus());
}

// --- screen readers ---

// Every control that takes the focus or shows a value has a name and a role
// that a screen reader can announce; the buttons name what they do and their
// descriptions name their keys.
TEST_F(Hauptfenster, JedesFokussierbareOderWertzeigendeElement_NameUndRolle) {
    Oeffne();
    int geprueft = 0;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Asks whether the widget would be visible along with the window. Labels beyond the lower
        // edge of the compact window count too, since being cut off is not being hidden.
        if (!w->isVisibleTo(fenster.get())) continue;
        // The policies are sets of bits, so a widget that takes the focus by Tab and by click is
        // found as well. Empty labels are passed over because they have nothing to announce.
        const bool fokus = (w->focusPolicy() & Qt::TabFocus) != 0;
        const auto* label = qobject_cast<QLabel*>(w);
        const bool wert = label != nullptr && !label->text().isEmpty();
        if (!fokus && !wert) continue;
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(zugang, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(zugang->text(QAccessible::Name).trimmed().isEmpty())
            << w->objectName().toStdString();
        // The role follows from the widget's class. The remaining case is a label, since only
        // those get here without taking the focus.
        const QAccessible::Role erwartet = qobject_cast<QToolButton*>(w) ? QAccessible::Button
                                           : qobject_cast<QLineEdit*>(w) ? QAccessible::EditableText
                                                                         : QAccessible::StaticText;
        EXPECT_EQ(zugang->role(), erwartet) << w->objectName().toStdString();
        ++geprueft;
    }
    // The four buttons and the field make five, sixteen result rows have three labels each, and
    // the output result adds one: at least 54. Without this bound the loop could pass without
    // having checked anything.
    EXPECT_GE(geprueft, 5 + 16 * 3 + 1);

    const auto zugang = [this](const char* objekt) {
        return QAccessible::queryAccessibleInterface(Element<QWidget>(objekt));
    };
    EXPECT_EQ(zugang("sbEingabe")->text(QAccessible::Name),
              QStringLiteral("Eingabewährung: Deutsche Mark (DEM)"));
    EXPECT_EQ(zugang("sbAusgabe")->text(QAccessible::Name),
              QStringLiteral("Ausgabewährung: Euro (EUR)"));
    EXPECT_EQ(zugang("sbGroesse")->text(QAccessible::Name),
              QStringLiteral("Alle Währungen zeigen"));
    EXPECT_EQ(zugang("sbInfo")->text(QAccessible::Name), QStringLiteral("Info und Fremdwährungen"));
    const std::pair<const char*, const char*> tasten[] = {
        {"sbEingabe", "(F4)"}, {"sbAusgabe", "(Umschalt+F4)"}, {"sbGroesse", "(F2)"},
        {"sbInfo", "(F1)"},    {"lAusgabe", "Strg+C"},         {"edWaehrung", "Strg+V"}};
    // Only the key is looked for in the description, so the rest of the wording can change freely.
    for (const auto& [objekt, taste] : tasten) {
        EXPECT_TRUE(
            zugang(objekt)->text(QAccessible::Description).contains(QString::fromLatin1(taste)))
            << objekt;
    }
    // The tooltips stay those of the layout.
    EXPECT_EQ(Element<QToolButton>("sbInfo")->toolTip(), QStringLiteral("Info"));
    EXPECT_EQ(Element<QToolButton>("sbGroesse")->toolTip(), QStringLiteral("Grösse"));

    QTest::keyClick(Feld(), Qt::Key_F2);
    // The name says what the button will do next, so it has to change with the size. In the same
    // way the currency button must name the newly chosen currency below.
    EXPECT_EQ(zugang("sbGroesse")->text(QAccessible::Name),
              QStringLiteral("Nur das Ergebnis zeigen"));
    Waehle("sbAusgabe", "Italien", "Button2");
    EXPECT_EQ(zugang("sbAusgabe")->text(QAccessible::Name),
              QStringLiteral("Ausgabewährung: Italienische Lire (ITL)"));
}

}  // namespace
}  // namespace ww
