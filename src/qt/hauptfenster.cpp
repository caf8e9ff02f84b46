#include "qt/hauptfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "qt/ansage.h"
#include "qt/anzeigewahl.h"
#include "qt/band.h"
#include "qt/bilder.h"
#include "qt/farben.h"
#include "qt/fehleranzeige.h"
#include "qt/fensterlabel.h"
#include "qt/flacherknopf.h"
#include "qt/info.h"
#include "qt/lage.h"
#include "qt/planwerte.h"
#include "qt/waehrungsfeld.h"
#include "qt/zugang.h"
#include "settings/einstellungen.h"
#include "ui/lage.h"
#include "ui/menue.h"
#include "ui/tasten.h"
#include "ui/zeilen.h"

namespace ww {

namespace {

Bild QtBild(Bildinhalt b) {
    switch (b) {
        case Bildinhalt::Logo:
            return Bild::Logo;
        case Bildinhalt::Banner:
            return Bild::Banner;
        case Bildinhalt::DreieckUnten:
            return Bild::DreieckUnten;
        case Bildinhalt::DreieckRechts:
            return Bild::DreieckRechts;
        case Bildinhalt::Info:
        case Bildinhalt::Keins:
            break;
    }
    return Bild::Info;
}

const Element& Plan(std::string_view name) {
    return PlanElement(kHauptfensterPlan, name);
}

Trennzeichen SystemTrennzeichen() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

TLabel* BildLabel(QWidget* parent, const Element& e) {
    auto* label = new TLabel(parent, std::string(e.name).c_str(), QString(), Lage(e.lage),
                             Groessenregel::Fest);
    label->SetzeBild(QtBild(e.bild));
    label->setVisible(e.sichtbar);
    return label;
}

QPushButton* Anker(QWidget* parent, const Element& e) {
    auto* knopf = new QPushButton(Text(e.text), parent);
    knopf->setObjectName(Text(e.name));
    knopf->setGeometry(Lage(e.lage));
    knopf->hide();
    return knopf;
}

TFlacherKnopf* Knopf(QWidget* parent, const Element& e) {
    auto* knopf = new TFlacherKnopf(parent, std::string(e.name).c_str(), Lage(e.lage));
    if (!e.hinweis.empty()) knopf->setToolTip(Text(e.hinweis));
    if (!e.zugName.empty()) knopf->setAccessibleName(Text(e.zugName));
    if (!e.zugBeschreibung.empty()) knopf->setAccessibleDescription(Text(e.zugBeschreibung));
    if (!e.schrift.familie.empty()) knopf->setFont(Schrift(e.schrift));
    if (!e.text.empty()) knopf->setText(Text(e.text));
    return knopf;
}

}  // namespace

TfrmMain::TfrmMain(std::filesystem::path einstellungen, QWidget* parent)
    : QWidget(parent), logik_(*this, std::move(einstellungen), SystemTrennzeichen()) {
    RichteZugangEin(staticMetaObject, TfrmInfo::staticMetaObject);
    // Neither font exists on Linux; Liberation Sans has Arial's metrics and
    // about the width of the old dialog font (the default fallback is far wider).
    static const bool ersetzt = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)ersetzt;

    setObjectName(Text(kHauptfensterPlan.name));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(Text(kHauptfensterPlan.entwurfstitel));
    setPalette(Fensterpalette(Farbwert(kHauptfensterPlan.entwurfsfarbe)));
    // Qt's tool tips take their colours from here, not from the window.
    QToolTip::setPalette(Fensterpalette());
    setFont(Schrift(kHauptfensterPlan.schrift));
    SetzeHoehe(kErweitert);

    ErzeugeSteuerelemente();
    ErzeugeMenue();
    ErzeugeTasten();
    SetzeTrennzeichen(SystemTrennzeichen());

