#pragma once
// TfrmMain: the calculator window. It owns the conversion state and its
// controls; its handlers turn events into calls of the core and results into
// label texts.
#include <QChar>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>

#include "app/hauptfenster_sicht.h"
#include "core/umrechnung.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace ww {

class TCurrencyEdit;
class TLabel;
struct Einstellungen;

// Keys, whatever has the focus: F1 info, F2 size, F4 and Shift+F4 the currency
// menu of the input and the output currency, Ctrl+C copies the output result,
// Ctrl+V pastes an amount.
class TfrmMain : public QWidget, public THauptfensterSicht {
    Q_OBJECT
public:
    // Outer heights of the compact and the expanded window; the client area is
    // kRahmenhoehe less. Above kGrenzhoehe the window counts as expanded.
    static constexpr int kBreite = 322;
    static constexpr int kKompakt = 105;
    static constexpr int kErweitert = 383;
    static constexpr int kGrenzhoehe = 360;
    static constexpr int kRahmenhoehe = 28;

    // Loads the settings file (the window's FormCreate).
    explicit TfrmMain(std::filesystem::path einstellungen, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Loads the settings file again and applies it: foreign rates, codes and
    // names, stay-on-top (only ever switched on here), size, input and output slot.
    // Does not compute results. Errors propagate to the caller.
    void ReadFremd();
    // Loads the settings file again and applies only the foreign currencies
    // (rates, codes, names, menu items) and the stay-on-top choice as loaded,
    // without switching the window style. Input and output currency, size and
    // button pictures stay; a currency button set to a foreign slot shows its new code.
    void LadeFremdwaehrungen() override;
    // Writes all seventeen results from the amount field. Throws
    // KonvertierungsFehler or GleitkommaFehler; rows written before stay written.
    void RechneNeu() override;

    QWidget& Fenster() override { return *this; }
    Umrechnung& Stand() { return stand_; }
    const Umrechnung& Stand() const override { return stand_; }

    // The stay-on-top choice as last loaded from the settings.
    bool ImmerOben() const override { return immerOben_; }
    // Switches the window's stay-on-top style; nothing happens if it already has it.
    void SetzeImmerOben(bool an) override;

    // The name a slot's row shows: a fixed currency's, or a foreign one's as
    // loaded; empty for a slot outside 1 to kLetzterSlot.
    QString Zeilenname(int slot) const override;

    const std::filesystem::path& Einstellungsdatei() const override { return einstellungen_; }

    // The outer height the window has in the settings' sense (105 or 383).
    int AeussereHoehe() const { return aeussereHoehe_; }

    // The decimal and thousands separators for parsing and formatting; set from
    // the system locale at creation and whenever the locale changes.
    void SetzeTrennzeichen(const Trennzeichen& t);

    // A choice from the currency menu: into the input currency when Button1
    // opened the menu, otherwise into the output currency; then recomputes.
    void AfterPopup(int slot);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ErzeugeSteuerelemente();
    void ErzeugeMenue();
    void ErzeugeTasten();
    void FormShow();
    void edWaehrungsKeyPress(QChar& key);
    void edWaehrungsChange();
    void edWaehrungsDblClick();
    void InClipBoard(const QLabel* label);
    void KopiereAusgabe();
    void sbEingabeClick();
    void sbAusgabeClick();
    void sbGroesseClick();
    void mnuInfoClick();
    void Image1Click();
    void OeffneMenue(QPushButton* aufrufer);
    void ZeigeWaehrung(QToolButton* knopf, int slot);
    void SetzeAeussereHoehe(int hoehe);
    // The window manager's frame around the window, once it is known; null before.
    QMargins Rahmen() const;
    void BleibAufDemSchirm();
    void ZurueckZumBetrag();
    void SetzeGroessenbild();
    void SetzeMenuetext(int fremd, const QString& text);
    void WendeFremdAn(const Einstellungen& e);
    void BenenneErgebnisse();
    // The output result as a screen reader says it, e.g. "51,13 Euro".
    QString Ergebnisansage() const;

    std::filesystem::path einstellungen_;
    Umrechnung stand_;
    bool immerOben_ = false;
    bool eingabeflag_ = false;
    bool gezeigt_ = false;
    QMargins platziertMitRahmen_;  // the frame the window was last placed for
    QString erlaubteTasten_;
    int aeussereHoehe_ = kErweitert;
    QPushButton* popupAufrufer_ = nullptr;

    TLabel* Image1 = nullptr;
    TLabel* Image3 = nullptr;
    TLabel* Image4 = nullptr;
    TCurrencyEdit* edWaehrung = nullptr;
    QToolButton* sbEingabe = nullptr;
    QToolButton* sbAusgabe = nullptr;
    QToolButton* sbGroesse = nullptr;
    QToolButton* sbInfo = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // The menu's currency entries by row, in the order of the rows.
    std::array<QAction*, 16> menueEintraege_{};
    TLabel* lAusgabe = nullptr;
    std::array<TLabel*, 3> lFremdText{};
    std::array<TLabel*, 3> lFremdIso{};
    // The result labels in the order in which RechneNeu writes them.
    std::array<TLabel*, 17> ergebnisse_{};
};

}  // namespace ww
