/*
 * Runs the modal info dialog: an in-memory template opens an empty window, and WM_INITDIALOG fills
 * it with controls made from kInfoPlan. Events go from the dialog procedure, or from a message
 * hook for F5 and Alt+K, to InfoLogik; the logic answers through the InfoAnzeige overrides, which
 * write to the controls recorded in kinder_ or read them. Colours, DPI, controls, layout and place
 * must be ready in that order before the logic shows its data. The window callbacks hold plain
 * pointers to the dialog object, which therefore lives until the modal loop has ended.
 */
#include "win32/info.h"

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <deque>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "ui/hauptfenster_logik.h"
#include "ui/info_logik.h"
#include "ui/lage.h"
#include "ui/plan.h"
#include "ui/zugangsbaum.h"
#include "win32/darstellung.h"
#include "win32/fehleranzeige.h"
#include "win32/kennungen.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace ww::win32 {

namespace {

constexpr DWORD kDialogstil = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;
// On top like the Qt dialog: it belongs to a window that may stay on top.
constexpr DWORD kDialogstilEx = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST;

// An in-memory dialog template without controls: the dialog manager's modal
// loop, keys and owner handling, and the controls made from the plan.
std::vector<WORD> Vorlage(std::wstring_view titel) {
    // The header stays zero apart from the styles: no controls, no position, no size. Oeffne
    // supplies all three once the window exists.
    DLGTEMPLATE kopf{};
    kopf.style = kDialogstil;
    kopf.dwExtendedStyle = kDialogstilEx;
    std::vector<WORD> v(sizeof kopf / sizeof(WORD));
    std::memcpy(v.data(), &kopf, sizeof kopf);
    v.push_back(0);  // no menu
    v.push_back(0);  // the standard dialog class
    for (wchar_t z : titel) v.push_back(static_cast<WORD>(z));
    // The zero ends the title and the template with it: without DS_SETFONT no font data follows,
    // and Layout sets the fonts on the controls instead.
    v.push_back(0);
    return v;
}

// Turns edges into a corner and a size; left 100 and right 420 give a width of 320.
Rechteck AlsRechteck(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The window size around a client area at `dpi`; the DPI-aware form where
// Windows has it.
SIZE Aussengroesse(int breite, int hoehe, DWORD stil, DWORD stilEx, UINT dpi) {
    using Anpassen = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    // Looked up once, at the first call. user32 is loaded in a window program anyway, so the
    // handle is only borrowed and needs no release.
    static const auto fuerDpi = [] {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        FARPROC p =
            user32 != nullptr ? GetProcAddress(user32, "AdjustWindowRectExForDpi") : nullptr;
        return reinterpret_cast<Anpassen>(reinterpret_cast<void*>(p));
    }();
    // The client area starts at 0,0 and the adjustment pushes the edges outwards, so left and top
    // may turn negative. The size is therefore the difference: left -3 and right 303 around a
    // width of 300 make 306.
    RECT r{0, 0, breite, hoehe};
    if (fuerDpi == nullptr || fuerDpi(&r, stil, FALSE, stilEx, dpi) == FALSE) {
        AdjustWindowRectEx(&r, stil, FALSE, stilEx);
    }
    return {r.right - r.left, r.bottom - r.top};
}

// One control with its plan element. The element is a copy, since the list it is made from is
// local to ErzeugeSteuerelemente. The handle is null if the control could not be created.
struct Kind {
    Element e;
    HWND h = nullptr;
    HFONT schrift = nullptr;  // owned by the dialog's font list
};

// Window and logic of one opening of the dialog. The window's user data, the button subclass and
// aktiv_ all hold the plain address of this object, so it can be neither copied nor moved and must
// outlive the window; Zeige ensures that by returning only after the modal loop.
class InfoDialog final : private InfoAnzeige {
public:
    // The logic receives *this before kinder_ and the other members declared after it are
    // constructed, so its constructor may keep the reference but must not call the display through
    // it.
    InfoDialog(HWND eigner, HauptfensterLogik& hauptfenster)
        : eigner_(eigner), logik_(*this, hauptfenster) {}
    // Takes the hook away before the object goes, since Tastenhaken would otherwise reach it
    // through aktiv_.
    ~InfoDialog() {
        if (haken_ != nullptr) UnhookWindowsHookEx(haken_);
        if (aktiv_ == this) aktiv_ = nullptr;
    }
    InfoDialog(const InfoDialog&) = delete;
    InfoDialog& operator=(const InfoDialog&) = delete;

    void Zeige() {
        // The dialog manager's loop gives the dialog no keys of its own
        // beyond Enter, Esc and Tab: F5 and Alt+K are taken from the loop's
        // messages before it handles them.
        aktiv_ = this;
        // The hook covers this thread only. If it cannot be set, haken_ stays null and the dialog
        // still opens, just without F5 and Alt+K.
        haken_ = SetWindowsHookExW(WH_MSGFILTER, Tastenhaken, nullptr, GetCurrentThreadId());
        const std::vector<WORD> vorlage = Vorlage(Breit(kFenstertitel));
        // Blocks until EndDialog. The template has to live through the call, and this arrives as
        // the lParam of WM_INITDIALOG. The return value is not needed, because the logic has acted
        // on OK before the dialog closes.
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                reinterpret_cast<const DLGTEMPLATE*>(vorlage.data()), eigner_,
                                Dialogprozedur, reinterpret_cast<LPARAM>(this));
    }

private:
    // Ties the window to its object: WM_INITDIALOG brings the address, and DWLP_USER keeps it for
    // later messages. A few messages come before that one; they find a null pointer and are left
    // to the dialog manager.
    static INT_PTR CALLBACK Dialogprozedur(HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_INITDIALOG) SetWindowLongPtrW(h, DWLP_USER, l);
        auto* selbst = reinterpret_cast<InfoDialog*>(GetWindowLongPtrW(h, DWLP_USER));
        if (selbst == nullptr) return FALSE;
        // Set before Verarbeite, since Oeffne creates the controls as children of dialog_.
        if (m == WM_INITDIALOG) selbst->dialog_ = h;
        return selbst->Verarbeite(m, w, l);
    }