    // FormCreate; also gives every result label its accessible currency name.
    ReadFremd();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::ErzeugeSteuerelemente() {
    // Created first, so they lie under everything else.
    int baender = 0;
    for (const Fensterzeile& z : kFensterzeilen) {
        if (z.band) new TShape(this, QStringLiteral("Shape%1").arg(++baender), z.y);
    }
    for (const char* name : {"Bevel2", "Bevel1"}) {
        auto* linie = new QFrame(this);
        linie->setObjectName(QString::fromLatin1(name));
        linie->setGeometry(Lage(Plan(name).lage));
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
    }

    // Top strip.
    Image1 = BildLabel(this, Plan("Image1"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(Text(LogoHinweis()));
    Image1->setAccessibleName(Text(Plan("Image1").zugName));
    Image1->setAccessibleDescription(Image1->toolTip());
    Image3 = BildLabel(this, Plan("Image3"));
    Image4 = BildLabel(this, Plan("Image4"));

    Button1 = Anker(this, Plan("Button1"));

    const Element& feld = Plan("edWaehrung");
    edWaehrung = new TCurrencyEdit(this);
    edWaehrung->setObjectName(Text(feld.name));
    edWaehrung->setGeometry(Lage(feld.lage));
    edWaehrung->setFont(Schrift(feld.schrift));
    edWaehrung->setToolTip(Text(feld.hinweis));
    edWaehrung->setAccessibleName(Text(feld.zugName));
    edWaehrung->setAccessibleDescription(Text(feld.zugBeschreibung));

    Button2 = Anker(this, Plan("Button2"));

    sbEingabe = Knopf(this, Plan("sbEingabe"));
    sbAusgabe = Knopf(this, Plan("sbAusgabe"));
    sbGroesse = Knopf(this, Plan("sbGroesse"));
    sbGroesse->setIconSize(Bildgroesse(Bild::DreieckUnten));
    sbInfo = Knopf(this, Plan("sbInfo"));
    sbInfo->setIcon(BildIcon(Bild::Info));
    sbInfo->setIconSize(Bildgroesse(Bild::Info));
    QWidget* vorher = nullptr;
    for (std::string_view name : kHauptfensterPlan.tabFolge) {
        auto* element = findChild<QWidget*>(Text(name));
        if (vorher != nullptr) setTabOrder(vorher, element);
        vorher = element;
    }

    const Element& ausgabe = Plan(kAusgabeLabel);
    auto* lAusgabe = new TLabel(this, std::string(ausgabe.name).c_str(), Text(ausgabe.text),
                                Lage(ausgabe.lage), ausgabe.groesse);
    lAusgabe->setFont(Schrift(ausgabe.schrift));
    lAusgabe->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lAusgabe->setAutoFillBackground(true);

    // Result rows.
    std::array<TLabel*, 16> ergebnisse{};
    for (std::size_t i = 0; i < kFensterzeilen.size(); ++i) {
        const bool fremd = i >= kErsteFremdzeile;
        const int slot = kFensterzeilen[i].slot;
        const Zeilenplan z = ZeilenElemente(
            i, fremd ? kFensterzeilen[i].nameLabel : kFesteWaehrungen[i].name,
            fremd ? kFensterzeilen[i].codeLabel : std::string_view(Stand().Code(slot)));

        auto* lName = new TLabel(this, std::string(z.name.name).c_str(), Text(z.name.text),
                                 Lage(z.name.lage), z.name.groesse);
        auto* lErgebnis =
            new TLabel(this, std::string(z.ergebnis.name).c_str(), Text(z.ergebnis.text),
                       Lage(z.ergebnis.lage), z.ergebnis.groesse);
        auto* lCode = new TLabel(this, std::string(z.code.name).c_str(), Text(z.code.text),
                                 Lage(z.code.lage), z.code.groesse);
        for (TLabel* l : {lName, lCode}) {
            l->setFont(Schrift(z.name.schrift));
            l->SetzeText(l->text());  // size to the text in its own font
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Labels on a band, and all of the foreign rows, let the band through.
            l->setAutoFillBackground(!kFensterzeilen[i].band && !fremd);
        }
        lErgebnis->setFont(Schrift(z.ergebnis.schrift));
        lErgebnis->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (!z.ergebnis.hinweis.empty()) lErgebnis->setToolTip(Text(z.ergebnis.hinweis));
        ergebnisse[i] = lErgebnis;
        if (fremd) {
            lFremdText[i - kErsteFremdzeile] = lName;
            lFremdIso[i - kErsteFremdzeile] = lCode;
        }
    }
    lAusgabe->setToolTip(Text(ausgabe.hinweis));
    lAusgabe->setAccessibleDescription(Text(ausgabe.zugBeschreibung));

    // The order in which RechneNeu writes them; a double click copies.
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        const QString gesucht = Text(ErgebnisLabel(i));
        if (gesucht == lAusgabe->objectName()) {
            ergebnisse_[i] = lAusgabe;
        }
        for (TLabel* l : ergebnisse) {
            if (l->objectName() == gesucht) ergebnisse_[i] = l;
        }
        Q_ASSERT(ergebnisse_[i] != nullptr);
        ergebnisse_[i]->beiDoppelklick = [this, i] { logik_.ErgebnisDoppelklick(i); };
    }

    connect(sbEingabe, &QToolButton::clicked, this,
            [this] { logik_.KnopfGeklickt(Waehrungsknopf::Eingabe); });
    connect(sbAusgabe, &QToolButton::clicked, this,
            [this] { logik_.KnopfGeklickt(Waehrungsknopf::Ausgabe); });
    connect(sbGroesse, &QToolButton::clicked, this, [this] { logik_.GroesseUmschalten(); });
    connect(sbInfo, &QToolButton::clicked, this, [this] { logik_.InfoGeklickt(); });
    Image1->beiKlick = [this] { logik_.LogoGeklickt(); };
    connect(edWaehrung, &TCurrencyEdit::Geaendert, this, [this] { logik_.BetragGeaendert(); });
    connect(edWaehrung, &TCurrencyEdit::Doppelklick, this, [this] { logik_.Einfuegen(); });
    edWaehrung->SetzeEinfuegehandler(
        [this](const QString& vorher) { logik_.FeldEingefuegt(vorher.toStdString()); });
    edWaehrung->SetzeTastenhandler(
        [this](char32_t z, const Feldzustand& feld) { return logik_.Taste(z, feld); });
}

void TfrmMain::ErzeugeMenue() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(Text(kMenuename));
    Einkleiden(PopupMenu1);
    // The current currency of the caller carries the check mark, also in the submenu.
    auto* gruppe = new QActionGroup(PopupMenu1);
    gruppe->setExclusive(true);
    auto eintrag = [this, gruppe](QMenu* menue, const Menueeintrag& e) {
        QAction* aktion = menue->addAction(Text(Zeile(e).text));
        aktion->setObjectName(Text(e.name));
        aktion->setCheckable(true);
        gruppe->addAction(aktion);
        menueEintraege_.emplace_back(aktion, e.slot);
        const int slot = e.slot;
        connect(aktion, &QAction::triggered, this, [this, slot] { logik_.Gewaehlt(slot); });
        return aktion;
    };
    for (const Menueeintrag& e : kWaehrungsmenue) {
        if (Zeile(e).trenner) {
            PopupMenu1->addSeparator()->setObjectName(Text(e.name));
            continue;
        }
        QAction* aktion = eintrag(PopupMenu1, e);
        if (e.slot >= kErsterFremdSlot && e.slot < kErsterWeitererSlot) {
            fremdEintraege_[static_cast<std::size_t>(e.slot - kErsterFremdSlot)] = aktion;
        }
    }
    auto* weitere = new QMenu(Text(kUntermenuetext), PopupMenu1);
    weitere->setObjectName(Text(kUntermenuename));
    weitere->menuAction()->setObjectName(Text(kUntermenuename));
    Einkleiden(weitere);
    PopupMenu1->addMenu(weitere);
    for (const Menueeintrag& e : kWeitereMenue) eintrag(weitere, e);
}

void TfrmMain::ErzeugeTasten() {
    // The window's keys are seen before the control with the focus gets
    // them, as the Windows window's message loop does: the field would take
    // Ctrl+letter as a character.
    qApp->installEventFilter(this);
}

bool TfrmMain::Fenstertaste(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    if (static_cast<QWidget*>(o)->window() != this) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    Tastendruck t;
    if (k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F12) {
        // Appended, not added with +: GCC 12 at -O3 warns wrongly there.
        t.taste = 'F';
        t.taste += std::to_string(k->key() - Qt::Key_F1 + 1);
    } else if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) {
        t.taste = std::string(1, static_cast<char>('A' + (k->key() - Qt::Key_A)));
    }
    const Qt::KeyboardModifiers m = k->modifiers();
    t.strg = (m & Qt::ControlModifier) != 0;
    t.umschalt = (m & Qt::ShiftModifier) != 0;
    t.alt = (m & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    const std::optional<Befehl> befehl = BefehlFuer(t);
    if (!befehl) return false;
    logik_.Befehl(*befehl);
    return true;
}

void TfrmMain::SetzeTrennzeichen(const Trennzeichen& t) {
    logik_.SetzeTrennzeichen(t);
    edWaehrung->SetzeTrennzeichen(t);
}

void TfrmMain::ReadFremd() {
    logik_.ReadFremd();
}

void TfrmMain::LadeFremdwaehrungen() {
    logik_.LadeFremdwaehrungen();
}

QString TfrmMain::Zeilenname(int slot) const {
    return QString::fromStdString(logik_.Zeilenname(slot));
}

void TfrmMain::RechneNeu() {
    logik_.RechneNeu();
}

void TfrmMain::AfterPopup(int slot) {
    logik_.Gewaehlt(slot);
}

void TfrmMain::SetzeImmerOben(bool an) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == an) return;
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, an);  // hides the window
    if (sichtbar) ZurueckZumBetrag();
}

