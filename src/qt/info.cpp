/*
 * Builds the application-modal info dialog from kInfoPlan and links it to logik_, which decides
 * what happens. Steuerelement turns one plan entry into one widget named after it, and
 * ErzeugeSteuerelemente later finds the widgets it needs by those names. Clicks and the dialog's
 * keys go to logik_; it gets *this as its view, fills the fields through the Zeige methods, reads
 * them back through Eingaben and ends the dialog with Schliessen. The controls must exist before
 * any of these methods run, as they use the control pointers unchecked.
 */
#include "qt/info.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/zahlen.h"
#include "qt/farben.h"
#include "qt/fehleranzeige.h"
#include "qt/flacherknopf.h"
#include "qt/hauptfenster_sicht.h"
#include "qt/klicklabel.h"
#include "qt/planwerte.h"
#include "settings/einstellungen.h"
#include "ui/hauptfenster_logik.h"
#include "ui/plan.h"

namespace ww {

namespace {

// A clickable label that keeps its left edge and takes the size of its text;
// an empty one stays one space wide, so that it can still be clicked.
class TTextLabel : public TKlickLabel {
public:
    TTextLabel(QWidget* parent, const Element& e) : TKlickLabel(parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The font has to be set before SetzeText, which measures the text with the current font's
        // metrics.
        if (!e.schrift.familie.empty()) setFont(Schrift(e.schrift));
        move(e.lage.x, e.lage.y);
        SetzeText(Text(e.text));
    }

    void SetzeText(const QString& text) {
        setText(text);
        const QFontMetrics fm = fontMetrics();
        // The height is that of one line, so a text with line breaks would be cut off.
        resize(fm.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), fm.height());
    }

protected:
    // A link reached by Tab opens on Space, as a button would; Enter stays
    // the dialog's OK.
    void keyPressEvent(QKeyEvent* e) override {
        // Without a handler in beiKlick, Space goes to the base class like other keys.
        if (beiKlick && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            beiKlick();
            return;
        }
        TKlickLabel::keyPressEvent(e);
    }

    void paintEvent(QPaintEvent* e) override {
        // The base class paints first, so that the focus frame lies on top of the text.
        TKlickLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        QStyleOptionFocusRect marke;
        marke.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marke, &p, this);
    }
};

// One control as the plan describes it, without what it does.
QWidget* Steuerelement(QWidget* parent, const Element& e) {
    // The parent given to each constructor owns the widget, so the returned pointer must not be
    // deleted by the caller.
    QWidget* w = nullptr;
    switch (e.art) {
        case Elementart::Kontrollkasten:
            w = new QCheckBox(Text(e.text), parent);
            break;
        case Elementart::Linie: {
            auto* linie = new QFrame(parent);
            linie->setFrameShape(QFrame::HLine);
            linie->setFrameShadow(QFrame::Sunken);
            w = linie;
            break;
        }
        case Elementart::Textfeld: {
            auto* feld = new QLineEdit(Text(e.text), parent);
            // A maxLaenge of 0 leaves Qt's own limit in place.
            if (e.maxLaenge > 0) feld->setMaxLength(e.maxLaenge);
            w = feld;
            break;
        }
        case Elementart::FlacherKnopf: {
            // The temporary string lives until the constructor returns, so the pointer must not be
            // kept beyond that.
            auto* knopf = new TFlacherKnopf(parent, std::string(e.name).c_str(), Lage(e.lage));
            knopf->setText(Text(e.text));
            w = knopf;
            break;
        }
        case Elementart::Link:
        case Elementart::Label:
            // Links and left-anchored labels become TTextLabel, so their text can change later
            // with the size following. ErzeugeSteuerelemente and ZeigeAdressen cast to TTextLabel
            // without a check and depend on this choice.
            if (e.art == Elementart::Link || e.groesse == Groessenregel::LinksFest) {
                auto* label = new TTextLabel(parent, e);
                if (e.art == Elementart::Link) label->setCursor(Qt::PointingHandCursor);
                w = label;
            } else {
                auto* label = new QLabel(Text(e.text), parent);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                w = label;
            }
            break;
        default:
            throw std::logic_error("kein Steuerelement im Dialog: " + std::string(e.name));
    }
    // This name is the key for the findChild calls in ErzeugeSteuerelemente.
    w->setObjectName(Text(e.name));
    // Labels that size themselves are placed already; the rest take the plan's rectangle.
    if (e.lage.breite > 0) w->setGeometry(Lage(e.lage));
    if (!e.schrift.familie.empty()) w->setFont(Schrift(e.schrift));
    if (!e.hinweis.empty()) w->setToolTip(Text(e.hinweis));
    if (!e.zugName.empty()) w->setAccessibleName(Text(e.zugName));
    if (!e.zugBeschreibung.empty()) w->setAccessibleDescription(Text(e.zugBeschreibung));
    if (e.textfarbe) {
        QPalette farbe = w->palette();
        farbe.setColor(QPalette::WindowText, Farbwert(*e.textfarbe));
        w->setPalette(farbe);
    }
    // An explicit hide() also keeps the control hidden when the dialog itself is shown.
    if (!e.sichtbar) w->hide();
    return w;
}

}  // namespace

