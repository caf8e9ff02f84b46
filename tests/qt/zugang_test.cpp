// What a screen reader meets in the windows and what it is told to say.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "pruefstand.h"
#include "qt/ansage.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"

namespace ww {
namespace {

// Every interface below root, depth first.
void Sammle(QAccessibleInterface* wurzel, QList<QAccessibleInterface*>& alle) {
    // Fills a list passed in instead of returning one, because ASSERT macros need a void function.
    // A failed one ends just this level of the recursion.
    for (int i = 0; i < wurzel->childCount(); ++i) {
        QAccessibleInterface* kind = wurzel->child(i);
        ASSERT_NE(kind, nullptr);
        // Child and index must agree in both directions; the tests below read an index of -1 as
        // "not in the tree".
        EXPECT_EQ(wurzel->indexOfChild(kind), i);
        alle << kind;
        Sammle(kind, alle);
    }
}

QString Name(const QAccessibleInterface* zugang) {
    // An accessible interface need not have a QObject behind it; its name is then empty.
    const QObject* o = zugang->object();
    return o != nullptr ? o->objectName() : QString();
}

// Whatever a screen reader can see has a name, and no window nests in another.
void PruefeBaum(QWidget& fenster, QAccessible::Role rolle) {
    QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(&fenster);
    ASSERT_NE(wurzel, nullptr);
    EXPECT_EQ(wurzel->role(), rolle);
    QList<QAccessibleInterface*> alle;
    Sammle(wurzel, alle);
    int sichtbar = 0;
    for (QAccessibleInterface* z : alle) {
        const QString name = Name(z);
        // The root is not in the list, so its own window role does not trip this check. Hidden
        // elements are included here, while the name check below skips them.
        EXPECT_FALSE(z->role() == QAccessible::Window || z->role() == QAccessible::Border ||
                     z->role() == QAccessible::Client)
            << name.toStdString() << " role " << z->role();
        if (z->state().invisible) continue;
        ++sichtbar;
        EXPECT_FALSE(z->text(QAccessible::Name).trimmed().isEmpty()) << name.toStdString();
    }
    // Without a minimum, a tree with nothing visible in it would pass every check above.
    EXPECT_GE(sichtbar, 6);
}

class Zugang : public test::MitHauptfenster {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MitHauptfenster::SetUp());
        // The clipboard belongs to the application, so text from an earlier test would still be
        // there.
        QGuiApplication::clipboard()->clear();
    }

    TAnsageLeiste* Leiste() const {
        // The window does not exist before Oeffne, and the start announcement is measured from
        // that point; the count is then 0.
        return fenster ? fenster->findChild<TAnsageLeiste*>() : nullptr;
    }
    int Angesagt() const { return Leiste() != nullptr ? Leiste()->Anzahl() : 0; }

    // What is announced after tat, once; empty if nothing is.
    QString NaechsteAnsage(const std::function<void()>& tat) {
        // The count is taken before the action, so an announcement made at once is not missed. At
        // the start it goes from 0 to 1; two announcements for one action fail the check below.
        const int vorher = Angesagt();
        tat();
        if (!QTest::qWaitFor([&] { return Angesagt() > vorher; }, 5000)) return {};
        // Said once, with nothing left to say after it.
        EXPECT_EQ(Angesagt(), vorher + 1);
        EXPECT_FALSE(Leiste()->Wartet());
        return Leiste()->Gesagt();
    }

    QAccessibleInterface* Zugriff(const char* name) const {
        auto* w = fenster->findChild<QWidget*>(QString::fromLatin1(name));
        // EXPECT instead of ASSERT, since this function returns a value.
        EXPECT_NE(w, nullptr) << name;
        return QAccessible::queryAccessibleInterface(w);
    }
    QWidget* Feld() const { return fenster->findChild<QWidget*>(QStringLiteral("edWaehrung")); }
};

TEST_F(Zugang, HauptfensterRahmenOhneDekor_VerbirgtZeilenDesKleinenFensters) {
    Oeffne();
    // The window has to start small, or the rows below would be visible from the outset.
    ASSERT_LT(fenster->AeussereHoehe(), TfrmMain::kGrenzhoehe);
    PruefeBaum(*fenster, QAccessible::Window);
    QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster.get());
    for (const char* schmuck :
         {"Shape1", "Shape8", "Bevel1", "Bevel2", "Button1", "Button2", "Image3", "Image4"}) {
        // Zugriff has found the widget, so -1 means that it exists but is kept out of the tree.
        EXPECT_EQ(wurzel->indexOfChild(Zugriff(schmuck)), -1) << schmuck;
    }
    EXPECT_EQ(Zugriff("Image1")->role(), QAccessible::Graphic);

    const char* zeilen[] = {"lWaehrung1", "lEuro", "Label13", "lFremd3Text", "lFremd3Wert"};
    // Unlike the decoration, these rows stay in the tree and are merely marked invisible until F2
    // enlarges the window.
    for (const char* zeile : zeilen) EXPECT_TRUE(Zugriff(zeile)->state().invisible) << zeile;
    EXPECT_FALSE(Zugriff("lAusgabe")->state().invisible);
    QTest::keyClick(Feld(), Qt::Key_F2);
    for (const char* zeile : zeilen) EXPECT_FALSE(Zugriff(zeile)->state().invisible) << zeile;
    // Checked again because the first pass skipped the names of the rows that were invisible then.
    PruefeBaum(*fenster, QAccessible::Window);
}