    // Sees the messages of the modal loop before the dialog manager does. Returning 1 marks a
    // message as dealt with, so the key does nothing further; everything else is passed along the
    // hook chain.
    static LRESULT CALLBACK Tastenhaken(int code, WPARAM w, LPARAM l) {
        InfoDialog* selbst = aktiv_;
        if (code == MSGF_DIALOGBOX && selbst != nullptr && selbst->dialog_ != nullptr) {
            const MSG& n = *reinterpret_cast<const MSG*>(l);
            // A message box opened over the dialog runs a loop of its own in the same thread. Its
            // windows have another root, so the keys do not count there.
            const bool imDialog =
                n.hwnd == selbst->dialog_ || GetAncestor(n.hwnd, GA_ROOT) == selbst->dialog_;
            const bool f5 = n.message == WM_KEYDOWN && n.wParam == VK_F5;
            // With Alt held, a key arrives as WM_SYSKEYDOWN; a plain K typed into a field is a
            // WM_KEYDOWN and passes.
            const bool altK = n.message == WM_SYSKEYDOWN && n.wParam == 'K';
            if (imDialog && (f5 || altK)) {
                selbst->Sicher([selbst] { selbst->logik_.KurseHolen(); });
                return 1;
            }
        }
        return CallNextHookEx(nullptr, code, w, l);
    }