// logik_ receives *this while the controls do not exist yet, so its constructor must not call back
// into the Zeige methods or Eingaben.
TfrmInfo::TfrmInfo(THauptfensterSicht& frmMain)
    : QDialog(&frmMain.Fenster(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      logik_(*this, frmMain.Logik()) {
    setObjectName(Text(kInfoPlan.name));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(Text(kInfoPlan.entwurfstitel));
    setFixedSize(kInfoPlan.breite, kInfoPlan.hoehe);
    setFont(Schrift(kInfoPlan.schrift));
    // Colour and title from the plan hold only until the first show, when showEvent replaces both.
    setPalette(Fensterpalette(Farbwert(kInfoPlan.entwurfsfarbe)));
    setAutoFillBackground(true);
    ErzeugeSteuerelemente();
    HalteFokusSichtbar(this);
}

TfrmInfo::~TfrmInfo() = default;

void TfrmInfo::ErzeugeSteuerelemente() {
    for (const Element& e : kInfoPlan.elemente) Steuerelement(this, e);
    // The casts need all three entries of a row to be text fields in the plan. Row i fills index i
    // of the three arrays, the same index that ZeigeFremd and Eingaben use.
    for (std::size_t i = 0; i < kInfoZeilenY.size(); ++i) {
        const Infozeilenplan z = InfoZeilenElemente(i);
        edFremd[i] = static_cast<QLineEdit*>(Steuerelement(this, z.name));
        edIso[i] = static_cast<QLineEdit*>(Steuerelement(this, z.code));
        edKurs[i] = static_cast<QLineEdit*>(Steuerelement(this, z.kurs));
    }
    // findChild returns null when the name or the type does not match, so renaming one of these
    // entries in the plan means changing it here too.
    chbOnTop = findChild<QCheckBox*>(QStringLiteral("chbOnTop"));
    lURL = findChild<QLabel*>(QStringLiteral("lURL"));
    lFirma = findChild<QLabel*>(QStringLiteral("lFirma"));
    lMail = findChild<QLabel*>(QStringLiteral("lMail"));
    sbOk = findChild<QToolButton*>(QStringLiteral("sbOk"));
    sbKurse = findChild<QToolButton*>(QStringLiteral("sbKurse"));
    lKursstand = findChild<QLabel*>(QStringLiteral("lKursstand"));
    lKursstand->setWordWrap(true);
    // Alt+K comes with the caption's access key.
    connect(sbKurse, &QToolButton::clicked, this, [this] { logik_.KurseHolen(); });
    // Setting beiKlick also makes Space work on the label, see TTextLabel::keyPressEvent.
    static_cast<TTextLabel*>(lURL)->beiKlick = [this] { logik_.LinkGeklickt(); };
    static_cast<TTextLabel*>(lMail)->beiKlick = [this] { logik_.MailGeklickt(); };
    connect(sbOk, &QToolButton::clicked, this, [this] { logik_.Ok(); });

    // A label in the focus order is reached by Tab only; the other controls
    // take the focus as they do anyway.
    QWidget* vorher = nullptr;
    // setTabOrder links two widgets at a time, so the chain is built front to back: for A, B, C
    // the calls are (A, B) and (B, C). Each name must belong to an existing control.
    for (std::string_view name : kInfoPlan.tabFolge) {
        auto* element = findChild<QWidget*>(Text(name));
        if (qobject_cast<QLabel*>(element) != nullptr) element->setFocusPolicy(Qt::TabFocus);
        if (vorher != nullptr) setTabOrder(vorher, element);
        vorher = element;
    }
}

void TfrmInfo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window. Returning here keeps Zeige() from running again in the middle of an edit.
    if (e->spontaneous()) return;
    // FormShow.
    setPalette(Fensterpalette(kFensterfarbe));
    setWindowTitle(Text(kFenstertitel));
    logik_.Zeige();
}

void TfrmInfo::keyPressEvent(QKeyEvent* e) {
    // Enter saves from wherever the focus is; Esc closes without saving.
    if (IstTaste(e, kInfoOkTaste)) {
        // Accepting and returning keeps QDialog's own handling of the key, such as pressing a
        // default button on Enter, from running as well.
        e->accept();
        logik_.Ok();
        return;
    }
    if (IstTaste(e, kInfoKurseTaste)) {
        e->accept();
        logik_.KurseHolen();
        return;
    }
    if (IstTaste(e, kInfoSchliessenTaste)) {
        e->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(e);
}

// What the logic shows.

void TfrmInfo::ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                          const std::string& kurs) {
    // n must be 0 to 2. setText cuts a text to the field's maximum length, and Eingaben then
    // returns the shortened one.
    edFremd[n]->setText(QString::fromStdString(name));
    edIso[n]->setText(QString::fromStdString(code));
    edKurs[n]->setText(QString::fromStdString(kurs));
}

void TfrmInfo::ZeigeImmerOben(bool an) {
    chbOnTop->setChecked(an);
}

void TfrmInfo::BeschrifteImmerOben(const std::string& text, const std::string& beschreibung) {
    chbOnTop->setText(QString::fromStdString(text));
    chbOnTop->setAccessibleDescription(QString::fromStdString(beschreibung));
    // A longer caption takes the room up to the rate column's "1 Euro sind".
    const Element& kasten = PlanElement(kInfoPlan, "chbOnTop");
    // The 2 pixels keep a gap before Label3. With the box at x = 10 and Label3 at x = 120, platz
    // is 108: a size hint of 130 gives width 108, and a hint of 60 with a planned width of 80
    // gives 80. std::clamp requires that platz is not below the planned width.
    const int platz = PlanElement(kInfoPlan, "Label3").lage.x - 2 - kasten.lage.x;
    chbOnTop->resize(std::clamp(chbOnTop->sizeHint().width(), kasten.lage.breite, platz),
                     kasten.lage.hoehe);
}

void TfrmInfo::ZeigeAdressen(const std::string& url, const std::string& firma,
                             const std::string& mail) {
    // SetzeText rather than setText, so that the clickable area grows or shrinks with the address.
    static_cast<TTextLabel*>(lURL)->SetzeText(QString::fromStdString(url));
    static_cast<TTextLabel*>(lMail)->SetzeText(QString::fromStdString(mail));
    static_cast<TTextLabel*>(lFirma)->SetzeText(QString::fromStdString(firma));
}

// Returns the field contents exactly as typed; rates stay text and are not parsed or checked here.
FremdEingabe TfrmInfo::Eingaben() const {
    FremdEingabe eingabe;
    for (std::size_t i = 0; i < 3; ++i) {
        eingabe.kursTexte[i] = edKurs[i]->text().toStdString();
        eingabe.iso[i] = edIso[i]->text().toStdString();
        eingabe.namen[i] = edFremd[i]->text().toStdString();
    }
    eingabe.ontop = chbOnTop->isChecked();
    return eingabe;
}

void TfrmInfo::Schliessen() {
    // Ends the dialog with the result Accepted, whereas the closing key ends it with Rejected.
    accept();
}

void TfrmInfo::OeffneAdresse(const std::string& adresse) {
    OeffneUrl(QUrl(QString::fromStdString(adresse)));
}

void TfrmInfo::ZeigeKursstand(const std::string& text) {
    lKursstand->setText(QString::fromStdString(text));
    lKursstand->setAccessibleDescription(lKursstand->text());
}

void TfrmInfo::ZeigeFehler(const std::string& meldung) {
    // The ww:: is needed: without it the name would resolve to this member, which takes a string
    // and not an exception.
    ww::ZeigeFehler(std::runtime_error(meldung));
}

}  // namespace ww