void TfrmMain::ZurueckZumBetrag() {
    show();
    raise();
    activateWindow();
    edWaehrung->setFocus(Qt::ActiveWindowFocusReason);
}

QMargins TfrmMain::Rahmen() const {
    // From the window itself: QWidget's copy of the margins can lag behind at
    // a scale factor.
    const QWindow* fenster = windowHandle();
    const QMargins r = fenster != nullptr ? fenster->frameMargins() : QMargins();
    const bool echt = r.left() >= 0 && r.top() >= 0 && r.right() >= 0 && r.bottom() >= 0;
    return echt ? r : QMargins();
}

void TfrmMain::Platziere(bool mittig) {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr || !logik_.PlatziertSelbst()) return;
    // Until the window manager's frame is known, the frame is taken to be as
    // high as the one the outer heights allow for.
    const QMargins echt = Rahmen();
    const Rand rahmen = echt.isNull() ? Rand{0, 0, 0, kRahmenhoehe}
                                      : Rand{echt.left(), echt.top(), echt.right(), echt.bottom()};
    const std::optional<Punkt> bisher =
        mittig ? std::nullopt
               : std::optional<Punkt>(
                     Punkt{geometry().x() - rahmen.links, geometry().y() - rahmen.oben});
    const QRect flaeche = bildschirm->availableGeometry();
    const Rechteck r = Fensterlage({flaeche.x(), flaeche.y(), flaeche.width(), flaeche.height()},
                                   width(), height(), rahmen, bisher);
    platziertBei_ = QPoint(r.x + rahmen.links, r.y + rahmen.oben);
    platziertAussen_ = QPoint(r.x, r.y);
    if (echt.isNull()) {
        move(r.x, r.y);
    } else {
        setGeometry(QRect(platziertBei_, size()));
    }
}

void TfrmMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (gezeigt_ || e->spontaneous()) return;
    gezeigt_ = true;
    // FormShow.
    setPalette(Fensterpalette(Farbwert(kFensterhintergrund)));
    setAutoFillBackground(true);
    setWindowTitle(Text(kFenstertitel));
    logik_.Zeige();
    // Centred once, with the size the window has now; later size changes keep
    // the top-left corner unless the window would leave the screen.
    if (screen() != nullptr && logik_.PlatziertSelbst()) {
        Platziere(true);
        mitteOffen_ = true;
        if (QWindow* fenster = windowHandle()) fenster->installEventFilter(this);
    }
    activateWindow();
    edWaehrung->setFocus(Qt::ActiveWindowFocusReason);
}

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
    if (Fenstertaste(o, e)) return true;
    // The window manager's frame is known only some time after the window
    // went on the screen, and it may be higher than the first placement
    // allowed for, which then left the title bar above the screen: place the
    // window once more as soon as the frame is real, centred with it as long
    // as nothing else moved or resized the window. The first frame Qt
    // reports can be a guess from the window tree, which the window manager's
    // own figures correct a little later: the window is placed again whenever
    // the frame changes. Moved by the user, it keeps its frame and its place.
    QWindow* fenster = windowHandle();
    if (o == fenster &&
        (e->type() == QEvent::Expose || e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        if (const QMargins rahmen = Rahmen(); !rahmen.isNull() && rahmen != platziertMitRahmen_) {
            platziertMitRahmen_ = rahmen;
            QTimer::singleShot(0, this, [this] {
                // Framed where it was put, either around the client area or
                // at the outer corner; anything else moved it since.
                const bool unbewegt = geometry().topLeft() == platziertBei_ ||
                                      frameGeometry().topLeft() == platziertAussen_;
                mitteOffen_ = mitteOffen_ && unbewegt;
                Platziere(mitteOffen_);
            });
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // FormClose. An unwritable settings file is reported, but the window still
    // closes: otherwise it could never be closed at all.
    logik_.Schliessen();
    e->accept();
}

void TfrmMain::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LocaleChange) SetzeTrennzeichen(SystemTrennzeichen());
    QWidget::changeEvent(e);
}

void TfrmMain::OeffneInfoDialog() {
    // Created for this one use and gone when the handler returns.
    {
        TfrmInfo frmInfo(*this);
        // Elsewhere the desktop puts the dialog over this window, its parent.
        if (logik_.PlatziertSelbst()) {
            // Outer sizes; the dialog has no frame yet, so it is taken to get one like ours.
            const QRect aussen = frameGeometry();
            const QSize rahmen = aussen.size() - size();
            const QRect flaeche = screen()->availableGeometry();
            const QSize dialog = frmInfo.size() + rahmen;
            frmInfo.move(Infoplatz(aussen, dialog, flaeche));
        }
        frmInfo.exec();
    }
}

