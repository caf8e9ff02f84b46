// The table on the Qt window, offscreen: keys, clicks and the clipboard as
// QTest and Qt deliver them, read back from the widgets and the file.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../qt/haken.h"
#include "qt/ansage.h"
#include "qt/hauptfenster.h"
#include "qt/info.h"
#include "qt/waehrungsfeld.h"
#include "treiber.h"
#include "ui/plan.h"

namespace ww::gleich {
namespace {

// Each case gets a QtTreiber of its own, which Spiele drives in a fixed order: Starte, Tue once
// per action, one Sieh, and Schliesse only when the case expects a settings file. Tue turns an
// action into Qt events on widgets found by object name, and Sieh reads the widgets back into a
// Beobachtung. Beeps, messages and the info dialog's contents are gone by then, so haken_ and
// dialog_ hold them until Sieh. kFrist caps the QTest waits, in milliseconds, so that something
// that never comes fails the case instead of hanging it.
constexpr int kFrist = 30000;

// The length is passed along because a string_view need not end in a null character.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The currency menu's item of a slot, by its object name.
QString MenueName(int slot) {
    if (const Fensterzeile* z = ZeileDesSlots(slot)) return Q(z->menueEintrag);
    for (const Menueeintrag& e : kWeitereMenue) {
        if (e.slot == slot) return Q(e.name);
    }
    return {};
}

class QtTreiber : public Treiber {
public:
    void Starte(const Fall& f, const std::filesystem::path& datei) override {
        // The clipboard outlives a window; text left by an earlier case would otherwise turn up in
        // Sieh.
        QGuiApplication::clipboard()->clear();
        fenster_ = std::make_unique<TfrmMain>(datei);
        fenster_->SetzeTrennzeichen(f.trennzeichen);
        // With KursHeute as the day, the age of a rate list does not depend on when the test runs.
        fenster_->Logik().SetzeKursholer(kurse::HoleKursliste, KursHeute);
        fenster_->Logik().ReadFremd();  // read again under the case's separators
        fenster_->show();
        fenster_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster_.get(), kFrist));
    }

    void Tue(const Aktion& a) override {
        switch (a.art) {
            case Art::Tippe:
                // One key per char, so the text of a case has to be ASCII; a UTF-8 umlaut would
                // arrive as two keys.
                for (const char z : a.text) QTest::keyClick(Feld(), z);
                return;
            case Art::Taste: {
                const QKeySequence folge = QKeySequence::fromString(Q(a.text));
                // Only the first combination counts: "Ctrl+C" gives the key C with the control
                // modifier, "F2" a key without one.
                const QKeyCombination k = folge[0];
                QTest::keyClick(Feld(), k.key(), k.keyboardModifiers());
                return;
            }
            case Art::Ablage:
                QGuiApplication::clipboard()->setText(Q(a.text));
                return;
            case Art::FeldDoppelklick:
                QTest::mouseDClick(Feld(), Qt::LeftButton);
                return;
            case Art::Doppelklick:
                QTest::mouseDClick(Kind<QLabel>(a.text), Qt::LeftButton);
                return;
            case Art::Waehle: {
                QTest::mouseClick(Kind<QToolButton>(a.text), Qt::LeftButton);
                auto* menue = Kind<QMenu>("PopupMenu1");
                // The click has to return with the menu still open, since the choice is made from
                // here.
                ASSERT_TRUE(QTest::qWaitForWindowExposed(menue, kFrist));
                auto* aktion = menue->findChild<QAction*>(MenueName(a.slot));
                ASSERT_NE(aktion, nullptr) << a.slot;
                aktion->trigger();
                // trigger() runs the action without a click in the menu, so the menu does not
                // close by itself.
                menue->close();
                return;
            }
            case Art::Groesse:
                QTest::mouseClick(Kind<QToolButton>("sbGroesse"), Qt::LeftButton);
                return;
            case Art::KurseHolen:
                QTest::keyClick(Feld(), Qt::Key_F5);
                // HoltKurse has to be true by the time the key click returns, or the wait ends at
                // once. qWaitFor keeps events running meanwhile.
                ASSERT_TRUE(
                    QTest::qWaitFor([this] { return !fenster_->Logik().HoltKurse(); }, kFrist));
                return;
            case Art::Dialog:
                return Dialog(a.dialog);
        }
    }

