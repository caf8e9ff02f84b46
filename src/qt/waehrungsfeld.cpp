#include "qt/waehrungsfeld.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <memory>

#include "core/betrag.h"
#include "qt/farben.h"
#include "qt/fehleranzeige.h"
#include "ui/betragsfeld.h"

namespace ww {

namespace {

constexpr QChar kRueckschrittZeichen(8);
constexpr QChar kWagenruecklaufZeichen(13);

// The character a key would deliver to a Windows edit control: Ctrl+letter is
// the control character (Ctrl+C is 3, Ctrl+H a backspace), Backspace, Enter and
// Escape are characters too. Keys that only move or delete give nothing and go
// to QLineEdit as usual.
QString ZeichenDerTaste(const QKeyEvent* e) {
    const auto mod = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mod & (Qt::AltModifier | Qt::MetaModifier)) return {};
    const bool strg = mod == Qt::ControlModifier;
    switch (e->key()) {
        case Qt::Key_Backspace:
            return QString(strg ? QChar(0x7f) : kRueckschrittZeichen);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QString(kWagenruecklaufZeichen);
        case Qt::Key_Escape:
            return QString(QChar(27));
        case Qt::Key_Delete:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return {};
        default:
            break;
    }
    if (strg) {
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) {
            return QString(QChar(e->key() - Qt::Key_A + 1));
        }
        return {};
    }
    return e->text();
}

// Positions in UTF-16 units as characters.
std::size_t Zeichenzahl(QStringView text) {
    return static_cast<std::size_t>(text.toUcs4().size());
}

}  // namespace

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(kMaxLaenge);
    setAcceptDrops(false);
    // Only typed keys reach the text; an input method would bypass the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!stumm_) emit Geaendert();
    });
    SetzeTrennzeichen(trennzeichen_);
    ZeigeFormat();
}

void TCurrencyEdit::SetzeTrennzeichen(const Trennzeichen& t) {
    trennzeichen_ = t;
    if (const auto text = feldanzeige_.Neugruppiert(trennzeichen_)) {
        const QScopedValueRollback<bool> still(stumm_, true);
        setText(QString::fromStdString(*text));
    }
}

void TCurrencyEdit::SetzeTastenhandler(Tastenhandler handler) {
    tastenhandler_ = std::move(handler);
}

QString TCurrencyEdit::Rohtext() const {
    return QString::fromStdString(feldanzeige_.Roh(text().toStdString()));
}

bool TCurrencyEdit::IstGueltig(const QString& text) const {
    long double wert = 0;
    return LiesBetrag(text.toStdString(), Betragsart::VomProgramm, trennzeichen_, wert);
}

void TCurrencyEdit::SetzeRohtext(const QString& text) {
    SetzeRoh(text);
}

void TCurrencyEdit::SetzeText(const QString& text) {
    SetzeRoh(BetragAusProgrammtext(text, trennzeichen_));
}

void TCurrencyEdit::SetzeRoh(const QString& text) {
    const bool gruppiert = feldanzeige_.Gruppiert();
    const auto neu =
        feldanzeige_.SetzeRoh(text.toStdString(), QLineEdit::text().toStdString(), trennzeichen_);
    if (!neu) return;
    if (!gruppiert) {
        setText(text);  // reported as the edit it is
        return;
    }
    {
        const QScopedValueRollback<bool> still(stumm_, true);
        setText(QString::fromStdString(*neu));
    }
    emit Geaendert();
}

void TCurrencyEdit::Zeige(const Feldbild& bild) {
    const QScopedValueRollback<bool> still(stumm_, true);
    // Before the text, so that a grouped display longer than the typed text
    // is not cut.
    if (bild.gruppiert) setMaxLength(32767);
    setText(QString::fromStdString(bild.text));
    if (bild.grenze) setMaxLength(static_cast<int>(*bild.grenze));
    setAlignment((bild.gruppiert ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TCurrencyEdit::ZeigeFormat() {
    if (const auto bild = feldanzeige_.ZeigeGruppiert(text().toStdString(), trennzeichen_)) {
        Zeige(*bild);
    }
}

void TCurrencyEdit::focusInEvent(QFocusEvent* e) {
    if (const auto bild = feldanzeige_.FokusErhalten()) Zeige(*bild);
    QLineEdit::focusInEvent(e);
}

void TCurrencyEdit::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // A popup takes the input without moving the window's focus; the
    // active window changes for a dialog and for another application alike.
    const Fokusziel ziel = e->reason() == Qt::PopupFocusReason          ? Fokusziel::Menue
                           : e->reason() == Qt::ActiveWindowFocusReason ? Fokusziel::AnderesFenster
                                                                        : Fokusziel::Fenster;
    if (const auto bild = feldanzeige_.FokusVerloren(ziel, text().toStdString(), trennzeichen_)) {
        Zeige(*bild);
    }
}

bool TCurrencyEdit::event(QEvent* e) {
    // Keys that give a character belong to the filter, not to QLineEdit's own
    // shortcuts (copy, paste, cut, undo, select all) or any other; the
    // window sees its own keys before the field does.
    if (e->type() == QEvent::ShortcutOverride) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!ZeichenDerTaste(taste).isEmpty()) {
            e->accept();
            return true;
        }
    }
    return QLineEdit::event(e);
}

