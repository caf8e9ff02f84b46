#pragma once
// What the window tests share: a directory of their own, the message boxes
// the program shows (seen and closed as they open), a plain owner window
// that drives a modal dialog from its idle messages, and control texts.
#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

namespace ww::test {

// A new, empty directory, removed at the end; never one that was there.
class Ordner {
public:
    Ordner() {
        const std::filesystem::path basis = std::filesystem::temp_directory_path();
        for (unsigned n = 0; pfad_.empty() && n < 1000; ++n) {
            const std::filesystem::path p =
                basis / ("ww_fenster_" + std::to_string(GetCurrentProcessId()) + "_" +
                         std::to_string(GetTickCount64()) + "_" + std::to_string(n));
            std::error_code fehler;
            if (std::filesystem::create_directory(p, fehler)) pfad_ = p;
        }
        if (pfad_.empty()) ADD_FAILURE() << "no directory of our own";
    }
    ~Ordner() {
        std::error_code fehler;
        if (!pfad_.empty()) std::filesystem::remove_all(pfad_, fehler);
    }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;
    const std::filesystem::path& Pfad() const { return pfad_; }

private:
    std::filesystem::path pfad_;
};

// Wine leaves out some of what Windows documents; the tests say where.
inline bool UnterWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline std::wstring Text(HWND h) {
    std::wstring t(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
    t.resize(static_cast<std::size_t>(GetWindowTextW(h, t.data(), static_cast<int>(t.size()))));
    return t;
}

inline std::wstring Klasse(HWND h) {
    wchar_t k[64] = {};
    GetClassNameW(h, k, 64);
    return k;
}

// A message box as it opened.
struct Box {
    std::wstring titel;
    std::wstring text;
    bool obenAuf = false;
    HWND eigner = nullptr;
    bool andereGesperrt = false;  // the window `beobachtet` was disabled meanwhile
};

// Sees every message box captioned "Wechselwerk" of this thread once it is
// set up (its WM_INITDIALOG has returned) and closes it with its OK.
class Boxen {
public:
    Boxen() {
        aktiv_ = this;
        haken_ = SetWindowsHookExW(WH_CALLWNDPROCRET, Haken, nullptr, GetCurrentThreadId());
        EXPECT_NE(haken_, nullptr);
    }
    ~Boxen() {
        if (haken_ != nullptr) UnhookWindowsHookEx(haken_);
        aktiv_ = nullptr;
    }
    Boxen(const Boxen&) = delete;
    Boxen& operator=(const Boxen&) = delete;

    std::vector<Box> gesehen;
    HWND beobachtet = nullptr;

    std::vector<std::wstring> Texte() const {
        std::vector<std::wstring> t;
        for (const Box& b : gesehen) t.push_back(b.text);
        return t;
    }

private:
    static LRESULT CALLBACK Haken(int code, WPARAM w, LPARAM l) {
        const auto* n = reinterpret_cast<const CWPRETSTRUCT*>(l);
        if (code == HC_ACTION && aktiv_ != nullptr && n->message == WM_INITDIALOG) {
            aktiv_->Eingerichtet(n->hwnd);
        }
        return CallNextHookEx(nullptr, code, w, l);
    }

    void Eingerichtet(HWND h) {
        if (Klasse(h) != L"#32770" || Text(h) != L"Wechselwerk") return;
        Box b;
        b.titel = Text(h);
        // The message is the one static control with a text; the icon has none.
        EnumChildWindows(
            h,
            [](HWND kind, LPARAM p) -> BOOL {
                if (Klasse(kind) == L"Static" && GetWindowTextLengthW(kind) > 0) {
                    reinterpret_cast<Box*>(p)->text = Text(kind);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&b));
        b.obenAuf = (GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
        b.eigner = GetWindow(h, GW_OWNER);
        b.andereGesperrt = beobachtet != nullptr && IsWindowEnabled(beobachtet) == FALSE;
        gesehen.push_back(b);
        PostMessageW(h, WM_COMMAND, IDOK, 0);
    }

    static inline Boxen* aktiv_ = nullptr;
    HHOOK haken_ = nullptr;
};

// A plain top-level window, the owner of the dialogs under test. The modal
// loop tells it when the dialog waits for input (WM_ENTERIDLE); each time it
// runs the next step on the dialog, and wakes the loop again for the one after.
class Eigner {
public:
    using Schritt = std::function<void(HWND dialog)>;

    Eigner() {
        WNDCLASSEXW k{};
        k.cbSize = sizeof k;
        k.lpfnWndProc = Prozedur;
        k.hInstance = GetModuleHandleW(nullptr);
        k.lpszClassName = L"WwTestEigner";
        RegisterClassExW(&k);
        fenster = CreateWindowExW(0, L"WwTestEigner", L"Eigner", WS_OVERLAPPEDWINDOW, 100, 100, 322,
                                  105, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        EXPECT_NE(fenster, nullptr);
        SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        ShowWindow(fenster, SW_SHOWNORMAL);
    }
    ~Eigner() { DestroyWindow(fenster); }
    Eigner(const Eigner&) = delete;
    Eigner& operator=(const Eigner&) = delete;

    // The steps for the next dialog; a dialog still open after the last one
    // is a failure, and closed.
    void Plane(std::vector<Schritt> s) {
        schritte = std::move(s);
        naechster = 0;
        dialog = nullptr;
    }
    bool AlleGelaufen() const { return naechster == schritte.size(); }

    HWND fenster = nullptr;
    HWND dialog = nullptr;  // the last dialog seen idle
    std::vector<Schritt> schritte;
    std::size_t naechster = 0;

private:
    static LRESULT CALLBACK Prozedur(HWND h, UINT m, WPARAM w, LPARAM l) {
        auto* selbst = reinterpret_cast<Eigner*>(GetWindowLongPtrW(h, GWLP_USERDATA));
        if (m == WM_ENTERIDLE && w == MSGF_DIALOGBOX && selbst != nullptr) {
            selbst->Leerlauf(reinterpret_cast<HWND>(l));
            return 0;
        }
        return DefWindowProcW(h, m, w, l);
    }

    void Leerlauf(HWND d) {
        dialog = d;
        if (!IsWindowVisible(d)) return;  // ending already
        if (naechster < schritte.size()) {
            schritte[naechster++](d);
        } else {
            ADD_FAILURE() << "the dialog is still open after the last step";
            SendMessageW(d, WM_COMMAND, IDCANCEL, 0);
        }
        if (IsWindow(d) && IsWindowVisible(d)) PostMessageW(d, WM_NULL, 0, 0);
    }
};

// A key as the message loop receives it, to the control with the focus.
inline void Taste(UINT taste, bool loslassen = true) {
    HWND ziel = GetFocus();
    PostMessageW(ziel, WM_KEYDOWN, taste, 1);
    if (loslassen) PostMessageW(ziel, WM_KEYUP, taste, static_cast<LPARAM>(0xC0000001u));
}

// The MSAA object of a control's client area, as a screen reader gets it.
struct Zugang {
    std::wstring name, beschreibung;
    long rolle = 0;
    long zustand = 0;
};
inline Zugang LiesZugang(HWND h) {
    Zugang z;
    IAccessible* objekt = nullptr;
    if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&objekt))) ||
        objekt == nullptr) {
        ADD_FAILURE() << "no accessible object";
        return z;
    }
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (objekt->get_accName(selbst, &text) == S_OK && text != nullptr) z.name = text;
    SysFreeString(text);
    text = nullptr;
    if (objekt->get_accDescription(selbst, &text) == S_OK && text != nullptr) z.beschreibung = text;
    SysFreeString(text);
    VARIANT rolle;
    VariantInit(&rolle);
    if (objekt->get_accRole(selbst, &rolle) == S_OK && rolle.vt == VT_I4) z.rolle = rolle.lVal;
    VariantClear(&rolle);
    VARIANT zustand;
    VariantInit(&zustand);
    if (objekt->get_accState(selbst, &zustand) == S_OK && zustand.vt == VT_I4) {
        z.zustand = zustand.lVal;
    }
    VariantClear(&zustand);
    objekt->Release();
    return z;
}

// What a screen reader meets below a window, as an MSAA client walks it: the
// window's client object's children (AccessibleChildren), each read through
// its own window's client object.
struct Zweig {
    HWND fenster = nullptr;
    Zugang zugang;
};
inline std::vector<Zweig> LiesZugangsbaum(HWND fenster) {
    std::vector<Zweig> baum;
    IAccessible* wurzel = nullptr;
    if (FAILED(AccessibleObjectFromWindow(fenster, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&wurzel))) ||
        wurzel == nullptr) {
        ADD_FAILURE() << "no accessible object";
        return baum;
    }
    long anzahl = 0;
    EXPECT_EQ(wurzel->get_accChildCount(&anzahl), S_OK);
    std::vector<VARIANT> kinder(static_cast<std::size_t>(anzahl));
    long geholt = 0;
    if (anzahl > 0) {
        EXPECT_TRUE(SUCCEEDED(AccessibleChildren(wurzel, 0, anzahl, kinder.data(), &geholt)));
    }
    EXPECT_EQ(geholt, anzahl);
    for (long i = 0; i < geholt; ++i) {
        VARIANT& k = kinder[static_cast<std::size_t>(i)];
        HWND h = nullptr;
        if (k.vt == VT_DISPATCH && k.pdispVal != nullptr) {
            IAccessible* objekt = nullptr;
            if (SUCCEEDED(k.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&objekt)))) {
                WindowFromAccessibleObject(objekt, &h);
                objekt->Release();
            }
        }
        VariantClear(&k);
        EXPECT_NE(h, nullptr) << "child " << i << " is no window";
        if (h != nullptr) baum.push_back({h, LiesZugang(h)});
    }
    wurzel->Release();
    return baum;
}

inline const Zweig* ImBaum(const std::vector<Zweig>& baum, HWND h) {
    for (const Zweig& z : baum) {
        if (z.fenster == h) return &z;
    }
    return nullptr;
}

}  // namespace ww::test
