/*
 * Stands in for the main window and the info dialog in memory, so a test can set inputs and read
 * public members for what was shown. A presenter's calls land in the overrides, which store their
 * arguments, many of them under object names. Changes of the amount go back the other way, through
 * `logik`, which has to be set first. Tasks from other threads queue under a mutex and run only in
 * ArbeiteAb, on the thread that calls it.
 */
#pragma once
// A display that draws nothing: it records what the presenters tell it and
// plays the amount field and the clipboard, so that the window's behaviour
// runs without any toolkit.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ui/hauptfenster_logik.h"
#include "ui/info_logik.h"
#include "ui/zeilen.h"

namespace ww::test {

class Attrappe : public HauptfensterAnzeige {
public:
    // Not owned; it must be set before Tippe, or a SetzeBetrag that changes the text, calls
    // through it.
    HauptfensterLogik* logik = nullptr;

    // The amount field.
    Feldzustand feld;
    // std::less<> lets Label look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> labels;  // by object name
    std::map<std::string, std::string, std::less<>> zugNamen;
    std::string eingabeKnopf, ausgabeKnopf;
    // Three entries from the start, because ZeigeFremdMenueeintrag assigns by index: n must be 0
    // to 2.
    std::vector<std::string> menueTexte = std::vector<std::string>(3);
    std::vector<bool> menueTrenner = std::vector<bool>(3);
    int hoehe = 0;
    // Empty until ZeigeGroessenbild is called, so a test can tell "never shown" from "shown as not
    // extended".
    std::optional<bool> erweitertesBild;
    std::optional<std::pair<Waehrungsknopf, int>> menue;
    Menuemarke marke;
    bool immerOben = false;
    int immerObenGesetzt = 0;  // calls of SetzeImmerOben
    Fensterregie regie = Fensterregie::Programm;
    bool infoGeoeffnet = false;
    std::function<void()> imDialog;  // what the user does while the info dialog is open
    int fokusAufBetrag = 0;          // calls of FokusAufBetrag
    int piepser = 0;
    std::vector<std::string> fehler;
    std::optional<std::string> zwischenablage;
    std::vector<std::string> adressen;
    std::vector<std::string> ansagen;

    // Types each character as the front end passes keys on.
    void Tippe(const std::u32string& zeichen) {
        for (const char32_t z : zeichen) {
            // The cursor goes to the end before each key, with nothing selected, so typing appends
            // to whatever text the field holds by then: with "12" in it, the next key acts at
            // position 2.
            feld.anfang = Zeichenzahl(feld.text);
            feld.laenge = 0;
            const Tastenergebnis e = logik->Taste(z, feld);
            const Feldzustand neu = NachTaste(e.wirkung, e.zeichen, feld);
            // A key that leaves the text alone reports nothing. The new state is stored before the
            // call, so that Betrag() already gives the new text inside BetragGeaendert.
            if (neu.text != feld.text) {
                feld = neu;
                logik->BetragGeaendert();
            }
        }
    }
    // `name` must be a label already shown, since the result of find is not compared with end().
    // The reference points into the map and follows later updates.
    const std::string& Label(std::string_view name) const { return labels.find(name)->second; }