// What the logic shows.

std::string TfrmMain::Betrag() const {
    return edWaehrung->Rohtext().toStdString();
}

void TfrmMain::SetzeBetrag(const std::string& roh) {
    edWaehrung->SetzeRohtext(QString::fromStdString(roh));
}

void TfrmMain::ZeigeErgebnis(std::size_t index, const std::string& text) {
    ergebnisse_[index]->SetzeText(QString::fromStdString(text));
}

void TfrmMain::BenenneErgebnis(std::size_t index, const std::string& name,
                               const std::string& code) {
    ergebnisse_[index]->SetzeWaehrung(name, code);
}

void TfrmMain::ZeigeWaehrungsknopf(Waehrungsknopf knopf, const std::string& code,
                                   const std::string& zugName) {
    QToolButton* k = knopf == Waehrungsknopf::Eingabe ? sbEingabe : sbAusgabe;
    k->setText(QString::fromStdString(code));
    k->setAccessibleName(QString::fromStdString(zugName));
}

void TfrmMain::ZeigeFremdwaehrung(std::size_t n, const std::string& name, const std::string& code) {
    lFremdIso[n]->SetzeText(QString::fromStdString(code));
    lFremdText[n]->SetzeText(QString::fromStdString(name));
}

void TfrmMain::ZeigeFremdMenueeintrag(std::size_t n, const std::string& text, bool trenner) {
    QAction* eintrag = fremdEintraege_[n];
    eintrag->setSeparator(trenner);
    eintrag->setText(QString::fromStdString(text));
}

void TfrmMain::SetzeHoehe(int hoehe) {
    aeussereHoehe_ = hoehe;
    setFixedSize(kBreite, hoehe - kRahmenhoehe);
    if (isVisible()) {
        mitteOffen_ = false;
        Platziere(false);
    }
}

void TfrmMain::ZeigeGroessenbild(bool erweitert, const std::string& zugName) {
    const TLabel* bild = erweitert ? Image4 : Image3;
    sbGroesse->setIcon(BildIcon(*bild->Bildart()));
    sbGroesse->setAccessibleName(QString::fromStdString(zugName));
}

void TfrmMain::OeffneMenue(Waehrungsknopf aufrufer, const Menuemarke& marke) {
    // The menu opens at the hidden button's top-left corner, just below the
    // currency button.
    QPushButton* anker = aufrufer == Waehrungsknopf::Eingabe ? Button1 : Button2;
    for (const auto& [eintrag, slot] : menueEintraege_) eintrag->setChecked(slot == marke.haken);
    PopupMenu1->popup(anker->mapToGlobal(QPoint(0, 0)));
    // The main menu's lines are the plan's items in order, then the submenu's entry.
    const QList<QAction*> zeilen = PopupMenu1->actions();
    if (marke.zeile >= 0 && marke.zeile < zeilen.size())
        PopupMenu1->setActiveAction(zeilen[marke.zeile]);
}

void TfrmMain::OeffneInfo() {
    OeffneInfoDialog();
}

void TfrmMain::FokusAufBetrag() {
    // A stay-on-top change rebuilt this window while the dialog was open, and
    // nothing else gives it the keys again.
    if (isVisible()) ZurueckZumBetrag();
}

Fensterregie TfrmMain::Regie() const {
    return RegieDerAnzeige();
}

void TfrmMain::Piepe() {
    ww::Piepe();
}

void TfrmMain::ZeigeFehler(const std::string& meldung) {
    ww::ZeigeFehler(std::runtime_error(meldung));
}

void TfrmMain::InZwischenablage(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

std::optional<std::string> TfrmMain::AusZwischenablage() {
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (daten == nullptr || !daten->hasText()) return std::nullopt;
    return daten->text().toStdString();
}

void TfrmMain::OeffneAdresse(const std::string& adresse) {
    OeffneUrl(QUrl(QString::fromStdString(adresse)));
}

void TfrmMain::Ansagen(const std::string& text) {
    Ansage(*this, QString::fromStdString(text));
}

void TfrmMain::ZeigeErgebnishinweis(std::size_t index, const std::string& text) {
    ergebnisse_[index]->setToolTip(QString::fromStdString(text));
}

void TfrmMain::Nachreichen(std::function<void()> aufgabe) {
    // Thread-safe; the event loop runs it, or drops it with the window.
    QMetaObject::invokeMethod(this, std::move(aufgabe), Qt::QueuedConnection);
}

}  // namespace ww
