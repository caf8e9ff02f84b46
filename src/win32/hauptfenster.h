#pragma once
// The main window on the plain Win32 API: controls from the plan, events to
// HauptfensterLogik, and the logic's display calls to the controls.
#include <windows.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/hauptfenster_logik.h"
#include "win32/darstellung.h"

namespace ww::win32 {

class Hauptfenster final : private HauptfensterAnzeige {
public:
    // Creates the window, hidden, and loads the settings; errors of the load
    // propagate.
    Hauptfenster(HINSTANCE instanz, std::filesystem::path einstellungen);
    ~Hauptfenster();
    Hauptfenster(const Hauptfenster&) = delete;
    Hauptfenster& operator=(const Hauptfenster&) = delete;

    // Shows the window centred on its monitor's work area and gives the
    // amount field the focus.
    void Zeige(int wie = SW_SHOWNORMAL);
    // The window's keys (F1, F2, F4, Shift+F4, Ctrl+C, Ctrl+V) and the
    // dialog keys (Tab) for a message of the loop; true when dealt with.
    bool Vorab(MSG& nachricht);

    HWND Fenster() const { return fenster_; }
    HauptfensterLogik& Logik() { return logik_; }
    // False once the window is gone (after the close box or WM_CLOSE).
    bool Offen() const { return fenster_ != nullptr; }
    // The window's DPI as it lays itself out.
    UINT Dpi() const { return dpi_; }

private:
    static LRESULT CALLBACK Fensterprozedur(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK Kindprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                         DWORD_PTR daten);
    LRESULT Verarbeite(UINT m, WPARAM w, LPARAM l);
    LRESULT Feld(HWND h, UINT m, WPARAM w, LPARAM l);
    LRESULT Anker(HWND h, UINT m, WPARAM w, LPARAM l);
    LRESULT Knopf(HWND h, UINT m, WPARAM w, LPARAM l);
    void MarkiereImMenue();

    HWND Kind(std::string_view name) const;
    // A control of the plan's element, recorded for layout and sizing.
    HWND NeuesKind(const wchar_t* klasse, const Element& e, DWORD stil,
                   const std::string& text = {}, DWORD erweitert = 0);
    const Element* PlanVon(HWND kind) const;
    HFONT SchriftFuer(const Schriftplan& s) const;
    void ErzeugeSteuerelemente();
    void ErzeugeMenue();
    void ErzeugeHinweise();
    void NeueSchriften();
    void Layout();
    void PasseLabelAn(HWND label);
    void Male(HDC dc);
    void ZeichneKnopf(const DRAWITEMSTRUCT& d);
    void Befehl(int kennung, int art, HWND kind);
    void ZeigeFeld(const Feldbild& bild);  // carries out what the field's picture says
    void RueckeNachRechts();
    void SetzeFeldtext(const std::string& text);
    std::string Feldtext() const;
    Feldzustand Feldstand() const;
    void FeldEinfuegen();
    void Platziere(int aeussereHoehe, bool mittig);
    void NeueFarben();
    void BenenneErgebnis(std::size_t index);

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
    void SetzeImmerOben(bool an) override;
    void OeffneInfo() override;
    void FokusAufBetrag() override;
    // Windows lets a program keep itself on top and place its windows.
    Fensterregie Regie() const override { return Fensterregie::Programm; }
    void Piepe() override;
    void ZeigeFehler(const std::string& meldung) override;
    void InZwischenablage(const std::string& text) override;
    std::optional<std::string> AusZwischenablage() override;
    void OeffneAdresse(const std::string& adresse) override;
    void Ansagen(const std::string& text) override;
    void ZeigeErgebnishinweis(std::size_t index, const std::string& text) override;
    void Nachreichen(std::function<void()> aufgabe) override;

    HINSTANCE instanz_;
    HWND fenster_ = nullptr;
    // Where other threads post their tasks; null once the window goes.
    std::atomic<HWND> postziel_ = nullptr;
    HWND feld_ = nullptr;
    HWND hinweise_ = nullptr;  // the tool tips
    HWND ansage_ = nullptr;    // what a screen reader is to say
    std::string ansagetext_;
    HMENU menue_ = nullptr;
    UINT dpi_ = kStandardDpi;
    Fensterfarben farben_{};
    GdiObjekt<HBRUSH> grund_, band_;
    GdiObjekt<HFONT> fensterschrift_, feldschrift_, arialFett_;
    std::vector<std::pair<HWND, Element>> plaene_;  // every control of the plan
    std::array<HWND, kErgebniszeilen.size()> ergebnisse_{};
    // Each result's currency name and code, for its accessible name.
    std::array<std::pair<std::string, std::string>, kErgebniszeilen.size()> ergebnisNamen_{};
    std::array<HWND, 3> fremdNamen_{}, fremdCodes_{};
    std::array<std::string, 2> knopfCodes_;  // shown on sbEingabe, sbAusgabe
    bool erweitertBild_ = false;
    int aeussereHoehe_ = kErweitertHoehe;
    // Which picture the amount field shows; raw at the start, since the
    // window gives the field the focus as it opens.
    Feldanzeige feldanzeige_{false};
    bool stumm_ = false;  // own changes of the field's text are no edits
    HWND letzterFokus_ = nullptr;
    HWND vorKlick_ = nullptr;  // the focus before a click on a flat button
    HWND heiss_ = nullptr;     // the flat button under the mouse
    bool gezeigt_ = false;
    bool dialogOffen_ = false;
    bool ohneBox_ = false;   // the session ends: errors are not shown
    Menuemarke menueMarke_;  // the caller's currency while the menu opens
    HauptfensterLogik logik_;
};

}  // namespace ww::win32
