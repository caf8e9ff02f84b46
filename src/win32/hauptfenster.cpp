/*
 * Builds the main window with plain Win32 calls and stands between Windows and logik_. The
 * constructor creates the window, its colours, fonts and child controls from kHauptfensterPlan,
 * and Layout then places the controls for dpi_. Messages reach Verarbeite through Fensterprozedur,
 * and control notifications go on from there to Befehl, which turns them into calls on logik_. In
 * return logik_ calls the methods further down to change texts, height, focus, tips and clipboard.
 * Colours, fonts and dpi_ are shared by painting and layout, so a change to them has to be
 * followed by a repaint or a new Layout.
 */
#include "win32/hauptfenster.h"

#include <commctrl.h>
#include <oleacc.h>

#include <cstring>
#include <cwchar>
#include <memory>
#include <stdexcept>

#include "ui/lage.h"
#include "ui/tasten.h"
#include "ui/zeilen.h"
#include "ui/zugangsbaum.h"
#include "win32/ansage.h"
#include "win32/bilder.h"
#include "win32/fehleranzeige.h"
#include "win32/hauptfenster_intern.h"
#include "win32/info.h"
#include "win32/kennungen.h"
#include "win32/ressourcen.h"
#include "win32/text.h"
#include "win32/zugang.h"

namespace ww::win32 {

namespace {

constexpr wchar_t kKlasse[] = L"WechselwerkHauptfenster";
// One fixed id for the announcement timer, so that setting it again restarts the running timer
// instead of adding a second one.
constexpr UINT_PTR kAnsageUhr = 1;
// A task another thread hands to the window (lParam: a std::function<void()> on the heap).
constexpr UINT kNachgereicht = WM_APP + 1;

// The user's separators, as Windows' regional settings give them.
Trennzeichen Systemtrennzeichen() {
    // GetLocaleInfoEx counts the terminating zero: a comma gives n = 2 and a view of one
    // character. A failure gives 0 and an empty setting 1, and the given default stands in for
    // either.
    auto lies = [](LCTYPE art, const char* vorgabe) {
        wchar_t puffer[8]{};
        const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, puffer, 8);
        return n > 1 ? Schmal(std::wstring_view(puffer, static_cast<std::size_t>(n - 1)))
                     : std::string(vorgabe);
    };
    return {lies(LOCALE_SDECIMAL, ","), lies(LOCALE_STHOUSAND, ".")};
}

// AdjustWindowRectExForDpi came with Windows 10 1607.
RECT Aussen(int breite, int hoehe, DWORD stil, DWORD erweitert, UINT dpi) {
    // The client area starts at 0,0, so the result has a negative left and top. Platziere reads
    // the frame's widths from these offsets.
    RECT r{0, 0, breite, hoehe};
    using Anpassen = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    // Looked up at run time and kept after the first call, because linking to the function
    // directly would stop the program from starting on a Windows without it. The fallback does not
    // use `dpi`.
    static const auto anpassen = [] {
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        FARPROC p =
            user32 != nullptr ? GetProcAddress(user32, "AdjustWindowRectExForDpi") : nullptr;
        return reinterpret_cast<Anpassen>(reinterpret_cast<void*>(p));
    }();
    if (anpassen != nullptr) {
        anpassen(&r, stil, FALSE, erweitert, dpi);
    } else {
        AdjustWindowRectEx(&r, stil, FALSE, erweitert);
    }
    return r;
}

// Turns the right and bottom edges into a width and a height: {10, 20, 110, 70} becomes x 10, y
// 20, width 100, height 50.
Rechteck AlsRechteck(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Without WS_THICKFRAME the user cannot drag the window to another size; its height comes through
// SetzeHoehe. WS_VISIBLE is missing too, so the window stays hidden until Zeige. WS_CLIPCHILDREN
// keeps the window's own painting off its controls.
constexpr DWORD kStil = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// Lets the dialog manager step into the window's children when it looks for the next Tab stop.
constexpr DWORD kStilErweitert = WS_EX_CONTROLPARENT;

}  // namespace

using fenster::kAnker;
using fenster::kAufBand;
using fenster::kFeld;
using fenster::kFlacherKnopf;
using fenster::Plan;

// The order of the steps matters. The fonts need dpi_, the tips need the controls they attach to,
// and Layout needs fonts and controls together, because labels are measured by their text.
Hauptfenster::Hauptfenster(HINSTANCE instanz, std::filesystem::path einstellungen)
    : instanz_(instanz), logik_(*this, std::move(einstellungen), Systemtrennzeichen()) {
    // The class is registered at the first construction and kept for later ones; a result of 0
    // means that it failed. No background brush is set, so the background is left to WM_PAINT.
    static const ATOM klasse = [instanz] {
        WNDCLASSEXW k{};
        k.cbSize = sizeof k;
        k.style = CS_DBLCLKS;
        k.lpfnWndProc = &Hauptfenster::Fensterprozedur;
        k.hInstance = instanz;
        k.hIcon = LoadIconW(instanz, MAKEINTRESOURCEW(WW_ID_ICON));
        k.hIconSm = static_cast<HICON>(LoadImageW(instanz, MAKEINTRESOURCEW(WW_ID_ICON), IMAGE_ICON,
                                                  GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
        k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        k.lpszClassName = kKlasse;
        return RegisterClassExW(&k);
    }();
    if (klasse == 0) throw std::runtime_error("Das Hauptfenster kann nicht angelegt werden");
    // The designed caption until the window is first shown, as on Linux.
    fenster_ = CreateWindowExW(kStilErweitert, kKlasse,
                               Breit(kHauptfensterPlan.entwurfstitel).c_str(), kStil, CW_USEDEFAULT,
                               CW_USEDEFAULT, 100, 100, nullptr, nullptr, instanz, this);
    if (fenster_ == nullptr)
        throw std::runtime_error("Das Hauptfenster kann nicht angelegt werden");
    // The handle as Nachreichen reads it. It is kept apart from fenster_ and loses its value in
    // WM_DESTROY, so that no further tasks are posted to a dying window.
    postziel_ = fenster_;
    dpi_ = DpiVon(fenster_);
    NeueFarben();
    NeueSchriften();
    ErzeugeSteuerelemente();
    ErzeugeMenue();
    ErzeugeHinweise();
    logik_.SetzeTrennzeichen(Systemtrennzeichen());
    Layout();
    logik_.ReadFremd();
}

// The windows go in the destructor's body, while the members that their procedures use still
// exist. After the user has closed the window, fenster_ is already null through WM_NCDESTROY and
// is not destroyed a second time.
Hauptfenster::~Hauptfenster() {
    if (hinweise_ != nullptr) DestroyWindow(hinweise_);
    if (fenster_ != nullptr) DestroyWindow(fenster_);
    if (menue_ != nullptr) DestroyMenu(menue_);
}

// Finds a control by the id that NeuesKind derived from the same name. The result is null while no
// such child exists, so callers depend on the control having been created first.
HWND Hauptfenster::Kind(std::string_view name) const {
    return GetDlgItem(fenster_, Kennung(kHauptfensterPlan, name));
}

// Creates the child at 0,0 without a size and records it with its plan in plaene_. Layout gives it
// place and font later, so a child created by other means would be left out of that. Throws when
// Windows refuses the window.
HWND Hauptfenster::NeuesKind(const wchar_t* klasse, const Element& e, DWORD stil,
                             const std::string& text, DWORD erweitert) {
    const int kennung = Kennung(kHauptfensterPlan, e.name);
    HWND kind = CreateWindowExW(erweitert, klasse, Breit(text).c_str(), WS_CHILD | stil, 0, 0, 0, 0,
                                fenster_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kennung)),
                                instanz_, nullptr);
    if (kind == nullptr) throw std::runtime_error("Das Hauptfenster kann nicht angelegt werden");
    Element plan = e;
    plan.text = {};  // given above; the element may have borrowed it
    plaene_.push_back({kind, plan});
    return kind;
}

// Returns null for a window that NeuesKind did not record. Callers rely on this: PasseLabelAn
// leaves such a window alone, and the accessibility filter lets it in.
const Element* Hauptfenster::PlanVon(HWND kind) const {
    for (const auto& [h, e] : plaene_) {
        if (h == kind) return &e;
    }
    return nullptr;
}

// An empty family means the window's own font, "Arial" the bold one, and any other name the
// field's font. The handle still belongs to the member and is dead once NeueSchriften has replaced
// it.
HFONT Hauptfenster::SchriftFuer(const Schriftplan& s) const {
    if (s.familie.empty()) return fensterschrift_;
    return s.familie == "Arial" ? arialFett_.Get() : feldschrift_.Get();
}

void Hauptfenster::ErzeugeSteuerelemente() {
    // Button1 and Button2 are created without WS_VISIBLE, unlike the other controls made here.
    NeuesKind(WC_BUTTONW, Plan("Button1"), BS_PUSHBUTTON, std::string(Plan("Button1").text));
    const Element& feld = Plan("edWaehrung");
    feld_ =
        NeuesKind(WC_EDITW, feld, WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, {}, WS_EX_CLIENTEDGE);
    // The limit holds for what the user types or pastes; text set by the program with
    // SetWindowText is not cut by it.
    SendMessageW(feld_, EM_SETLIMITTEXT, kMaxBetragslaenge, 0);
    // The subclass id tells Kindprozedur which handler to call, and the last argument carries this
    // object to it.
    SetWindowSubclass(feld_, &Hauptfenster::Kindprozedur, kFeld, reinterpret_cast<DWORD_PTR>(this));
    for (const char* name : {"sbEingabe", "sbAusgabe", "sbGroesse", "sbInfo"}) {
        const Element& e = Plan(name);
        // The button is owner-drawn, so its window text is not what appears on it. The text can
        // therefore hold the spoken name, with the plan's text where there is none.
        HWND knopf = NeuesKind(WC_BUTTONW, e, WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW,
                               std::string(e.zugName.empty() ? e.text : e.zugName));
        SetWindowSubclass(knopf, &Hauptfenster::Kindprozedur, kFlacherKnopf,
                          reinterpret_cast<DWORD_PTR>(this));
    }
    // Index 0 is the input button and index 1 the output button; ZeigeWaehrungsknopf writes by the
    // same order.
    knopfCodes_ = {std::string(Plan("sbEingabe").text), std::string(Plan("sbAusgabe").text)};
    NeuesKind(WC_BUTTONW, Plan("Button2"), BS_PUSHBUTTON, std::string(Plan("Button2").text));
    for (const char* name : {"Button1", "Button2"}) {
        SetWindowSubclass(Kind(name), &Hauptfenster::Kindprozedur, kAnker,
                          reinterpret_cast<DWORD_PTR>(this));
    }

    // The logo: a picture that opens the bank's site; named for screen readers.
    const Element& logo = Plan("Image1");
    NeuesKind(WC_STATICW, logo, WS_VISIBLE | SS_OWNERDRAW | SS_NOTIFY, std::string(logo.zugName));

    const Element& ausgabe = Plan(kAusgabeLabel);
    NeuesKind(WC_STATICW, ausgabe, WS_VISIBLE | SS_RIGHT | SS_NOTIFY | SS_NOPREFIX,
              std::string(ausgabe.text));
    for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
        const Fensterzeile& z = kFensterzeilen[i];
        // Rows from kErsteFremdzeile on take their label texts from the row table; the rows before
        // take the name from the fixed currencies and the code from the logic's state.
        const bool fremd = i >= kErsteFremdzeile;
        const Zeilenplan p =
            ZeilenElemente(i, fremd ? z.nameLabel : kFesteWaehrungen[i].name,
                           fremd ? z.codeLabel : std::string_view(logik_.Stand().Code(z.slot)));
        // Without SS_NOTIFY a static control lets the mouse through, and neither double clicks nor
        // tips would work on it. SS_NOPREFIX shows an ampersand in a name as it is.
        const DWORD stil = WS_VISIBLE | SS_NOPREFIX | SS_NOTIFY;
        HWND name = NeuesKind(WC_STATICW, p.name, stil | SS_LEFT, std::string(p.name.text));
        HWND ergebnis =
            NeuesKind(WC_STATICW, p.ergebnis, stil | SS_RIGHT, std::string(p.ergebnis.text));
        HWND code = NeuesKind(WC_STATICW, p.code, stil | SS_LEFT, std::string(p.code.text));
        for (HWND h : {name, ergebnis, code}) {
            // Marks the label as lying on a band. WM_CTLCOLORSTATIC reads the mark to choose the
            // background, so the child's user data must not be used for anything else.
            if (z.band) SetWindowLongPtrW(h, GWLP_USERDATA, kAufBand);
        }
        if (fremd) {
            // Counted from the first foreign row, which is the `n` that ZeigeFremdwaehrung is
            // given.
            fremdNamen_[i - kErsteFremdzeile] = name;
            fremdCodes_[i - kErsteFremdzeile] = code;
        }
    }
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i)
        ergebnisse_[i] = Kind(ErgebnisLabel(i));

    // Tab follows the plan's order, as in the Qt window: the dialog manager
    // walks the children in their Z order.
    HWND vorher = HWND_TOP;
    // The first control goes to the top and the next ones directly behind their predecessor, so a
    // list A, B, C ends in just that Z order.
    for (const std::string_view name : kHauptfensterPlan.tabFolge) {
        HWND kind = Kind(name);
        SetWindowPos(kind, vorher, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        vorher = kind;
    }

    // What a screen reader says beyond the texts: names where a control has
    // no text of its own, and what each control does.
    SetzeZugName(feld_, std::string(feld.zugName));
    // Plan elements without a window of their own give a null handle here and are passed over.
    for (const Element& e : kHauptfensterPlan.elemente) {
        HWND kind = Kind(e.name);
        if (kind != nullptr && e.sichtbar && !e.zugBeschreibung.empty()) {
            SetzeZugBeschreibung(kind, std::string(e.zugBeschreibung));
        }
    }
    SetzeZugRolle(Kind("Image1"), ROLE_SYSTEM_GRAPHIC);
    SetzeZugBeschreibung(Kind("Image1"), LogoHinweis());

    // The unseen alert whose text is what a screen reader is told (see
    // Ansagen); the tree holds what the plan lets in.
    ansage_ = ErzeugeAnsage(fenster_);
    // The filter reads the label's text when it is asked, not now, so a text that changes later is
    // judged as it then stands.
    SetzeZugBaum(fenster_, [this](HWND kind) {
        const Element* e = PlanVon(kind);
        return e == nullptr ||
               ImZugangsbaum(e->art, e->sichtbar, Schmal(Fenstertext(kind)), e->zugName);
    });
}
// Registers a tip for the visible plan elements that have a hint, for the logo, and for the result
// labels of the rows. An empty hint registers nothing.
void Hauptfenster::ErzeugeHinweise() {
    // Without an owner: Wine makes no window topmost that owns another, and
    // stay-on-top would be lost there. The tips still belong to the window's
    // controls, which they subclass.
    hinweise_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instanz_, nullptr);
    if (hinweise_ == nullptr) return;  // no hints, but a working window
    auto hinweis = [this](HWND kind, const std::string& text) {
        if (kind == nullptr || text.empty()) return;
        std::wstring breit = Breit(text);
        TOOLINFOW t{};
        t.cbSize = sizeof t;
        // With TTF_IDISHWND the tool's id is the control's handle, and with TTF_SUBCLASS the tip
        // window watches the control's mouse messages itself, so the message loop has nothing to
        // pass on.
        t.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        t.hwnd = fenster_;
        t.uId = reinterpret_cast<UINT_PTR>(kind);
        t.lpszText = breit.data();
        SendMessageW(hinweise_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&t));
    };
    for (const Element& e : kHauptfensterPlan.elemente) {
        if (e.sichtbar) hinweis(Kind(e.name), std::string(e.hinweis));
    }
    hinweis(Kind("Image1"), LogoHinweis());
    for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
        // Name and code can stay empty, since just the result element's name and hint are used.
        const Zeilenplan p = ZeilenElemente(i, {}, {});
        hinweis(Kind(p.ergebnis.name), std::string(p.ergebnis.hinweis));
    }
}

// Setze deletes the font it replaces, while the controls still hold the old handle. Layout must
// follow, as it does in the constructor and in WM_DPICHANGED, to hand them the new one.
void Hauptfenster::NeueSchriften() {
    fensterschrift_.Setze(ErzeugeSchrift(kHauptfensterPlan.schrift, dpi_));
    feldschrift_.Setze(ErzeugeSchrift(Plan("edWaehrung").schrift, dpi_));
    arialFett_.Setze(ErzeugeSchrift(Plan("sbEingabe").schrift, dpi_));
}

// The brushes are kept as members because WM_CTLCOLORSTATIC returns them to Windows, which uses
// them after the call and does not delete them.
void Hauptfenster::NeueFarben() {
    farben_ = Farben();
    grund_.Setze(CreateSolidBrush(farben_.grund));
    band_.Setze(CreateSolidBrush(farben_.band));
}

// Works from the plan's lengths rather than the present positions, so repeated calls and changes
// of DPI add up no rounding errors. The font comes before PasseLabelAn, and the controls are not
// redrawn one by one for it.
void Hauptfenster::Layout() {
    for (const auto& [kind, e] : plaene_) {
        win32::Platziere(kind, e.lage, dpi_);
        SendMessageW(kind, WM_SETFONT, reinterpret_cast<WPARAM>(SchriftFuer(e.schrift)), FALSE);
        PasseLabelAn(kind);
    }
    // Comes after the loop, when the field has its new size and font.
    if (feldanzeige_.Gruppiert()) RueckeNachRechts();
    InvalidateRect(fenster_, nullptr, TRUE);
}

// Fits a label to its present text, so it must run after the text has been set. It starts from the
// plan's rectangle, not from the last fitted one; otherwise a label would drift with repeated
// changes.
void Hauptfenster::PasseLabelAn(HWND label) {
    // Labels that size themselves to their text: the plan says which edge stays.
    const Element* e = PlanVon(label);
    if (e == nullptr || e->groesse == Groessenregel::Fest) return;
    const SIZE groesse = Textgroesse(label, SchriftFuer(e->schrift), Fenstertext(label));
    const RECT plan = Skaliert(e->lage, dpi_);
    const Rechteck lage =
        Textlage({plan.left, plan.top, plan.right - plan.left, plan.bottom - plan.top}, groesse.cx,
                 e->groesse);
    // The old area is painted over with the window's background.
    RECT alt{};
    // Must be read before the label moves. The rectangle comes in screen coordinates and is
    // mapped, as two points, to those of the window.
    GetWindowRect(label, &alt);
    MapWindowPoints(nullptr, fenster_, reinterpret_cast<POINT*>(&alt), 2);
    InvalidateRect(fenster_, &alt, TRUE);
    SetWindowPos(label, nullptr, lage.x, lage.y, lage.breite, lage.hoehe,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Windows may carry the old pixels along when it moves a child, so the label is redrawn whole.
    InvalidateRect(label, nullptr, TRUE);
}
void Hauptfenster::Zeige(int wie) {
    // From here on SetzeHoehe moves the window at once; earlier calls just store the height.
    gezeigt_ = true;
    SetWindowTextW(fenster_, Breit(kFenstertitel).c_str());
    logik_.Zeige();
    // Follows logik_.Zeige, so that a height set there is already counted when the window is
    // centred.
    Platziere(aeussereHoehe_, true);
    ShowWindow(fenster_, wie);
    UpdateWindow(fenster_);
    SetForegroundWindow(fenster_);
    SetFocus(feld_);
}

// The given height includes the designed frame, kRahmenhoehe. That part is taken off, the rest is
// scaled, and the real frame at this DPI is added again. A plan width of 400 would become 600
// pixels at 144 DPI.
void Hauptfenster::Platziere(int aeussereHoehe, bool mittig) {
    const int breite = Skaliert(kHauptfensterPlan.breite, dpi_);
    const int hoehe = Skaliert(aeussereHoehe - kRahmenhoehe, dpi_);
    const RECT aussen = Aussen(breite, hoehe, kStil, kStilErweitert, dpi_);
    // For a client area of 600 by 300, an outer rectangle of {-8, -31, 608, 308} gives a frame of
    // 8 left, 31 top, 8 right and 8 bottom.
    const Rand rahmen{-aussen.left, -aussen.top, aussen.right - breite, aussen.bottom - hoehe};
    RECT jetzt{};
    GetWindowRect(fenster_, &jetzt);
    MONITORINFO m{};
    m.cbSize = sizeof m;
    GetMonitorInfoW(MonitorFromWindow(fenster_, MONITOR_DEFAULTTONEAREST), &m);
    // No previous position means centring; otherwise the present top left corner is the starting
    // point. The work area may begin at negative coordinates on a second monitor.
    const std::optional<Punkt> bisher =
        mittig ? std::nullopt : std::optional<Punkt>(Punkt{jetzt.left, jetzt.top});
    const Rechteck r = Fensterlage(AlsRechteck(m.rcWork), breite, hoehe, rahmen, bisher);
    SetWindowPos(fenster_, nullptr, r.x, r.y, r.breite, r.hoehe, SWP_NOZORDER | SWP_NOACTIVATE);
}

// For the message loop, before a message is dispatched: true means it has been dealt with and must
// not be dispatched again. Messages of other top-level windows, and all of them while the dialog
// is open, are left to the caller.
bool Hauptfenster::Vorab(MSG& n) {
    if (fenster_ == nullptr || dialogOffen_) return false;
    if (n.hwnd != fenster_ && GetAncestor(n.hwnd, GA_ROOT) != fenster_) return false;
    if (n.message == WM_KEYDOWN || n.message == WM_SYSKEYDOWN) {
        Tastendruck t;
        // VK_F5 lies four above VK_F1 and so becomes "F5". Letter keys have the codes of the
        // capital letters. Other keys leave `taste` empty.
        if (n.wParam >= VK_F1 && n.wParam <= VK_F12) {
            t.taste = "F" + std::to_string(n.wParam - VK_F1 + 1);
        } else if (n.wParam >= 'A' && n.wParam <= 'Z') {
            t.taste = std::string(1, static_cast<char>(n.wParam));
        }
        // GetKeyState gives the state that belongs to the message being handled, not that of the
        // moment; a negative value means the key is down.
        t.strg = GetKeyState(VK_CONTROL) < 0;
        t.umschalt = GetKeyState(VK_SHIFT) < 0;
        t.alt = GetKeyState(VK_MENU) < 0;
        if (const std::optional<ww::Befehl> befehl = BefehlFuer(t)) {
            logik_.Befehl(*befehl);
            return true;
        }
    }
    // Handles Tab and the other dialog keys. It translates and dispatches the messages it accepts
    // by itself, which is why they count as done.
    return IsDialogMessageW(fenster_, &n) != 0;
}
LRESULT CALLBACK Hauptfenster::Kindprozedur(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR id,
                                            DWORD_PTR daten) {
    auto* selbst = reinterpret_cast<Hauptfenster*>(daten);
    // The subclass is taken off with the child's last message. The handler below still receives
    // that message.
    if (m == WM_NCDESTROY) RemoveWindowSubclass(h, &Hauptfenster::Kindprozedur, id);
    try {
        switch (id) {
            case kFeld:
                return selbst->Feld(h, m, w, l);
            case kAnker:
                return selbst->Anker(h, m, w, l);
            default:
                return selbst->Knopf(h, m, w, l);
        }
    } catch (const std::exception& fehler) {
        // As in the window's own procedure: nothing may cross the system's frames.
        ZeigeFehlerBox(GetAncestor(h, GA_ROOT), fehler.what());
        return 0;
    }
}

LRESULT CALLBACK Hauptfenster::Fensterprozedur(HWND h, UINT m, WPARAM w, LPARAM l) {
    Hauptfenster* selbst = nullptr;
    // WM_NCCREATE comes while CreateWindowExW is still running, so fenster_ has to be set here for
    // the messages that follow before it returns.
    if (m == WM_NCCREATE) {
        selbst = static_cast<Hauptfenster*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        selbst->fenster_ = h;
        SetWindowLongPtrW(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(selbst));
    } else {
        selbst = reinterpret_cast<Hauptfenster*>(GetWindowLongPtrW(h, GWLP_USERDATA));
    }
    // True for messages before WM_NCCREATE and after WM_NCDESTROY, when no object is attached to
    // the window.
    if (selbst == nullptr) return DefWindowProcW(h, m, w, l);
    try {
        return selbst->Verarbeite(m, w, l);
    } catch (const std::exception& fehler) {
        // No exception may cross the system's stack frames.
        ZeigeFehlerBox(h, fehler.what());
        return 0;
    }
}

void Hauptfenster::Befehl(int kennung, int art, HWND kind) {
    // Menu commands carry no control handle, which sets them apart from a control whose id might
    // fall in the same range. The logic receives the entry's offset from kMenueBasis.
    if (IstMenueKennung(kennung) && kind == nullptr) {
        logik_.Gewaehlt(kennung - kMenueBasis);
        return;
    }
    if (kind == feld_) {
        // EN_CHANGE also comes when the program sets the text itself. While stumm_ is set, such a
        // change is not reported to the logic as the user's input.
        if (art == EN_CHANGE && !stumm_) logik_.BetragGeaendert();
        return;
    }
    if (art == BN_CLICKED) {
        if (kennung == Kennung(kHauptfensterPlan, "sbEingabe")) {
            logik_.KnopfGeklickt(Waehrungsknopf::Eingabe);
        } else if (kennung == Kennung(kHauptfensterPlan, "sbAusgabe")) {
            logik_.KnopfGeklickt(Waehrungsknopf::Ausgabe);
        } else if (kennung == Kennung(kHauptfensterPlan, "sbGroesse")) {
            logik_.GroesseUmschalten();
        } else if (kennung == Kennung(kHauptfensterPlan, "sbInfo")) {
            logik_.InfoGeklickt();
        }
        return;
    }
    if (art == STN_CLICKED && kennung == Kennung(kHauptfensterPlan, "Image1")) {
        logik_.LogoGeklickt();
        return;
    }
    if (art == STN_DBLCLK) {
        // The position in ergebnisse_ is the result's index for the logic; a double click on
        // another label finds no match and does nothing.
        for (std::size_t i = 0; i < ergebnisse_.size(); ++i) {
            if (ergebnisse_[i] == kind) {
                logik_.ErgebnisDoppelklick(i);
                return;
            }
        }
    }
}

LRESULT Hauptfenster::Verarbeite(UINT m, WPARAM w, LPARAM l) {
    switch (m) {
        case WM_ERASEBKGND:
            // Reports the background as erased although nothing was drawn; the painting is left to
            // Male in WM_PAINT, which spares a flicker between the two steps.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(fenster_, &ps);
            Male(dc);
            EndPaint(fenster_, &ps);
            return 0;
        }
        case WM_CTLCOLORSTATIC: {
            const auto kind = reinterpret_cast<HWND>(l);
            const auto dc = reinterpret_cast<HDC>(w);
            const bool band = GetWindowLongPtrW(kind, GWLP_USERDATA) == kAufBand;
            SetTextColor(dc, farben_.text);
            // The background colour fills the cells behind the characters and the returned brush
            // the rest of the label. They must match, or the text would stand in a box of another
            // shade.
            SetBkColor(dc, band ? farben_.band : farben_.grund);
            return reinterpret_cast<LRESULT>(band ? band_.Get() : grund_.Get());
        }
        case WM_DRAWITEM: {
            const auto& d = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            if (d.CtlType == ODT_BUTTON) {
                ZeichneKnopf(d);
            } else if (d.CtlType == ODT_STATIC) {
                FillRect(d.hDC, &d.rcItem, grund_);
                ZeichneBild(d.hDC, Bildinhalt::Logo, d.rcItem, dpi_, farben_.text);
            }
            return TRUE;
        }
        // A child passes this message to its parent first. TRUE ends the handling, so the child's
        // own arrow does not replace the hand.
        case WM_SETCURSOR:
            if (const auto kind = reinterpret_cast<HWND>(w);
                kind == Kind("Image1") || kind == Kind("sbEingabe") || kind == Kind("sbAusgabe") ||
                kind == Kind("sbGroesse") || kind == Kind("sbInfo")) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        case WM_TIMER:
            if (w == kAnsageUhr) {
                // A Windows timer repeats until it is killed; this makes it fire once for one
                // announcement.
                KillTimer(fenster_, kAnsageUhr);
                SageAn(fenster_, ansage_, ansagetext_);
                return 0;
            }
            break;
        case WM_COMMAND:
            Befehl(LOWORD(w), HIWORD(w), reinterpret_cast<HWND>(l));
            return 0;
        case WM_ACTIVATE:
            // The focus returns where it was when the window is active again.
            if (LOWORD(w) == WA_INACTIVE) {
                letzterFokus_ = GetFocus();
            } else {
                // The remembered control may be gone or may be the window itself; the amount field
                // takes the focus then, and also at the first activation. Returning 0 keeps the
                // default handling from giving the focus to the bare window.
                HWND ziel = letzterFokus_ != nullptr && IsChild(fenster_, letzterFokus_)
                                ? letzterFokus_
                                : feld_;
                SetFocus(ziel);
            }
            return 0;
        case WM_DPICHANGED: {
            // Fonts and layout follow dpi_, so it is set first. Of the suggested rectangle just
            // the position is taken, because Platziere works out the size from the plan and starts
            // from the corner set here.
            dpi_ = HIWORD(w);
            NeueSchriften();
            Layout();
            const auto* vorschlag = reinterpret_cast<const RECT*>(l);
            SetWindowPos(fenster_, nullptr, vorschlag->left, vorschlag->top, 0, 0,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
            Platziere(aeussereHoehe_, false);
            return 0;
        }
        case WM_SETTINGCHANGE:
        case WM_SYSCOLORCHANGE:
        case WM_THEMECHANGED:
            NeueFarben();
            // A change to the regional settings also arrives as WM_SETTINGCHANGE, so the
            // separators are read afresh.
            logik_.SetzeTrennzeichen(Systemtrennzeichen());
            InvalidateRect(fenster_, nullptr, TRUE);
            // InvalidateRect does not reach the children, whose colours have changed as well.
            RedrawWindow(fenster_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            break;
        case WM_CLOSE:
            // An unwritable settings file is reported, but the window still
            // closes: otherwise it could never be closed at all.
            logik_.Schliessen();
            DestroyWindow(fenster_);
            return 0;
        case WM_ENDSESSION:
            // Windows ends the session: the view is saved as on a close. No
            // box can be answered now; a failure goes to a debugger's log.
            if (w != FALSE) {
                ohneBox_ = true;
                logik_.Schliessen();
            }
            return 0;
        case kNachgereicht: {
            // Takes the task over before running it, so it is freed even when it throws;
            // Fensterprozedur then shows the error.
            const std::unique_ptr<std::function<void()>> aufgabe(
                reinterpret_cast<std::function<void()>*>(l));
            (*aufgabe)();
            return 0;
        }
        case WM_DESTROY:
            postziel_ = nullptr;
            // The tips have no owner that would take them along.
            if (hinweise_ != nullptr) DestroyWindow(hinweise_);
            // Cleared so that a later ZeigeErgebnishinweis returns early instead of using a dead
            // handle.
            hinweise_ = nullptr;
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(fenster_, GWLP_USERDATA, 0);
            // Later calls such as FokusAufBetrag and SetzeImmerOben check this and do nothing once
            // the window is gone.
            fenster_ = nullptr;
            return 0;
        default:
            break;
    }
    return DefWindowProcW(fenster_, m, w, l);
}
// What the logic shows.
void Hauptfenster::ZeigeErgebnis(std::size_t index, const std::string& text) {
    SetWindowTextW(ergebnisse_[index], Breit(text).c_str());
    PasseLabelAn(ergebnisse_[index]);
    // Comes last, because the spoken name reads the amount back from the label.
    BenenneErgebnis(index);
}

void Hauptfenster::BenenneErgebnis(std::size_t index, const std::string& name,
                                   const std::string& code) {
    // Name and code are stored because the amount changes without them; the other overload puts
    // the three together again after either change.
    ergebnisNamen_[index] = {name, code};
    BenenneErgebnis(index);
}

void Hauptfenster::BenenneErgebnis(std::size_t index) {
    const auto& [name, code] = ergebnisNamen_[index];
    const std::string sprechname =
        ErgebnisSprechname(name, Schmal(Fenstertext(ergebnisse_[index])), code);
    // An empty spoken name leaves the one set before in place.
    if (!sprechname.empty()) SetzeZugName(ergebnisse_[index], sprechname);
}

void Hauptfenster::ZeigeWaehrungsknopf(Waehrungsknopf knopf, const std::string& code,
                                       const std::string& zugName) {
    const bool eingabe = knopf == Waehrungsknopf::Eingabe;
    knopfCodes_[eingabe ? 0 : 1] = code;
    HWND k = Kind(eingabe ? "sbEingabe" : "sbAusgabe");
    // The window text is what a screen reader says; the code is drawn.
    SetWindowTextW(k, Breit(zugName).c_str());
    InvalidateRect(k, nullptr, TRUE);
}

void Hauptfenster::ZeigeFremdwaehrung(std::size_t n, const std::string& name,
                                      const std::string& code) {
    // The texts are set before the labels are fitted, since PasseLabelAn measures what the label
    // shows.
    SetWindowTextW(fremdCodes_[n], Breit(code).c_str());
    SetWindowTextW(fremdNamen_[n], Breit(name).c_str());
    PasseLabelAn(fremdCodes_[n]);
    PasseLabelAn(fremdNamen_[n]);
}
void Hauptfenster::SetzeHoehe(int aeussereHoehe) {
    aeussereHoehe_ = aeussereHoehe;
    if (gezeigt_) Platziere(aeussereHoehe_, false);
}

void Hauptfenster::ZeigeGroessenbild(bool erweitert, const std::string& zugName) {
    erweitertBild_ = erweitert;
    HWND k = Kind("sbGroesse");
    SetWindowTextW(k, Breit(zugName).c_str());
    InvalidateRect(k, nullptr, TRUE);
}
void Hauptfenster::SetzeImmerOben(bool an) {
    // Left until the dialog has returned, when the presenter sets it again: a
    // change made from inside its OK is lost under Wine.
    if (dialogOffen_ || fenster_ == nullptr) return;
    SetWindowPos(fenster_, an ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Hauptfenster::OeffneInfo() {
    // While this is set, Vorab leaves keys alone and SetzeImmerOben changes nothing. The guard
    // below clears it even if the dialog throws; left set, both would stay out of action.
    dialogOffen_ = true;
    struct Zu {
        Hauptfenster& h;
        ~Zu() { h.dialogOffen_ = false; }
    } zu{*this};
    ZeigeInfoDialog(fenster_, logik_);
    dialogOffen_ = false;
}

void Hauptfenster::FokusAufBetrag() {
    if (fenster_ != nullptr) SetFocus(feld_);
}

void Hauptfenster::Piepe() {
    // The qualifier is needed: a plain Piepe() would find this method and call it without end.
    win32::Piepe();
}

void Hauptfenster::ZeigeFehler(const std::string& meldung) {
    if (ohneBox_) {
        OutputDebugStringW(Breit("wechselwerk: " + meldung + "\n").c_str());
        return;
    }
    ZeigeFehlerBox(fenster_, meldung);
}

namespace {

// Another program may hold the clipboard for a moment.
bool OeffneZwischenablage(HWND fenster) {
    // Ten tries with pauses of 10 ms hold up the window for about a tenth of a second at worst.
    // After true the caller must call CloseClipboard.
    for (int versuch = 0; versuch < 10; ++versuch) {
        if (OpenClipboard(fenster)) return true;
        Sleep(10);
    }
    return false;
}

}  // namespace

void Hauptfenster::InZwischenablage(const std::string& text) {
    // Converted before the clipboard is opened, so that an exception here cannot leave it open for
    // the other programs.
    const std::wstring breit = Breit(text);
    if (!OeffneZwischenablage(fenster_)) {
        throw std::runtime_error("Die Zwischenablage ist belegt");
    }
    // Also makes this window the clipboard's owner, which SetClipboardData requires.
    EmptyClipboard();
    // The terminating zero is counted in: "12,50" has five characters and needs (5 + 1) * 2 = 12
    // bytes.
    const std::size_t bytes = (breit.size() + 1) * sizeof(wchar_t);
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (speicher != nullptr) {
        if (void* ziel = GlobalLock(speicher)) {
            std::memcpy(ziel, breit.c_str(), bytes);
            GlobalUnlock(speicher);
            // On success the block belongs to the system and must not be freed here; it remains
            // ours if the call fails.
            if (SetClipboardData(CF_UNICODETEXT, speicher) == nullptr) GlobalFree(speicher);
        } else {
            GlobalFree(speicher);
        }
    }
    CloseClipboard();
}

// Gives no value when the clipboard holds no text, stays busy or cannot be read, which is
// different from an empty text.
std::optional<std::string> Hauptfenster::AusZwischenablage() {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OeffneZwischenablage(fenster_)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    // The handle remains the clipboard's, so the text is copied before CloseClipboard and the
    // block is not freed.
    if (HANDLE daten = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* z = static_cast<const wchar_t*>(GlobalLock(daten))) {
            // Never beyond the block, whether or not its text ends in a zero.
            const std::size_t platz = GlobalSize(daten) / sizeof(wchar_t);
            text = Schmal(std::wstring_view(z, wcsnlen(z, platz)));
            GlobalUnlock(daten);
        }
    }
    CloseClipboard();
    return text;
}

void Hauptfenster::OeffneAdresse(const std::string& adresse) {
    win32::OeffneAdresse(fenster_, adresse);
}

void Hauptfenster::Nachreichen(std::function<void()> aufgabe) {
    // A task posted to a window that is gone by then is lost with its
    // queue; one that cannot be posted is dropped here.
    auto paket = std::make_unique<std::function<void()>>(std::move(aufgabe));
    // Read once into a local, so that the test and the post use the same handle even if the window
    // closes in between.
    const HWND ziel = postziel_.load();
    if (ziel != nullptr &&
        PostMessageW(ziel, kNachgereicht, 0, reinterpret_cast<LPARAM>(paket.get())) != FALSE) {
        // Given up only after the post has succeeded; from then on the kNachgereicht handler owns
        // the task. Released earlier, a failed post would leak it.
        static_cast<void>(paket.release());
    }
}

void Hauptfenster::ZeigeErgebnishinweis(std::size_t index, const std::string& text) {
    if (hinweise_ == nullptr || ergebnisse_[index] == nullptr) return;
    // Several lines need a width to break at.
    SendMessageW(hinweise_, TTM_SETMAXTIPWIDTH, 0, Skaliert(400, dpi_));
    std::wstring breit = Breit(text);
    TOOLINFOW t{};
    t.cbSize = sizeof t;
    t.hwnd = fenster_;
    // The window and this id must be the pair under which ErzeugeHinweise registered the tip, or
    // the new text finds no tool.
    t.uId = reinterpret_cast<UINT_PTR>(ergebnisse_[index]);
    t.lpszText = breit.data();
    SendMessageW(hinweise_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&t));
}

void Hauptfenster::Ansagen(const std::string& text) {
    // Said after half a second of quiet, the newest text only, so that
    // typing is not talked over.
    ansagetext_ = text;
    // Setting the same id again starts the wait anew: texts at 0, 300 and 600 ms lead to one
    // announcement at about 1100 ms, with the last text.
    SetTimer(fenster_, kAnsageUhr, 500, nullptr);
}
}  // namespace ww::win32
