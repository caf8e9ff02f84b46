/*
 * Gives windows and controls their own accessible name, description, role and child list, laid
 * over the standard object of oleacc. The setters at the end store values in a Zugangsdaten record
 * that hangs on the window, and the first one to touch a window also subclasses it. When a client
 * asks for the client object, the subclass answers with a Zugang, which looks the record up again
 * at each query and passes on to the standard object whatever the record leaves open. The record
 * dies with its window, while a Zugang may outlive both.
 */
#include "win32/zugang.h"

#include <commctrl.h>
#include <oleacc.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "ui/zugangsbaum.h"
#include "win32/text.h"

namespace ww::win32 {

namespace {

// One record per window, created by SichereDaten and deleted at WM_NCDESTROY. An unset field
// leaves the answer to the standard object; a text that is set overrides it even when it is empty.
struct Zugangsdaten {
    std::optional<std::wstring> name;
    std::optional<std::wstring> beschreibung;
    std::optional<long> rolle;
    // A window's rule for which of its child windows a screen reader meets;
    // none: the standard object's children.
    std::function<bool(HWND)> imBaum;
};

// Together with the procedure's address this number identifies the subclass, so setting and
// removing it must use the same pair.
constexpr UINT_PTR kUnterklasse = 0x5757;
// The data hang on the window as a property: found without the subclass's
// lookup, which not every import library of comctl32 has.
constexpr wchar_t kEigenschaft[] = L"Wechselwerk.Zugang";

// Declared ahead because SichereDaten installs it, while its body needs Zugang, which in turn
// reads the data.
LRESULT CALLBACK Unterklasse(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR daten);

// Null for a window that was never given data, and also once WM_NCDESTROY has taken the property
// off. Callers that only read must therefore be ready for null.
Zugangsdaten* Daten(HWND h) {
    return static_cast<Zugangsdaten*>(GetPropW(h, kEigenschaft));
}

// Finds or creates the record, so several setters on one window share it and the subclass is
// installed once. The reference is good only until the window is destroyed; use it at once and
// don't keep it.
Zugangsdaten& SichereDaten(HWND h) {
    if (Zugangsdaten* d = Daten(h)) return *d;
    SichereCom();
    auto* d = new Zugangsdaten;
    if (SetPropW(h, kEigenschaft, d) == FALSE ||
        SetWindowSubclass(h, Unterklasse, kUnterklasse, reinterpret_cast<DWORD_PTR>(d)) == FALSE) {
        // Another thread's window: nothing can be kept for it.
        RemovePropW(h, kEigenschaft);
        // The property may have been set although the subclass failed. It comes off before the
        // record is deleted, or Daten would later return a dangling pointer.
        delete d;
        // The caller still gets something to write to, so the setters need no error path. It is
        // emptied at each such call and no window refers to it, so what is written there has no
        // effect.
        thread_local Zugangsdaten verworfen;
        verworfen = {};
        return verworfen;
    }
    return *d;
}

// The interface ids from the headers' declarations: MinGW's import library
// of oleacc resolves IID_IAccessible to a code thunk, not to the id.
const IID& kIAccessible = __uuidof(IAccessible);

bool IstSelbst(const VARIANT& kind) {
    return kind.vt == VT_I4 && kind.lVal == CHILDID_SELF;
}

// The child windows in the tree, in their order (the tab order).
std::vector<HWND> Baumkinder(HWND fenster, const std::function<bool(HWND)>& imBaum) {
    // The rule alone decides: hidden windows are offered to it as well, and grandchildren are not
    // visited.
    std::vector<HWND> kinder;
    for (HWND k = GetWindow(fenster, GW_CHILD); k != nullptr; k = GetWindow(k, GW_HWNDNEXT)) {
        if (imBaum(k)) kinder.push_back(k);
    }
    return kinder;
}

// A control wholly outside its parent's client area, as the rows of the
// compact main window.
bool Abgeschnitten(HWND h) {
    HWND eltern = GetParent(h);
    // For a popup GetParent returns the owner, whose client area does not clip it; without the
    // style test an owned dialog beside its owner would count as cut off.
    if (eltern == nullptr || (GetWindowLongPtrW(h, GWL_STYLE) & WS_CHILD) == 0) return false;
    RECT r{};
    RECT innen{};
    GetWindowRect(h, &r);
    // The rectangle is mapped as two points from screen to the parent's client coordinates.
    // GetClientRect starts at 0,0, so its right and bottom are width and height. A control from
    // 10,200 to 110,220 is passed on as x 10, y 200, width 100, height 20.
    MapWindowPoints(nullptr, eltern, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(eltern, &innen);
    return AusserhalbDesFensters({r.left, r.top, r.right - r.left, r.bottom - r.top}, innen.right,
                                 innen.bottom);
}

// The standard object with name, description and role read from the
// control's data at each call, so that a client holding the object hears
// of later changes.
class Zugang final : public IAccessible, public IOleWindow, public IEnumVARIANT {
public:
    // Takes over the caller's reference to `standard` without counting it again; the destructor
    // gives it back.
    Zugang(HWND fenster, IAccessible* standard) : fenster_(fenster), standard_(standard) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** aus) override {
        if (aus == nullptr) return E_POINTER;
        *aus = nullptr;
        // Each of the three bases brings its own IUnknown. It is always reached through
        // IAccessible, since COM wants the same pointer for every request for IUnknown.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == kIAccessible) {
            *aus = static_cast<IAccessible*>(this);
        } else if (iid == __uuidof(IOleWindow)) {
            *aus = static_cast<IOleWindow*>(this);
        } else if (iid == __uuidof(IEnumVARIANT) && Regel() != nullptr) {
            *aus = static_cast<IEnumVARIANT*>(this);
        } else {
            // Children and the like: the standard object's own.
            return standard_->QueryInterface(iid, aus);
        }
        // Reached only for our own interfaces; the standard object has already counted the pointer
        // it returned above.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override {
        return static_cast<ULONG>(InterlockedIncrement(&zaehler_));
    }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone after `delete this`.
        const LONG rest = InterlockedDecrement(&zaehler_);
        if (rest == 0) delete this;
        return static_cast<ULONG>(rest);
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* aus) override {
        // Within this class the plain name GetWindow means this method and hides the Win32
        // function of that name.
        if (aus == nullptr) return E_POINTER;
        *aus = fenster_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return standard_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return standard_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* namen, UINT n, LCID l,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, namen, n, l, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID l, WORD art, DISPPARAMS* p,
                                     VARIANT* e, EXCEPINFO* x, UINT* f) override {
        return standard_->Invoke(id, iid, l, art, p, e, x, f);
    }

