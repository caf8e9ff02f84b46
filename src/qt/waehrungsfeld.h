#pragma once
// TCurrencyEdit: the amount field. A QLineEdit that filters typed characters the
// way the calculator expects, normalises text set by the program, and shows a
// grouped two-decimal display only while it lacks the focus.
#include <QChar>
#include <QKeyCombination>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QString>
#include <functional>

#include "core/zahlen.h"
#include "qt/betragstext.h"
#include "ui/betragsfeld.h"

namespace ww {

class TCurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLaenge = static_cast<int>(kMaxBetragslaenge);

    explicit TCurrencyEdit(QWidget* parent = nullptr);

    // The separators of the user's locale; texts already shown stay as they are.
    void SetzeTrennzeichen(const Trennzeichen& t);

    // Decides what every typed character does, from the field's text, cursor
    // and selection, and beeps where it refuses one; the field carries it
    // out. Without a handler the field's own rules decide (FeldTasteOhneFilter).
    using Tastenhandler = std::function<Tastenergebnis(char32_t zeichen, const Feldzustand& feld)>;
    void SetzeTastenhandler(Tastenhandler handler);

    // The raw text the user typed, also while the display format is shown.
    QString Rohtext() const;

    // Sets the text from the program: trims spaces, drops thousands separators,
    // reads "." and "," as the decimal separator where neither is a separator of
    // the locale, parses (KonvertierungsFehler), clamps to 0 .. 999999999.99 and
    // writes the value with at most two decimals, or empty for 0.
    void SetzeText(const QString& text);

    // Sets the raw text as it is (the caller has normalised it); reports a change
    // when it differs.
    void SetzeRohtext(const QString& text);

    // Whether the text would be kept after a paste: it parses once normalised.
    bool IstGueltig(const QString& text) const;

    // Paste as the edit's context menu does it: clipboard text inserted
    // unfiltered and reported at once; then the handler decides on the text,
    // given the one before. Without a handler a text that is not a number is
    // replaced by the previous one, with a beep.
    void Einfuegen();
    using Einfuegehandler = std::function<void(const QString& vorher)>;
    void SetzeEinfuegehandler(Einfuegehandler handler);

    // The edit's context menu, with Qt's entries and texts and its paste entry
    // ("edit-paste") routed to Einfuegen; the caller owns it.
    QMenu* Kontextmenue();

signals:
    // Every edit by the user, and every program-set text that differs from the
    // current one; never the switch between raw text and display format.
    void Geaendert();
    void Doppelklick();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Zeichen(QChar zeichen);
    void ZeigeFormat();
    void SetzeRoh(const QString& text);
    void Zeige(const Feldbild& bild);

    Trennzeichen trennzeichen_;
    Tastenhandler tastenhandler_;
    Einfuegehandler einfuegehandler_;
    Feldanzeige feldanzeige_{false};  // grouped at once, by the constructor
    bool stumm_ = false;              // a rewrite that is no change
};

}  // namespace ww