void TCurrencyEdit::keyPressEvent(QKeyEvent* e) {
    const QString zeichen = ZeichenDerTaste(e);
    if (!zeichen.isEmpty()) {
        for (const QChar z : zeichen) Zeichen(z);
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Paste)) {  // Shift+Insert
        Einfuegen();
        e->accept();
        return;
    }
    const QString text = e->text();
    if (std::any_of(text.begin(), text.end(), [](QChar z) { return z.isPrint(); })) {
        e->ignore();  // Alt+letter and the like: a command, never text
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TCurrencyEdit::Zeichen(QChar zeichen) {
    const QString jetzt = text();
    const qsizetype anfang = hasSelectedText() ? selectionStart() : cursorPosition();
    const Feldzustand feld{jetzt.toStdString(), Zeichenzahl(QStringView(jetzt).left(anfang)),
                           Zeichenzahl(selectedText())};
    Tastenergebnis e{};
    if (tastenhandler_) {
        e = tastenhandler_(zeichen.unicode(), feld);
    } else {
        e = FeldTasteOhneFilter(zeichen.unicode(), feld, trennzeichen_);
        if (e.wirkung == Tastenwirkung::Piepen) Piepe();
    }
    switch (e.wirkung) {
        case Tastenwirkung::Nichts:
        case Tastenwirkung::Piepen:
            return;
        case Tastenwirkung::Rueckschritt:
            backspace();
            return;
        case Tastenwirkung::Einfuegen:
            insert(QString(QChar(static_cast<char16_t>(e.zeichen))));
            return;
    }
}

void TCurrencyEdit::SetzeEinfuegehandler(Einfuegehandler handler) {
    einfuegehandler_ = std::move(handler);
}

void TCurrencyEdit::Einfuegen() {
    const QString vorher = Rohtext();
    paste();
    if (einfuegehandler_) {
        einfuegehandler_(vorher);
    } else if (!IstGueltig(text())) {
        SetzeRoh(vorher);
        Piepe();
    }
}

QMenu* TCurrencyEdit::Kontextmenue() {
    // Built here rather than taken from QLineEdit, whose entries carry no
    // names to find the paste entry by. The texts are QLineEdit's own, so
    // Qt's translation gives them in German. No entry shows a key: in this
    // field Ctrl+letter is a character for the filter, and Ctrl+C and Ctrl+V
    // are the window's (copy the result, paste an amount).
    auto* menue = new QMenu(this);
    menue->setObjectName(QStringLiteral("Kontextmenue"));
    Einkleiden(menue);
    const bool schreibbar = !isReadOnly();
    auto eintrag = [&](const char* name, const QString& text, bool aktiv, auto handler) {
        QAction* aktion = menue->addAction(text);
        aktion->setObjectName(QString::fromLatin1(name));
        aktion->setEnabled(aktiv);
        connect(aktion, &QAction::triggered, this, handler);
    };
    eintrag("edit-undo", QLineEdit::tr("&Undo"), schreibbar && isUndoAvailable(),
            [this] { undo(); });
    eintrag("edit-redo", QLineEdit::tr("&Redo"), schreibbar && isRedoAvailable(),
            [this] { redo(); });
    menue->addSeparator();
    eintrag("edit-cut", QLineEdit::tr("Cu&t"), schreibbar && hasSelectedText(), [this] { cut(); });
    eintrag("edit-copy", QLineEdit::tr("&Copy"), hasSelectedText(), [this] { copy(); });
    eintrag("edit-paste", QLineEdit::tr("&Paste"), schreibbar, [this] { Einfuegen(); });
    eintrag("edit-delete", QLineEdit::tr("Delete"), schreibbar && hasSelectedText(),
            [this] { del(); });
    menue->addSeparator();
    eintrag("select-all", QLineEdit::tr("Select All"), !text().isEmpty(), [this] { selectAll(); });
    return menue;
}

void TCurrencyEdit::contextMenuEvent(QContextMenuEvent* e) {
    const std::unique_ptr<QMenu> menue(Kontextmenue());
    menue->exec(e->globalPos());
}

void TCurrencyEdit::mouseDoubleClickEvent(QMouseEvent* e) {
    QLineEdit::mouseDoubleClickEvent(e);
    if (e->button() == Qt::LeftButton) emit Doppelklick();
}

void TCurrencyEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The X11 middle-button paste would insert the selection unchecked.
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

}  // namespace ww