    // IAccessible: the three of our own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT kind, BSTR* aus) override {
        // Looked up at each call, not stored: a client may hold the object after the window has
        // gone, and then finds null here and gets the standard answer. Ids other than CHILDID_SELF
        // go to the standard object too, as the name is the control's own.
        const Zugangsdaten* d = Daten(fenster_);
        if (aus != nullptr && IstSelbst(kind) && d != nullptr && d->name) {
            return Text(*d->name, aus);
        }
        return standard_->get_accName(kind, aus);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT kind, BSTR* aus) override {
        const Zugangsdaten* d = Daten(fenster_);
        if (aus != nullptr && IstSelbst(kind) && d != nullptr && d->beschreibung) {
            return Text(*d->beschreibung, aus);
        }
        return standard_->get_accDescription(kind, aus);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT kind, VARIANT* aus) override {
        const Zugangsdaten* d = Daten(fenster_);
        if (aus != nullptr && IstSelbst(kind) && d != nullptr && d->rolle) {
            VariantInit(aus);
            aus->vt = VT_I4;
            aus->lVal = *d->rolle;
            return S_OK;
        }
        return standard_->get_accRole(kind, aus);
    }

    // A window with a rule has only the children it lets in.
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
        // Count, index and enumeration all go through Baumkinder with the same rule, so they agree
        // on number and order.
        const auto* regel = Regel();
        if (regel == nullptr || n == nullptr) return standard_->get_accChildCount(n);
        *n = static_cast<long>(Baumkinder(fenster_, *regel).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT k, IDispatch** p) override {
        const auto* regel = Regel();
        if (regel == nullptr || p == nullptr || k.vt != VT_I4) return standard_->get_accChild(k, p);
        *p = nullptr;
        const std::vector<HWND> kinder = Baumkinder(fenster_, *regel);
        // Child ids start at 1: with three children 1 to 3 map to indices 0 to 2, and 4 is
        // refused. The test for less than 1 comes first, as a negative id would turn into a huge
        // number in the cast.
        if (k.lVal < 1 || static_cast<std::size_t>(k.lVal) > kinder.size()) return E_INVALIDARG;
        // Asks for the child's window object. Unterklasse answers only for the client object, so
        // this request runs on to the default handling.
        return AccessibleObjectFromWindow(kinder[static_cast<std::size_t>(k.lVal) - 1],
                                          static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                          reinterpret_cast<void**>(p));
    }
    // Cut off by the window: there, but not showing.
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT k, VARIANT* s) override {
        const HRESULT r = standard_->get_accState(k, s);
        // The flags are added to the standard state and replace nothing: focusable, 0x100000,
        // becomes 0x118000 for a control that is cut off.
        if (SUCCEEDED(r) && s != nullptr && s->vt == VT_I4 && IstSelbst(k) &&
            Abgeschnitten(fenster_)) {
            s->lVal |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
        }
        return r;
    }

    // IEnumVARIANT: the children as screen readers walk them.
    HRESULT STDMETHODCALLTYPE Next(ULONG anzahl, VARIANT* aus, ULONG* geholt) override {
        const auto* regel = Regel();
        // QueryInterface gives out the enumerator only while there is a rule, but the window may
        // have been destroyed since.
        if (regel == nullptr) return E_UNEXPECTED;
        if (aus == nullptr) return E_POINTER;
        // Built afresh at each call, so `zeiger_` is an index into the present list, not a
        // remembered window. With five children, the cursor at 3 and four wanted, two are
        // delivered, the cursor ends at 5 and the result is S_FALSE.
        const std::vector<HWND> kinder = Baumkinder(fenster_, *regel);
        ULONG n = 0;
        for (; n < anzahl && zeiger_ < kinder.size(); ++zeiger_) {
            IDispatch* objekt = nullptr;
            if (FAILED(AccessibleObjectFromWindow(kinder[zeiger_], static_cast<DWORD>(OBJID_WINDOW),
                                                  __uuidof(IDispatch),
                                                  reinterpret_cast<void**>(&objekt))) ||
                objekt == nullptr) {
                // A child without an object is passed over: the cursor moves on, but no slot in
                // `aus` is used up, so the delivered entries stay without gaps.
                continue;
            }
            VariantInit(&aus[n]);
            aus[n].vt = VT_DISPATCH;
            // The reference goes to the caller, who clears the variant.
            aus[n].pdispVal = objekt;
            ++n;
        }
        if (geholt != nullptr) *geholt = n;
        return n == anzahl ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG anzahl) override {
        // The cursor moves even past the end, where Next then delivers nothing. With five children
        // and the cursor at 3, skipping 2 gives S_OK and skipping 3 gives S_FALSE.
        zeiger_ += anzahl;
        const auto* regel = Regel();
        return regel != nullptr && zeiger_ <= Baumkinder(fenster_, *regel).size() ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE Reset() override {
        // The cursor belongs to the object, and QueryInterface hands out this same object, so
        // everyone enumerating through it shares one position. Clone gives a separate one.
        zeiger_ = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** aus) override {
        if (aus == nullptr) return E_POINTER;
        // The copy's destructor releases the standard object as well, so it needs a reference of
        // its own. The copy's initial count of 1 passes to the caller.
        standard_->AddRef();
        auto* kopie = new Zugang(fenster_, standard_);
        kopie->zeiger_ = zeiger_;
        *aus = kopie;
        return S_OK;
    }

    // The rest is the standard object's.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return standard_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT k, BSTR* t) override {
        return standard_->get_accValue(k, t);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT k, BSTR* t) override {
        return standard_->get_accHelp(k, t);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* d, VARIANT k, long* t) override {
        return standard_->get_accHelpTopic(d, k, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT k, BSTR* t) override {
        return standard_->get_accKeyboardShortcut(k, t);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* k) override {
        return standard_->get_accFocus(k);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* k) override {
        return standard_->get_accSelection(k);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT k, BSTR* t) override {
        return standard_->get_accDefaultAction(k, t);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT k) override {
        return standard_->accSelect(f, k);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* b, long* h, VARIANT k) override {
        return standard_->accLocation(x, y, b, h, k);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long r, VARIANT s, VARIANT* e) override {
        return standard_->accNavigate(r, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* k) override {
        return standard_->accHitTest(x, y, k);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT k) override {
        return standard_->accDoDefaultAction(k);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT k, BSTR t) override {
        return standard_->put_accName(k, t);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT k, BSTR t) override {
        return standard_->put_accValue(k, t);
    }

private:
    // Private, so that the object can end only through Release.
    ~Zugang() { standard_->Release(); }

    // The caller owns the string and frees it. The length is passed along, and an empty text still
    // yields a valid BSTR, so null means that memory ran out.
    static HRESULT Text(const std::wstring& text, BSTR* aus) {
        *aus = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        return *aus != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    // Points into the window's record and owns nothing: use it within the call. An empty function
    // counts as no rule.
    const std::function<bool(HWND)>* Regel() const {
        const Zugangsdaten* d = Daten(fenster_);
        return d != nullptr && d->imBaum ? &d->imBaum : nullptr;
    }

    // Starts at 1, the creator's own reference.
    LONG zaehler_ = 1;
    HWND fenster_;
    IAccessible* standard_;
    std::size_t zeiger_ = 0;  // the enumeration's next child
};

LRESULT CALLBACK Unterklasse(HWND h, UINT m, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR daten) {
    switch (m) {
        // Comparing as DWORD makes the upper half of a 64-bit `l` irrelevant: with or without sign
        // extension OBJID_CLIENT arrives as 0xFFFFFFFC. Other object ids, and a failure to create
        // the standard object, fall through to DefSubclassProc.
        case WM_GETOBJECT:
            // The object id travels in the low 32 bits.
            if (static_cast<DWORD>(l) == static_cast<DWORD>(OBJID_CLIENT)) {
                IAccessible* standard = nullptr;
                if (SUCCEEDED(CreateStdAccessibleObject(h, OBJID_CLIENT, kIAccessible,
                                                        reinterpret_cast<void**>(&standard)))) {
                    auto* zugang = new Zugang(h, standard);
                    const LRESULT r =
                        LresultFromObject(kIAccessible, w, static_cast<IAccessible*>(zugang));
                    // LresultFromObject holds what it needs for the client; this gives up the
                    // creator's reference, without which the object would never be freed.
                    zugang->Release();
                    return r;
                }
            }
            break;
        case WM_NCDESTROY:
            // Subclass and property go before the record is deleted, so nothing can reach it
            // afterwards. `daten` is the same pointer the property holds. The message still
            // travels on to the control's own procedure below.
            RemoveWindowSubclass(h, Unterklasse, kUnterklasse);
            RemovePropW(h, kEigenschaft);
            delete reinterpret_cast<Zugangsdaten*>(daten);
            break;
        default:
            break;
    }
    return DefSubclassProc(h, m, w, l);
}

// Called after the new value is stored, so that a listener that asks back at once reads the new
// one.
void Gemeldet(HWND h, DWORD ereignis) {
    NotifyWinEvent(ereignis, h, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

void SetzeZugName(HWND steuerelement, const std::string& name) {
    SichereDaten(steuerelement).name = Breit(name);
    Gemeldet(steuerelement, EVENT_OBJECT_NAMECHANGE);
}

void SetzeZugBeschreibung(HWND steuerelement, const std::string& beschreibung) {
    SichereDaten(steuerelement).beschreibung = Breit(beschreibung);
    Gemeldet(steuerelement, EVENT_OBJECT_DESCRIPTIONCHANGE);
}

void SetzeZugRolle(HWND steuerelement, long rolle) {
    // Raises no event, so a client learns the role when it next asks for it.
    SichereDaten(steuerelement).rolle = rolle;
}

void SetzeZugBaum(HWND fenster, std::function<bool(HWND)> imBaum) {
    // The rule is kept and called at later queries, so whatever it captures must live as long as
    // the window. An empty function brings back the standard children.
    SichereDaten(fenster).imBaum = std::move(imBaum);
    // Each child answers for itself whether the window cuts it off.
    for (HWND k = GetWindow(fenster, GW_CHILD); k != nullptr; k = GetWindow(k, GW_HWNDNEXT)) {
        // Called for its side effect: it subclasses the child, so that the child's state comes
        // from get_accState here. It covers the direct children present now, whether the rule lets
        // them in or not; call this after they have been created.
        SichereDaten(k);
    }
    NotifyWinEvent(EVENT_OBJECT_REORDER, fenster, OBJID_CLIENT, CHILDID_SELF);
}

// The initialiser runs at a thread's first call, so repeated calls are cheap and cost no further
// CoInitializeEx. The result is dropped because a refusal only means the thread already has
// another apartment or COM could not start, and callers go on either way.
void SichereCom() {
    // Never balanced: the apartment lives as long as the thread, as a GUI
    // thread's does. A thread that chose another apartment keeps it.
    thread_local const HRESULT ergebnis =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    (void)ergebnis;
}

}  // namespace ww::win32
