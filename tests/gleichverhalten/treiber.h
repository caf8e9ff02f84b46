#pragma once
// What a driver does for the table: start a window over a settings file,
// carry out the user's actions, say what is to be seen, close the window.
// Spiele runs one case through a driver and compares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "faelle.h"
#include "settings/einstellungen.h"
#include "ui/zeilen.h"

#include <chrono>

namespace ww::gleich {

// The day the table's rate lists are read on, so that their age never changes.
inline std::chrono::sys_days KursHeute() {
    return std::chrono::year{2026} / std::chrono::December / 31;
}

class Treiber {
public:
    virtual ~Treiber() = default;
    // The window over `datei` (written before when the case has one) with
    // the case's separators, shown, the amount field focused.
    virtual void Starte(const Fall& f, const std::filesystem::path& datei) = 0;
    virtual void Tue(const Aktion& a) = 0;
    // `mitAnsage`: waits until a screen reader would have been told.
    virtual Beobachtung Sieh(bool mitAnsage) = 0;
    // As the close box does.
    virtual void Schliesse() = 0;
};

// A directory only this run made, never one that was there before.
inline std::filesystem::path NeuesVerzeichnis() {
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        const auto name =
            std::filesystem::temp_directory_path() / ("ww_gleich_" + std::to_string(zufall()));
        std::error_code ec;
        if (std::filesystem::create_directory(name, ec)) return name;
    }
    return {};
}

inline std::optional<std::string> Inhalt(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

inline std::string Sichtbar(const std::optional<std::string>& text) {
    if (!text) return "(nichts)";
    std::string aus;
    for (const char z : *text) {
        aus += z == '\r'   ? std::string("\\r")
               : z == '\n' ? std::string("\\n\n")
                           : std::string(1, z);
    }
    return aus;
}

inline void Vergleiche(const Erwartung& e, const Beobachtung& b) {
    if (e.feld) {
        EXPECT_EQ(b.feld, *e.feld) << "amount field";
    }
    for (const auto& [label, text] : e.ergebnisse) {
        std::size_t i = 0;
        while (i < b.ergebnisse.size() && ErgebnisLabel(i) != label) ++i;
        ASSERT_LT(i, b.ergebnisse.size()) << label;
        EXPECT_EQ(b.ergebnisse[i], text) << label;
    }
    if (e.alleErgebnisse) {
        std::string alle;
        for (const auto& t : b.ergebnisse) alle += (alle.empty() ? "" : " ") + t;
        EXPECT_EQ(alle, *e.alleErgebnisse) << "all results";
    }
    if (e.eingabeName) {
        EXPECT_EQ(b.eingabeName, *e.eingabeName) << "input button";
    }
    if (e.ausgabeName) {
        EXPECT_EQ(b.ausgabeName, *e.ausgabeName) << "output button";
    }
    if (e.innenhoehe) {
        EXPECT_EQ(b.innenhoehe, *e.innenhoehe) << "client height";
    }
    if (e.zwischenablage) {
        EXPECT_EQ(b.zwischenablage, e.zwischenablage) << "clipboard";
    }
    EXPECT_EQ(b.piepser, e.piepser) << "beeps";
    if (e.ansage) {
        EXPECT_EQ(b.ansage, *e.ansage) << "announcement";
    }
    if (e.dialog) {
        EXPECT_TRUE(b.dialog.has_value()) << "the dialog never showed";
        if (b.dialog) {
            for (std::size_t i = 0; i < 9; ++i) {
                EXPECT_EQ(b.dialog->felder[i], e.dialog->felder[i]) << "dialog field " << i;
            }
            EXPECT_EQ(b.dialog->immerOben, e.dialog->immerOben) << "dialog check box";
        }
    }
    EXPECT_EQ(b.fehler, e.fehler) << "messages";
    if (e.baum) {
        EXPECT_EQ(b.baum, *e.baum) << "what a screen reader meets";
    }
    if (e.datei) {
        EXPECT_EQ(Sichtbar(b.datei), Sichtbar(e.datei)) << "settings file";
    }
}

// The tree's names as the observation holds them.
inline std::string Baumtext(std::vector<std::string> namen) {
    std::sort(namen.begin(), namen.end());
    std::string aus;
    for (const std::string& n : namen) aus += (aus.empty() ? "" : " ") + n;
    return aus;
}

// What was seen, as the table writes it: for a new case, to be checked by hand.
inline std::string Literal(const std::string& text) {
    std::string aus = "\"";
    for (const char z : text) {
        aus += z == '\r'   ? std::string("\\r")
               : z == '\n' ? std::string("\\n")
               : z == '"'  ? std::string("\\\"")
                           : std::string(1, z);
    }
    return aus + "\"";
}
inline void Zeige(const std::string& name, const Beobachtung& b) {
    std::ostringstream o;
    std::string alle;
    for (const auto& t : b.ergebnisse) alle += (alle.empty() ? "" : " ") + t;
    o << "@@" << name << "@@{.feld = " << Literal(b.feld) << ", .alleErgebnisse = " << Literal(alle)
      << ", .eingabeName = " << Literal(b.eingabeName)
      << ", .ausgabeName = " << Literal(b.ausgabeName) << ", .innenhoehe = " << b.innenhoehe;
    if (b.zwischenablage) o << ", .zwischenablage = " << Literal(*b.zwischenablage);
    o << ", .piepser = " << b.piepser << ", .ansage = " << Literal(b.ansage);
    if (b.dialog) {
        o << ", .dialog = Dialogbild{{";
        for (std::size_t i = 0; i < 9; ++i) o << (i ? ", " : "") << Literal(b.dialog->felder[i]);
        o << "}, " << (b.dialog->immerOben ? "true" : "false") << "}";
    }
    if (!b.fehler.empty()) {
        o << ", .fehler = {";
        for (std::size_t i = 0; i < b.fehler.size(); ++i)
            o << (i ? ", " : "") << Literal(b.fehler[i]);
        o << "}";
    }
    if (b.datei) o << ", .datei = " << Literal(*b.datei);
    o << ", .baum = " << Literal(b.baum);
    o << "}\n";
    std::cout << o.str();
}

// Runs the case in a directory of its own.
inline void Spiele(Treiber& t, const Fall& f) {
    const std::filesystem::path verzeichnis = NeuesVerzeichnis();
    ASSERT_FALSE(verzeichnis.empty());
    const std::filesystem::path datei = verzeichnis / kEinstellungsDatei;
    std::optional<std::string> ini = f.ini;
    for (const Aktion& a : f.aktionen) {
        if (a.art != Art::KurseHolen) continue;
        const std::filesystem::path liste = verzeichnis / "kurse.xml";
        std::ofstream(liste, std::ios::binary) << a.text;
        if (!ini) continue;
        const std::string platz = "%KURSLISTE%";
        if (const std::size_t p = ini->find(platz); p != std::string::npos)
            ini->replace(p, platz.size(), liste.string());
    }
    if (ini) std::ofstream(datei, std::ios::binary) << *ini;
    t.Starte(f, datei);
    for (const Aktion& a : f.aktionen) t.Tue(a);
    Beobachtung b = t.Sieh(f.erwartet.ansage.has_value());
    if (f.erwartet.datei) {
        t.Schliesse();
        b.datei = Inhalt(datei);
    }
    if (std::getenv("WW_GLEICH_ZEIGE") != nullptr) Zeige(f.name, b);
    Vergleiche(f.erwartet, b);
    std::error_code ec;
    std::filesystem::remove_all(verzeichnis, ec);
}

}  // namespace ww::gleich
