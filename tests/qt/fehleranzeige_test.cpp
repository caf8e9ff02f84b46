/*
 * Checks the way of an error from a thrown exception to the text the user sees. FehlerText
 * completes the sentence, ZeigeFehler displays it, and MitFehleranzeige and the application catch
 * what handlers throw. While a test::Haken exists, the messages are collected in its list; the
 * last test creates none, so that the real box opens.
 */
#include "qt/fehleranzeige.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <stdexcept>

#include "core/fehler.h"
#include "haken.h"

namespace ww {
namespace {

// A message and its expected display text, both in UTF-8.
struct TextFall {
    const char* meldung;
    const char* erwartet;
};

void PrintTo(const TextFall& f, std::ostream* os) {
    *os << '"' << f.meldung << '"';
}

class FehlerTextRegel : public ::testing::TestWithParam<TextFall> {};

// The code of the last character decides: above that of '.' (0x2E) a point is added, otherwise the
// text stays. So '/' (0x2F) gets one and '-' (0x2D) does not. An empty message stays empty.
TEST_P(FehlerTextRegel, PunktNurNachZeichenUeberDemPunkt) {
    EXPECT_EQ(FehlerText(QString::fromUtf8(GetParam().meldung)),
              QString::fromUtf8(GetParam().erwartet));
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, FehlerTextRegel,
    ::testing::Values(TextFall{"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
                      TextFall{"Wert 12", "Wert 12."},              // digit
                      TextFall{"nach C:/x.ini", "nach C:/x.ini."},  // letter after a point
                      TextFall{"Pfad/", "Pfad/."},                  // '/' is just above '.'
                      TextFall{"Schluss.", "Schluss."},             // the point itself
                      TextFall{"Strich -", "Strich -"},             // '-' is just below '.'
                      TextFall{"Was?", "Was?."},                    // '?' lies above '.'
                      TextFall{"Klammer)", "Klammer)"},             // ')' lies below
                      TextFall{"Größe ä", "Größe ä."},              // umlauts lie above
                      TextFall{"'12abc' ist kein gültiger Gleitkommawert",
                               "'12abc' ist kein gültiger Gleitkommawert."},
                      TextFall{"", ""}));

// The exception gets only the raw input; quotes and wording come from its class, the final point
// from the display.
TEST(Fehleranzeige, ZeigtDieMeldungDesFehlers) {
    test::Haken haken;
    ZeigeFehler(KonvertierungsFehler("12abc"));
    ASSERT_EQ(haken.fehler.size(), 1);
    EXPECT_EQ(haken.fehler[0], QStringLiteral("'12abc' ist kein gültiger Gleitkommawert."));
}

TEST(Fehleranzeige, FehlerImHandler_ZurAnzeigeUndNichtWeiter) {
    test::Haken haken;
    bool gelaufen = false;
    MitFehleranzeige([&] { gelaufen = true; });
    EXPECT_NO_THROW(MitFehleranzeige([] { throw std::runtime_error("kaputt"); }));
    EXPECT_TRUE(gelaufen);
    // Comparing the whole list also shows that the first call, which threw nothing, reported
    // nothing.
    EXPECT_EQ(haken.fehler, QStringList{QStringLiteral("kaputt.")});
}

// An object whose event handling fails the way an unguarded handler would.
class Werfer : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("nicht abgefangen"); }
};

TEST(Fehleranzeige, ApplicationCatchesWhatAHandlerLetThrough) {
    test::Haken haken;
    Werfer werfer;
    QEvent ereignis(QEvent::User);
    // sendEvent passes through the application's virtual notify(), where a throw from a handler
    // can be caught. The result false means the event was not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&werfer, &ereignis));
    EXPECT_EQ(haken.fehler, QStringList{QStringLiteral("nicht abgefangen.")});
}

TEST(Fehleranzeige, StandardIstProgrammmodaleStoppboxMitOk) {
    QString titel, text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    Qt::WindowModality modalitaet = Qt::NonModal;
    bool obenAuf = false;
    QList<QAbstractButton*> knoepfe;
    bool hatOk = false;
    // Queued before ZeigeFehler, because that call blocks in the box's own event loop until the
    // box closes. The timer fires inside this loop, notes the properties and accepts the box,
    // which lets the call return.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // Visible boxes only, so that a hidden one is not taken for the message.
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        }
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        text = box->text();
        symbol = box->icon();
        modalitaet = box->windowModality();
        obenAuf = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Only the number of buttons is used later: they belong to the box and may be gone with
        // it.
        knoepfe = box->buttons();
        hatOk = box->button(QMessageBox::Ok) != nullptr;
        box->accept();
    });
    ZeigeFehler(std::runtime_error("Zwischenablage kann nicht geöffnet werden"));
    EXPECT_EQ(titel, QStringLiteral("Wechselwerk"));
    EXPECT_EQ(text, QStringLiteral("Zwischenablage kann nicht geöffnet werden."));
    EXPECT_TRUE(obenAuf);  // never hidden behind the info dialog, which stays on top
    EXPECT_EQ(symbol, QMessageBox::Critical);
    EXPECT_EQ(modalitaet, Qt::ApplicationModal);
    EXPECT_EQ(knoepfe.size(), 1);
    EXPECT_TRUE(hatOk);
}

}  // namespace
}  // namespace ww
