// The real Windows main window in the test's own process, over a settings
// file of its own: driven by the messages that keys, clicks and the close box
// send, and read back through window texts, styles, the clipboard and the
// file. Menus and dialogs run their own loops: the test sees a menu through
// the owner's WM_INITMENUPOPUP and WM_ENTERIDLE, and a dialog through a
// timer of the thread, which every modal loop dispatches.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dialogsuche.h"
#include "settings/einstellungen.h"
#include "ui/plan.h"
#include "ui/zeilen.h"
#include "win32/fehleranzeige.h"
#include "win32/hauptfenster.h"
#include "win32/kennungen.h"
#include "win32/text.h"
#include "windows/pruefhilfen.h"

namespace {

namespace fs = std::filesystem;
using ww::win32::Breit;
using ww::win32::Hauptfenster;
using ww::win32::Kennung;
using ww::win32::MenueKennung;
using ww::win32::Schmal;

std::wstring Text(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(h, text.data(), n + 1)));
    return text;
}

std::optional<std::wstring> Zwischenablage() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::wstring> text;
    if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* z = static_cast<const wchar_t*>(GlobalLock(daten))) {
            text = z;
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

void SetzeZwischenablage(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(speicher), text.c_str(), bytes);
    GlobalUnlock(speicher);
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, speicher), nullptr);
    CloseClipboard();
}

// The accessible name a screen reader gets for the control.
std::wstring ZugName(HWND h) {
    IAccessible* acc = nullptr;
    if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT),
                                          __uuidof(IAccessible), reinterpret_cast<void**>(&acc))) ||
        acc == nullptr) {
        return {};
    }
    VARIANT selbst;
    VariantInit(&selbst);
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::wstring aus;
    if (acc->get_accName(selbst, &name) == S_OK && name != nullptr) aus = name;
    SysFreeString(name);
    acc->Release();
    return aus;
}

