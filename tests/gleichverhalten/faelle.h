#pragma once
// One table of what a user does in the main window and what must follow,
// run by every front end's driver: the recording display, the Qt window and
// the Windows window. A case holds the starting settings file and the
// user's separators, the actions in order, and what is observed at the end.
#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/zahlen.h"

namespace ww::gleich {

enum class Art {
    Tippe,            // text: characters typed into the amount field
    Taste,            // text: "Return", "Backspace", "F2", "Ctrl+C", "Ctrl+V"
    Ablage,           // text: put on the clipboard by another program
    FeldDoppelklick,  // the amount field
    Doppelklick,      // text: a result label's object name
    Waehle,           // text: "sbEingabe" or "sbAusgabe"; slot: the menu's choice
    Groesse,          // the size button
    Dialog,           // the info button; the fields set, then OK or Esc
    // F5, until its outcome is in; text: the rate list, which the run writes
    // beside the settings file, where "%KURSLISTE%" in the case's file names it
    KurseHolen,
};

// What is entered in the info dialog before it ends.
struct Dialogeingabe {
    std::map<std::string, std::string> felder;  // object name -> text
    std::optional<bool> immerOben;
    bool ok = true;  // OK, else Esc
};

struct Aktion {
    Art art;
    std::string text;
    int slot = 0;
    Dialogeingabe dialog;
};

// What the info dialog showed when it was opened: the nine fields row by row
// (name, code, rate) and the check box.
struct Dialogbild {
    std::array<std::string, 9> felder;
    bool immerOben = false;
    bool operator==(const Dialogbild&) const = default;
};

struct Beobachtung {
    std::string feld;                        // the amount field's raw text
    std::array<std::string, 17> ergebnisse;  // kErgebniszeilen in order
    std::string eingabeName, ausgabeName;    // the currency buttons' accessible names
    int innenhoehe = 0;                      // the client area's height
    std::optional<std::string> zwischenablage;
    int piepser = 0;
    std::string ansage;                // the last text a screen reader got
    std::optional<Dialogbild> dialog;  // as last opened
    std::vector<std::string> fehler;   // messages shown
    std::optional<std::string> datei;  // the settings file after closing
    // The showing controls a screen reader meets, by object name (the
    // announcement bar's "ansage"), sorted, joined by " ".
    std::string baum;
};

// What a case expects; what is not given is not looked at.
struct Erwartung {
    std::optional<std::string> feld;
    std::map<std::string, std::string> ergebnisse;  // label's object name -> text
    std::optional<std::string> alleErgebnisse;      // all 17, joined by " "
    std::optional<std::string> eingabeName, ausgabeName;
    std::optional<int> innenhoehe;
    std::optional<std::string> zwischenablage;
    int piepser = 0;  // always looked at
    std::optional<std::string> ansage;
    std::optional<Dialogbild> dialog;
    std::vector<std::string> fehler;   // always looked at
    std::optional<std::string> datei;  // given: the window is closed at the end
    std::optional<std::string> baum;
};

struct Fall {
    std::string name;
    std::optional<std::string> ini;  // none: no settings file
    Trennzeichen trennzeichen{",", "."};
    std::vector<Aktion> aktionen;
    Erwartung erwartet;
};

const std::vector<Fall>& Faelle();

inline void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

}  // namespace ww::gleich
