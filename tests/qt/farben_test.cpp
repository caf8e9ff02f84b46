// The windows' own colours against any desktop colour scheme, and where a
// window may lie on the screen.
#include "qt/farben.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include <type_traits>

#include "pruefstand.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"
#include "qt/lage.h"
#include "qt/splash.h"
#include "settings/einstellungen.h"

namespace ww {
namespace {

TEST(Kontrast, EinsBeiGleichenFarben_EinundzwanzigBeiSchwarzAufWeiss) {
    EXPECT_DOUBLE_EQ(Kontrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(Kontrast(Qt::white, Qt::black), 21.0);
    EXPECT_DOUBLE_EQ(Kontrast(QColor(230, 230, 230), QColor(230, 230, 230)), 1.0);
    EXPECT_LT(Kontrast(QColor(255, 255, 255), QColor(230, 230, 230)), 1.3);
}

// Text roles and the backgrounds they are drawn on.
struct Paar {
    QPalette::ColorRole text;
    QPalette::ColorRole grund;
};
constexpr Paar kPaare[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::Text, QPalette::AlternateBase},
    {QPalette::Text, QPalette::Window},
    {QPalette::ButtonText, QPalette::Button},
    {QPalette::ButtonText, QPalette::Window},
    {QPalette::HighlightedText, QPalette::Highlight},
    {QPalette::Link, QPalette::Base},
    {QPalette::Link, QPalette::Window},
    {QPalette::LinkVisited, QPalette::Base},
    {QPalette::ToolTipText, QPalette::ToolTipBase},
    {QPalette::PlaceholderText, QPalette::Base},
};

// Readable by the web's accessibility guidelines: 4.5:1 for text; disabled
// text is exempt there, but is still kept at 3:1.
::testing::AssertionResult Lesbar(const QPalette& p, const QString& wo) {
    for (const QPalette::ColorGroup g :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const double mindestens = g == QPalette::Disabled ? 3.0 : 4.5;
        for (const Paar& paar : kPaare) {
            const double k = Kontrast(p.color(g, paar.text), p.color(g, paar.grund));
            if (k < mindestens) {
                return ::testing::AssertionFailure()
                       << wo.toStdString() << ": group " << g << ", role " << paar.text << " on "
                       << paar.grund << " only " << k << ":1";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(Fensterpalette, JedeRolleInJederGruppe_AllerTextLesbar) {
    const QPalette p = Fensterpalette();
    for (const QPalette::ColorGroup g :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto rolle = static_cast<QPalette::ColorRole>(r);
            if (rolle == QPalette::NoRole) continue;
            EXPECT_TRUE(p.isBrushSet(g, rolle)) << "group " << g << " role " << r;
        }
    }
    EXPECT_EQ(p.color(QPalette::Window), kFensterfarbe);
    EXPECT_TRUE(Lesbar(p, QStringLiteral("Fensterpalette")));
    EXPECT_EQ(Fensterpalette(QColor(1, 2, 3)).color(QPalette::Inactive, QPalette::Window),
              QColor(1, 2, 3));
}

// A dark desktop scheme: light text on dark ground in every role, as qt6ct's
// dark schemes or a dark Plasma theme give it.
QPalette DunklesSchema() {
    QPalette p;
    for (const QPalette::ColorGroup g :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole grund :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
              QPalette::ToolTipBase, QPalette::Light, QPalette::Midlight, QPalette::Mid,
              QPalette::Dark, QPalette::Shadow}) {
            p.setColor(g, grund, QColor(45, 45, 45));
        }
        for (const QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
              QPalette::ToolTipText, QPalette::PlaceholderText, QPalette::HighlightedText}) {
            p.setColor(g, text, QColor(235, 235, 235));
        }
        p.setColor(g, QPalette::Highlight, QColor(42, 130, 218));
        p.setColor(g, QPalette::Link, QColor(120, 180, 255));
        p.setColor(g, QPalette::LinkVisited, QColor(200, 150, 255));
    }
    return p;
}

// The colour a widget's text lies on: its own background if it paints one,
// otherwise that of the nearest ancestor that does.
QColor Hintergrund(const QWidget* w) {
    for (const QWidget* v = w; v != nullptr; v = v->parentWidget()) {
        if (v->autoFillBackground() || v->isWindow())
            return v->palette().color(v->backgroundRole());
    }
    return {};
}

bool TraegtText(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
    return qobject_cast<const QLineEdit*>(w) != nullptr || qobject_cast<const QMenu*>(w);
}

// Every visible text of the window stands out from what it is drawn on, and
// every palette a control of it has keeps all its text roles readable.
void PruefeFenster(QWidget* fenster, bool mitText = true) {
    int texte = 0;
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    QList<QWidget*> alle{fenster};
    alle += kinder;
    for (const QWidget* w : alle) {
        if (w != fenster && !w->isVisibleTo(fenster)) continue;
        const QString name = fenster->objectName() + u'/' + w->objectName();
        EXPECT_TRUE(Lesbar(w->palette(), name));
        if (!TraegtText(w)) continue;
        ++texte;
        const bool feld = qobject_cast<const QLineEdit*>(w) != nullptr;
        const QColor text = w->palette().color(feld ? QPalette::Text : w->foregroundRole());
        const QColor grund = feld ? w->palette().color(QPalette::Base) : Hintergrund(w);
        EXPECT_GE(Kontrast(text, grund), 4.5) << name.toStdString();
    }
    EXPECT_EQ(texte > 0, mitText) << fenster->objectName().toStdString();
}

class DunklesDesktopSchema : public test::MitEinstellungen {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MitEinstellungen::SetUp());
        SpeichereAnsicht(datei, 3, 12, true, {",", "."});
        alt = QApplication::palette();
    }
    void TearDown() override { QApplication::setPalette(alt); }