    // Keeps heiss_ for the owner-drawn buttons and links. It draws nothing itself: invalidating
    // the control leads to WM_DRAWITEM at the dialog, where Zeichne reads heiss_.
    static LRESULT CALLBACK Knopfprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR,
                                          DWORD_PTR daten) {
        auto* selbst = reinterpret_cast<InfoDialog*>(daten);
        switch (m) {
            case WM_MOUSEMOVE:
                if (selbst->heiss_ != h) {
                    selbst->heiss_ = h;
                    // One request yields one WM_MOUSELEAVE, hence a new one at each entry.
                    TRACKMOUSEEVENT t{sizeof t, TME_LEAVE, h, 0};
                    TrackMouseEvent(&t);
                    InvalidateRect(h, nullptr, FALSE);
                }
                break;
            case WM_MOUSELEAVE:
                // When the mouse went straight to a neighbour, heiss_ may already name that one
                // and must be kept.
                if (selbst->heiss_ == h) selbst->heiss_ = nullptr;
                InvalidateRect(h, nullptr, FALSE);
                break;
            case WM_NCDESTROY:
                // WM_NCDESTROY is a window's last message. Procedure and id 1 must be the same as
                // in the SetWindowSubclass call of Erzeuge, or the subclass would not be found.
                RemoveWindowSubclass(h, Knopfprozedur, 1);
                break;
            default:
                break;
        }
        return DefSubclassProc(h, m, w, l);
    }

    // Runs an event's logic; an error reaches the user, never the system's
    // callback that called us.
    template <class F>
    void Sicher(F&& rumpf) {
        try {
            rumpf();
        } catch (const std::exception& fehler) {
            ZeigeFehlerBox(dialog_, fehler.what());
        }
    }

    // TRUE means dealt with, FALSE leaves the message to the dialog manager. The colour messages
    // differ: their return value is the brush itself.
    INT_PTR Verarbeite(UINT m, WPARAM w, LPARAM l) {
        switch (m) {
            case WM_INITDIALOG:
                Sicher([this] { Oeffne(); });
                return FALSE;  // the focus is set
            case WM_COMMAND:
                Befehl(LOWORD(w), HIWORD(w));
                return TRUE;
            case WM_DRAWITEM:
                Zeichne(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
                return TRUE;
            case WM_SETCURSOR:
                if (IstKlickbar(reinterpret_cast<HWND>(w))) {
                    SetCursor(LoadCursorW(nullptr, IDC_HAND));
                    // A dialog procedure's own return value only says that it handled the message;
                    // the message's result goes through DWLP_MSGRESULT. TRUE there keeps the
                    // default handling from putting the arrow back.
                    SetWindowLongPtrW(dialog_, DWLP_MSGRESULT, TRUE);
                    return TRUE;
                }
                return FALSE;
            case WM_CTLCOLORDLG:
                // The system paints with the brush but does not delete it; grund_ remains the
                // owner.
                return reinterpret_cast<INT_PTR>(grund_.Get());
            // Labels ask for their colours here, and so does the check box. The colour behind the
            // letters and the brush must match, or the text would stand in a box of its own.
            case WM_CTLCOLORSTATIC: {
                HDC dc = reinterpret_cast<HDC>(w);
                SetTextColor(dc, farben_.text);
                SetBkColor(dc, farben_.grund);
                return reinterpret_cast<INT_PTR>(grund_.Get());
            }
            case WM_CTLCOLOREDIT: {
                HDC dc = reinterpret_cast<HDC>(w);
                SetTextColor(dc, farben_.feldtext);
                SetBkColor(dc, farben_.feld);
                return reinterpret_cast<INT_PTR>(feld_.Get());
            }
            case WM_SYSCOLORCHANGE:
            case WM_SETTINGCHANGE:
            case WM_THEMECHANGED:
                // The new brushes must exist before the repaint, which asks for them through the
                // colour messages.
                NeueFarben();
                InvalidateRect(dialog_, nullptr, TRUE);
                return FALSE;
            case WM_DPICHANGED: {
                // A fixed size: the suggested place, our own size for the DPI.
                const RECT* vorschlag = reinterpret_cast<const RECT*>(l);
                // Groesse reads dpi_, so Layout has to take over the new DPI before the size is
                // computed.
                Layout(HIWORD(w));
                const SIZE s = Groesse();
                SetWindowPos(dialog_, nullptr, vorschlag->left, vorschlag->top, s.cx, s.cy,
                             SWP_NOZORDER | SWP_NOACTIVATE);
                return TRUE;
            }
            default:
                return FALSE;
        }
    }

    // Builds the window's content before it is shown; each step uses what the ones before it left
    // behind. It runs inside Sicher, so an error on the way is shown to the user.
    void Oeffne() {
        NeueFarben();
        // The dialog is placed by its owner, so the owner's DPI is the better first guess; without
        // an owner the dialog's own counts.
        dpi_ = DpiVon(eigner_ != nullptr ? eigner_ : dialog_);
        ErzeugeSteuerelemente();
        // Screen readers meet neither the line nor the emptied labels.
        SetzeZugBaum(dialog_, [this](HWND h) {
            // Windows that are not in kinder_ stay visible to screen readers. For a control the
            // text is read whenever the question comes, because the logic fills and empties labels
            // later.
            const Kind* k = KindVon(h);
            return k == nullptr ||
                   ImZugangsbaum(k->e.art, k->e.sichtbar, Schmal(Fenstertext(h)), k->e.zugName);
        });
        Layout(dpi_);
        Platziere();
        // The window may have landed on a monitor of another DPI.
        if (const UINT dpi = DpiVon(dialog_); dpi != dpi_) {
            // The place depends on the size and the size on dpi_, so both steps are repeated, in
            // the same order.
            Layout(dpi);
            Platziere();
        }
        // Focus marks from the start, as in the other windows, not only
        // after the first key.
        SendMessageW(dialog_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        // Only now can the logic write: the controls exist, and Layout has given each one the font
        // that PasseAnText measures with.
        logik_.Zeige();
        // Has to be done here, because the FALSE returned for WM_INITDIALOG stops the dialog
        // manager from choosing a first control.
        SetFocus(Steuer("chbOnTop"));
    }

    // In the plan's focus order, so that Tab follows it; the rest after.
    void ErzeugeSteuerelemente() {
        // The plan's own elements, then name, code and rate of each currency row, so that one
        // search covers both kinds.
        std::vector<Element> alle(kInfoPlan.elemente.begin(), kInfoPlan.elemente.end());
        for (std::size_t n = 0; n < kInfoZeilenY.size(); ++n) {
            const Infozeilenplan z = InfoZeilenElemente(n);
            alle.insert(alle.end(), {z.name, z.code, z.kurs});
        }
        auto erzeuge = [&](const Element& e, bool tab) { kinder_.push_back({e, Erzeuge(e, tab)}); };
        // Tab follows the order of creation. With the elements A, B, C and the tab order B, A, the
        // controls are made as B, A, C, and C gets no tab stop.
        for (std::string_view name : kInfoPlan.tabFolge) {
            for (const Element& e : alle) {
                if (e.name == name) erzeuge(e, true);
            }
        }
        for (const Element& e : alle) {
            bool inFolge = false;
            for (std::string_view name : kInfoPlan.tabFolge) inFolge = inFolge || e.name == name;
            if (!inFolge) erzeuge(e, false);
        }
    }

    // Makes one control, still without place or size, which Layout sets later. Its id is derived
    // from the element's name, and Befehl compares against the same derivation. Returns null if
    // Windows refuses the control.
    HWND Erzeuge(const Element& e, bool tab) {
        const wchar_t* klasse = WC_STATICW;
        DWORD stil =
            WS_CHILD | WS_CLIPSIBLINGS | (e.sichtbar ? WS_VISIBLE : 0) | (tab ? WS_TABSTOP : 0);
        DWORD stilEx = 0;
        std::wstring text = Breit(e.text);
        switch (e.art) {
            case Elementart::Kontrollkasten:
                klasse = WC_BUTTONW;
                // The box toggles itself on a click. Befehl has no case for it; its state is read
                // when the logic asks for Eingaben.
                stil |= BS_AUTOCHECKBOX;
                break;
            case Elementart::Textfeld:
                klasse = WC_EDITW;
                stil |= ES_AUTOHSCROLL | ES_LEFT;
                stilEx |= WS_EX_CLIENTEDGE;
                break;
            case Elementart::Linie:
                stil |= SS_ETCHEDHORZ;
                break;
            case Elementart::FlacherKnopf:
            case Elementart::Link:
                // Drawn by the dialog; a button takes the focus and opens on
                // Space, and leaves Enter to the dialog's OK.
                klasse = WC_BUTTONW;
                stil |= BS_OWNERDRAW;
                break;
            case Elementart::Label:
            default: {
                // The line on the rates breaks its longer texts, a reason for instance.
                stil |= (e.name == "lKursstand" ? SS_LEFT : SS_LEFTNOWORDWRAP) | SS_NOPREFIX;
                // The static control breaks lines at CR LF.
                std::wstring zeilen;
                // Each LF gets a CR before it: "a\nb" becomes "a\r\nb".
                for (wchar_t z : text) {
                    if (z == L'\n') zeilen += L'\r';
                    zeilen += z;
                }
                text = zeilen;
                break;
            }
        }
        HWND h = CreateWindowExW(
            stilEx, klasse, text.c_str(), stil, 0, 0, 0, 0, dialog_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(Kennung(kInfoPlan, e.name))),
            GetModuleHandleW(nullptr), nullptr);
        if (h == nullptr) return nullptr;
        // Without a positive length in the plan the edit control keeps its own default limit.
        if (e.art == Elementart::Textfeld && e.maxLaenge > 0) {
            SendMessageW(h, EM_SETLIMITTEXT, static_cast<WPARAM>(e.maxLaenge), 0);
        }
        if (e.art == Elementart::FlacherKnopf || e.art == Elementart::Link) {
            SetWindowSubclass(h, Knopfprozedur, 1, reinterpret_cast<DWORD_PTR>(this));
        }
        // The control is technically a button; the role makes a screen reader announce a link.
        if (e.art == Elementart::Link) SetzeZugRolle(h, ROLE_SYSTEM_LINK);
        if (!e.zugName.empty()) SetzeZugName(h, std::string(e.zugName));
        if (!e.zugBeschreibung.empty()) SetzeZugBeschreibung(h, std::string(e.zugBeschreibung));
        return h;
    }

    // Fonts and places for `dpi`; the old fonts go once the new ones are set.
    void Layout(UINT dpi) {
        // Set first, because PasseAnText, called further down, scales with it.
        dpi_ = dpi;
        // The new fonts collect here while the controls still use those in schriften_. A deque
        // leaves its elements in place as it grows, so a Schrift never has to be moved.
        std::deque<Schrift> neu;
        auto schrift = [&](const Schriftplan& s) {
            // Elements with equal family, size, weight and underline share one font; a link that
            // differs only in its underline gets a second one.
            for (Schrift& da : neu) {
                if (da.plan.familie == s.familie && da.plan.pixel == s.pixel &&
                    da.plan.fett == s.fett && da.plan.unterstrichen == s.unterstrichen) {
                    return da.h.Get();
                }
            }
            neu.emplace_back(s, ErzeugeSchrift(s, dpi));
            return neu.back().h.Get();
        };
        for (Kind& k : kinder_) {
            k.schrift = schrift(k.e.schrift.familie.empty() ? kInfoPlan.schrift : k.e.schrift);
            // FALSE asks for no redraw; the whole dialog is invalidated once at the end.
            SendMessageW(k.h, WM_SETFONT, reinterpret_cast<WPARAM>(k.schrift), FALSE);
            if (k.e.art == Elementart::Textfeld) {
                // Narrow margins, so that a code's three letters fit its
                // narrow field; the font's own would cut the last one.
                const int rand = Skaliert(2, dpi);
                SendMessageW(k.h, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                             MAKELPARAM(rand, rand));
            }
            // A width in the plan fixes the control's rectangle. Without one the text decides,
            // which needs the font assigned above.
            if (k.e.lage.breite > 0) {
                win32::Platziere(k.h, k.e.lage, dpi);
            } else {
                PasseAnText(k);
            }
        }
        // After the swap neu holds the old fonts and deletes them as the function ends, when no
        // control uses them any more.
        schriften_.swap(neu);
        InvalidateRect(dialog_, nullptr, TRUE);
    }

    // A label that keeps its left edge and takes the size of its text; an
    // empty one stays one space wide, so that it can still be clicked.
    void PasseAnText(const Kind& k) {
        std::wstring text = Fenstertext(k.h);
        if (text.empty()) text = L" ";
        // The font is already made for the DPI, so the measured size is in real pixels; only the
        // position from the plan still has to be scaled.
        const SIZE s = Textgroesse(k.h, k.schrift, text);
        SetWindowPos(k.h, nullptr, Skaliert(k.e.lage.x, dpi_), Skaliert(k.e.lage.y, dpi_), s.cx,
                     s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(k.h, nullptr, TRUE);
    }

    // The plan's client area at the layout's DPI in the frame the window
    // has, which is drawn at the window's own DPI.
    SIZE Groesse() const {
        // dpi_ and the window's own DPI can differ for a moment, between the first layout at the
        // owner's DPI and its correction in Oeffne. The styles are read from the window itself, so
        // the frame is computed for what it really has.
        return Aussengroesse(Skaliert(kInfoPlan.breite, dpi_), Skaliert(kInfoPlan.hoehe, dpi_),
                             static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_STYLE)),
                             static_cast<DWORD>(GetWindowLongPtrW(dialog_, GWL_EXSTYLE)),
                             DpiVon(dialog_));
    }

    // As the main window places it: centred below it, or higher where the
    // screen ends, and always within the monitor's free area.
    void Platziere() {
        const SIZE s = Groesse();
        HMONITOR monitor = eigner_ != nullptr
                               ? MonitorFromWindow(eigner_, MONITOR_DEFAULTTONEAREST)
                               : MonitorFromWindow(dialog_, MONITOR_DEFAULTTOPRIMARY);
        MONITORINFO info{};
        // GetMonitorInfoW fails unless the structure's size is filled in.
        info.cbSize = sizeof info;
        GetMonitorInfoW(monitor, &info);
        const Rechteck flaeche = AlsRechteck(info.rcWork);
        Punkt lage;
        if (eigner_ != nullptr) {
            RECT haupt{};
            GetWindowRect(eigner_, &haupt);
            // The scale in percent: a DPI of one and a half times kStandardDpi gives 150.
            const int skala = MulDiv(static_cast<int>(dpi_), 100, static_cast<int>(kStandardDpi));
            lage = Infoplatz(AlsRechteck(haupt), s.cx, s.cy, flaeche, skala);
        } else {
            const Rechteck mitte = Mittig(s.cx, s.cy, flaeche);
            lage = InFlaeche(mitte, flaeche);
        }
        SetWindowPos(dialog_, nullptr, lage.x, lage.y, s.cx, s.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Reads the colours first, then makes the two brushes from them: grund_ for the dialog and its
    // labels, feld_ for the edit fields. Needed before the first painting and after each change of
    // system colours or theme.
    void NeueFarben() {
        farben_ = Farben();
        grund_.Setze(CreateSolidBrush(farben_.grund));
        feld_.Setze(CreateSolidBrush(farben_.feld));
    }

    // Enter arrives as IDOK and Esc or the close box as IDCANCEL, both from the dialog manager, so
    // their notification code is not looked at. The other ids belong to controls and count only
    // with BN_CLICKED, since a button can send other notifications too.
    void Befehl(int kennung, int art) {
        if (kennung == IDOK) {
            Sicher([this] { logik_.Ok(); });
        } else if (kennung == IDCANCEL) {
            // Cancelling closes at once and does not ask the logic, so what was typed is never
            // read.
            EndDialog(dialog_, IDCANCEL);
        } else if (art == BN_CLICKED && kennung == Kennung(kInfoPlan, "sbOk")) {
            Sicher([this] { logik_.Ok(); });
        } else if (art == BN_CLICKED && kennung == Kennung(kInfoPlan, "sbKurse")) {
            Sicher([this] { logik_.KurseHolen(); });
        } else if (art == BN_CLICKED && kennung == Kennung(kInfoPlan, "lURL")) {
            Sicher([this] { logik_.LinkGeklickt(); });
        } else if (art == BN_CLICKED && kennung == Kennung(kInfoPlan, "lMail")) {
            Sicher([this] { logik_.MailGeklickt(); });
        }
    }

    bool IstKlickbar(HWND h) const {
        for (const Kind& k : kinder_) {
            if (k.h == h) return k.e.art == Elementart::Link || k.e.art == Elementart::FlacherKnopf;
        }
        return false;
    }

    // The pointer leads into kinder_ and holds as long as the vector does not grow, which happens
    // only in ErzeugeSteuerelemente.
    const Kind* KindVon(HWND h) const {
        for (const Kind& k : kinder_) {
            if (k.h == h) return &k;
        }
        return nullptr;
    }

    // Finds a control by its plan name; null if there is none or its creation failed.
    HWND Steuer(std::string_view name) const {
        for (const Kind& k : kinder_) {
            if (k.e.name == name) return k.h;
        }
        return nullptr;
    }

    // The flat OK button and the links.
    void Zeichne(const DRAWITEMSTRUCT& d) {
        const Kind* k = KindVon(d.hwndItem);
        if (k == nullptr) return;
        HDC dc = d.hDC;
        RECT r = d.rcItem;
        SetBkColor(dc, farben_.grund);
        // An opaque text output without text fills the rectangle with the background colour set
        // just before. This also wipes an old focus mark, which matters because DrawFocusRect
        // inverts and a second one on top would erase the first.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        const std::wstring text = Fenstertext(d.hwndItem);
        HGDIOBJ alt = SelectObject(dc, k->schrift);
        SetBkMode(dc, TRANSPARENT);
        const bool fokus = (d.itemState & ODS_FOCUS) != 0;
        if (k->e.art == Elementart::Link) {
            SetTextColor(dc, farben_.link);
            // DT_NOPREFIX shows an "&" in an address as it is; the button's caption below is drawn
            // without that flag.
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r,
                      DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            if (fokus) DrawFocusRect(dc, &r);
        } else {
            // Flat until the mouse is over it, pressed while held.
            const bool gedrueckt = (d.itemState & ODS_SELECTED) != 0;
            if (gedrueckt) {
                DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
            } else if (heiss_ == d.hwndItem) {
                DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            }
            // Only the text moves while the button is pressed; edge and focus mark keep to r.
            RECT t = r;
            if (gedrueckt) OffsetRect(&t, 1, 1);
            SetTextColor(
                dc, (d.itemState & ODS_DISABLED) != 0 ? GetSysColor(COLOR_GRAYTEXT) : farben_.text);
            // The caption's "&" marks its access key, underlined.
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &t,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            if (fokus) {
                RECT f = r;
                const int rand = Skaliert(3, dpi_);
                InflateRect(&f, -rand, -rand);
                DrawFocusRect(dc, &f);
            }
        }
        // The font belongs to schriften_ and could not be deleted while still selected here.
        SelectObject(dc, alt);
    }

    // What the logic shows.
    void ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                    const std::string& kurs) override {
        // The row's elements are looked up by the same function that supplied them at creation, so
        // the names match for each row that was created.
        const Infozeilenplan z = InfoZeilenElemente(n);
        SetWindowTextW(Steuer(z.name.name), Breit(name).c_str());
        SetWindowTextW(Steuer(z.code.name), Breit(code).c_str());
        SetWindowTextW(Steuer(z.kurs.name), Breit(kurs).c_str());
    }

    void ZeigeImmerOben(bool an) override {
        // BM_SETCHECK sends no BN_CLICKED, so setting the box from here does not come back as a
        // user's click.
        SendMessageW(Steuer("chbOnTop"), BM_SETCHECK, an ? BST_CHECKED : BST_UNCHECKED, 0);
    }

    void BeschrifteImmerOben(const std::string& text, const std::string& beschreibung) override {
        SetWindowTextW(Steuer("chbOnTop"), Breit(text).c_str());
        SetzeZugBeschreibung(Steuer("chbOnTop"), beschreibung);
    }

    void ZeigeAdressen(const std::string& url, const std::string& firma,
                       const std::string& mail) override {
        const std::array<std::pair<std::string_view, const std::string*>, 3> texte{
            {{"lURL", &url}, {"lFirma", &firma}, {"lMail", &mail}}};
        for (const auto& [name, text] : texte) {
            for (const Kind& k : kinder_) {
                if (k.e.name != name) continue;
                SetWindowTextW(k.h, Breit(*text).c_str());
                // A new text needs a new size, or the label would keep the old one and cut a
                // longer address off.
                PasseAnText(k);
            }
        }
    }

    // Collects the fields as they stand, without checking or converting anything. Index i means
    // the same row as n in ZeigeFremd.
    FremdEingabe Eingaben() const override {
        auto text = [this](std::string_view name) { return Schmal(Fenstertext(Steuer(name))); };
        FremdEingabe eingabe;
        for (std::size_t i = 0; i < 3; ++i) {
            const Infozeilenplan z = InfoZeilenElemente(i);
            eingabe.kursTexte[i] = text(z.kurs.name);
            eingabe.iso[i] = text(z.code.name);
            eingabe.namen[i] = text(z.name.name);
        }
        eingabe.ontop = SendMessageW(Steuer("chbOnTop"), BM_GETCHECK, 0, 0) == BST_CHECKED;
        return eingabe;
    }

    // EndDialog only marks the dialog as finished; the window goes after the current message is
    // done, so the logic may still use the display until it returns.
    void Schliessen() override { EndDialog(dialog_, IDOK); }

    void OeffneAdresse(const std::string& adresse) override {
        win32::OeffneAdresse(dialog_, adresse);
    }

    void ZeigeFehler(const std::string& meldung) override { ZeigeFehlerBox(dialog_, meldung); }

    void ZeigeKursstand(const std::string& text) override {
        // Line breaks become CR LF for the static control, as in Erzeuge; the description for
        // screen readers keeps the text unchanged.
        std::wstring zeilen;
        for (wchar_t z : Breit(text)) {
            if (z == L'\n') zeilen += L'\r';
            zeilen += z;
        }
        SetWindowTextW(Steuer("lKursstand"), zeilen.c_str());
        SetzeZugBeschreibung(Steuer("lKursstand"), text);
    }

    // A font together with the plan it was made from, which Layout compares to find one it can
    // share.
    struct Schrift {
        Schrift(const Schriftplan& p, HFONT f) : plan(p), h(f) {}
        Schriftplan plan;
        GdiObjekt<HFONT> h;
    };

    HWND eigner_;
    // Null until WM_INITDIALOG; Tastenhaken takes no key before then.
    HWND dialog_ = nullptr;
    InfoLogik logik_;
    UINT dpi_ = kStandardDpi;
    std::vector<Kind> kinder_;
    // Owns the fonts whose handles the entries of kinder_ carry; Layout replaces the whole set at
    // once.
    std::deque<Schrift> schriften_;
    Fensterfarben farben_{};
    GdiObjekt<HBRUSH> grund_;
    GdiObjekt<HBRUSH> feld_;
    HWND heiss_ = nullptr;  // the flat button or link under the mouse
    HHOOK haken_ = nullptr;
    // A hook procedure is given no data of its own, so it finds the dialog through this static
    // pointer.
    static inline InfoDialog* aktiv_ = nullptr;  // the open dialog; one at a time
};

}  // namespace

// Returns once the dialog is closed, so the local object outlives the window. Without an owner the
// dialog is centred on the primary monitor.
void ZeigeInfoDialog(HWND eigner, HauptfensterLogik& hauptfenster) {
    InfoDialog dialog(eigner, hauptfenster);
    dialog.Zeige();
}

}  // namespace ww::win32
