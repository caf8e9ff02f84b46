#pragma once
// TfrmMain: the calculator window. It owns the conversion state and its
// controls; its handlers turn events into calls of the core and results into
// label texts.
#include <QChar>
#include <QString>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/umrechnung.h"
#include "qt/hauptfenster_sicht.h"
#include "ui/hauptfenster_logik.h"
#include "ui/plan.h"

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
// The window's behaviour lives in HauptfensterLogik; this class builds the
// widgets from the plan, turns Qt's events into calls of the logic and shows
// what the logic tells it.
class TfrmMain : public QWidget, public THauptfensterSicht, private HauptfensterAnzeige {
    Q_OBJECT
public:
    // Outer heights of the compact and the expanded window; the client area is
    // kRahmenhoehe less. Above kGrenzhoehe the window counts as expanded.
    static constexpr int kBreite = 322;
    static constexpr int kKompakt = kKompakthoehe;
    static constexpr int kErweitert = kErweitertHoehe;
    static constexpr int kGrenzhoehe = ww::kGrenzhoehe;
    static constexpr int kRahmenhoehe = ww::kRahmenhoehe;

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
    HauptfensterLogik& Logik() override { return logik_; }
    Umrechnung& Stand() { return logik_.Stand(); }
    const Umrechnung& Stand() const override { return logik_.Stand(); }

    // The stay-on-top choice as last loaded from the settings.
    bool ImmerOben() const override { return logik_.ImmerOben(); }
    // Switches the window's stay-on-top style; nothing happens if it already has it.
    void SetzeImmerOben(bool an) override;

    // The name a slot's row shows: a fixed currency's, or a foreign one's as
    // loaded; empty for a slot outside 1 to kLetzterSlot.
    QString Zeilenname(int slot) const override;

    const std::filesystem::path& Einstellungsdatei() const override {
        return logik_.Einstellungsdatei();
    }

    // The outer height the window has in the settings' sense (105 or 383).
    int AeussereHoehe() const { return logik_.AeussereHoehe(); }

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
    // A key of the window's commands, whatever control has the focus.
    bool Fenstertaste(QObject* o, QEvent* e);
    void OeffneInfoDialog();
    // The window manager's frame around the window, once it is known; null before.
    QMargins Rahmen() const;
    // Centred on the screen's work area, or kept where it is; either way on it.
    void Platziere(bool mittig);
    void ZurueckZumBetrag();

    // HauptfensterAnzeige
    std::string Betrag() const override;
    void SetzeBetrag(const std::string& roh) override;
    void ZeigeErgebnis(std::size_t index, const std::string& text) override;
    void BenenneErgebnis(std::size_t index, const std::string& name,
                         const std::string& code) override;
    void ZeigeWaehrungsknopf(Waehrungsknopf knopf, const std::string& code,
                             const std::string& zugName) override;
    void ZeigeFremdwaehrung(std::size_t n, const std::string& name,
                            const std::string& code) override;
    void ZeigeFremdMenueeintrag(std::size_t n, const std::string& text, bool trenner) override;
    void SetzeHoehe(int aeussereHoehe) override;
    void ZeigeGroessenbild(bool erweitert, const std::string& zugName) override;
    void OeffneMenue(Waehrungsknopf aufrufer, const Menuemarke& marke) override;
    void OeffneInfo() override;
    void FokusAufBetrag() override;
    Fensterregie Regie() const override;
    void Piepe() override;
    void ZeigeFehler(const std::string& meldung) override;
    void InZwischenablage(const std::string& text) override;
    std::optional<std::string> AusZwischenablage() override;
    void OeffneAdresse(const std::string& adresse) override;
    void Ansagen(const std::string& text) override;
    void ZeigeErgebnishinweis(std::size_t index, const std::string& text) override;
    void Nachreichen(std::function<void()> aufgabe) override;

    HauptfensterLogik logik_;
    bool gezeigt_ = false;
    QMargins platziertMitRahmen_;  // the frame the window was last placed for
    QPoint platziertBei_;          // where that placement put the client area
    QPoint platziertAussen_;       // and the frame's outer corner
    // Still to be centred once the real frame is known: until the size
    // changes or the window is moved elsewhere.
    bool mitteOffen_ = false;
    int aeussereHoehe_ = kErweitert;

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
    // The menu's currency entries with their slots, submenu included.
    std::vector<std::pair<QAction*, int>> menueEintraege_;
    std::array<QAction*, 3> fremdEintraege_{};
    std::array<TLabel*, 3> lFremdText{};
    std::array<TLabel*, 3> lFremdIso{};
    // The result labels in the order in which RechneNeu writes them.
    std::array<TLabel*, 17> ergebnisse_{};
};

}  // namespace ww
