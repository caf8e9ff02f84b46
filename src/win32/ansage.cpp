#include "win32/ansage.h"

#include <commctrl.h>
#include <oleacc.h>
#include <oleauto.h>
#include <uiautomationcore.h>

#include "ui/zugangsbaum.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace ww::win32 {

namespace {

// Declared here: the MinGW header of the UI Automation API does not compile
// as C++, and lacks the notification. The values are those Windows documents.
constexpr int kNotificationKindOther = 4;
constexpr int kNotificationProcessingMostRecent = 3;

using HostProvider = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using Benachrichtige = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

struct Uia {
    HostProvider host = nullptr;
    Benachrichtige melde = nullptr;
};

const Uia& Funktionen() {
    static const Uia uia = [] {
        // Only from the system folder: a portable copy's own folder, on a
        // stick, must not supply a library of that name.
        HMODULE dll =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        Uia u;
        if (dll == nullptr) return u;
        u.host = reinterpret_cast<HostProvider>(
            reinterpret_cast<void*>(GetProcAddress(dll, "UiaHostProviderFromHwnd")));
        u.melde = reinterpret_cast<Benachrichtige>(
            reinterpret_cast<void*>(GetProcAddress(dll, "UiaRaiseNotificationEvent")));
        return u;
    }();
    return uia;
}

}  // namespace

HWND ErzeugeAnsage(HWND fenster) {
    // Nothing to see and nothing to click: both exist for screen readers.
    HINSTANCE instanz = GetModuleHandleW(nullptr);
    HWND leiste = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, fenster,
                                  nullptr, instanz, nullptr);
    if (leiste == nullptr) return nullptr;
    HWND meldung = CreateWindowExW(0, WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0,
                                   0, leiste, nullptr, instanz, nullptr);
    SetzeZugName(leiste, std::string(kAnsageleisteName));
    SetzeZugRolle(leiste, ROLE_SYSTEM_STATUSBAR);
    SetzeZugBaum(leiste, [](HWND) { return true; });
    if (meldung != nullptr) SetzeZugRolle(meldung, ROLE_SYSTEM_ALERT);
    return meldung;
}

void SageAn(HWND quelle, HWND label, const std::string& text) {
    const std::wstring breit = Breit(text);
    if (label != nullptr) {
        SetWindowTextW(label, breit.c_str());
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, label, OBJID_CLIENT, CHILDID_SELF);
        // What a reader of MSAA alone presents at once, wherever the focus is.
        NotifyWinEvent(EVENT_SYSTEM_ALERT, label, OBJID_CLIENT, CHILDID_SELF);
    }
    const Uia& uia = Funktionen();
    if (uia.host == nullptr || uia.melde == nullptr) return;
    IRawElementProviderSimple* element = nullptr;
    if (FAILED(uia.host(quelle, &element)) || element == nullptr) return;
    BSTR anzeige = SysAllocString(breit.c_str());
    BSTR kennung = SysAllocString(L"Wechselwerk");
    if (anzeige != nullptr && kennung != nullptr) {
        uia.melde(element, kNotificationKindOther, kNotificationProcessingMostRecent, anzeige,
                  kennung);
    }
    SysFreeString(anzeige);
    SysFreeString(kennung);
    element->Release();
}

}  // namespace ww::win32
