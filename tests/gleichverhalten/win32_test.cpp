// The table on the Windows window under Wine, in the test's own process:
// keys, clicks and the close box as the messages they send, read back from
// window texts, the clipboard and the file. Menus and dialogs run loops of
// their own: the driver sees a menu through the owner's WM_ENTERIDLE and a
// dialog through a timer of the thread, which every modal loop dispatches.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../win32/dialogsuche.h"
#include "treiber.h"
#include "ui/plan.h"
#include "ui/zeilen.h"
#include "win32/fehleranzeige.h"
#include "win32/hauptfenster.h"
#include "win32/kennungen.h"
#include "win32/text.h"

namespace ww::gleich {
namespace {

using win32::Breit;
using win32::Kennung;
using win32::Schmal;

std::string Text(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(h, text.data(), n + 1)));
    return Schmal(text);
}

std::optional<std::string> Zwischenablage() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* z = static_cast<const wchar_t*>(GlobalLock(daten))) {
            text = Schmal(z);
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

void SetzeZwischenablage(const std::string& text) {
    const std::wstring breit = Breit(text);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (breit.size() + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(speicher), breit.c_str(), bytes);
    GlobalUnlock(speicher);
    EXPECT_NE(SetClipboardData(CF_UNICODETEXT, speicher), nullptr);
    CloseClipboard();
}

class Win32Treiber : public Treiber {
public:
    Win32Treiber() {
        INITCOMMONCONTROLSEX cc{sizeof cc, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
        InitCommonControlsEx(&cc);
        BYTE tasten[256]{};
        SetKeyboardState(tasten);
        aktuell_ = this;
        win32::SetzePiepser([this] { ++piepser_; });
        wache_ = SetTimer(nullptr, 0, 50, &Win32Treiber::Wache);
    }
    ~Win32Treiber() override {
        win32::SetzePiepser({});
        haupt_.reset();
        Pumpe([] { return true; });
        KillTimer(nullptr, wache_);
        aktuell_ = nullptr;
    }

    void Starte(const Fall& f, const std::filesystem::path& datei) override {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            CloseClipboard();
        }
        haupt_ = std::make_unique<win32::Hauptfenster>(GetModuleHandleW(nullptr), datei);
        fenster_ = haupt_->Fenster();
        haupt_->Logik().SetzeTrennzeichen(f.trennzeichen);
        haupt_->Logik().SetzeKursholer(kurse::HoleKursliste, KursHeute);
        haupt_->Logik().ReadFremd();  // read again under the case's separators
        ASSERT_TRUE(SetWindowSubclass(fenster_, &Win32Treiber::Beobachter, 1,
                                      reinterpret_cast<DWORD_PTR>(this)));
        haupt_->Zeige();
        ASSERT_TRUE(Pumpe([this] { return GetFocus() == Kind("edWaehrung"); }))
            << "the amount field never got the focus";
    }

    void Tue(const Aktion& a) override {
        switch (a.art) {
            case Art::Tippe:
                for (const char z : a.text) {
                    PostMessageW(GetFocus(), WM_CHAR, static_cast<WPARAM>(z), 1);
                    Leere();
                }
                return;
            case Art::Taste:
                if (a.text == "Return") return Taste(VK_RETURN);
                if (a.text == "Backspace") return Taste(VK_BACK);
                if (a.text == "F2") return Taste(VK_F2);
                if (a.text == "Ctrl+C") return Taste('C', true);
                if (a.text == "Ctrl+V") return Taste('V', true);
                ADD_FAILURE() << "no such key: " << a.text;
                return;
            case Art::Ablage:
                return SetzeZwischenablage(a.text);
            case Art::FeldDoppelklick:
                SendMessageW(Kind("edWaehrung"), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
                return Leere();
            case Art::Doppelklick:
                SendMessageW(Kind(a.text), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
                return Leere();
            case Art::Waehle: {
                bool gesehen = false;
                menueAktion_ = [&] {
                    PostMessageW(fenster_, WM_COMMAND, win32::MenueKennung(a.slot), 0);
                    gesehen = true;
                };
                SendMessageW(Kind(a.text), BM_CLICK, 0, 0);
                EXPECT_TRUE(Pumpe([&] { return gesehen; })) << "no menu opened";
                menueAktion_ = nullptr;
                return Leere();
            }
            case Art::Groesse:
                SendMessageW(Kind("sbGroesse"), BM_CLICK, 0, 0);
                return Leere();
            case Art::KurseHolen:
                Taste(VK_F5);
                ASSERT_TRUE(Pumpe([this] { return !haupt_->Logik().HoltKurse(); }));
                return;
            case Art::Dialog:
                return Dialog(a.dialog);
        }
    }

    Beobachtung Sieh(bool mitAnsage) override {
        if (mitAnsage) {
            // Said after half a second of quiet.
            const ULONGLONG bis = GetTickCount64() + 800;
            Pumpe([&] { return GetTickCount64() > bis; });
        }
        Beobachtung b;
        b.feld = Text(Kind("edWaehrung"));
        for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
            b.ergebnisse[i] = Text(Kind(ErgebnisLabel(i)));
        }
        b.eingabeName = Text(Kind("sbEingabe"));
        b.ausgabeName = Text(Kind("sbAusgabe"));
        RECT r{};
        GetClientRect(fenster_, &r);
        b.innenhoehe = r.bottom - r.top;
        b.zwischenablage = Zwischenablage();
        b.piepser = piepser_;
        // The unseen announcement bar has no id; its one child, the alert a
        // screen reader is told through, holds the text.
        for (HWND k = GetWindow(fenster_, GW_CHILD); k != nullptr; k = GetWindow(k, GW_HWNDNEXT)) {
            if (GetDlgCtrlID(k) != 0) continue;
            HWND meldung = GetWindow(k, GW_CHILD);
            b.ansage = Text(meldung != nullptr ? meldung : k);
        }
        b.dialog = dialog_;
        b.fehler = fehler_;
        b.baum = Baum();
        return b;
    }

    // The window's showing children as an MSAA client walks them.
    std::string Baum() const {
        std::vector<std::string> namen;
        IAccessible* wurzel = nullptr;
        if (FAILED(AccessibleObjectFromWindow(fenster_, static_cast<DWORD>(OBJID_CLIENT),
                                              __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&wurzel))) ||
            wurzel == nullptr) {
            return {};
        }
        long anzahl = 0;
        wurzel->get_accChildCount(&anzahl);
        std::vector<VARIANT> kinder(static_cast<std::size_t>(std::max(anzahl, 0L)));
        long geholt = 0;
        if (anzahl > 0) AccessibleChildren(wurzel, 0, anzahl, kinder.data(), &geholt);
        for (long i = 0; i < geholt; ++i) {
            VARIANT& k = kinder[static_cast<std::size_t>(i)];
            HWND h = nullptr;
            IAccessible* objekt = nullptr;
            if (k.vt == VT_DISPATCH && k.pdispVal != nullptr &&
                SUCCEEDED(k.pdispVal->QueryInterface(__uuidof(IAccessible),
                                                     reinterpret_cast<void**>(&objekt)))) {
                WindowFromAccessibleObject(objekt, &h);
                objekt->Release();
            }
            VariantClear(&k);
            if (h != nullptr && Zeigt(h)) namen.push_back(NameVon(h));
        }
        wurzel->Release();
        return Baumtext(namen);
    }
    static bool Zeigt(HWND h) {
        IAccessible* objekt = nullptr;
        if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT),
                                              __uuidof(IAccessible),
                                              reinterpret_cast<void**>(&objekt)))) {
            return false;
        }
        VARIANT selbst;
        VariantInit(&selbst);
        selbst.vt = VT_I4;
        selbst.lVal = CHILDID_SELF;
        VARIANT zustand;
        VariantInit(&zustand);
        const bool zeigt = objekt->get_accState(selbst, &zustand) == S_OK && zustand.vt == VT_I4 &&
                           (zustand.lVal & STATE_SYSTEM_INVISIBLE) == 0;
        objekt->Release();
        return zeigt;
    }
    // The plan's name of a child; the announcement bar has no id.
    static std::string NameVon(HWND h) {
        const int id = GetDlgCtrlID(h);
        if (id == 0) return "ansage";
        for (const Element& e : kHauptfensterPlan.elemente) {
            if (Kennung(kHauptfensterPlan, e.name) == id) return std::string(e.name);
        }
        for (const Fensterzeile& z : kFensterzeilen) {
            for (std::string_view n : {z.nameLabel, z.ergebnisLabel, z.codeLabel}) {
                if (Kennung(kHauptfensterPlan, n) == id) return std::string(n);
            }
        }
        return "?" + std::to_string(id);
    }

    void Schliesse() override {
        PostMessageW(fenster_, WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(Pumpe([this] { return !haupt_->Offen(); })) << "the window stayed open";
    }

private:
    HWND Kind(std::string_view name) const {
        return GetDlgItem(fenster_, Kennung(kHauptfensterPlan, name));
    }

    bool Pumpe(const std::function<bool()>& bis) {
        const ULONGLONG ende = GetTickCount64() + 20000;
        for (;;) {
            MSG n;
            while (PeekMessageW(&n, nullptr, 0, 0, PM_REMOVE)) {
                if (n.message == WM_QUIT) continue;
                if (haupt_ != nullptr && haupt_->Vorab(n)) continue;
                TranslateMessage(&n);
                DispatchMessageW(&n);
            }
            if (bis()) return true;
            if (GetTickCount64() > ende) return false;
            MsgWaitForMultipleObjectsEx(0, nullptr, 50, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    }
    void Leere() {
        Pumpe([] { return true; });
    }

    void Taste(UINT vk, bool strg = false) {
        BYTE tasten[256]{};
        if (strg) tasten[VK_CONTROL] = tasten[VK_LCONTROL] = 0x80;
        SetKeyboardState(tasten);
        HWND ziel = GetFocus() != nullptr ? GetFocus() : fenster_;
        PostMessageW(ziel, WM_KEYDOWN, vk, 1);
        Leere();
        PostMessageW(ziel, WM_KEYUP, vk, 0xC0000001);
        Leere();
        BYTE los[256]{};
        SetKeyboardState(los);
    }

    void Dialog(const Dialogeingabe& d) {
        bool fertig = false;
        infoAktion_ = [&, d](HWND dialog) {
            auto feld = [&](const std::string& name) {
                return GetDlgItem(dialog, Kennung(kInfoPlan, name));
            };
            Dialogbild bild;
            const char* namen[] = {"edFremd", "edIso", "edKurs"};
            for (std::size_t n = 0; n < 3; ++n) {
                for (std::size_t k = 0; k < 3; ++k) {
                    bild.felder[3 * n + k] = Text(feld(namen[k] + std::to_string(n + 1)));
                }
            }
            HWND kasten = feld("chbOnTop");
            bild.immerOben = SendMessageW(kasten, BM_GETCHECK, 0, 0) == BST_CHECKED;
            dialog_ = bild;
            for (const auto& [name, text] : d.felder) {
                SetWindowTextW(feld(name), Breit(text).c_str());
            }
            if (d.immerOben && *d.immerOben != bild.immerOben) {
                SendMessageW(kasten, BM_CLICK, 0, 0);
            }
            // Refused, it stays open: Esc once the message is answered.
            escNachFehler_ = d.ok;
            PostMessageW(dialog, WM_COMMAND, d.ok ? IDOK : IDCANCEL, 0);
            fertig = true;
        };
        SendMessageW(Kind("sbInfo"), BM_CLICK, 0, 0);
        EXPECT_TRUE(Pumpe([&] { return fertig && IsWindowEnabled(fenster_); }))
            << "the dialog never showed or never closed";
        infoAktion_ = nullptr;
        infoDialog_ = nullptr;
        escNachFehler_ = false;
        Leere();
    }

    // The owner's side of a menu: closed at once, after menueAktion_.
    static LRESULT CALLBACK Beobachter(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR,
                                       DWORD_PTR daten) {
        auto* selbst = reinterpret_cast<Win32Treiber*>(daten);
        if (m == WM_ENTERIDLE && w == MSGF_MENU && selbst->menueAktion_) {
            auto aktion = std::move(selbst->menueAktion_);
            selbst->menueAktion_ = nullptr;
            EndMenu();
            aktion();
        } else if (m == WM_ENTERIDLE && w == MSGF_DIALOGBOX) {
            Wache(nullptr, 0, 0, 0);
        } else if (m == WM_NCDESTROY) {
            RemoveWindowSubclass(h, &Win32Treiber::Beobachter, 1);
        }
        return DefSubclassProc(h, m, w, l);
    }

    // Dialogs of the thread: the info dialog goes to infoAktion_; a message
    // box is noted and answered.
    static void CALLBACK Wache(HWND, UINT, UINT_PTR, DWORD) {
        Win32Treiber* selbst = aktuell_;
        if (selbst == nullptr) return;
        const std::vector<HWND> dialoge = ::ww::test::SichtbareDialoge();
        bool box = false;
        for (HWND dialog : dialoge) {
            const bool info = GetDlgItem(dialog, Kennung(kInfoPlan, "edFremd1")) != nullptr;
            box = box || !info;
            if (std::find(selbst->gesehen_.begin(), selbst->gesehen_.end(), dialog) !=
                selbst->gesehen_.end()) {
                continue;
            }
            selbst->gesehen_.push_back(dialog);
            if (info && selbst->infoAktion_) {
                selbst->infoDialog_ = dialog;
                auto aktion = std::move(selbst->infoAktion_);
                selbst->infoAktion_ = nullptr;
                aktion(dialog);
            } else if (!info) {
                selbst->fehler_.push_back(Text(GetDlgItem(dialog, 0xFFFF)));
                PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            } else {
                ADD_FAILURE() << "an info dialog nobody waited for";
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            }
        }
        if (!box && selbst->escNachFehler_ && selbst->infoDialog_ != nullptr &&
            IsWindow(selbst->infoDialog_) && IsWindowVisible(selbst->infoDialog_) &&
            !selbst->fehler_.empty()) {
            selbst->escNachFehler_ = false;
            PostMessageW(selbst->infoDialog_, WM_COMMAND, IDCANCEL, 0);
        }
    }
    static inline Win32Treiber* aktuell_ = nullptr;

    std::unique_ptr<win32::Hauptfenster> haupt_;
    HWND fenster_ = nullptr;
    UINT_PTR wache_ = 0;
    int piepser_ = 0;
    std::function<void()> menueAktion_;
    std::function<void(HWND)> infoAktion_;
    HWND infoDialog_ = nullptr;
    bool escNachFehler_ = false;
    std::vector<HWND> gesehen_;
    std::optional<Dialogbild> dialog_;
    std::vector<std::string> fehler_;
};

class Win32 : public ::testing::TestWithParam<Fall> {};

TEST_P(Win32, Fall) {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    {
        Win32Treiber t;
        Spiele(t, GetParam());
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Gleichverhalten, Win32, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ww::gleich
