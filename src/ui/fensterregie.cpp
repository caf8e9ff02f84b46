#include "ui/fensterregie.h"

#include "ui/plan.h"

namespace ww {

ImmerObenBeschriftung ImmerObenTexte(Fensterregie regie) {
    const Element& kasten = PlanElement(kInfoPlan, "chbOnTop");
    if (RegiertSelbst(regie)) return {kasten.text, kasten.zugBeschreibung};
    // The choice is still kept and saved: where the program can keep itself
    // on top, as under X11 and Windows, it holds again.
    return {"On top regelt der Desktop",
            "Hier entscheidet der Desktop, welches Fenster oben bleibt, meist im Menü der "
            "Titelleiste. Die Wahl wird gespeichert und gilt, wo Wechselwerk selbst oben "
            "bleiben kann, etwa unter X11 und Windows. Leertaste schaltet um; Enter speichert, "
            "Esc schließt ohne Speichern"};
}

}  // namespace ww
