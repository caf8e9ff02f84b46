#pragma once
// What the info dialog sees of the main window: the foreign currencies it
// edits, the stay-on-top choice, and the calls that apply a saved change.
#include <QString>
#include <filesystem>

#include "core/umrechnung.h"

class QWidget;

namespace ww {

class HauptfensterLogik;

class THauptfensterSicht {
public:
    // The window the dialog belongs to.
    virtual QWidget& Fenster() = 0;
    // The window's behaviour, which the dialog's own builds on.
    virtual HauptfensterLogik& Logik() = 0;
    // Codes, rates and separators as in force.
    virtual const Umrechnung& Stand() const = 0;
    // The name a slot's row shows.
    virtual QString Zeilenname(int slot) const = 0;
    // The stay-on-top choice as last loaded.
    virtual bool ImmerOben() const = 0;
    virtual const std::filesystem::path& Einstellungsdatei() const = 0;

    // Loads the saved foreign currencies and stay-on-top choice and shows them.
    virtual void LadeFremdwaehrungen() = 0;
    virtual void SetzeImmerOben(bool an) = 0;
    virtual void RechneNeu() = 0;

protected:
    ~THauptfensterSicht() = default;
};

}  // namespace ww
