/*
 * Drives the info dialog through a real main window on a settings file: placement, layout, field
 * contents, saving, refused input, keyboard and accessibility. A test usually writes settings
 * first, opens the main window, shows the dialog without blocking, changes fields and presses OK.
 * It then compares three places that must agree: the file as read back, the main window's labels
 * and the dialog's own result. Error messages and opened links are read from the recorder `haken`,
 * so a test can also require that nothing was reported. Changes to the file before `Oeffne` act as
 * a previous run.
 */
#include "qt/info.h"
#include "qt/lage.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>

#include "pruefstand.h"
#include "qt/hauptfenster.h"
#include "settings/einstellungen.h"

namespace ww {
namespace {

// Decimal separator first, thousands separator second. Rates in the settings file and in the
// dialog are text in this notation, so the same pair must be used for writing and for reading
// back.
const Trennzeichen kDeutsch{",", "."};

// Differs from the built-in defaults (US Dollar at 1,171800 and so on) in the values the tests
// compare, so a dialog that ignored the file would be noticed. Tests that need one special value
// copy this and change that entry.
const FremdEingabe kGespeichert{{"1,5", "0,5", "100"},
                                {"CHF", "CAD", "AUD"},
                                {"Schweizer Franken", "Kanad. Dollar", "Austral. Dollar"},
                                false};

// Adds the dialog to the main window fixture. The dialog is a Qt child of the main window but is
// also held by a unique_ptr here, so it has to be destroyed first; otherwise the parent would
// delete it and the pointer would delete it again.
class Info : public test::MitHauptfenster {
protected:
    // Starts the program's main window on the settings file.
    void Oeffne() {
        // Has to come before the base class replaces the main window, which would take a still
        // existing child dialog with it. This is what lets a test call `Oeffne` again to simulate
        // a restart.
        dialog.reset();
        MitHauptfenster::Oeffne();
    }

    // The dialog as the info button opens it, without the blocking exec.
    void ZeigeDialog() {
        // Assigning also destroys a dialog left from an earlier call, so a loop can ask for a new
        // one in each pass. The new dialog reads its contents afresh from the window's state or
        // the file.
        dialog = std::make_unique<TfrmInfo>(*fenster);
        // Since `show` returns at once, the test can work on the fields directly, and `result()`
        // can still be read after closing because the object stays alive. A failed wait below
        // leaves this helper alone, not the calling test.
        dialog->show();
        dialog->activateWindow();
        // The main window counts as active for its dialog too, so wait for
        // the dialog itself.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog.get(); }));
    }

    // Finds a child by object name and type. A missing one is recorded as a failure together with
    // its name, but null is still returned, so a caller that wants to stop there needs its own
    // ASSERT, as the layout test has.
    template <class T = QLineEdit>
    T* Im(const QWidget* wurzel, const char* name) const {
        T* element = wurzel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(element, nullptr) << name;
        return element;
    }
    template <class T = QLineEdit>
    T* Dialog(const char* name) const {
        return Im<T>(dialog.get(), name);
    }
    // Defaults to QLabel, whereas `Dialog` defaults to QLineEdit, because these are the kinds
    // mostly read in the main window and in the dialog. Buttons, menus and the amount field must
    // be named as type.
    template <class T = QLabel>
    T* Haupt(const char* name) const {
        return Im<T>(fenster.get(), name);
    }

    // Sets the text in one go instead of by key presses. A validator is not consulted this way, so
    // an invalid rate reaches the OK handling exactly as given; a maximum length would still cut
    // the text.
    void Setze(const char* feld, const QString& text) { Dialog(feld)->setText(text); }
    void Ok() { QTest::mouseClick(Dialog<QToolButton>("sbOk"), Qt::LeftButton); }

