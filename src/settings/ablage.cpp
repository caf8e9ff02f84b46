/*
 * Decides where settings are saved, where they are loaded from and which file is the
 * administrator's, then prepares the user's directory. FindeAblage describes the running process
 * in an AblageUmgebung, and WaehleAblage decides from those values and the two probes alone. The
 * resulting Ablage goes to RichteAblageEin, which acts only on per-user files, and to Kursadresse.
 */
#include "settings/ablage.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "settings/ablage_intern.h"
#include "settings/dateisystem.h"
#include "settings/einstellungen.h"

namespace fs = std::filesystem;

namespace ww {

using ablage::kOrdner;

AblageFehler::AblageFehler(const fs::path& verzeichnis)
    : Fehler(dateisystem::Utf8(verzeichnis) +
             " ist kein eigener Ordner; die Einstellungen werden dort nicht gespeichert") {}

Ablage WaehleAblage(const AblageUmgebung& u) {
    // A given path wins over everything, even in an installed program, and with proBenutzer false
    // RichteAblageEin leaves it alone.
    if (u.vorgabe) return {*u.vorgabe, *u.vorgabe, false, {}};
    const fs::path daneben = u.programmVerzeichnis / kEinstellungsDatei;
    const fs::path eigen = BenutzerDatei(u);
    // With no user directory known, the place beside the program is all that remains, whether or
    // not it can be written.
    if (eigen.empty()) return {daneben, daneben, false, {}};
    if (u.installiert) {
        // The administrator's file lies where the package manager knows
        // configuration, never beside the program in /usr.
        fs::path verwalter;
        for (const fs::path& verzeichnis : u.xdgConfigDirs) {
            const fs::path vorlage = verzeichnis / kOrdner / kEinstellungsDatei;
            if (u.existiert(vorlage)) {
                verwalter = vorlage;
                break;
            }
        }
        // While only the administrator's file exists, loads read it and saves go to `eigen`. Once
        // `eigen` exists, both use that, but `verwalter` stays set for Kursadresse.
        const bool vorlage = !verwalter.empty() && !u.existiert(eigen);
        return {eigen, vorlage ? verwalter : eigen, true, verwalter};
    }
    const bool danebenDa = u.existiert(daneben);
    // The atomic save renames a new file over the old one, so the directory
    // must take new files even where the file itself is writable.
    if (u.darfSchreiben(u.programmVerzeichnis) && (!danebenDa || u.darfSchreiben(daneben))) {
        return {daneben, daneben, false, {}};
    }
    const bool vorlage = danebenDa && !u.existiert(eigen);
    return {eigen, vorlage ? daneben : eigen, true, danebenDa ? daneben : fs::path()};
}

std::vector<fs::path> XdgConfigDirs(const char* wert) {
    std::vector<fs::path> verzeichnisse;
    const std::string liste = wert != nullptr ? wert : "";
    std::size_t anfang = 0;
    // The `<=` lets the last entry through even when it is empty. On POSIX "/a::b" splits into
    // "/a", "" and "b", and only "/a" is absolute and kept; an empty list runs once and keeps
    // nothing.
    while (anfang <= liste.size()) {
        std::size_t ende = liste.find(':', anfang);
        if (ende == std::string::npos) ende = liste.size();
        const fs::path verzeichnis(liste.substr(anfang, ende - anfang));
        if (verzeichnis.is_absolute()) verzeichnisse.push_back(verzeichnis);
        anfang = ende + 1;
    }
    if (verzeichnisse.empty()) verzeichnisse.emplace_back("/etc/xdg");
    return verzeichnisse;
}

Ablage FindeAblage(const std::optional<fs::path>& vorgabe) {
    AblageUmgebung u;
    u.programmVerzeichnis = StandardPfad().parent_path();
#ifdef WW_INSTALLIERT
    u.installiert = true;
#endif
    u.vorgabe = vorgabe;
    ablage::SetzeUmgebung(u);
    u.existiert = dateisystem::Existiert;
    u.darfSchreiben = dateisystem::DarfSchreiben;
    return WaehleAblage(u);
}

std::optional<std::string> Kursadresse(const Ablage& ablage) {
    // Asked first because `lesen` may already be the user's own file, whose address counts only
    // when the administrator's names none.
    if (!ablage.verwalter.empty()) {
        if (std::optional<std::string> adresse = LadeKursadresse(ablage.verwalter)) return adresse;
    }
    return LadeKursadresse(ablage.lesen);
}

void RichteAblageEin(const Ablage& ablage) {
    if (!ablage.proBenutzer) return;
    const fs::path verzeichnis = ablage.datei.parent_path();
    const dateisystem::Verzeichnis ort = dateisystem::MacheEigenesVerzeichnis(verzeichnis);
    if (ort == dateisystem::Verzeichnis::Fremd) throw AblageFehler(verzeichnis);
    // A directory that could not be made ends this quietly, and equal paths mean there is no
    // template to copy.
    if (ort == dateisystem::Verzeichnis::Fehlt || ablage.lesen == ablage.datei) return;
    // Only a template read whole is copied. `ablage` itself is not changed, so `lesen` still names
    // the template afterwards.
    if (const auto vorlage = dateisystem::Lies(ablage.lesen);
        vorlage.status == Dateistatus::Gelesen) {
        dateisystem::LegeAn(ablage.datei, vorlage.inhalt);
    }
}

}  // namespace ww
