#pragma once
// Errors as the user sees them: a message box captioned "Wechselwerk" with
// the stop sign; and an address opened with its default handler. Each goes
// through a hook that tests replace.
#include <windows.h>

#include <functional>
#include <string>

namespace ww::win32 {

// The message with a full stop added where it ends without one, as the Qt
// window shows it. `eigner` may be null; the box is modal to the whole
// program and stays above a window that stays on top.
void ZeigeFehlerBox(HWND eigner, const std::string& meldung);

// Opens the address (a web site, "mailto:") with the user's handler for it;
// a failure is shown with ZeigeFehlerBox.
void OeffneAdresse(HWND eigner, const std::string& adresse);

// For tests: receives the address instead of the shell; an empty function
// restores the shell.
using Adressoeffner = std::function<void(const std::string& adresse)>;
void SetzeAdressoeffner(Adressoeffner oeffner);

// The short sound of a refused key.
void Piepe();
// For tests: called instead of the sound; an empty function restores it.
void SetzePiepser(std::function<void()> piepser);

}  // namespace ww::win32