    // Leaves b.datei empty: Spiele fills it after Schliesse.
    Beobachtung Sieh(bool mitAnsage) override {
        Beobachtung b;
        b.feld = Feld()->Rohtext().toStdString();
        for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
            b.ergebnisse[i] = Kind<QLabel>(ErgebnisLabel(i))->text().toStdString();
        }
        b.eingabeName = Kind<QToolButton>("sbEingabe")->accessibleName().toStdString();
        b.ausgabeName = Kind<QToolButton>("sbAusgabe")->accessibleName().toStdString();
        b.innenhoehe = fenster_->height();
        const QString ablage = QGuiApplication::clipboard()->text();
        // An empty clipboard counts as none, matching the clear() in Starte.
        if (!ablage.isEmpty()) b.zwischenablage = ablage.toStdString();
        b.piepser = haken_.toene;
        if (auto* leiste = fenster_->findChild<TAnsageLeiste*>(); leiste != nullptr) {
            // Waits only when the case expects an announcement; otherwise what has been said so
            // far is taken.
            if (mitAnsage) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !leiste->Wartet(); }, kFrist));
            }
            b.ansage = leiste->Gesagt().toStdString();
        }
        b.dialog = dialog_;
        for (const QString& f : haken_.fehler) b.fehler.push_back(f.toStdString());
        std::vector<std::string> namen;
        QAccessibleInterface* wurzel = QAccessible::queryAccessibleInterface(fenster_.get());
        // Only the window's direct children are looked at. Their order does not matter, as
        // Baumtext sorts the names.
        for (int i = 0; wurzel != nullptr && i < wurzel->childCount(); ++i) {
            QAccessibleInterface* kind = wurzel->child(i);
            if (kind == nullptr || kind->state().invisible || kind->object() == nullptr) continue;
            namen.push_back(kind->object()->objectName().toStdString());
        }
        b.baum = Baumtext(namen);
        return b;
    }

    void Schliesse() override { fenster_->close(); }

private:
    TCurrencyEdit* Feld() const { return Kind<TCurrencyEdit>("edWaehrung"); }
    template <class T>
    T* Kind(std::string_view name) const {
        // EXPECT, not ASSERT, because ASSERT needs a function that returns void.
        T* kind = fenster_->findChild<T*>(Q(name));
        EXPECT_NE(kind, nullptr) << name;
        return kind;
    }

    void Dialog(const Dialogeingabe& d) {
        bool gesehen = false;
        int versuche = 0;
        // Polls every 10 ms, for about 30 s at most, until the dialog shows. It is a named
        // std::function so that it can schedule itself again, and it refers to locals of Dialog,
        // so the click on sbInfo must not return before it is done.
        std::function<void()> handle = [&] {
            auto* offen = fenster_->findChild<TfrmInfo*>();
            if (offen == nullptr || !offen->isVisible()) {
                if (++versuche < 3000) QTimer::singleShot(10, handle);
                return;
            }
            gesehen = true;
            auto feld = [&](const std::string& name) {
                return offen->findChild<QLineEdit*>(Q(name));
            };
            Dialogbild bild;
            const char* namen[] = {"edFremd", "edIso", "edKurs"};
            for (std::size_t n = 0; n < 3; ++n) {
                for (std::size_t k = 0; k < 3; ++k) {
                    // Row n, column k: n = 1 and k = 2 reads edKurs2 into felder[5].
                    bild.felder[3 * n + k] =
                        feld(namen[k] + std::to_string(n + 1))->text().toStdString();
                }
            }
            auto* haken = offen->findChild<QCheckBox*>(QStringLiteral("chbOnTop"));
            bild.immerOben = haken->isChecked();
            // Taken before anything is entered, so it holds what the dialog opened with; a later
            // opening replaces it.
            dialog_ = bild;
            for (const auto& [name, text] : d.felder) feld(name)->setText(Q(text));
            if (d.immerOben) haken->setChecked(*d.immerOben);
            if (d.ok) {
                QTest::mouseClick(offen->findChild<QToolButton*>(QStringLiteral("sbOk")),
                                  Qt::LeftButton);
            }
            // Refused, it stays open; Esc then closes it.
            QPointer<TfrmInfo> noch(offen);
            // This is also how a case with ok = false ends the dialog.
            if (noch != nullptr && noch->isVisible()) QTest::keyClick(noch, Qt::Key_Escape);
        };
        // Must be set up before the click: the handler runs from the event loop while the click is
        // still being handled.
        QTimer::singleShot(0, handle);
        QTest::mouseClick(Kind<QToolButton>("sbInfo"), Qt::LeftButton);
        EXPECT_TRUE(gesehen) << "the dialog never showed";
    }

    test::Haken haken_;
    std::unique_ptr<TfrmMain> fenster_;
    std::optional<Dialogbild> dialog_;
};

class QtFenster : public ::testing::TestWithParam<Fall> {};

TEST_P(QtFenster, Fall) {
    QtTreiber t;
    Spiele(t, GetParam());
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Gleichverhalten, QtFenster, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ww::gleich
