#include "win32/hauptfenster.h"

// Placeholder while the window is written; replaced in the next commits.
namespace ww::win32 {
namespace {
Trennzeichen Systemtrennzeichen() { return {",", "."}; }
}  // namespace
Hauptfenster::Hauptfenster(HINSTANCE instanz, std::filesystem::path einstellungen)
    : instanz_(instanz), logik_(*this, std::move(einstellungen), Systemtrennzeichen()) {}
Hauptfenster::~Hauptfenster() = default;
void Hauptfenster::Zeige(int) {}
bool Hauptfenster::Vorab(MSG&) { return false; }
LRESULT CALLBACK Hauptfenster::Fensterprozedur(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcW(h, m, w, l); }
LRESULT CALLBACK Hauptfenster::Feldprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) { return DefSubclassProc(h, m, w, l); }
LRESULT CALLBACK Hauptfenster::Ergebnisprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) { return DefSubclassProc(h, m, w, l); }
LRESULT CALLBACK Hauptfenster::Logoprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) { return DefSubclassProc(h, m, w, l); }
std::string Hauptfenster::Betrag() const { return {}; }
void Hauptfenster::SetzeBetrag(const std::string&) {}
void Hauptfenster::ZeigeErgebnis(std::size_t, const std::string&) {}
void Hauptfenster::BenenneErgebnis(std::size_t, const std::string&, const std::string&) {}
void Hauptfenster::ZeigeWaehrungsknopf(Waehrungsknopf, const std::string&, const std::string&) {}
void Hauptfenster::ZeigeFremdwaehrung(std::size_t, const std::string&, const std::string&) {}
void Hauptfenster::ZeigeFremdMenueeintrag(std::size_t, const std::string&, bool) {}
void Hauptfenster::SetzeHoehe(int) {}
void Hauptfenster::ZeigeGroessenbild(bool, const std::string&) {}
void Hauptfenster::OeffneMenue(Waehrungsknopf, int) {}
void Hauptfenster::SetzeImmerOben(bool) {}
void Hauptfenster::OeffneInfo() {}
void Hauptfenster::Piepe() {}
void Hauptfenster::ZeigeFehler(const std::string&) {}
void Hauptfenster::InZwischenablage(const std::string&) {}
std::optional<std::string> Hauptfenster::AusZwischenablage() { return std::nullopt; }
void Hauptfenster::OeffneAdresse(const std::string&) {}
void Hauptfenster::Ansagen(const std::string&) {}
}  // namespace ww::win32