    std::string Betrag() const override { return feld.text; }
    void SetzeBetrag(const std::string& roh) override {
        // Setting the same text again ends here without a notification, so a presenter that writes
        // back an unchanged amount from BetragGeaendert does not recurse.
        if (roh == feld.text) return;
        feld.text = roh;
        logik->BetragGeaendert();
    }
    void ZeigeErgebnis(std::size_t index, const std::string& text) override {
        labels[std::string(ErgebnisLabel(index))] = text;
    }
    void BenenneErgebnis(std::size_t index, const std::string& name,
                         const std::string& code) override {
        zugNamen[std::string(ErgebnisLabel(index))] = name + " (" + code + ")";
    }
    void ZeigeWaehrungsknopf(Waehrungsknopf knopf, const std::string& code,
                             const std::string& zugName) override {
        (knopf == Waehrungsknopf::Eingabe ? eingabeKnopf : ausgabeKnopf) = code;
        zugNamen[knopf == Waehrungsknopf::Eingabe ? "sbEingabe" : "sbAusgabe"] = zugName;
    }
    void ZeigeFremdwaehrung(std::size_t n, const std::string& name,
                            const std::string& code) override {
        // `n` counts the foreign rows from 0; the offset skips the rows before them in the
        // window's table.
        const Fensterzeile& z = kFensterzeilen[kErsteFremdzeile + n];
        labels[std::string(z.nameLabel)] = name;
        labels[std::string(z.codeLabel)] = code;
    }
    void ZeigeFremdMenueeintrag(std::size_t n, const std::string& text, bool trenner) override {
        menueTexte[n] = text;
        menueTrenner[n] = trenner;
    }
    void SetzeHoehe(int aeussereHoehe) override { hoehe = aeussereHoehe; }
    void ZeigeGroessenbild(bool erweitert, const std::string& zugName) override {
        erweitertesBild = erweitert;
        zugNamen["sbGroesse"] = zugName;
    }
    void OeffneMenue(Waehrungsknopf aufrufer, const Menuemarke& m) override {
        menue = {aufrufer, m.haken};
        marke = m;
    }
    void SetzeImmerOben(bool an) override {
        immerOben = an;
        // Counts repeated calls with the same value too, which immerOben alone would not show.
        ++immerObenGesetzt;
    }
    Fensterregie Regie() const override { return regie; }
    void OeffneInfo() override {
        infoGeoeffnet = true;
        // Runs before OeffneInfo returns, so the caller sees the user's actions as already done,
        // as after a modal dialog.
        if (imDialog) imDialog();
    }
    void FokusAufBetrag() override { ++fokusAufBetrag; }
    void Piepe() override { ++piepser; }
    void ZeigeFehler(const std::string& meldung) override { fehler.push_back(meldung); }
    void InZwischenablage(const std::string& text) override { zwischenablage = text; }
    std::optional<std::string> AusZwischenablage() override { return zwischenablage; }
    void OeffneAdresse(const std::string& adresse) override { adressen.push_back(adresse); }
    void Ansagen(const std::string& text) override { ansagen.push_back(text); }
    void ZeigeErgebnishinweis(std::size_t index, const std::string& text) override {
        hinweise[std::string(ErgebnisLabel(index))] = text;
    }
    // Kept apart from `labels`, because both use the result label's name as key and a hint would
    // overwrite the result.
    std::map<std::string, std::string, std::less<>> hinweise;  // tool tips by object name

    // Tasks handed over from other threads wait here until the test, as the
    // window's thread, runs them.
    void Nachreichen(std::function<void()> aufgabe) override {
        {
            std::lock_guard lock(postSperre_);
            post_.push_back(std::move(aufgabe));
        }
        postDa_.notify_all();
    }
    // Waits for a task (at most `frist`) and runs every one there is; false
    // when none came.
    bool ArbeiteAb(std::chrono::milliseconds frist = std::chrono::seconds(10)) {
        std::deque<std::function<void()>> jetzt;
        {
            std::unique_lock lock(postSperre_);
            // The predicate is checked before any waiting, so a task queued earlier is found at
            // once.
            if (!postDa_.wait_for(lock, frist, [this] { return !post_.empty(); })) return false;
            // The queue is emptied under the lock but run after it is released: a task may then
            // call Nachreichen without deadlock, and what it adds waits for the next ArbeiteAb.
            jetzt.swap(post_);
        }
        for (auto& a : jetzt) a();
        return true;
    }

private:
    std::mutex postSperre_;
    std::condition_variable postDa_;
    std::deque<std::function<void()>> post_;
};

class InfoAttrappe : public InfoAnzeige {
public:
    // Both output and input: ZeigeFremd and ZeigeImmerOben fill it and Eingaben returns a copy, so
    // a test plays the user by changing it in between.
    FremdEingabe eingaben;
    // The "?" shows that ZeigeAdressen was not called, as distinct from a call with empty texts.
    std::string url = "?", firma = "?", mail = "?";
    std::string obenText, obenBeschreibung;
    bool geschlossen = false;
    std::vector<std::string> adressen;
    std::vector<std::string> fehler;

    void ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                    const std::string& kurs) override {
        eingaben.namen[n] = name;
        eingaben.iso[n] = code;
        eingaben.kursTexte[n] = kurs;
    }
    void ZeigeImmerOben(bool an) override { eingaben.ontop = an; }
    void BeschrifteImmerOben(const std::string& text, const std::string& beschreibung) override {
        obenText = text;
        obenBeschreibung = beschreibung;
    }
    void ZeigeAdressen(const std::string& u, const std::string& f, const std::string& m) override {
        url = u;
        firma = f;
        mail = m;
    }
    FremdEingabe Eingaben() const override { return eingaben; }
    void Schliessen() override { geschlossen = true; }
    void OeffneAdresse(const std::string& adresse) override { adressen.push_back(adresse); }
    void ZeigeFehler(const std::string& meldung) override { fehler.push_back(meldung); }
    void ZeigeKursstand(const std::string& text) override { kursstand = text; }
    std::string kursstand;
};

// Decimal separator first, then the grouping one: with kDeDE, "1234,5" is displayed as "1.234,50".
// They are strings because U+2019 and U+202F do not fit in one char.
inline const Trennzeichen kDeDE{",", "."};
inline const Trennzeichen kDeCH{".", "\u2019"};
inline const Trennzeichen kEnUS{".", ","};
inline const Trennzeichen kFrFR{",", "\u202f"};

}  // namespace ww::test