    // What the window shows, once under the light default and once under the
    // dark scheme.
    template <class Fenster, class... Args>
    std::pair<QImage, QImage> HellUndDunkel(Args&&... args) {
        QImage bilder[2];
        for (int i = 0; i < 2; ++i) {
            QApplication::setPalette(i == 0 ? alt : DunklesSchema());
            Fenster fenster(args...);
            fenster.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            if (i == 1) PruefeFenster(&fenster, !std::is_same_v<Fenster, TSplashForm>);
            bilder[i] = fenster.grab().toImage();
        }
        return {bilder[0], bilder[1]};
    }

    QPalette alt;
};

// The scheme reaches no pixel of the windows: they look the same under both.
TEST_F(DunklesDesktopSchema, HauptfensterGleich_JederTextLesbar) {
    const auto [hell, dunkel] = HellUndDunkel<TfrmMain>(datei);
    EXPECT_EQ(hell, dunkel);
}

TEST_F(DunklesDesktopSchema, InfodialogGleich_JederTextLesbar) {
    TfrmMain haupt(datei);
    const auto [hell, dunkel] = HellUndDunkel<TfrmInfo>(haupt);
    EXPECT_EQ(hell, dunkel);
}

TEST_F(DunklesDesktopSchema, SplashGleich) {
    const auto [hell, dunkel] = HellUndDunkel<TSplashForm>();
    EXPECT_EQ(hell, dunkel);
}

TEST_F(DunklesDesktopSchema, WaehrungsmenueInFarbenUndSchriftDesFensters) {
    QApplication::setPalette(DunklesSchema());
    TfrmMain haupt(datei);
    haupt.show();
    auto* menue = haupt.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    ASSERT_NE(menue, nullptr);
    menue->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    PruefeFenster(menue);
    EXPECT_EQ(menue->font().family(), haupt.font().family());
    EXPECT_TRUE(menue->font().bold());
    menue->hide();
}

TEST_F(DunklesDesktopSchema, MeldungInFarbenUndSchriftDesFensters) {
    QApplication::setPalette(DunklesSchema());
    SetzeFehleranzeige({});  // the real message box
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        gesehen = true;
        PruefeFenster(box);
        EXPECT_EQ(box->font().family(), Fensterschrift().family());
        EXPECT_TRUE(box->font().bold());
        box->accept();
    });
    ZeigeFehler(std::runtime_error("Kaputt"));
    EXPECT_TRUE(gesehen);
}

// --- placement on the screen ---

struct KlemmFall {
    const char* name;
    QRect fenster;  // outer rectangle, title bar included
    QRect flaeche;  // the screen's available area
    QPoint erwartet;
};

void PrintTo(const KlemmFall& f, std::ostream* os) {
    *os << f.name;
}

class Klemme : public ::testing::TestWithParam<KlemmFall> {};

TEST_P(Klemme, GanzesFensterUndTitelleisteImVerfuegbarenBereich) {
    const KlemmFall& f = GetParam();
    EXPECT_EQ(InFlaeche(f.fenster, f.flaeche), f.erwartet);
}

// 1024 x 768 with a 32-pixel panel at the top, where an expanded window
// (322 x 383 outside) used to be placed with its title bar under the panel.
const QRect kKlein(0, 32, 1024, 736);

INSTANTIATE_TEST_SUITE_P(
    Faelle, Klemme,
    ::testing::Values(
        KlemmFall{"inside_stays", QRect(100, 100, 322, 383), kKlein, QPoint(100, 100)},
        KlemmFall{"above_panel_moves_down", QRect(351, 0, 322, 383), kKlein, QPoint(351, 32)},
        KlemmFall{"below_bottom_moves_up", QRect(351, 600, 322, 383), kKlein, QPoint(351, 385)},
        KlemmFall{"off_left_and_right", QRect(-50, 100, 322, 105), kKlein, QPoint(0, 100)},
        KlemmFall{"off_right", QRect(900, 100, 322, 105), kKlein, QPoint(702, 100)},
        KlemmFall{"exactly_fits", QRect(702, 385, 322, 383), kKlein, QPoint(702, 385)},
        // Larger than the area: the top-left corner, with the title bar, stays on it.
        KlemmFall{"taller_than_area", QRect(10, 100, 322, 383), QRect(0, 0, 512, 350),
                  QPoint(10, 0)},
        KlemmFall{"wider_than_area", QRect(-20, 10, 600, 100), QRect(0, 0, 512, 350),
                  QPoint(0, 10)},
        // A second screen to the right of the first, and one above-left of it.
        KlemmFall{"second_screen_right", QRect(1000, 700, 322, 383), QRect(1024, 0, 1280, 1024),
                  QPoint(1024, 641)},
        KlemmFall{"second_screen_negative", QRect(-2000, -900, 322, 383),
                  QRect(-1920, -1080, 1920, 1080), QPoint(-1920, -900)},
        KlemmFall{"negative_screen_bottom_edge", QRect(-400, -100, 322, 383),
                  QRect(-1920, -1080, 1920, 1080), QPoint(-400, -383)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww
