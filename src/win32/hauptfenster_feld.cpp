// The main window's amount field: raw while it has the focus, grouped
// otherwise; keys and pastes go through the logic.
#include "win32/hauptfenster.h"

#include <commctrl.h>

#include <algorithm>

#include "core/betrag.h"
#include "win32/text.h"

namespace ww::win32 {

namespace {

// Code points before a UTF-16 position.
std::size_t Zeichen(std::wstring_view text, std::size_t bis) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < bis && i < text.size(); ++i) {
        const auto z = static_cast<char16_t>(text[i]);
        if (z < 0xDC00 || z >= 0xE000 || i == 0 || static_cast<char16_t>(text[i - 1]) < 0xD800 ||
            static_cast<char16_t>(text[i - 1]) >= 0xDC00) {
            ++n;
        }
    }
    return n;
}

}  // namespace

std::string Hauptfenster::Feldtext() const {
    return Schmal(Fenstertext(feld_));
}

void Hauptfenster::SetzeFeldtext(const std::string& text) {
    stumm_ = true;
    SetWindowTextW(feld_, Breit(text).c_str());
    stumm_ = false;
}

Feldzustand Hauptfenster::Feldstand() const {
    const std::wstring text = Fenstertext(feld_);
    DWORD anfang = 0, ende = 0;
    SendMessageW(feld_, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang),
                 reinterpret_cast<LPARAM>(&ende));
    const std::size_t a = Zeichen(text, anfang);
    return {Schmal(text), a, Zeichen(text, ende) - a};
}

void Hauptfenster::ZeigeFeld(const Feldbild& bild) {
    if (bild.gruppiert) {
        SendMessageW(feld_, EM_SETLIMITTEXT, 0, 0);
        SetzeFeldtext(bild.text);
        RueckeNachRechts();
        return;
    }
    // Tab selects the whole text before the focus arrives; the raw text keeps
    // that, so that what is typed replaces it, as in any dialog.
    DWORD anfang = 0, ende = 0;
    SendMessageW(feld_, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang),
                 reinterpret_cast<LPARAM>(&ende));
    const bool alles = anfang == 0 && ende == static_cast<DWORD>(GetWindowTextLengthW(feld_));
    SendMessageW(feld_, EM_SETMARGINS, EC_USEFONTINFO, 0);
    SetzeFeldtext(bild.text);
    const LPARAM bis = alles ? -1 : GetWindowTextLengthW(feld_);
    SendMessageW(feld_, EM_SETSEL, alles ? 0 : static_cast<WPARAM>(bis), bis);
    SendMessageW(feld_, EM_SETLIMITTEXT, bild.grenze.value_or(0), 0);
}

void Hauptfenster::RueckeNachRechts() {
    // An edit control keeps the alignment it was made with (Wine ignores a
    // later ES_RIGHT); a left margin as wide as the free room puts the
    // display against the right edge all the same.
    const SIZE groesse = Textgroesse(feld_, feldschrift_, Fenstertext(feld_));
    RECT innen{};
    GetClientRect(feld_, &innen);
    const int rand = Skaliert(2, dpi_);
    const int frei = std::max(rand, static_cast<int>(innen.right - groesse.cx - rand - 1));
    SendMessageW(feld_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(frei, rand));
    InvalidateRect(feld_, nullptr, TRUE);
}

void Hauptfenster::FeldEinfuegen() {
    // Shift+Insert and the field's own menu paste into the selection; what
    // is then no number goes back, with a beep.
    const std::string vorher = Feldtext();
    DefSubclassProc(feld_, WM_PASTE, 0, 0);
    logik_.FeldEingefuegt(vorher);
}

LRESULT Hauptfenster::Feld(HWND h, UINT m, WPARAM w, LPARAM l) {
    switch (m) {
        case WM_GETDLGCODE: {
            // Enter is the field's own key (it clears the amount), not a
            // default button's.
            LRESULT code = DefSubclassProc(h, m, w, l);
            const auto* n = reinterpret_cast<const MSG*>(l);
            if (n != nullptr && (n->message == WM_KEYDOWN || n->message == WM_CHAR) &&
                n->wParam == VK_RETURN) {
                code |= DLGC_WANTMESSAGE;
            }
            return code;
        }
        case WM_CHAR: {
            const auto z = static_cast<char32_t>(w);
            const Tastenergebnis e = logik_.Taste(z, Feldstand());
            switch (e.wirkung) {
                case Tastenwirkung::Nichts:
                case Tastenwirkung::Piepen:
                    return 0;
                case Tastenwirkung::Rueckschritt:
                    return DefSubclassProc(h, WM_CHAR, VK_BACK, l);
                case Tastenwirkung::Einfuegen:
                    return DefSubclassProc(h, WM_CHAR, static_cast<WPARAM>(e.zeichen), l);
            }
            return 0;
        }
        case WM_PASTE:
            FeldEinfuegen();
            return 0;
        case WM_LBUTTONDBLCLK:
            logik_.Einfuegen();
            return 0;
        case WM_SETFOCUS:
            if (const auto bild = feldanzeige_.FokusErhalten()) ZeigeFeld(*bild);
            break;
        case WM_KILLFOCUS: {
            // No window of this thread, or one outside the main window, gets
            // the focus: another program's or the dialog. A menu leaves the
            // focus where it is.
            const auto neu = reinterpret_cast<HWND>(w);
            const Fokusziel ziel = neu != nullptr && GetAncestor(neu, GA_ROOT) == fenster_
                                       ? Fokusziel::Fenster
                                       : Fokusziel::AnderesFenster;
            LRESULT r = DefSubclassProc(h, m, w, l);
            const auto bild =
                feldanzeige_.FokusVerloren(ziel, Feldtext(), logik_.Stand().trennzeichen);
            if (bild) ZeigeFeld(*bild);
            return r;
        }
        default:
            break;
    }
    return DefSubclassProc(h, m, w, l);
}
std::string Hauptfenster::Betrag() const {
    return feldanzeige_.Roh(Feldtext());
}

void Hauptfenster::SetzeBetrag(const std::string& roh) {
    const bool gruppiert = feldanzeige_.Gruppiert();
    const auto neu = feldanzeige_.SetzeRoh(roh, Feldtext(), logik_.Stand().trennzeichen);
    if (!neu) return;
    SetzeFeldtext(*neu);
    if (gruppiert) {
        RueckeNachRechts();
    } else {
        // The cursor after the text, as typing would leave it.
        SendMessageW(feld_, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        const int n = GetWindowTextLengthW(feld_);
        SendMessageW(feld_, EM_SETSEL, static_cast<WPARAM>(n), n);
    }
    logik_.BetragGeaendert();
}
}  // namespace ww::win32
