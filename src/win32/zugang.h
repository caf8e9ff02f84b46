#pragma once
// What a screen reader hears of a control beyond what Windows finds itself:
// its name, its description and, where the class says something else, its
// role. The control answers WM_GETOBJECT with the standard accessible object
// of its class, wrapped so that these three come from here; everything else
// (value, state, place, default action) stays the standard object's.
#include <windows.h>

#include <functional>
#include <string>

namespace ww::win32 {

// Replaces the name the control's text or the label before it would give.
// May be called again; a screen reader is told of the change.
void SetzeZugName(HWND steuerelement, const std::string& name);
void SetzeZugBeschreibung(HWND steuerelement, const std::string& beschreibung);
// An MSAA role (ROLE_SYSTEM_LINK, ...) instead of the one of the window class.
void SetzeZugRolle(HWND steuerelement, long rolle);
// The window's children as a screen reader meets them: only the child
// windows `imBaum` lets in (asked at each look, so that a label emptied later
// goes); and every child wholly outside the window's client area is
// invisible and offscreen. For the children there when it is called.
void SetzeZugBaum(HWND fenster, std::function<bool(HWND)> imBaum);

// COM in the calling thread's single-threaded apartment, as the accessible
// objects and the shell need it; once per thread, kept for its life.
void SichereCom();

}  // namespace ww::win32
