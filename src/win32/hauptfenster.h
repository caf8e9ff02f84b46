#pragma once
// The main window on the plain Win32 API: controls from the plan, events to
// HauptfensterLogik, and the logic's display calls to the controls.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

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

    // Shows the window centred on its monitor and gives the field the focus.
    void Zeige(int wie = SW_SHOWNORMAL);
    // The window's keys and the dialog keys (Tab) for a message of the loop;
    // true when the message has been dealt with.
    bool Vorab(MSG& nachricht);

    HWND Fenster() const { return fenster_; }
    HauptfensterLogik& Logik() { return logik_; }
    // Gone once the window is destroyed (after the close box or WM_CLOSE).
    bool Offen() const { return fenster_ != nullptr; }

private:
    static LRESULT CALLBACK Fensterprozedur(HWND h, UINT m, WPARAM w, LPARAM l);
    static LRESULT CALLBACK Feldprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                         DWORD_PTR daten);
    static LRESULT CALLBACK Ergebnisprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                             DWORD_PTR daten);
    static LRESULT CALLBACK Logoprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                         DWORD_PTR daten);
    LRESULT Verarbeite(UINT m, WPARAM w, LPARAM l);
    LRESULT Feld(HWND h, UINT m, WPARAM w, LPARAM l);

    void ErzeugeSteuerelemente();
    void ErzeugeMenue();
    void Layout();  // places and sizes everything for dpi_
    void Male(HDC dc);
    void ZeichneKnopf(const DRAWITEMSTRUCT& d);
    void Befehl(int kennung, int art, HWND kind);
    void Zeichen(wchar_t zeichen);
    void FeldEinfuegen();
    void ZeigeFormat();
    void ZeigeRoh();
    void SetzeFeldtext(const std::string& text);
    std::string Feldtext() const;
    void PasseGroesseAn();  // the label sizes to their texts
    void PasseLabelAn(HWND label);
    void Zentriere();
    void BleibAufDemSchirm();
    void WendeImmerObenAn();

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
    void OeffneMenue(Waehrungsknopf aufrufer, int aktuellerSlot) override;
    void SetzeImmerOben(bool an) override;
    void OeffneInfo() override;
    void Piepe() override;
    void ZeigeFehler(const std::string& meldung) override;
    void InZwischenablage(const std::string& text) override;
    std::optional<std::string> AusZwischenablage() override;
    void OeffneAdresse(const std::string& adresse) override;
    void Ansagen(const std::string& text) override;

    HINSTANCE instanz_;
    HWND fenster_ = nullptr;
    HauptfensterLogik logik_;
    // ... controls and state follow in the implementation
};

}  // namespace ww::win32