    // Raw bytes, so that even a rewrite with equal values but another layout would show. A file
    // that cannot be opened gives the same empty result as an empty file, so a comparison is
    // meaningful only after settings have been written.
    QByteArray Dateiinhalt() const {
        QFile f(QString::fromStdString(datei.string()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Asks the Qt window itself, not the setting that the main window keeps. `ImmerOben()` is
    // checked next to it where both must agree.
    bool ObenAuf() const { return fenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

    std::unique_ptr<TfrmInfo> dialog;  // destroyed before its owner
};

// --- placement ---

struct LageFall {
    // Outer rectangle of the main window. Its height does not affect the expected positions; the
    // position, the width and the two values below do.
    QRect haupt;
    int dialogBreite;
    int schirmHoehe;
    // Top left corner of the dialog. Horizontally it is centred on the main window: 100 + (322 -
    // 305) / 2 = 108. Vertically it keeps the main window's top if 417 more pixels fit on the
    // screen, and otherwise sits 420 above the screen's bottom.
    QPoint erwartet;
};

// GoogleTest finds this by argument type and uses it to describe a failing case; without it the
// parameter would be printed as raw bytes. The other parameter types have their own for the same
// reason.
void PrintTo(const LageFall& f, std::ostream* os) {
    *os << f.haupt.x() << ',' << f.haupt.y() << ' ' << f.haupt.width() << 'x' << f.haupt.height()
        << " Dialog " << f.dialogBreite << " Schirm " << f.schirmHoehe;
}

class Platzierung : public ::testing::TestWithParam<LageFall> {};

TEST_P(Platzierung, ObenBleibtAufDemBildschirm_LinksAbgeschnittenMittig) {
    const LageFall& f = GetParam();
    EXPECT_EQ(InfoLage(f.haupt, f.dialogBreite, f.schirmHoehe), f.erwartet);
}

// With a screen height of 768, a top of 400 gives 817 and does not fit, so y becomes 768 - 420 =
// 348; a top of 300 gives 717 and stays. The last case gives 400 - 420 = -20: the result is not
// clamped at the top.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Platzierung,
    ::testing::Values(LageFall{QRect(100, 400, 322, 105), 305, 768, QPoint(108, 348)},
                      LageFall{QRect(100, 300, 322, 105), 305, 768, QPoint(108, 300)},
                      // Exactly 417 below the top still fits; one more does not.
                      LageFall{QRect(0, 351, 322, 383), 305, 768, QPoint(8, 351)},
                      LageFall{QRect(0, 352, 322, 383), 305, 768, QPoint(8, 348)},
                      // A dialog wider than the main window: -5 / 2 is -2, not -3.
                      LageFall{QRect(100, 0, 300, 105), 305, 768, QPoint(98, 0)},
                      // A screen too low for the dialog puts it above the screen's top.
                      LageFall{QRect(-40, 10, 322, 105), 305, 400, QPoint(-32, -20)}));

// --- the info button ---

TEST_F(Info, InfoknopfOeffnetModalNebenDemHauptfenster_UndGibtFrei) {
    Oeffne();
    // Low on the screen, so that the dialog has to move up.
    const QRect flaeche = fenster->screen()->availableGeometry();
    // Leaves about 200 pixels below the main window's top, fewer than the 417 the dialog needs, so
    // the upward move must happen. Without it the position check could pass with a dialog that
    // merely copies the main window's top.
    fenster->move(flaeche.left() + 30, flaeche.bottom() - 200);

    // Becomes null by itself when the dialog is destroyed, so the test can tell after the click
    // whether the handler released it, without touching a dead object.
    QPointer<TfrmInfo> gesehen;
    bool gezeigt = false;
    int versuche = 0;
    bool modal = false;
    QPoint lage;
    QStringList felder;
    // Starts as true because false is expected later; a check that never ran would therefore fail.
    // The other flags start with the opposite of their expected value too.
    bool haken_gesetzt = true;
    bool kindDesHauptfensters = false;
    // Runs inside the dialog's own event loop while the click below is still blocked. It copies
    // what it sees into the locals above, since the dialog is gone by the time the click returns.
    // A std::function is needed so that the lambda can schedule itself again.
    std::function<void()> pruefe = [&] {
        auto* offen = fenster->findChild<TfrmInfo*>();
        if (offen == nullptr || !offen->isVisible()) {
            // The first call may come before the dialog is visible, so it tries again every 10 ms
            // for about five seconds. After that it gives up and `gezeigt` stays false.
            if (++versuche < 500) QTimer::singleShot(10, pruefe);
            return;
        }
        gezeigt = true;
        gesehen = offen;
        modal = QApplication::activeModalWidget() == offen &&
                offen->windowModality() == Qt::ApplicationModal;
        lage = offen->frameGeometry().topLeft();
        // So a desktop that places windows itself puts it over the main window.
        kindDesHauptfensters = offen->windowHandle() != nullptr &&
                               offen->windowHandle()->transientParent() == fenster->windowHandle();
        for (const char* name : {"edFremd1", "edIso1", "edKurs1", "edKurs2", "edKurs3"}) {
            felder << Im(offen, name)->text();
        }
        haken_gesetzt = Im<QCheckBox>(offen, "chbOnTop")->isChecked();
        // An unsaved change that closing must discard. If it were kept, the settings file would
        // exist or the main window would show XYZ instead of USD.
        Im(offen, "edIso1")->setText(QStringLiteral("XYZ"));
        offen->close();  // the close box
    };
    // Must be scheduled before the click: the click does not return until the dialog is closed,
    // and this callback is what closes it.
    QTimer::singleShot(0, pruefe);
    QTest::mouseClick(Haupt<QToolButton>("sbInfo"), Qt::LeftButton);

    ASSERT_TRUE(gezeigt) << "the dialog was never shown";
    EXPECT_TRUE(gesehen.isNull());  // released when the handler returned
    EXPECT_TRUE(modal);
    EXPECT_TRUE(kindDesHauptfensters);
    // Width that the window frame adds on both sides together. `kBreite` is the dialog's inner
    // width, while the placement works with outer sizes, so the frame is added before comparing.
    const int rahmen = fenster->frameGeometry().width() - fenster->width();
    // The screen's lower edge is given as y plus height, because `QRect::bottom()` is one pixel
    // less for historical reasons in Qt.
    EXPECT_EQ(lage, InfoLage(fenster->frameGeometry(), TfrmInfo::kBreite + rahmen,
                             flaeche.y() + flaeche.height()));
    EXPECT_LT(lage.y(), fenster->frameGeometry().top());
    // No settings file exists here, so these are the built-in default currencies and rates.
    EXPECT_EQ(felder, (QStringList{"US Dollar", "USD", "1,171800", "0,707000", "131,390000"}));
    EXPECT_FALSE(haken_gesetzt);

    // Closed without saving.
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_EQ(Haupt("lFremd1Iso")->text(), QStringLiteral("USD"));
    EXPECT_TRUE(haken.fehler.isEmpty());
}

// --- layout ---

struct Steuerelement {
    const char* name;
    QRect lage;           // width 0: sized to its text, one space wide when empty
    const char* schrift;  // nullptr: no text of its own
    int pixel;
    bool fett;
    bool unterstrichen;
};

void PrintTo(const Steuerelement& s, std::ostream* aus) {
    *aus << s.name;
}

// Runs the layout test once for each control. A width of 0 in the table means that the size
// follows from the label's text and font, and a null font skips the font checks.
class Anordnung : public Info, public ::testing::WithParamInterface<Steuerelement> {};

TEST_P(Anordnung, ElementAnSeinemPlatzInSeinerSchrift) {
    Oeffne();
    ZeigeDialog();
    const Steuerelement& s = GetParam();
    const auto* w = Dialog<QWidget>(s.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), dialog.get());
    EXPECT_EQ(w->pos(), s.lage.topLeft());
    if (s.lage.width() > 0) {
        EXPECT_EQ(w->size(), s.lage.size());
    } else {
        // Sizing to text is checked for labels alone, so a table entry with width 0 for another
        // kind of control fails here.
        const auto* label = qobject_cast<const QLabel*>(w);
        ASSERT_NE(label, nullptr);
        const QString text = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
        // Computed from the font actually in use, because a text width differs between systems; a
        // fixed number in the table would tie the test to one machine's fonts.
        EXPECT_EQ(w->size(),
                  QSize(w->fontMetrics().horizontalAdvance(text), w->fontMetrics().height()));
    }
    if (s.schrift != nullptr) {
        EXPECT_EQ(w->font().family(), QString::fromLatin1(s.schrift));
        EXPECT_EQ(w->font().pixelSize(), s.pixel);
        EXPECT_EQ(w->font().bold(), s.fett);
        EXPECT_EQ(w->font().underline(), s.unterstrichen);
    }
    EXPECT_TRUE(w->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialog, Anordnung,
    ::testing::Values(
        Steuerelement{"chbOnTop", {10, 12, 159, 17}, "Arial", 12, true, false},
        Steuerelement{"Label3", {192, 24, 66, 16}, "Arial", 13, false, false},
        Steuerelement{"edFremd1", {8, 38, 137, 23}, "Arial", 12, false, false},
        Steuerelement{"edFremd2", {8, 64, 137, 23}, "Arial", 12, false, false},
        Steuerelement{"edFremd3", {8, 90, 137, 23}, "Arial", 12, false, false},
        Steuerelement{"edIso1", {151, 38, 35, 23}, "Arial", 12, false, false},
        Steuerelement{"edIso2", {151, 64, 35, 23}, "Arial", 12, false, false},
        Steuerelement{"edIso3", {151, 90, 35, 23}, "Arial", 12, false, false},
        Steuerelement{"edKurs1", {193, 38, 97, 24}, "MS Sans Serif", 13, false, false},
        Steuerelement{"edKurs2", {193, 64, 97, 24}, "MS Sans Serif", 13, false, false},
        Steuerelement{"edKurs3", {193, 90, 97, 24}, "MS Sans Serif", 13, false, false},
        Steuerelement{"Bevel1", {8, 116, 283, 2}, nullptr, 0, false, false},
        Steuerelement{"Label1", {8, 128, 282, 16}, "Arial", 13, true, true},
        Steuerelement{"Label2", {8, 144, 282, 150}, "Arial", 12, false, false},
        Steuerelement{"lURL", {97, 280, 0, 0}, "Arial", 12, true, true},
        Steuerelement{"lFirma", {88, 304, 0, 0}, "Arial", 12, true, false},
        Steuerelement{"lMail", {145, 304, 0, 0}, "Arial", 12, true, true},
        Steuerelement{"sbOk", {248, 304, 33, 22}, "Arial", 15, true, false}),
    [](const ::testing::TestParamInfo<Steuerelement>& info) {
        // Names each case after its control, which makes a failure easy to find. GoogleTest
        // accepts letters, digits and underscores here and wants the names unique within the
        // suite.
        return std::string(info.param.name);
    });

TEST_F(Info, ZeigenBereitetTexteUndFokusfolgeVor) {
    Oeffne();
    ZeigeDialog();
    EXPECT_EQ(dialog->size(), QSize(kInfoPlan.breite, kInfoPlan.hoehe));
    // Equal minimum and maximum mean that the user cannot resize the dialog.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->parentWidget(), fenster.get());
    const Qt::WindowFlags flags = dialog->windowFlags();
    // The type bits are masked out and compared as a whole. Qt::Dialog contains the bit of
    // Qt::Window, so a plain bit test could succeed for another window type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Brennholtbank"));
    EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(230, 230, 230));

    EXPECT_EQ(Dialog<QCheckBox>("chbOnTop")->text(), QStringLiteral("Rechner immer on top"));
    EXPECT_EQ(Dialog<QLabel>("Label3")->text(), QStringLiteral("1 Euro sind"));
    EXPECT_EQ(Dialog<QLabel>("Label1")->text(),
              QStringLiteral("Der EURO ersetzt die nationalen Währungen"));
    EXPECT_EQ(Dialog<QLabel>("Label2")->text(),
              QStringLiteral("in den Ländern Belgien, Deutschland, Finnland,\n"
                             "Frankreich, Irland, Italien, Luxemburg, den\n"
                             "Niederlanden, Österreich, Portugal, Spanien,\n"
                             "und seit dem 1. Januar 2001 auch in Griechenland.\n"
                             "Drei Mitgliedsstaaten der Europäischen Union\n"
                             "haben den EURO noch nicht eingeführt:\n"
                             "Dänemark, Grossbritannien und Schweden.\n"
                             "Wenn Sie mehr über die ab 1. Januar 2002 gültigen\n"
                             "Geldscheine und Münzen erfahren möchten,\n"
                             "klicken Sie hier:"));
    EXPECT_EQ(Dialog<QLabel>("Label2")->palette().color(QPalette::WindowText), QColor(Qt::black));
    const QString url = Dialog<QLabel>("lURL")->text();
    EXPECT_FALSE(url.isEmpty());
    // The label shows the address without its scheme, yet it must be the tail of the address that
    // a click opens. Together these checks keep the shown and the opened address from drifting
    // apart.
    EXPECT_FALSE(url.contains(u':'));
    EXPECT_TRUE(QStringLiteral(WW_BANK_URL).endsWith(url)) << url.toStdString();
    EXPECT_EQ(Dialog<QLabel>("lFirma")->text(), QString());
    EXPECT_EQ(Dialog<QLabel>("lMail")->text(), QString());
    for (const char* link : {"lURL", "lMail"}) {
        EXPECT_EQ(Dialog<QLabel>(link)->cursor().shape(), Qt::PointingHandCursor) << link;
    }
    auto* ok = Dialog<QToolButton>("sbOk");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->autoRaise());
    EXPECT_EQ(ok->cursor().shape(), Qt::PointingHandCursor);
    for (const char* iso : {"edIso1", "edIso2", "edIso3"}) {
        EXPECT_EQ(Dialog(iso)->maxLength(), 3) << iso;
    }

    // The first focusable control has the focus; Tab goes row by row.
    EXPECT_EQ(QApplication::focusWidget(), Dialog<QCheckBox>("chbOnTop"));
    QStringList reihenfolge;
    QWidget* w = Dialog<QCheckBox>("chbOnTop");
    // The focus chain is a ring that also contains widgets Tab skips, hence the filter. The test
    // comes after the step because the walk starts and ends at the same widget; a plain while loop
    // would stop before doing anything.
    do {
        if (w->focusPolicy() & Qt::TabFocus) reihenfolge << w->objectName();
        w = w->nextInFocusChain();
    } while (w != Dialog<QCheckBox>("chbOnTop"));
    EXPECT_EQ(reihenfolge,
              (QStringList{"chbOnTop", "edFremd1", "edIso1", "edKurs1", "edFremd2", "edIso2",
                           "edKurs2", "edFremd3", "edIso3", "edKurs3", "sbKurse", "lURL", "sbOk"}));
}

TEST_F(Info, LinksOeffnenBankseiteUndLeereMail) {
    Oeffne();
    ZeigeDialog();
    QTest::mouseClick(Dialog<QLabel>("lURL"), Qt::LeftButton);
    QTest::mouseClick(Dialog<QLabel>("lMail"), Qt::LeftButton);
    QTest::mouseClick(Dialog<QLabel>("lFirma"), Qt::LeftButton);
    // Three clicks but two addresses, in click order: `lFirma` is plain text and opens nothing.
    // Opening a link must also leave the dialog open.
    EXPECT_EQ(haken.urls,
              (QList<QUrl>{QUrl(QStringLiteral(WW_BANK_URL)), QUrl(QStringLiteral("mailto:"))}));
    EXPECT_TRUE(dialog->isVisible());
}

// --- what the fields show ---

struct KursFall {
    const char* gespeichert;  // Kurse/Eins as it stands in the file
    const char* gezeigt;
};

void PrintTo(const KursFall& f, std::ostream* os) {
    *os << '"' << f.gespeichert << '"';
}

// Writes the rate to the file as text and reads it back from the field, so loading and formatting
// are tested together.
class Kursanzeige : public Info, public ::testing::WithParamInterface<KursFall> {};

TEST_P(Kursanzeige, SechsGeltendeZiffernMitSechsNachkommastellen) {
    FremdEingabe eingabe = kGespeichert;
    eingabe.kursTexte[0] = GetParam().gespeichert;
    SpeichereFremd(datei, eingabe, kDeutsch);
    Oeffne();
    ZeigeDialog();
    EXPECT_EQ(Dialog("edKurs1")->text(), QString::fromUtf8(GetParam().gezeigt));
}

// The value is first rounded to six significant digits, then written with six decimals:
// 131,3912345 becomes 131,391 and then 131,391000. 999999,4 rounds to 999999 and still fits, but
// 999999,5 rounds to 1000000, whose seven integer digits switch to the exponent form 1E6.
INSTANTIATE_TEST_SUITE_P(
    Kurse, Kursanzeige,
    ::testing::Values(KursFall{"1,1718", "1,171800"}, KursFall{"131,3912345", "131,391000"},
                      KursFall{"0,00001234", "0,000012"}, KursFall{"999999,4", "999999,000000"},
                      KursFall{"999999,5", "1E6"}, KursFall{"1234567", "1,23457E6"}));

TEST_F(Info, ZeigtWaehrungenUndWahlDesHauptfensters) {
    FremdEingabe eingabe = kGespeichert;
    eingabe.ontop = true;
    SpeichereFremd(datei, eingabe, kDeutsch);
    Oeffne();
    ZeigeDialog();
    EXPECT_EQ(Dialog("edFremd1")->text(), QStringLiteral("Schweizer Franken"));
    EXPECT_EQ(Dialog("edIso2")->text(), QStringLiteral("CAD"));
    EXPECT_EQ(Dialog("edFremd3")->text(), QStringLiteral("Austral. Dollar"));
    EXPECT_EQ(Dialog("edKurs2")->text(), QStringLiteral("0,500000"));
    EXPECT_EQ(Dialog("edKurs3")->text(), QStringLiteral("100,000000"));
    EXPECT_TRUE(Dialog<QCheckBox>("chbOnTop")->isChecked());
}

// --- OK ---

TEST_F(Info, OkSpeichertUndSetztFremdwaehrungenSofort) {
    Oeffne();
    // The amount is typed before the dialog opens and never again, so the later results prove that
    // OK recalculates the rows itself. 100 marks are 100 / 1.95583 = 51.129 euros, times 1.1718
    // gives 59,91.
    QTest::keyClicks(Haupt<QLineEdit>("edWaehrung"), QStringLiteral("100"));
    EXPECT_EQ(Haupt("lFremd1Wert")->text(), QStringLiteral("59,91"));
    ZeigeDialog();
    Setze("edFremd1", QStringLiteral("Schweizer Franken"));
    // Lower case on purpose: the code must arrive as CHF in the file and in the main window.
    Setze("edIso1", QStringLiteral("chf"));
    Setze("edKurs1", QStringLiteral("2"));
    Setze("edKurs2", QStringLiteral("0,707654"));
    Setze("edIso3", QStringLiteral("usd"));
    Ok();

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(haken.fehler.isEmpty());
    const Einstellungen gelesen = Lade(datei, kDeutsch);
    // The second rate is expected back with four decimals, 0.7077 for the 0,707654 typed, and the
    // third is the default that was left alone.
    EXPECT_EQ(gelesen.kurse, (std::array<double, 3>{2, 0.7077, 131.39}));
    EXPECT_EQ(gelesen.iso, (std::array<std::string, 3>{"CHF", "GBP", "USD"}));
    EXPECT_EQ(gelesen.namen[0], "Schweizer Franken");

    // The main window shows the new currencies, and its rows the new rates.
    EXPECT_EQ(Haupt("lFremd1Text")->text(), QStringLiteral("Schweizer Franken"));
    EXPECT_EQ(Haupt("lFremd1Iso")->text(), QStringLiteral("CHF"));
    EXPECT_EQ(Haupt("lFremd3Iso")->text(), QStringLiteral("USD"));
    // Slot 14 is foreign currency 1. Its number stays the same when the user renames the currency;
    // only the code behind it changes.
    EXPECT_EQ(fenster->Stand().Code(14), "CHF");
    EXPECT_EQ(Haupt<QMenu>("PopupMenu1")->findChild<QAction*>(QStringLiteral("Fremd1"))->text(),
              QStringLiteral("Schweizer Franken"));
    // 51.129 euros times the new rate 2 gives 102,26, while the German row keeps the amount that
    // was entered.
    EXPECT_EQ(Haupt("lFremd1Wert")->text(), QStringLiteral("102,26"));
    EXPECT_EQ(Haupt("lFremd2Wert")->text(), QStringLiteral("36,18"));
    EXPECT_EQ(Haupt("lDeutschland")->text(), QStringLiteral("100,00"));
}

TEST_F(Info, OkBehaeltSechsGeltendeZiffernDesKurses) {
    FremdEingabe eingabe = kGespeichert;
    eingabe.kursTexte[2] = "131,3912345";
    SpeichereFremd(datei, eingabe, kDeutsch);
    ASSERT_EQ(Lade(datei, kDeutsch).kurse[2], 131.3912345);
    Oeffne();
    ZeigeDialog();
    EXPECT_EQ(Dialog("edKurs3")->text(), QStringLiteral("131,391000"));
    Ok();
    // The field was not touched, yet OK saves what it shows: the stored 131.3912345 becomes
    // 131.391 in the file and in the running window. Digits beyond the sixth are lost by pressing
    // OK.
    EXPECT_EQ(Lade(datei, kDeutsch).kurse[2], 131.391);
    EXPECT_EQ(fenster->Stand().FremdKurse[2], 131.391);
}

TEST_F(Info, OkLaesstDieAnsichtWieSieIst) {
    // Input currency 6 (ITL), output currency 14 (foreign currency 1) and the enlarged window,
    // which is 383 high outside.
    SpeichereAnsicht(datei, 6, 14, true, kDeutsch);
    Oeffne();
    ASSERT_EQ(Haupt<QToolButton>("sbAusgabe")->text(), QStringLiteral("USD"));
    // The file's view differs from the window's now, as after another run.
    SpeichereAnsicht(datei, 2, 12, false, kDeutsch);
    // The key changes when another icon is set, so an equal key after OK shows that the size
    // button was not switched.
    const qint64 bild = Haupt<QToolButton>("sbGroesse")->icon().cacheKey();
    ZeigeDialog();
    Setze("edIso1", QStringLiteral("CHF"));
    Ok();

    // Saving the currencies must not load the view from the file as well; otherwise the window
    // would jump to currencies 2 and 12 and to the small size.
    EXPECT_EQ(fenster->Stand().Eingabewaehrung, 6);
    EXPECT_EQ(fenster->Stand().Ausgabewaehrung, 14);
    EXPECT_EQ(fenster->AeussereHoehe(), 383);
    EXPECT_EQ(Haupt<QToolButton>("sbGroesse")->icon().cacheKey(), bild);
    EXPECT_EQ(Haupt<QToolButton>("sbEingabe")->text(), QStringLiteral("ITL"));
    // The output slot is still foreign currency 1, whose code is new.
    EXPECT_EQ(Haupt<QToolButton>("sbAusgabe")->text(), QStringLiteral("CHF"));
}

struct FalscherKurs {
    const char* feld;
    const char* text;
};

void PrintTo(const FalscherKurs& f, std::ostream* os) {
    *os << f.feld << " \"" << f.text << '"';
}

class UngueltigerKurs : public Info, public ::testing::WithParamInterface<FalscherKurs> {};

// One bad rate must stop the whole save, including the valid changes beside it. Hence a new code
// and the check box are changed too, and both must be absent from the file and the main window
// afterwards.
TEST_P(UngueltigerKurs, SchreibtNichts_DialogBleibtOffen) {
    SpeichereFremd(datei, kGespeichert, kDeutsch);
    SpeichereAnsicht(datei, 2, 12, false, kDeutsch);
    // Taken before the main window opens, so starting the program must not alter the file either.
    const QByteArray vorher = Dateiinhalt();
    Oeffne();
    ZeigeDialog();
    Setze("edIso1", QStringLiteral("XYZ"));
    Dialog<QCheckBox>("chbOnTop")->setChecked(true);
    Setze(GetParam().feld, QString::fromUtf8(GetParam().text));
    Ok();

    EXPECT_EQ(haken.fehler, QStringList{QStringLiteral("'%1' ist kein gültiger Gleitkommawert.")
                                            .arg(QString::fromUtf8(GetParam().text))});
    EXPECT_EQ(Dateiinhalt(), vorher);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Dialog(GetParam().feld)->text(), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(Haupt("lFremd1Iso")->text(), QStringLiteral("CHF"));
    EXPECT_FALSE(ObenAuf());

    // Corrected, the same dialog saves.
    Setze(GetParam().feld, QStringLiteral("3"));
    Ok();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Haupt("lFremd1Iso")->text(), QStringLiteral("XYZ"));
}

// Covers each of the three rate fields with text, a second decimal comma and nothing at all. The
// last case shows that a thousands separator is refused, although German notation would allow it.
INSTANTIATE_TEST_SUITE_P(Felder, UngueltigerKurs,
                         ::testing::Values(FalscherKurs{"edKurs1", "abc"},
                                           FalscherKurs{"edKurs2", "1,2,3"},
                                           FalscherKurs{"edKurs3", ""},
                                           FalscherKurs{"edKurs1", "1.171,8"}));

TEST_F(Info, ImmerObenSchaltetSofortUndNachNeustart) {
    Oeffne();
    ZeigeDialog();
    Dialog<QCheckBox>("chbOnTop")->setChecked(true);
    Ok();
    EXPECT_TRUE(ObenAuf());
    EXPECT_TRUE(fenster->ImmerOben());
    // Qt hides a window when its flags are changed, and it has to be shown again. Without this
    // check the main window could vanish on OK while the flag itself is right.
    EXPECT_TRUE(fenster->isVisible());

    Oeffne();  // a new start on the same file
    EXPECT_TRUE(ObenAuf());
    ZeigeDialog();
    EXPECT_TRUE(Dialog<QCheckBox>("chbOnTop")->isChecked());
    // The way back is tested separately, because clearing the flag and storing false are steps of
    // their own; the last restart confirms that the file holds it.
    Dialog<QCheckBox>("chbOnTop")->setChecked(false);
    Ok();
    EXPECT_FALSE(ObenAuf());
    EXPECT_FALSE(fenster->ImmerOben());
    EXPECT_TRUE(fenster->isVisible());

    Oeffne();
    EXPECT_FALSE(ObenAuf());
    EXPECT_TRUE(haken.fehler.isEmpty());
}

// A rate of 0 would divide by zero in every result; it is refused before
// anything is written, and the dialog stays open.
TEST_F(Info, KursNullAbgelehnt_DialogBleibtOffen) {
    SpeichereAnsicht(datei, 14, 12, false, kDeutsch);  // amounts are entered in foreign currency 1
    Oeffne();
    // An amount is present in the very currency whose rate is set to 0, so accepting that rate
    // would reach the division at once.
    QTest::keyClicks(Haupt<QLineEdit>("edWaehrung"), QStringLiteral("5"));
    ZeigeDialog();
    Setze("edKurs1", QStringLiteral("0"));
    Ok();
    EXPECT_EQ(
        haken.fehler,
        QStringList{QStringLiteral("'0' ist kein gültiger Kurs (er muss größer als 0 sein)")});
    EXPECT_TRUE(dialog->isVisible());
    // The file holds just the view, so the built-in 1.1718 is what loading yields as long as no
    // rate was saved.
    EXPECT_EQ(Lade(datei, kDeutsch).kurse[0], 1.1718);
}

// --- keyboard and focus ---

TEST_F(Info, EnterSpeichertUndSchliesstVonJedemElement_EscOhneSpeichern) {
    Oeffne();
    for (const char* feld : {"chbOnTop", "edFremd1", "edIso2", "edKurs3", "lURL", "sbOk"}) {
        ZeigeDialog();
        // The control's own name serves as a marker that differs in each pass, so the main
        // window's label proves that this very Return key saved, and not an earlier one.
        Setze("edFremd1", QString::fromLatin1(feld));
        auto* w = Dialog<QWidget>(feld);
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible()) << feld;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << feld;
        EXPECT_EQ(Haupt("lFremd1Text")->text(), QString::fromLatin1(feld));
    }
    ZeigeDialog();
    Setze("edFremd1", QStringLiteral("Verworfen"));
    QTest::keyClick(Dialog("edFremd1"), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    // The loop ended with sbOk, so that name must survive Escape both in the window and in the
    // file.
    EXPECT_EQ(Haupt("lFremd1Text")->text(), QStringLiteral("sbOk"));
    EXPECT_EQ(Lade(datei, kDeutsch).namen[0], "sbOk");
}

// The link is reached by Tab and opened by Space, as the mouse opens it.
TEST_F(Info, LinkOeffnetMitLeertaste) {
    Oeffne();
    ZeigeDialog();
    auto* link = Dialog<QLabel>("lURL");
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Space);
    EXPECT_EQ(haken.urls, QList<QUrl>{QUrl(QStringLiteral(WW_BANK_URL))});
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Info, EnterMitUngueltigemKurs_DialogBleibtOffenMitFehler) {
    Oeffne();
    ZeigeDialog();
    Setze("edKurs2", QStringLiteral("abc"));
    // The Enter key of the number pad has its own key code, unlike the Return key used above, and
    // must lead to the same check and error message.
    QTest::keyClick(Dialog("edKurs2"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(haken.fehler, QStringList{QStringLiteral("'abc' ist kein gültiger Gleitkommawert.")});
}

// Qt shows a focus mark only after Tab; here it shows from the start and
// stays after a click, for the check box as for the fields.
TEST_F(Info, FokusmarkeImmerSichtbar) {
    Oeffne();
    ZeigeDialog();
    // Qt keeps this attribute on the window and clears it on a mouse press; styles consult it
    // before drawing a focus mark. It is therefore checked again after each click.
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_KeyboardFocusChange));
    QTest::mouseClick(Dialog("edKurs2"), Qt::LeftButton);
    EXPECT_TRUE(Dialog("edKurs2")->hasFocus());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_KeyboardFocusChange));
    // The trailing underscore keeps this check box from hiding the fixture's recorder `haken`.
    auto* haken_ = Dialog<QCheckBox>("chbOnTop");
    QTest::mouseClick(haken_, Qt::LeftButton);
    EXPECT_TRUE(haken_->hasFocus());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST_F(Info, JedesElementHatNameUndRolle) {
    Oeffne();
    ZeigeDialog();
    int geprueft = 0;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Looks at what a keyboard user can reach. `findChildren` also returns inner helper
        // widgets and plain labels, which need no name of their own here.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dialog.get())) continue;
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(zugang, nullptr);
        EXPECT_FALSE(zugang->text(QAccessible::Name).isEmpty()) << w->objectName().toStdString();
        // Picks the expected role from the widget's class. A label that takes Tab focus is a link
        // and must say so, since Qt would report an ordinary label as static text.
        const QAccessible::Role erwartet = qobject_cast<QCheckBox*>(w)   ? QAccessible::CheckBox
                                           : qobject_cast<QLineEdit*>(w) ? QAccessible::EditableText
                                           : qobject_cast<QLabel*>(w)    ? QAccessible::Link
                                                                         : QAccessible::Button;
        EXPECT_EQ(zugang->role(), erwartet) << w->objectName().toStdString();
        ++geprueft;
    }
    // Guards against a loop that skips everything and passes. The number equals the length of the
    // Tab order checked above, so a new focusable control means updating both.
    EXPECT_EQ(geprueft, 13);
    // The rate fields have no label beside them that tells the rows apart, so the accessible name
    // has to carry the row number and the meaning of the rate.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Dialog("edKurs2"))->text(QAccessible::Name),
              QStringLiteral("Kurs der Fremdwährung 2, Einheiten für 1 Euro"));
}

}  // namespace
}  // namespace ww
