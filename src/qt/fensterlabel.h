#pragma once
// TLabel: a label as the main window uses it.
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>

#include "qt/bilder.h"
#include "qt/klicklabel.h"
#include "ui/plan.h"

namespace ww {

// Optionally sized to its text with its left or right edge kept, clickable,
// and for results with an accessible name that reads like
// "Deut. Mark, 100,00 DEM". A label with a picture draws it at the screen's
// resolution.
class TLabel : public TKlickLabel {
public:
    TLabel(QWidget* parent, const char* name, const QString& text, const QRect& lage,
           Groessenregel groesse);

    void SetzeText(const QString& text);

    // The currency a result is shown in, for assistive technology.
    void SetzeWaehrung(const std::string& name, const std::string& code);

    void SetzeBild(Bild bild);
    std::optional<Bild> Bildart() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Groessenregel groesse_;
    std::string zugangsName_;
    std::string zugangsCode_;
    std::optional<Bild> bild_;
    // The picture at the device pixel ratio it was last painted at.
    QPixmap gezeichnet_;
};

}  // namespace ww