// The menu as it was while open.
struct Menuebild {
    std::vector<int> markiert;          // command ids with a check mark, submenu included
    std::vector<std::wstring> weitere;  // the submenu's item texts
    std::vector<int> weitereKennungen;
    std::wstring untermenue;  // the last item's text, which opens the submenu
    int hervorgehoben = 0;    // the highlighted item's command id; -1: the submenu's entry
};

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&cc);
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        // A directory only this test made, never one that was there before.
        std::random_device zufall;
        for (int versuch = 0; versuch < 100 && dir_.empty(); ++versuch) {
            const fs::path name =
                fs::temp_directory_path() / ("ww_fenster_" + std::to_string(zufall()));
            std::error_code ec;
            if (fs::create_directory(name, ec)) dir_ = name;
        }
        ASSERT_FALSE(dir_.empty());
        datei_ = dir_ / ww::kEinstellungsDatei;
        // Whatever an earlier test left pressed is released.
        BYTE tasten[256]{};
        SetKeyboardState(tasten);
        // Every modal loop dispatches the thread's timers: the watch sees a
        // dialog however it was opened.
        aktuell_ = this;
        ww::win32::SetzePiepser([this] { ++piepser_; });
        wache_ = SetTimer(nullptr, 0, 50, &Fenster::Wache);
        ASSERT_NE(wache_, 0u);
    }

    void TearDown() override {
        ww::win32::SetzePiepser({});
        haupt_.reset();
        Pumpe([] { return true; });
        KillTimer(nullptr, wache_);
        aktuell_ = nullptr;
        CoUninitialize();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
        EXPECT_TRUE(dialoge_.empty()) << "unexpected dialog: " << Schmal(dialoge_.front());
    }

    // Creates the window over the file, which holds `ini` when given, and shows it.
    void Oeffne(const std::optional<std::string>& ini = std::nullopt) {
        if (ini) std::ofstream(datei_, std::ios::binary) << *ini;
        haupt_ = std::make_unique<Hauptfenster>(GetModuleHandleW(nullptr), datei_);
        fenster_ = haupt_->Fenster();
        ASSERT_TRUE(SetWindowSubclass(fenster_, &Fenster::Beobachter, 1,
                                      reinterpret_cast<DWORD_PTR>(this)));
        haupt_->Zeige();
        ASSERT_TRUE(Pumpe([this] { return GetFocus() == Kind("edWaehrung"); }))
            << "the amount field never got the focus";
        const ww::Trennzeichen& t = haupt_->Logik().Stand().trennzeichen;
        dezimal_ = Breit(t.dezimal);
        tausender_ = Breit(t.tausender);
    }

    HWND Kind(std::string_view name) const {
        return GetDlgItem(fenster_, Kennung(ww::kHauptfensterPlan, name));
    }
    std::wstring Text(std::string_view name) const { return ::Text(Kind(name)); }

    // A number as the window writes it under the user's separators; the
    // tests spell it the German way.
    std::wstring Ortsueblich(std::wstring_view deutsch) const {
        std::wstring aus;
        for (const wchar_t z : deutsch) {
            aus += z == L',' ? dezimal_ : z == L'.' ? tausender_ : std::wstring(1, z);
        }
        return aus;
    }

    // Dispatches the thread's messages as the program's loop does, until
    // `bis` holds; false when it has not after a generous limit.
    bool Pumpe(const std::function<bool()>& bis) {
        const ULONGLONG ende = GetTickCount64() + 20000;
        for (;;) {
            MSG n;
            while (PeekMessageW(&n, nullptr, 0, 0, PM_REMOVE)) {
                if (n.message == WM_QUIT) continue;  // the window's end; the test goes on
                if (haupt_ != nullptr && haupt_->Vorab(n)) continue;
                TranslateMessage(&n);
                DispatchMessageW(&n);
            }
            if (bis()) return true;
            if (GetTickCount64() > ende) return false;
            MsgWaitForMultipleObjectsEx(0, nullptr, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
    // Everything queued so far, and what that queues in turn.
    void Leere() {
        Pumpe([] { return true; });
    }

    // Characters as typed into the amount field: "," stands for the decimal key.
    void Tippe(std::wstring_view zeichen) {
        for (wchar_t z : zeichen) {
            if (z == L',') z = dezimal_.at(0);
            PostMessageW(GetFocus(), WM_CHAR, z, 1);
            Leere();
        }
    }

    // A key through the program's loop, with Ctrl and Shift as given.
    void Taste(UINT vk, bool strg = false, bool umschalt = false) {
        BYTE tasten[256]{};
        if (strg) tasten[VK_CONTROL] = tasten[VK_LCONTROL] = 0x80;
        if (umschalt) tasten[VK_SHIFT] = tasten[VK_LSHIFT] = 0x80;
        SetKeyboardState(tasten);
        HWND ziel = GetFocus() != nullptr ? GetFocus() : fenster_;
        PostMessageW(ziel, WM_KEYDOWN, vk, 1);
        Leere();
        PostMessageW(ziel, WM_KEYUP, vk, 0xC0000001);
        Leere();
        BYTE los[256]{};
        SetKeyboardState(los);
    }

    // Opens the currency menu by `oeffnen`, records it while it is open and
    // closes it without a choice.
    Menuebild Menue(const std::function<void()>& oeffnen) {
        Menuebild bild;
        bool gesehen = false;
        menueAktion_ = [&](HMENU m) {
            for (HMENU teil : {m, GetSubMenu(m, GetMenuItemCount(m) - 1)}) {
                for (int i = 0; i < GetMenuItemCount(teil); ++i) {
                    const UINT id = GetMenuItemID(teil, i);
                    if (id != static_cast<UINT>(-1) &&
                        (GetMenuState(teil, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED)) {
                        bild.markiert.push_back(static_cast<int>(id));
                    }
                }
            }
            for (int i = 0; i < GetMenuItemCount(m); ++i) {
                MENUITEMINFOW info{};
                info.cbSize = sizeof info;
                info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
                if (GetMenuItemInfoW(m, static_cast<UINT>(i), TRUE, &info) &&
                    (info.fState & MFS_HILITE) != 0) {
                    bild.hervorgehoben = info.hSubMenu != nullptr ? -1 : static_cast<int>(info.wID);
                }
            }
            wchar_t puffer[128]{};
            GetMenuStringW(m, static_cast<UINT>(GetMenuItemCount(m) - 1), puffer, 128,
                           MF_BYPOSITION);
            bild.untermenue = puffer;
            HMENU weitere = GetSubMenu(m, GetMenuItemCount(m) - 1);
            for (int i = 0; weitere != nullptr && i < GetMenuItemCount(weitere); ++i) {
                GetMenuStringW(weitere, static_cast<UINT>(i), puffer, 128, MF_BYPOSITION);
                bild.weitere.emplace_back(puffer);
                bild.weitereKennungen.push_back(static_cast<int>(GetMenuItemID(weitere, i)));
            }
            gesehen = true;
        };
        oeffnen();
        EXPECT_TRUE(Pumpe([&] { return gesehen; })) << "no menu opened";
        menueAktion_ = nullptr;
        return bild;
    }

    // Closes the window as the close box does and waits until it is gone.
    void Schliesse() {
        PostMessageW(fenster_, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(Pumpe([this] { return !haupt_->Offen(); })) << "the window stayed open";
    }

    ww::Einstellungen Gespeichert() const { return ww::Lade(datei_, ww::Trennzeichen{}); }

    int ClientHoehe() const {
        RECT r{};
        GetClientRect(fenster_, &r);
        return r.bottom - r.top;
    }

    // Sees the owner's side of a menu: it is closed at once, after
    // menueAktion_ has looked at it. A dialog that says it waits is looked at.
    static LRESULT CALLBACK Beobachter(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR,
                                       DWORD_PTR daten) {
        auto* selbst = reinterpret_cast<Fenster*>(daten);
        if (m == WM_INITMENUPOPUP && HIWORD(l) == FALSE && selbst->offenesMenue_ == nullptr) {
            selbst->offenesMenue_ = reinterpret_cast<HMENU>(w);
        } else if (m == WM_ENTERIDLE && w == MSGF_MENU && selbst->offenesMenue_ != nullptr) {
            HMENU menue = selbst->offenesMenue_;
            selbst->offenesMenue_ = nullptr;
            if (selbst->menueAktion_) selbst->menueAktion_(menue);
            EndMenu();
        } else if (m == WM_ENTERIDLE && w == MSGF_DIALOGBOX) {
            Wache(nullptr, 0, 0, 0);  // sooner than the timer, where a dialog says it waits
        } else if (m == WM_NCDESTROY) {
            RemoveWindowSubclass(h, &Fenster::Beobachter, 1);
        }
        return DefSubclassProc(h, m, w, l);
    }

    // A dialog of the thread (Wine's message box sends its owner no
    // WM_ENTERIDLE) goes to dialogAktion_, or, when none waits for it, is
    // noted as unexpected and cancelled, so that no test hangs in a box.
    static void CALLBACK Wache(HWND, UINT, UINT_PTR, DWORD) {
        Fenster* selbst = aktuell_;
        if (selbst == nullptr) return;
        const std::vector<HWND> dialoge = ::ww::test::SichtbareDialoge();
        for (HWND dialog : dialoge) {
            if (std::find(selbst->gesehen_.begin(), selbst->gesehen_.end(), dialog) !=
                selbst->gesehen_.end()) {
                continue;
            }
            selbst->gesehen_.push_back(dialog);
            if (selbst->dialogAktion_) {
                auto aktion = std::move(selbst->dialogAktion_);
                selbst->dialogAktion_ = nullptr;
                aktion(dialog);
            } else {
                std::wstring texte;
                for (HWND k = GetWindow(dialog, GW_CHILD); k != nullptr;
                     k = GetWindow(k, GW_HWNDNEXT)) {
                    texte += ::Text(k) + L" | ";
                }
                selbst->dialoge_.push_back(texte);
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        }
    }
    static inline Fenster* aktuell_ = nullptr;

    fs::path dir_, datei_;
    std::unique_ptr<Hauptfenster> haupt_;
    HWND fenster_ = nullptr;
    std::wstring dezimal_ = L",", tausender_ = L".";
    HMENU offenesMenue_ = nullptr;
    std::function<void(HMENU)> menueAktion_;
    std::function<void(HWND)> dialogAktion_;
    std::vector<std::wstring> dialoge_;  // unexpected ones
    std::vector<HWND> gesehen_;
    UINT_PTR wache_ = 0;
    int piepser_ = 0;  // beeps heard since the test began
};

// The window's rows as Tippe leaves them; German numbers, DEM in, EUR out.
struct Tippfall {
    const char* name;
    const wchar_t* tasten;
    const wchar_t* feld;
    const wchar_t* ausgabe;
    int piepser = 0;  // refused with a beep, not silently
};

void PrintTo(const Tippfall& f, std::ostream* os) {
    *os << f.name;
}

class Tippen : public Fenster, public ::testing::WithParamInterface<Tippfall> {};

TEST_P(Tippen, FeldUndErgebnisse) {
    Oeffne();
    const Tippfall& f = GetParam();
    Tippe(f.tasten);
    EXPECT_EQ(Text("edWaehrung"), Ortsueblich(f.feld));
    EXPECT_EQ(Text(ww::kAusgabeLabel), Ortsueblich(f.ausgabe));
    EXPECT_EQ(Text("lEuro"), Ortsueblich(f.ausgabe));
    EXPECT_EQ(piepser_, f.piepser);
}

INSTANTIATE_TEST_SUITE_P(Tasten, Tippen,
                         ::testing::Values(
                             // Refused keys leave field and results as they were.
                             Tippfall{"Buchstabe", L"100x", L"100", L"51,13"},
                             Tippfall{"MinusUndPlus", L"-1+00", L"100", L"51,13"},
                             // C and Enter clear the amount.
                             Tippfall{"C", L"100C", L"", L"0,00"},
                             Tippfall{"Enter", L"100\r", L"", L"0,00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fenster, DoppelklickAufErgebnisKopiertEs) {
    Oeffne();
    Tippe(L"100");
    // The drachma's result copies nothing: it has no hint that says it would.
    for (const auto& [name, kopie] : {std::pair{"lFrankreich", L"335,39"},
                                      {"lAusgabe", L"51,13"},
                                      {"lFremd3Wert", L"6.717,86"},
                                      {"lGriechenland", L"vorher"}}) {
        SetzeZwischenablage(L"vorher");
        SendMessageW(Kind(name), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
        Leere();
        EXPECT_EQ(Zwischenablage(), Ortsueblich(kopie)) << name;
    }
}

struct Einfuegefall {
    const char* name;
    const wchar_t* ablage;  // German; null: the clipboard holds no text
    const wchar_t* feld;
    const wchar_t* deutschland;
};

void PrintTo(const Einfuegefall& f, std::ostream* os) {
    *os << f.name;
}

class Einfuegen : public Fenster, public ::testing::WithParamInterface<Einfuegefall> {
protected:
    void Bereite() {
        Oeffne();
        Tippe(L"12");
        if (GetParam().ablage == nullptr) {
            ASSERT_TRUE(OpenClipboard(nullptr));
            EmptyClipboard();
            CloseClipboard();
        } else {
            SetzeZwischenablage(Ortsueblich(GetParam().ablage));
        }
    }
    void Pruefe() {
        EXPECT_EQ(Text("edWaehrung"), Ortsueblich(GetParam().feld));
        EXPECT_EQ(Text("lDeutschland"), Ortsueblich(GetParam().deutschland));
    }
};

TEST_P(Einfuegen, DoppelklickAufsFeld) {
    Bereite();
    SendMessageW(Kind("edWaehrung"), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    Leere();
    Pruefe();
}

TEST_P(Einfuegen, StrgV) {
    Bereite();
    Taste('V', true);
    Pruefe();
}

INSTANTIATE_TEST_SUITE_P(
    Ablage, Einfuegen,
    ::testing::Values(Einfuegefall{"Betrag", L"1955,83", L"1955,83", L"1.955,83"},
                      Einfuegefall{"Gruppiert", L"1.234,5", L"1234,5", L"1.234,50"},
                      // What is no number changes nothing, without an error box.
                      Einfuegefall{"KeineZahl", L"abc", L"12", L"12,00"},
                      // A negative amount clears the field, as the shared rules have it.
                      Einfuegefall{"Negativ", L"-5", L"", L"0,00"},
                      Einfuegefall{"Leer", nullptr, L"12", L"12,00"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the focus the field shows the amount grouped, at its right edge;
// with it, the raw text to edit. Neither change counts as an edit.
TEST_F(Fenster, FeldZeigtOhneFokusGruppiert) {
    Oeffne();
    HWND feld = Kind("edWaehrung");
    // Where the text begins: in the right half of the field, or at its left edge.
    auto rechts = [feld] {
        RECT r{};
        GetClientRect(feld, &r);
        const auto x = static_cast<short>(LOWORD(SendMessageW(feld, EM_POSFROMCHAR, 0, 0)));
        return x > r.right / 2;
    };
    Tippe(L"1234,5");
    EXPECT_FALSE(rechts());
    Taste(VK_TAB);
    ASSERT_EQ(GetFocus(), Kind("sbEingabe"));
    EXPECT_EQ(Text("edWaehrung"), Ortsueblich(L"1.234,50"));
    EXPECT_TRUE(rechts());
    EXPECT_EQ(Text("lDeutschland"), Ortsueblich(L"1.234,50"));

    // A paste from elsewhere shows grouped too, and computes.
    SetzeZwischenablage(Ortsueblich(L"999999999,99"));
    Taste('V', true);
    EXPECT_EQ(Text("edWaehrung"), Ortsueblich(L"999.999.999,99"));
    EXPECT_EQ(Text("lDeutschland"), Ortsueblich(L"999.999.999,99"));

    Taste(VK_TAB, false, true);
    ASSERT_EQ(GetFocus(), feld);
    EXPECT_EQ(Text("edWaehrung"), Ortsueblich(L"999999999,99"));
    EXPECT_FALSE(rechts());
    // Reached by Tab, the field's text is selected, as in any dialog: what
    // is typed replaces it.
    DWORD anfang = 0, ende = 0;
    SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang),
                 reinterpret_cast<LPARAM>(&ende));
    EXPECT_EQ(anfang, 0u);
    EXPECT_EQ(ende, static_cast<DWORD>(GetWindowTextLengthW(feld)));
    Tippe(L"5");
    EXPECT_EQ(Text("edWaehrung"), L"5");
    EXPECT_EQ(Text("lDeutschland"), Ortsueblich(L"5,00"));
}

TEST_F(Fenster, F2SchaltetDieHoeheUmUndDasSchliessenSpeichertSie) {
    Oeffne();  // no file: compact
    const UINT dpi = haupt_->Dpi();
    const int kompakt = ww::win32::Skaliert(ww::kKompakthoehe - ww::kRahmenhoehe, dpi);
    const int erweitert = ww::win32::Skaliert(ww::kErweitertHoehe - ww::kRahmenhoehe, dpi);
    EXPECT_EQ(ClientHoehe(), kompakt);
    RECT vorher{};
    GetWindowRect(fenster_, &vorher);

    Taste(VK_F2);
    EXPECT_EQ(ClientHoehe(), erweitert);
    EXPECT_EQ(Text("sbGroesse"), L"Nur das Ergebnis zeigen");
    RECT nachher{};
    GetWindowRect(fenster_, &nachher);
    EXPECT_EQ(nachher.top, vorher.top);  // the top-left corner stays
    EXPECT_EQ(nachher.left, vorher.left);
    Taste(VK_F2);
    EXPECT_EQ(ClientHoehe(), kompakt);
    SendMessageW(Kind("sbGroesse"), BM_CLICK, 0, 0);  // the button does the same
    Leere();
    EXPECT_EQ(ClientHoehe(), erweitert);

    Schliesse();
    const ww::Einstellungen e = Gespeichert();
    EXPECT_EQ(e.status, ww::Dateistatus::Gelesen);
    EXPECT_TRUE(e.maximized);
}

RECT Arbeitsflaeche(HWND fenster) {
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(fenster, MONITOR_DEFAULTTONEAREST), &m);
    return m.rcWork;
}

// Shown in the middle of the work area; grown at the bottom of the screen, it
// moves up so that it stays on the screen.
TEST_F(Fenster, BleibtAufDemSchirm) {
    Oeffne();
    const RECT flaeche = Arbeitsflaeche(fenster_);
    RECT r{};
    GetWindowRect(fenster_, &r);
    EXPECT_NEAR(r.left + r.right, flaeche.left + flaeche.right, 1);
    EXPECT_NEAR(r.top + r.bottom, flaeche.top + flaeche.bottom, 1);

    SetWindowPos(fenster_, nullptr, r.left, flaeche.bottom - (r.bottom - r.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Taste(VK_F2);
    GetWindowRect(fenster_, &r);
    EXPECT_EQ(ClientHoehe(),
              ww::win32::Skaliert(ww::kErweitertHoehe - ww::kRahmenhoehe, haupt_->Dpi()));
    EXPECT_LE(r.bottom, flaeche.bottom);
    EXPECT_GE(r.top, flaeche.top);
}

TEST_F(Fenster, GespeicherteAnsichtGiltBeimStart) {
    Oeffne("[Ansicht]\r\nMaximized=1\r\nW=6\r\nA=14\r\n");
    EXPECT_EQ(ClientHoehe(),
              ww::win32::Skaliert(ww::kErweitertHoehe - ww::kRahmenhoehe, haupt_->Dpi()));
    EXPECT_NE(Text("sbEingabe").find(L"(ITL)"), std::wstring::npos) << Schmal(Text("sbEingabe"));
    EXPECT_NE(Text("sbAusgabe").find(L"(USD)"), std::wstring::npos) << Schmal(Text("sbAusgabe"));
}

// How a test opens the currency menu of a button, and what it then marks.
struct Menuefall {
    const char* name;
    const char* knopf;
    UINT taste;  // 0: a click on the button
    bool umschalt;
    int markiert;
};

void PrintTo(const Menuefall& f, std::ostream* os) {
    *os << f.name;
}

class Waehrungsmenue : public Fenster, public ::testing::WithParamInterface<Menuefall> {
protected:
    void Oeffnen() {
        if (GetParam().taste != 0) {
            Taste(GetParam().taste, false, GetParam().umschalt);
        } else {
            SendMessageW(Kind(GetParam().knopf), BM_CLICK, 0, 0);
            Leere();
        }
    }
};

TEST_P(Waehrungsmenue, MarkiertDieWaehrungDesKnopfsUndWaehltFuerIhn) {
    const Menuefall& f = GetParam();
    Oeffne();  // DEM in, EUR out
    Tippe(L"100");
    const std::string andererKnopf =
        f.knopf == std::string("sbEingabe") ? "sbAusgabe" : "sbEingabe";
    const std::wstring anderer = Text(andererKnopf);

    const Menuebild bild = Menue([this] { Oeffnen(); });
    EXPECT_EQ(bild.markiert, std::vector<int>{MenueKennung(f.markiert)});
    // The arrow keys go on from the current currency.
    EXPECT_EQ(bild.hervorgehoben, MenueKennung(f.markiert));

    // The choice arrives as the menu sends it once it has closed.
    SendMessageW(fenster_, WM_COMMAND, MAKEWPARAM(MenueKennung(3), 0), 0);
    Leere();
    EXPECT_NE(Text(f.knopf).find(L"(ESP)"), std::wstring::npos) << Schmal(Text(f.knopf));
    EXPECT_EQ(Text(andererKnopf), anderer);
    // 100 DEM are 8.507,18 ESP; 100 ESP are 0,60 EUR.
    EXPECT_EQ(Text(ww::kAusgabeLabel),
              Ortsueblich(f.knopf == std::string("sbEingabe") ? L"0,60" : L"8.507,18"));

    // Opened again, the menu marks the new currency only.
    EXPECT_EQ(Menue([this] { Oeffnen(); }).markiert, std::vector<int>{MenueKennung(3)});

    Schliesse();
    const ww::Einstellungen e = Gespeichert();
    EXPECT_EQ(e.w, f.knopf == std::string("sbEingabe") ? 3 : 2);
    EXPECT_EQ(e.a, f.knopf == std::string("sbEingabe") ? ww::kEuroSlot : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Aufrufe, Waehrungsmenue,
    ::testing::Values(Menuefall{"KlickEingabe", "sbEingabe", 0, false, 2},
                      Menuefall{"KlickAusgabe", "sbAusgabe", 0, false, ww::kEuroSlot},
                      Menuefall{"F4", "sbEingabe", VK_F4, false, 2},
                      Menuefall{"UmschaltF4", "sbAusgabe", VK_F4, true, ww::kEuroSlot}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fenster, UntermenueHaeltDieNeunWeiterenEuroWaehrungen) {
    Oeffne();
    const Menuebild bild = Menue([this] { Taste(VK_F4); });
    EXPECT_EQ(Schmal(bild.untermenue), ww::kUntermenuetext);
    ASSERT_EQ(bild.weitere.size(), ww::kWeitereMenue.size());
    for (std::size_t i = 0; i < ww::kWeitereMenue.size(); ++i) {
        EXPECT_EQ(Schmal(bild.weitere[i]), ww::kWeitereMenue[i].text);
        EXPECT_EQ(bild.weitereKennungen[i], MenueKennung(ww::kWeitereMenue[i].slot));
    }
}

// A further currency has no row of its own; chosen as the output, it shows
// above the table and is saved like any other.
TEST_F(Fenster, WeitereWaehrungAlsAusgabe) {
    Oeffne();
    Tippe(L"100");
    Menue([this] { Taste(VK_F4, false, true); });
    SendMessageW(fenster_, WM_COMMAND, MAKEWPARAM(MenueKennung(24), 0), 0);
    Leere();
    EXPECT_NE(Text("sbAusgabe").find(L"(HRK)"), std::wstring::npos) << Schmal(Text("sbAusgabe"));
    EXPECT_EQ(Text(ww::kAusgabeLabel), Ortsueblich(L"385,23"));
    EXPECT_EQ(Text("lEuro"), Ortsueblich(L"51,13"));
    // Opened again, the keys start at the submenu that holds it.
    const Menuebild bild = Menue([this] { Taste(VK_F4, false, true); });
    EXPECT_EQ(bild.markiert, std::vector<int>{MenueKennung(24)});
    EXPECT_EQ(bild.hervorgehoben, -1);
    Schliesse();
    EXPECT_EQ(Gespeichert().a, 24);
}

TEST_F(Fenster, FremdwaehrungenAusDerDateiInZeilenUndMenue) {
    Oeffne(
        "[Kurse]\r\nEins=2\r\n[ISO]\r\nEins=CHF\r\n[Bezeichnung]\r\nEins=Franken\r\n"
        "Zwei=-\r\n");
    EXPECT_EQ(Text("lFremd1Text"), L"Franken");
    EXPECT_EQ(Text("lFremd1Iso"), L"CHF");
    Tippe(L"100");
    EXPECT_EQ(Text("lFremd1Wert"), Ortsueblich(L"102,26"));
    HMENU gesehen = nullptr;
    UINT zweiter = 0;
    wchar_t erster[64]{};
    menueAktion_ = [&](HMENU m) {
        gesehen = m;
        GetMenuStringW(m, static_cast<UINT>(MenueKennung(14)), erster, 64, MF_BYCOMMAND);
        zweiter = GetMenuState(m, static_cast<UINT>(ww::kErsterFremdeintrag + 1), MF_BYPOSITION);
    };
    Taste(VK_F4);
    ASSERT_TRUE(Pumpe([&] { return gesehen != nullptr; }));
    menueAktion_ = nullptr;
    EXPECT_STREQ(erster, L"Franken");
    // A name "-" is a separator line that cannot be chosen.
    EXPECT_NE(zweiter, static_cast<UINT>(-1));
    EXPECT_TRUE(zweiter & MF_SEPARATOR) << zweiter;
}

struct ObenFall {
    const char* name;
    const char* ini;
    bool oben;
};

void PrintTo(const ObenFall& f, std::ostream* os) {
    *os << f.name;
}

class ImmerOben : public Fenster, public ::testing::WithParamInterface<ObenFall> {};

// Wine makes no window topmost that owns another (a tool tip window, say);
// Windows does.
TEST_P(ImmerOben, NachDerDatei) {
    Oeffne(GetParam().ini);
    EXPECT_EQ((GetWindowLongW(fenster_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, GetParam().oben);
}

INSTANTIATE_TEST_SUITE_P(Dateien, ImmerOben,
                         ::testing::Values(ObenFall{"An", "[Ansicht]\r\nOntop=1\r\n", true},
                                           ObenFall{"Aus", "[Ansicht]\r\nOntop=0\r\n", false},
                                           ObenFall{"OhneSchluessel", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fenster, InfoOeffnetMitF1UndAbbrechenAendertNichts) {
    const std::string ini =
        "[Kurse]\r\nEins=2\r\n[ISO]\r\nEins=CHF\r\n[Bezeichnung]\r\nEins=Franken\r\n";
    Oeffne(ini);
    Tippe(L"100");
    HWND dialog = nullptr;
    bool warModal = false;
    dialogAktion_ = [&](HWND d) {
        dialog = d;
        warModal = !IsWindowEnabled(fenster_);
        PostMessageW(d, WM_COMMAND, IDCANCEL, 0);
    };
    Taste(VK_F1);
    ASSERT_TRUE(Pumpe([&] { return dialog != nullptr && !IsWindow(dialog); }))
        << "F1 opened no dialog";
    EXPECT_TRUE(warModal);
    EXPECT_TRUE(IsWindowEnabled(fenster_));
    EXPECT_EQ(GetFocus(), Kind("edWaehrung"));
    EXPECT_EQ(Text("lFremd1Text"), L"Franken");
    EXPECT_EQ(Text("lFremd1Wert"), Ortsueblich(L"102,26"));
    EXPECT_EQ((GetWindowLongW(fenster_, GWL_EXSTYLE) & WS_EX_TOPMOST), 0);
    std::ifstream f(datei_, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), ini);
}

// Stay-on-top switched in the info dialog applies to the window once the
// dialog has closed with OK, and is saved; switched off again, likewise.
TEST_F(Fenster, ImmerObenAusDemInfodialog) {
    Oeffne();
    for (const bool an : {true, false}) {
        bool gesehen = false;
        dialogAktion_ = [&](HWND d) {
            HWND kasten = GetDlgItem(d, Kennung(ww::kInfoPlan, "chbOnTop"));
            EXPECT_EQ(SendMessageW(kasten, BM_GETCHECK, 0, 0) == BST_CHECKED, !an);
            SendMessageW(kasten, BM_CLICK, 0, 0);
            PostMessageW(d, WM_COMMAND, IDOK, 0);
            gesehen = true;
        };
        Taste(VK_F1);
        ASSERT_TRUE(Pumpe([&] { return gesehen && IsWindowEnabled(fenster_); }))
            << "F1 opened no dialog";
        EXPECT_EQ((GetWindowLongW(fenster_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, an);
        EXPECT_EQ(Gespeichert().ontop, an);
    }
}

TEST_F(Fenster, TabFolge) {
    Oeffne();
    const std::vector<std::string> folge{"edWaehrung", "sbEingabe", "sbAusgabe",
                                         "sbGroesse",  "sbInfo",    "edWaehrung"};
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        EXPECT_EQ(GetNextDlgTabItem(fenster_, Kind(folge[i]), FALSE), Kind(folge[i + 1]))
            << folge[i];
    }
    // The same by the Tab key through the program's loop, and back with Shift+Tab.
    for (std::size_t i = 0; i + 1 < folge.size(); ++i) {
        Taste(VK_TAB);
        EXPECT_EQ(GetFocus(), Kind(folge[i + 1])) << "Tab after " << folge[i];
    }
    Taste(VK_TAB, false, true);
    EXPECT_EQ(GetFocus(), Kind("sbInfo"));
}

TEST_F(Fenster, TastenGeltenAuchAufDenKnoepfen) {
    Oeffne();
    Tippe(L"100");
    SetFocus(Kind("sbInfo"));
    Leere();
    ASSERT_EQ(GetFocus(), Kind("sbInfo"));
    Taste(VK_F2);
    EXPECT_TRUE(haupt_->Logik().Erweitert());
    Taste('C', true);
    EXPECT_EQ(Zwischenablage(), Ortsueblich(L"51,13"));
}

class Knopftaste : public Fenster, public ::testing::WithParamInterface<UINT> {};

TEST_P(Knopftaste, DruecktDenKnopfMitDemFokus) {
    Oeffne();
    Taste(VK_TAB);
    Taste(VK_TAB);
    Taste(VK_TAB);
    ASSERT_EQ(GetFocus(), Kind("sbGroesse"));
    Taste(GetParam());
    EXPECT_TRUE(haupt_->Logik().Erweitert());
    EXPECT_EQ(GetFocus(), Kind("sbGroesse"));
    Taste(GetParam());
    EXPECT_FALSE(haupt_->Logik().Erweitert());
}

INSTANTIATE_TEST_SUITE_P(Tasten, Knopftaste, ::testing::Values(VK_SPACE, VK_RETURN),
                         [](const auto& info) {
                             return std::string(info.param == VK_SPACE ? "Leertaste" : "Enter");
                         });

TEST_F(Fenster, JedesSichtbareElementHatEinenNamen) {
    Oeffne();
    ASSERT_EQ(GetFocus(), Kind("edWaehrung"));
    for (const auto& [element, name] : {std::pair{"edWaehrung", L"Betrag"},
                                        {"sbEingabe", L"Eingabewährung: Deutsche Mark (DEM)"},
                                        {"sbAusgabe", L"Ausgabewährung: Euro (EUR)"},
                                        {"sbGroesse", L"Alle Währungen zeigen"},
                                        {"sbInfo", L"Info und Fremdwährungen"},
                                        {"Image1", L"Logo der Brennholtbank"}}) {
        EXPECT_EQ(ZugName(Kind(element)), name) << element;
    }
    // A result is read with the currency it stands for, not as a bare number.
    EXPECT_NE(ZugName(Kind(ww::kAusgabeLabel)).find(L"Euro"), std::wstring::npos)
        << Schmal(ZugName(Kind(ww::kAusgabeLabel)));
    struct Sammlung {
        std::vector<HWND> kinder;
    } s;
    EnumChildWindows(
        fenster_,
        [](HWND h, LPARAM l) -> BOOL {
            reinterpret_cast<Sammlung*>(l)->kinder.push_back(h);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    int gesehen = 0;
    for (HWND h : s.kinder) {
        RECT r{};
        GetClientRect(h, &r);
        if (!IsWindowVisible(h) || IsRectEmpty(&r)) continue;  // nothing to see
        ++gesehen;
        EXPECT_NE(ZugName(h), L"") << "control " << GetDlgCtrlID(h);
    }
    EXPECT_GT(gesehen, 40);
}

// Each control answers with the plan's font, and a screen DC realises it at
// the plan's weight: under Wine too, where every face is a substitute.
TEST_F(Fenster, JedesElementInDerSchriftDesPlans) {
    Oeffne();
    ASSERT_EQ(haupt_->Dpi(), ww::win32::kStandardDpi);
    std::vector<ww::Element> alle;
    for (const ww::Element& e : ww::kHauptfensterPlan.elemente) {
        if (Kind(e.name) != nullptr && e.art != ww::Elementart::Bild) alle.push_back(e);
    }
    for (std::size_t i = 0; i < ww::kFensterzeilen.size(); ++i) {
        const ww::Zeilenplan z = ww::ZeilenElemente(i, {}, {});
        alle.insert(alle.end(), {z.name, z.ergebnis, z.code});
    }
    EXPECT_EQ(alle.size(), 8u + 48u);
    for (const ww::Element& e : alle) {
        SCOPED_TRACE(e.name);
        const ww::Schriftplan& s =
            e.schrift.familie.empty() ? ww::kHauptfensterPlan.schrift : e.schrift;
        const auto schrift = reinterpret_cast<HFONT>(SendMessageW(Kind(e.name), WM_GETFONT, 0, 0));
        LOGFONTW lf{};
        ASSERT_NE(GetObjectW(schrift, sizeof lf, &lf), 0);
        EXPECT_EQ(Schmal(lf.lfFaceName), s.familie);
        EXPECT_EQ(lf.lfHeight, -s.pixel);
        EXPECT_EQ(lf.lfWeight, s.fett ? FW_BOLD : FW_NORMAL);
        EXPECT_EQ(lf.lfUnderline != 0, s.unterstrichen);
        // Smoothing would thin a 13 px bold to a faint grey under Wine.
        EXPECT_EQ(lf.lfQuality, NONANTIALIASED_QUALITY);
        HDC dc = GetDC(Kind(e.name));
        HGDIOBJ alt = SelectObject(dc, schrift);
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, alt);
        ReleaseDC(Kind(e.name), dc);
        EXPECT_EQ(tm.tmWeight >= FW_BOLD, s.fett);
        EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, s.pixel);
    }
}

// What an MSAA client walking the window meets, as in the Qt window: no
// anchor of the menu; the 48 labels of the rows the compact window cuts off
// there, but invisible and offscreen; everything showing named.
TEST_F(Fenster, BildschirmleserTrifftNurGezeigteZeilenUndKeineAnker) {
    Oeffne();
    ASSERT_FALSE(haupt_->Logik().Erweitert());
    std::vector<HWND> zeilen;
    for (const ww::Fensterzeile& z : ww::kFensterzeilen) {
        for (std::string_view name : {z.nameLabel, z.ergebnisLabel, z.codeLabel}) {
            zeilen.push_back(Kind(name));
        }
    }
    ASSERT_EQ(zeilen.size(), 48u);
    const long verborgen = STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    for (const bool erweitert : {false, true}) {
        SCOPED_TRACE(erweitert ? "erweitert" : "kompakt");
        const std::vector<ww::test::Zweig> baum = ww::test::LiesZugangsbaum(fenster_);
        for (const char* anker : {"Button1", "Button2"}) {
            EXPECT_EQ(ww::test::ImBaum(baum, Kind(anker)), nullptr) << anker;
        }
        for (HWND zeile : zeilen) {
            const ww::test::Zweig* z = ww::test::ImBaum(baum, zeile);
            ASSERT_NE(z, nullptr) << GetDlgCtrlID(zeile);
            EXPECT_EQ(z->zugang.zustand & verborgen, erweitert ? 0 : verborgen)
                << Schmal(z->zugang.name);
        }
        int gezeigt = 0;
        for (const ww::test::Zweig& z : baum) {
            if ((z.zugang.zustand & STATE_SYSTEM_INVISIBLE) != 0) continue;
            ++gezeigt;
            EXPECT_FALSE(z.zugang.name.empty()) << GetDlgCtrlID(z.fenster);
        }
        // The top strip (logo, field, four buttons, output) and the
        // announcement bar, and in the expanded window the rows too.
        EXPECT_EQ(gezeigt, erweitert ? 8 + 48 : 8);
        if (!erweitert) Taste(VK_F2);
    }
}

// An announcement is an alert in the announcement bar, as in the Qt window a
// notification in a status bar, and raises EVENT_SYSTEM_ALERT for readers
// that know MSAA alone.
TEST_F(Fenster, AnsageIstEinAlarmInDerAnsageleiste) {
    static std::vector<HWND> alarme;
    alarme.clear();
    HWINEVENTHOOK haken = SetWinEventHook(
        EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr,
        [](HWINEVENTHOOK, DWORD, HWND h, LONG objekt, LONG, DWORD, DWORD) {
            if (objekt == OBJID_CLIENT) alarme.push_back(h);
        },
        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(haken, nullptr);
    Oeffne();
    Tippe(L"100");
    const std::vector<ww::test::Zweig> baum = ww::test::LiesZugangsbaum(fenster_);
    const ww::test::Zweig* leiste = nullptr;
    for (const ww::test::Zweig& z : baum) {
        if (z.zugang.rolle == ROLE_SYSTEM_STATUSBAR) leiste = &z;
    }
    ASSERT_NE(leiste, nullptr);
    EXPECT_EQ(leiste->zugang.name, L"Ansagen");
    EXPECT_EQ(leiste->zugang.zustand & STATE_SYSTEM_INVISIBLE, 0);
    const std::vector<ww::test::Zweig> meldungen = ww::test::LiesZugangsbaum(leiste->fenster);
    ASSERT_EQ(meldungen.size(), 1u);
    const ww::test::Zweig& meldung = meldungen.front();
    EXPECT_EQ(meldung.zugang.rolle, ROLE_SYSTEM_ALERT);
    const std::wstring erwartet = Ortsueblich(L"51,13") + L" Euro";
    EXPECT_TRUE(Pumpe([&] {
        return ww::test::LiesZugang(meldung.fenster).name == erwartet &&
               std::count(alarme.begin(), alarme.end(), meldung.fenster) >= 1;
    })) << Schmal(ww::test::LiesZugang(meldung.fenster).name)
        << ", alerts: " << alarme.size();
    UnhookWinEvent(haken);
}

TEST_F(Fenster, SitzungsendeSpeichertDieAnsicht) {
    Oeffne();
    Taste(VK_F2);
    // Another program refused to end the session: it goes on, nothing is saved.
    SendMessageW(fenster_, WM_ENDSESSION, FALSE, 0);
    EXPECT_FALSE(fs::exists(datei_));
    SendMessageW(fenster_, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    EXPECT_TRUE(Gespeichert().maximized);
}

TEST_F(Fenster, SitzungsendeMitUnbeschreibbarerDateiOhneBox) {
    fs::create_directory(datei_);
    Oeffne();
    SendMessageW(fenster_, WM_ENDSESSION, TRUE, 0);
    Leere();
    EXPECT_TRUE(dialoge_.empty()) << Schmal(dialoge_.front());
}

TEST_F(Fenster, UnbeschreibbareDateiMeldetBeimSchliessenUndSchliesstDoch) {
    // The settings file's place is a directory: it reads as no file and cannot be written.
    fs::create_directory(datei_);
    Oeffne();
    std::wstring meldung;
    dialogAktion_ = [&](HWND d) {
        meldung = ::Text(GetDlgItem(d, 0xFFFF));  // a message box's text
        PostMessageW(d, WM_COMMAND, IDOK, 0);
    };
    Schliesse();
    EXPECT_NE(meldung.find(L"kann nicht geschrieben werden"), std::wstring::npos)
        << Schmal(meldung);
}

// --- the rates: a fetch on a thread of its own, its outcome posted back ---

struct Schleuse {
    std::promise<void> auf;
    std::shared_future<void> offen = auf.get_future().share();
    std::mutex sperre;
    DWORD faden = 0;
    int aufrufe = 0;
};

class Kurse : public Fenster {
protected:
    void OeffneMitSchleuse() {
        Oeffne();
        haupt_->Logik().SetzeKursholer(
            [s = schleuse_](const std::string&, std::chrono::sys_days) {
                {
                    std::lock_guard lock(s->sperre);
                    s->faden = GetCurrentThreadId();
                    ++s->aufrufe;
                }
                s->offen.wait();
                ww::kurse::Geholt g;
                g.ok = true;
                g.liste.stand = std::chrono::year{2026} / std::chrono::December / 30;
                g.liste.kurse = {{"USD", "1.0412", 1.0412}, {"GBP", "0.86135", 0.86135}};
                return g;
            },
            [] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 31}; });
        haupt_->Logik().Stand().Eingabewaehrung = ww::kEuroSlot;
    }
    void TearDown() override {
        if (!offen_) schleuse_->auf.set_value();
        Fenster::TearDown();
    }

public:  // for the dialog's timer, which has no test object
    void Oeffnen() {
        offen_ = true;
        schleuse_->auf.set_value();
    }
    int Aufrufe() {
        std::lock_guard lock(schleuse_->sperre);
        return schleuse_->aufrufe;
    }

protected:
    std::wstring Usd() const {
        return Text(ww::kFensterzeilen[ww::kErsteFremdzeile].ergebnisLabel);
    }

    std::shared_ptr<Schleuse> schleuse_ = std::make_shared<Schleuse>();
    bool offen_ = false;
};

TEST_F(Kurse, F5HaengtNieDasFenster_DasErgebnisKommtPerPostMessage) {
    OeffneMitSchleuse();
    Tippe(L"100");
    ASSERT_EQ(Usd(), Ortsueblich(L"117,18"));
    Taste(VK_F5);
    ASSERT_TRUE(Pumpe([this] { return Aufrufe() == 1; }));
    // The fetch hangs: keys and F2 still work.
    Tippe(L"0");
    EXPECT_EQ(Usd(), Ortsueblich(L"1.171,80"));
    const int hoehe = ClientHoehe();
    Taste(VK_F2);
    EXPECT_NE(ClientHoehe(), hoehe);
    Oeffnen();
    ASSERT_TRUE(Pumpe([this] { return Usd() == Ortsueblich(L"1.041,20"); })) << Schmal(Usd());
    EXPECT_NE(schleuse_->faden, GetCurrentThreadId());
    EXPECT_EQ(Gespeichert().stand, "2026-12-30");
}

TEST_F(Kurse, SchliessenWaehrendDesAbrufsSpeichertNichts) {
    OeffneMitSchleuse();
    Taste(VK_F5);
    ASSERT_TRUE(Pumpe([this] { return Aufrufe() == 1; }));
    Schliesse();
    haupt_.reset();
    Oeffnen();
    Sleep(300);
    Leere();
    EXPECT_EQ(Gespeichert().stand, "");
}

// The dialog's own modal loop: F5 and Alt+K reach it, the outcome reaches the
// dialog through the main window's queue, which that loop dispatches.
TEST_F(Kurse, ImDialogHolenF5UndAltKDieKurse) {
    OeffneMitSchleuse();
    static HWND dialog = nullptr;
    static int schritt = 0;
    static Kurse* selbst = nullptr;
    static std::vector<std::string> gesehen;
    static std::wstring dezimal;
    dezimal = dezimal_;
    dialog = nullptr;
    schritt = 0;
    selbst = this;
    gesehen.clear();
    dialogAktion_ = [](HWND d) {
        dialog = d;
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_F5, 1);
    };
    const auto feld = [](std::string_view name) {
        return GetDlgItem(dialog, Kennung(ww::kInfoPlan, name));
    };
    static std::function<void()> tick;
    tick = [feld] {
        if (dialog == nullptr) return;
        switch (schritt) {
            case 0:
                if (selbst->Aufrufe() != 1) return;
                gesehen.push_back(Schmal(::Text(feld("lKursstand"))));
                SetFocus(feld("edKurs2"));
                PostMessageW(feld("edKurs2"), WM_CHAR, L'x', 1);
                schritt = 1;
                return;
            case 1:
                if (::Text(feld("edKurs2")).find(L'x') == std::wstring::npos) return;
                selbst->Oeffnen();
                schritt = 2;
                return;
            case 2:
                // The user's decimal separator, whichever it is.
                if (::Text(feld("edKurs2")) != L"0" + dezimal + L"86135") return;
                gesehen.push_back(Schmal(::Text(feld("lKursstand"))));
                SetWindowTextW(feld("edKurs1"), L"9");
                PostMessageW(feld("edKurs2"), WM_SYSKEYDOWN, 'K', 1 | (1 << 29));
                schritt = 3;
                return;
            case 3:
                if (::Text(feld("edKurs1")) != L"1" + dezimal + L"0412") return;
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                schritt = 4;
                return;
            default:
                return;
        }
    };
    const UINT_PTR uhr = SetTimer(nullptr, 0, 30, [](HWND, UINT, UINT_PTR, DWORD) { tick(); });
    Taste(VK_F1);
    EXPECT_TRUE(Pumpe([] { return schritt == 4 && !IsWindow(dialog); })) << "step " << schritt;
    KillTimer(nullptr, uhr);
    ASSERT_EQ(gesehen.size(), 2U);
    EXPECT_EQ(gesehen[0], "Kurse werden geholt …");
    EXPECT_EQ(gesehen[1], "EZB-Referenzkurse vom 30.12.2026,\r\nvon Hand: JPY");
    EXPECT_EQ(Aufrufe(), 2);
    EXPECT_EQ(Gespeichert().stand, "");  // Esc dropped it
    selbst = nullptr;
}

}  // namespace
