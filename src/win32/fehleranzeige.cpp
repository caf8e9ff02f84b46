#include "win32/fehleranzeige.h"

#include <shellapi.h>

#include <utility>

#include "ui/fehlertext.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace ww::win32 {

namespace {

Adressoeffner& Oeffner() {
    static Adressoeffner oeffner;
    return oeffner;
}

std::function<void()>& Piepser() {
    static std::function<void()> piepser;
    return piepser;
}

// The system's words for an error code, without the line break it ends with.
std::string Systemtext(DWORD code) {
    wchar_t* text = nullptr;
    const DWORD laenge = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring aus(text != nullptr ? text : L"", laenge);
    if (text != nullptr) LocalFree(text);
    while (!aus.empty() && (aus.back() == L'\n' || aus.back() == L'\r' || aus.back() == L' ')) {
        aus.pop_back();
    }
    return Schmal(aus);
}

}  // namespace

void ZeigeFehlerBox(HWND eigner, const std::string& meldung) {
    // Without an owner the box still holds every window of the program;
    // topmost so that a dialog that stays on top cannot hide it.
    UINT art = MB_OK | MB_ICONSTOP | MB_TOPMOST;
    if (eigner == nullptr) art |= MB_TASKMODAL;
    MessageBoxW(eigner, Breit(MitSchlusspunkt(meldung)).c_str(), L"Wechselwerk", art);
}

void OeffneAdresse(HWND eigner, const std::string& adresse) {
    if (Oeffner()) {
        Oeffner()(adresse);
        return;
    }
    // The shell may hand the address to an extension that needs COM.
    SichereCom();
    const auto ergebnis = reinterpret_cast<INT_PTR>(
        ShellExecuteW(eigner, L"open", Breit(adresse).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (ergebnis > 32) return;
    const DWORD code = GetLastError();
    std::string meldung = "Die Adresse " + adresse + " lässt sich nicht öffnen";
    if (const std::string grund = Systemtext(code); !grund.empty()) meldung += ": " + grund;
    ZeigeFehlerBox(eigner, meldung);
}

void SetzeAdressoeffner(Adressoeffner oeffner) {
    Oeffner() = std::move(oeffner);
}

void Piepe() {
    if (Piepser()) {
        Piepser()();
        return;
    }
    MessageBeep(MB_OK);
}

void SetzePiepser(std::function<void()> piepser) {
    Piepser() = std::move(piepser);
}

}  // namespace ww::win32