TEST_F(Zugang, DialogOhneLeereLabels_LinkIstOeffnenderLink) {
    Oeffne();
    TfrmInfo dialog(*fenster);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    PruefeBaum(dialog, QAccessible::Dialog);
    QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(&dialog);
    for (const char* leer : {"lFirma", "lMail", "Bevel1"}) {
        auto* w = dialog.findChild<QWidget*>(QString::fromLatin1(leer));
        // Makes sure that the -1 below comes from a label left out of the tree, not from a
        // misspelled name.
        ASSERT_NE(w, nullptr) << leer;
        EXPECT_EQ(wurzel->indexOfChild(QAccessible::queryAccessibleInterface(w)), -1) << leer;
    }
    QAccessibleInterface* link =
        QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(QStringLiteral("lURL")));
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_TRUE(link->state().focusable);
    QAccessibleActionInterface* aktion = link->actionInterface();
    ASSERT_NE(aktion, nullptr);
    ASSERT_TRUE(aktion->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressed through the accessibility interface, as a screen reader would do it, without mouse
    // or key. The hook must have recorded exactly one URL.
    aktion->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(haken.urls, QList<QUrl>{QUrl(QStringLiteral(WW_BANK_URL))});
}

// Each step from a fresh window with "DEM" in and "EUR" out, after the
// announcement of the start.
struct Schritt {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<void(TfrmMain&, QWidget& feld)> tat;
    const char* gesagt;
};
void PrintTo(const Schritt& s, std::ostream* aus) {
    *aus << s.name;
}

// A free function, because the steps are plain lambdas that receive the window and the field but
// not the fixture.
void Tippe(QWidget& feld, const char* tasten) {
    for (const char* t = tasten; *t; ++t) QTest::keyClick(&feld, *t);
}

// Opens the currency menu with its key and picks an item.
void Waehle(TfrmMain& f, QWidget& feld, Qt::KeyboardModifiers taste, const char* eintrag) {
    // The modifier decides which currency the choice applies to: none for the input, Shift for the
    // output. Both open the same menu object.
    QTest::keyClick(&feld, Qt::Key_F4, taste);
    auto* menue = f.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menue));
    menue->findChild<QAction*>(QString::fromLatin1(eintrag))->trigger();
    // Triggering an action from code does not close the popup, which would go on holding the
    // keyboard.
    menue->hide();
}

class Ansagen : public Zugang, public ::testing::WithParamInterface<Schritt> {};

TEST_P(Ansagen, SaysWhatChangedOnceTypingPauses) {
    // Waits for the start announcement first; otherwise it would be counted as the answer to the
    // step.
    ASSERT_EQ(NaechsteAnsage([this] { Oeffne(); }),
              QStringLiteral("Betrag in Deutsche Mark, Ergebnis in Euro"));
    const QString gesagt = QString::fromUtf8(GetParam().gesagt);
    // Typing "100" changes the result three times, yet one announcement is expected, made after
    // the last key.
    EXPECT_EQ(NaechsteAnsage([this] { GetParam().tat(*fenster, *Feld()); }), gesagt);

    // Screen readers hear it as a notification appearing in a status bar.
    QAccessibleInterface* leiste = QAccessible::queryAccessibleInterface(Leiste());
    EXPECT_EQ(leiste->role(), QAccessible::StatusBar);
    EXPECT_EQ(leiste->parent()->object(), fenster.get());
    ASSERT_EQ(leiste->childCount(), 1);
    QAccessibleInterface* meldung = leiste->child(0);
    EXPECT_EQ(meldung->role(), QAccessible::Notification);
    EXPECT_EQ(meldung->text(QAccessible::Name), gesagt);
    EXPECT_FALSE(meldung->state().invisible);
}

INSTANTIATE_TEST_SUITE_P(
    Fenster, Ansagen,
    ::testing::Values(
        Schritt{"Result", [](TfrmMain&, QWidget& feld) { Tippe(feld, "100"); }, "51,13 Euro"},
        Schritt{"Copy",
                [](TfrmMain&, QWidget& feld) {
                    // The copy follows the typing without a pause, so the result is not announced
                    // separately before it.
                    Tippe(feld, "100");
                    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
                },
                "Kopiert: 51,13"},
        Schritt{"Size", [](TfrmMain&, QWidget& feld) { QTest::keyClick(&feld, Qt::Key_F2); },
                "Alle Währungen sichtbar"},
        Schritt{"Output",
                [](TfrmMain& f, QWidget& feld) {
                    // 100 / 1.95583 × 166.386 = 8507.18. Going through the rounded 51.13 euros
                    // would give 8507.32, so this also shows that the conversion uses the
                    // unrounded amount.
                    Tippe(feld, "100");
                    Waehle(f, feld, Qt::ShiftModifier, "Spanien");
                },
                "Ausgabewährung: Spanische Peseten (ESP), Ergebnis 8.507,18 Spanische Peseten"},
        Schritt{"Input",
                [](TfrmMain& f, QWidget& feld) {
                    // The amount stays and is now read as lire: 100 / 1936.27 = 0.0516, shown as
                    // 0,05.
                    Tippe(feld, "100");
                    Waehle(f, feld, Qt::NoModifier, "Italien");
                },
                "Eingabewährung: Italienische Lire (ITL), Ergebnis 0,05 Euro"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ww
