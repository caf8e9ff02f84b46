/*
 * Builds the calculator window and links its events to the conversion state in stand_. The
 * constructor creates controls, menu and shortcuts, sets the separators and then loads the
 * settings, because the later steps use what the earlier ones made. The first show completes the
 * set-up and places the window. After that, typing, pasting or a menu choice leads to RechneNeu,
 * which writes the result labels through ergebnisse_ and announces the output. Buttons and
 * shortcuts share their handlers, wrapped so that errors reach the error display. Closing saves
 * the two currencies and the size.
 */
#include "app/hauptfenster.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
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
#include <string>

#include "app/ansage.h"
#include "app/band.h"
#include "app/bilder.h"
#include "app/farben.h"
#include "app/fehleranzeige.h"
#include "app/fensterlabel.h"
#include "app/flacherknopf.h"
#include "app/info.h"
#include "app/lage.h"
#include "app/waehrungsfeld.h"
#include "app/zugang.h"
#include "settings/einstellungen.h"

namespace ww {

namespace {

// Background until the first show; FormShow then switches to kFensterfarbe.
constexpr QColor kEntwurfsfarbe(240, 251, 255);
const QString kErgebnisHinweis =
    QStringLiteral("Doppelklick überträgt Ergebnis in die Zwischenablage");

// Where each result row lies and what its controls are called. Rows 0 to 12
// are the fixed currencies in the order of kFesteWaehrungen, 13 to 15 the
// foreign ones.
struct Zeile {
    int y;
    const char* name;
    // Object name of the result label and also the key by which ErzeugeSteuerelemente matches it
    // to kErgebniszeilen, so a rename has to be made in both tables.
    const char* ergebnis;
    const char* code;
    const char* menue;
    bool band;
};
constexpr std::array<Zeile, 16> kZeilen{{
    {88, "lWaehrung1", "lEuro", "Label13", "Euro", true},
    {104, "Label1", "lBelgien", "Label12", "Belgien", false},
    {120, "Label2", "lDeutschland", "Label14", "Deutschland", true},
    {136, "Label3", "lSpanien", "Label15", "Spanien", false},
    {152, "Label4", "lFrankreich", "Label16", "Frankreich", true},
    {168, "Label5", "lIrland", "Label17", "Irland", false},
    {184, "Label6", "lItalien", "Label18", "Italien", true},
    {200, "Label7", "lLuxemburg", "Label19", "Luxembourg", false},
    {216, "Label8", "lHolland", "Label20", "Holland", true},
    {232, "Label9", "lAustria", "Label21", "Austria", false},
    {248, "Label10", "lPortugal", "Label22", "Portugal", true},
    {264, "Label11", "lFinnland", "Label23", "Finnland", false},
    {280, "Label24", "lGriechenland", "Label26", "Griechenland", true},
    {304, "lFremd1Text", "lFremd1Wert", "lFremd1Iso", "Fremd1", false},
    {320, "lFremd2Text", "lFremd2Wert", "lFremd2Iso", "Fremd2", true},
    {336, "lFremd3Text", "lFremd3Wert", "lFremd3Iso", "Fremd3", false},
}};
constexpr std::size_t kFremdeZeile = 13;
constexpr std::size_t kGriechenland = 12;
// Rows 0 to 12 take the action indexes 0 to 12 and the separator takes 13. From there on the
// action index is the row plus one, which is why menueEintraege_ is indexed by row instead.
constexpr int kFremdEintrag = 14;  // menu index of Fremd1, after the separator
constexpr int kPixel = 13;         // the one text size of the window

// The currency slot of a row of kZeilen.
int ZeilenSlot(std::size_t zeile) {
    // Row 13 gives kErsterFremdSlot and row 15 gives kErsterFremdSlot + 2; a fixed row takes its
    // slot from the table, as slots need not follow the row order.
    return zeile >= kFremdeZeile ? kErsterFremdSlot + static_cast<int>(zeile - kFremdeZeile)
                                 : kFesteWaehrungen[zeile].slot;
}

QString Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Trennzeichen SystemTrennzeichen() {
    const QLocale locale = QLocale::system();
    // Kept as UTF-8 strings, not single characters: a thousands separator such as a no-break space
    // takes more than one byte.
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// What the amount field takes once the window is shown: digits, the decimal
// separator, Backspace, Enter and C to clear.
QString ErlaubteTasten(const Trennzeichen& t) {
    // The thousands separator is left out, so it cannot be typed. "\r" and both forms of C must be
    // listed although they produce no text, because edWaehrungsKeyPress drops whatever is missing
    // here before it looks for the clearing keys.
    return QStringLiteral("\b\r") + QString::fromStdString(t.dezimal) +
           QStringLiteral("0123456789Cc");
}

TLabel* BildLabel(QWidget* parent, const char* name, const QRect& lage, Bild bild) {
    auto* label = new TLabel(parent, name, QString(), lage, TLabel::Groesse::Fest);
    label->SetzeBild(bild);
    return label;
}

// A handler as Qt calls it: its errors go to the error display.
template <class Fenster>
auto Sicher(Fenster* fenster, void (Fenster::*handler)()) {
    // Qt does not support exceptions that leave a slot and pass through its event loop, so they
    // have to be caught inside the functor. It holds a plain pointer to the window; the
    // connections name the window as context and end with it.
    return [fenster, handler] { MitFehleranzeige([&] { (fenster->*handler)(); }); };
}

}  // namespace

// The order of the calls below matters. ErzeugeTasten needs edWaehrung, and ReadFremd writes to
// the foreign labels, the menu entries and ergebnisse_. The separators must be set before
// ReadFremd, which passes them to Lade. An error from loading leaves the constructor.
TfrmMain::TfrmMain(std::filesystem::path einstellungen, QWidget* parent)
    : QWidget(parent), einstellungen_(std::move(einstellungen)) {
    RichteZugangEin();
    // Neither font exists on Linux; Liberation Sans has Arial's metrics and
    // about the width of the old dialog font (the default fallback is far wider).
    static const bool ersetzt = [] {
        // The substitution table belongs to the whole application, so the static initialiser fills
        // it once, however many windows are created.
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)ersetzt;

    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("xxx"));
    setPalette(Fensterpalette(kEntwurfsfarbe));
    // Qt's tool tips take their colours from here, not from the window.
    QToolTip::setPalette(Fensterpalette());
    setFont(Schrift("MS Sans Serif", kPixel));
    SetzeAeussereHoehe(kErweitert);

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
    for (const Zeile& z : kZeilen) {
        // The parent owns the shape, so no pointer is kept. Only banded rows advance the counter,
        // which gives Shape1 to Shape8 without gaps.
        if (z.band) new TShape(this, QStringLiteral("Shape%1").arg(++baender), z.y);
    }
    for (const auto& [name, y] : {std::pair{"Bevel2", 80}, std::pair{"Bevel1", 299}}) {
        auto* linie = new QFrame(this);
        linie->setObjectName(QString::fromLatin1(name));
        linie->setGeometry(8, y, 305, 2);
        linie->setFrameShape(QFrame::HLine);
        linie->setFrameShadow(QFrame::Sunken);
    }

    // Top strip.
    Image1 = BildLabel(this, "Image1", QRect(8, -1, 46, 57), Bild::Logo);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(BankAdresse() + QStringLiteral(" im Standardbrowser öffnen"));
    Image1->setAccessibleName(QStringLiteral("Logo der Brennholtbank"));
    Image1->setAccessibleDescription(Image1->toolTip());
    // Image3 and Image4 stay hidden. They hold the two pictures for the size button, and
    // SetzeGroessenbild reads from them which one to show.
    Image3 = BildLabel(this, "Image3", QRect(184, 216, 17, 17), Bild::DreieckUnten);
    Image3->hide();
    Image4 = BildLabel(this, "Image4", QRect(184, 240, 17, 17), Bild::DreieckRechts);
    Image4->hide();

    // Button1 and Button2 are never shown or clicked. Each marks the spot where the menu opens:
    // sbEingabe ends at y = 16 + 21 = 37 and Button1 starts at 38. Their addresses also tell
    // AfterPopup whether the input or the output currency was asked for.
    Button1 = new QPushButton(QStringLiteral("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(272, 38, 14, 17);
    Button1->hide();

    edWaehrung = new TCurrencyEdit(this);
    edWaehrung->setObjectName(QStringLiteral("edWaehrung"));
    edWaehrung->setGeometry(144, 16, 121, 21);
    edWaehrung->setFont(Schrift("MS Sans Serif", kPixel, true));
    edWaehrung->setToolTip(QStringLiteral("Doppelklick überträgt Wert aus der Zwischenablage"));
    edWaehrung->setAccessibleName(QStringLiteral("Betrag"));
    edWaehrung->setAccessibleDescription(
        QStringLiteral("Betrag in der Eingabewährung. Enter oder C löscht ihn, Strg+V oder "
                       "Doppelklick fügt einen Betrag aus der Zwischenablage ein."));

    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(272, 62, 17, 17);
    Button2->hide();

    sbEingabe = new TFlacherKnopf(this, "sbEingabe", QRect(272, 16, 41, 21));
    sbEingabe->setAccessibleDescription(
        QStringLiteral("Öffnet die Auswahl der Eingabewährung (F4)"));
    sbAusgabe = new TFlacherKnopf(this, "sbAusgabe", QRect(272, 40, 41, 21));
    sbAusgabe->setAccessibleDescription(
        QStringLiteral("Öffnet die Auswahl der Ausgabewährung (Umschalt+F4)"));
    for (QToolButton* knopf : {sbEingabe, sbAusgabe}) {
        knopf->setText(QStringLiteral("DEM"));
        knopf->setFont(Schrift("Arial", kPixel, true));
    }
    sbGroesse = new TFlacherKnopf(this, "sbGroesse", QRect(9, 59, 23, 18));
    sbGroesse->setToolTip(QStringLiteral("Grösse"));
    sbGroesse->setIconSize(Bildgroesse(Bild::DreieckUnten));
    sbGroesse->setAccessibleDescription(
        QStringLiteral("Wechselt zwischen kompakter und erweiterter Ansicht (F2)"));
    sbInfo = new TFlacherKnopf(this, "sbInfo", QRect(33, 59, 23, 18));
    sbInfo->setToolTip(QStringLiteral("Info"));
    sbInfo->setIcon(BildIcon(Bild::Info));
    sbInfo->setIconSize(Bildgroesse(Bild::Info));
    sbInfo->setAccessibleName(QStringLiteral("Info und Fremdwährungen"));
    sbInfo->setAccessibleDescription(
        QStringLiteral("Öffnet den Dialog mit den Fremdwährungen und der Info zum Euro (F1)"));
    // Each call places its second widget directly behind the first, so the chain must be built
    // from front to back. The hidden buttons at both ends are skipped by the Tab key.
    setTabOrder(Button1, edWaehrung);
    setTabOrder(edWaehrung, sbEingabe);
    setTabOrder(sbEingabe, sbAusgabe);
    setTabOrder(sbAusgabe, sbGroesse);
    setTabOrder(sbGroesse, sbInfo);
    setTabOrder(sbInfo, Button2);

    // Created after the result rows' bands and before their labels. It is not part of kZeilen, so
    // it gets its hint and its copy handler separately below.
    lAusgabe = new TLabel(this, "lAusgabe", QStringLiteral("0,00"), QRect(235, 43, 29, 16),
                          TLabel::Groesse::RechtsFest);
    lAusgabe->setFont(Schrift("MS Sans Serif", kPixel, true));
    lAusgabe->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lAusgabe->setAutoFillBackground(true);

    // Result rows.
    std::array<TLabel*, 16> ergebnisse{};
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
        const Zeile& z = kZeilen[i];
        const bool fremd = i >= kFremdeZeile;
        const int slot = ZeilenSlot(i);
        // Foreign rows start with their control names as text; WendeFremdAn replaces them with the
        // loaded names and codes before the constructor ends. Fixed rows have their final text
        // from here on.
        const QString name = fremd ? QString::fromLatin1(z.name) : Text(kFesteWaehrungen[i].name);
        const QString code = fremd ? QString::fromLatin1(z.code) : Text(stand_.Code(slot));

        auto* lName =
            new TLabel(this, z.name, name, QRect(16, z.y, 0, 16), TLabel::Groesse::LinksFest);
        TLabel* lErgebnis = i == kGriechenland
                                ? new TLabel(this, z.ergebnis, QStringLiteral("0,00"),
                                             QRect(244, z.y, 29, 16), TLabel::Groesse::RechtsFest)
                                : new TLabel(this, z.ergebnis, QStringLiteral("0,00"),
                                             QRect(128, z.y, 145, 16), TLabel::Groesse::Fest);
        auto* lCode =
            new TLabel(this, z.code, code, QRect(280, z.y, 0, 16), TLabel::Groesse::LinksFest);
        for (TLabel* l : {lName, lCode}) {
            l->setFont(Schrift("Arial", kPixel, true));
            l->SetzeText(l->text());  // size to the text in its own font
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // A label on a band must leave its background unpainted, or it would cover the stripe
            // beneath it.
            l->setAutoFillBackground(!z.band && !fremd);
        }
        lErgebnis->setFont(Schrift("MS Sans Serif", kPixel, true));
        lErgebnis->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (i != kGriechenland) {
            lErgebnis->setToolTip(kErgebnisHinweis);
            // The label is captured by value as a pointer and the handler is stored in that same
            // label, so the pointer lives as long as the handler does. Capturing the loop variable
            // by reference would leave it dangling after this pass.
            lErgebnis->beiDoppelklick = [this, lErgebnis] {
                MitFehleranzeige([&] { InClipBoard(lErgebnis); });
            };
        }
        ergebnisse[i] = lErgebnis;
        if (fremd) {
            lFremdText[i - kFremdeZeile] = lName;
            lFremdIso[i - kFremdeZeile] = lCode;
        }
    }
    lAusgabe->setToolTip(kErgebnisHinweis);
    lAusgabe->setAccessibleDescription(
        QStringLiteral("Ergebnis in der Ausgabewährung. Strg+C oder Doppelklick kopiert es in "
                       "die Zwischenablage."));
    lAusgabe->beiDoppelklick = [this] { MitFehleranzeige([this] { InClipBoard(lAusgabe); }); };

    // The order in which RechneNeu writes them.
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        // Sorts the labels into the order of kErgebniszeilen, because the core reports a result by
        // its index there and not by its row in kZeilen. lAusgabe is the seventeenth entry beside
        // the sixteen rows. A name found in neither place would leave a null pointer that
        // RechneNeu and BenenneErgebnisse go through; the assertion catches this in debug builds.
        const QString gesucht = Text(kErgebniszeilen[i].label);
        if (gesucht == u"lAusgabe") {
            ergebnisse_[i] = lAusgabe;
            continue;
        }
        for (TLabel* l : ergebnisse) {
            if (l->objectName() == gesucht) ergebnisse_[i] = l;
        }
        Q_ASSERT(ergebnisse_[i] != nullptr);
    }

    connect(sbEingabe, &QToolButton::clicked, this, Sicher(this, &TfrmMain::sbEingabeClick));
    connect(sbAusgabe, &QToolButton::clicked, this, Sicher(this, &TfrmMain::sbAusgabeClick));
    connect(sbGroesse, &QToolButton::clicked, this, Sicher(this, &TfrmMain::sbGroesseClick));
    connect(sbInfo, &QToolButton::clicked, this, Sicher(this, &TfrmMain::mnuInfoClick));
    Image1->beiKlick = Sicher(this, &TfrmMain::Image1Click);
    connect(edWaehrung, &TCurrencyEdit::Geaendert, this,
            Sicher(this, &TfrmMain::edWaehrungsChange));
    connect(edWaehrung, &TCurrencyEdit::Doppelklick, this,
            Sicher(this, &TfrmMain::edWaehrungsDblClick));
    // The handler gets the key by reference and rejects it by setting it to the null character.
    edWaehrung->SetzeTastenhandler([this](QChar& key) { edWaehrungsKeyPress(key); });
}

void TfrmMain::ErzeugeMenue() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Einkleiden(PopupMenu1);
    // The current currency of the caller carries the check mark.
    auto* gruppe = new QActionGroup(PopupMenu1);
    // Exclusive, so checking the current currency in OeffneMenue takes the mark from the previous
    // one.
    gruppe->setExclusive(true);
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
        if (i == kFremdeZeile) {
            QAction* trenner = PopupMenu1->addSeparator();
            trenner->setObjectName(QStringLiteral("trenner"));
        }
        const bool fremd = i >= kFremdeZeile;
        const int slot = ZeilenSlot(i);
        QAction* eintrag = PopupMenu1->addAction(fremd ? QString::fromLatin1(kZeilen[i].menue)
                                                       : Text(kFesteWaehrungen[i].menuName));
        eintrag->setObjectName(QString::fromLatin1(kZeilen[i].menue));
        eintrag->setCheckable(true);
        gruppe->addAction(eintrag);
        menueEintraege_[i] = eintrag;
        // Bound to triggered, not toggled: OeffneMenue changes the check marks by program, which
        // does not emit triggered and so starts no recalculation. The slot is captured by value
        // because the loop variable is gone when the user picks an entry.
        connect(eintrag, &QAction::triggered, this,
                [this, slot] { MitFehleranzeige([&] { AfterPopup(slot); }); });
    }
}

void TfrmMain::ErzeugeTasten() {
    auto taste = [this](QKeySequence folge, void (TfrmMain::*handler)()) {
        auto* aktion = new QAction(this);
        aktion->setShortcut(folge);
        // The shortcut works wherever the focus is inside this window, but not while another
        // window, such as the info dialog, is active.
        aktion->setShortcutContext(Qt::WindowShortcut);
        addAction(aktion);
        connect(aktion, &QAction::triggered, this, Sicher(this, handler));
    };
    taste(Qt::Key_F1, &TfrmMain::mnuInfoClick);
    taste(Qt::Key_F2, &TfrmMain::sbGroesseClick);
    taste(Qt::Key_F4, &TfrmMain::sbEingabeClick);
    taste(Qt::SHIFT | Qt::Key_F4, &TfrmMain::sbAusgabeClick);
    taste(QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMain::KopiereAusgabe);
    taste(QKeySequence(Qt::CTRL | Qt::Key_V), &TfrmMain::edWaehrungsDblClick);
    // Typed into the field, these two would be control characters for its filter.
    edWaehrung->UeberlasseTasten({Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_V});
}

void TfrmMain::SetzeTrennzeichen(const Trennzeichen& t) {
    stand_.trennzeichen = t;
    edWaehrung->SetzeTrennzeichen(t);
    // Before the first show the list stays empty, so the key filter rejects every character;
    // FormShow fills it from the separators stored here. Afterwards a change of locale has to
    // renew it at once, or the new decimal separator could not be typed.
    if (gezeigt_) erlaubteTasten_ = ErlaubteTasten(t);
}

void TfrmMain::ReadFremd() {
    const Einstellungen e = Lade(einstellungen_, stand_.trennzeichen);
    // Names and codes go first, because BenenneErgebnisse at the end reads them, together with the
    // output slot set below.
    WendeFremdAn(e);
    SetzeAeussereHoehe(e.maximized ? kErweitert : kKompakt);
    stand_.Eingabewaehrung = e.w;
    stand_.Ausgabewaehrung = e.a;
    // A loaded "off" is not applied here; immerOben_ records it, and the window style stays as it
    // is.
    if (immerOben_) SetzeImmerOben(true);
    BenenneErgebnisse();
}

void TfrmMain::LadeFremdwaehrungen() {
    WendeFremdAn(Lade(einstellungen_, stand_.trennzeichen));
    for (const auto& [knopf, slot] : {std::pair{sbEingabe, stand_.Eingabewaehrung},
                                      std::pair{sbAusgabe, stand_.Ausgabewaehrung}}) {
        // Only the three foreign slots can have received a new code from the settings, so a button
        // set to a fixed currency is left alone.
        if (slot >= kErsterFremdSlot && slot < kErsterFremdSlot + 3) ZeigeWaehrung(knopf, slot);
    }
    BenenneErgebnisse();
}

void TfrmMain::WendeFremdAn(const Einstellungen& e) {
    stand_.FremdKurse = e.kurse;
    for (std::size_t n = 0; n < 3; ++n) {
        // The core's code table and the label must change together: buttons and accessible names
        // read the code from stand_, while the row shows the label's text.
        stand_.Waehrungscodes[static_cast<std::size_t>(kErsterFremdSlot) + n] = e.iso[n];
        lFremdIso[n]->SetzeText(QString::fromStdString(e.iso[n]));
    }
    for (std::size_t n = 0; n < 3; ++n) {
        lFremdText[n]->SetzeText(QString::fromStdString(e.namen[n]));
        // The menu takes its text from the label just written, so the row and the menu entry show
        // the same name.
        SetzeMenuetext(static_cast<int>(n), lFremdText[n]->text());
    }
    // Recorded only. Each caller decides about the window style, as changing it hides the window.
    immerOben_ = e.ontop;
}

void TfrmMain::BenenneErgebnisse() {
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        // The output row has no slot of its own. kAusgabeZeile marks it, and the output currency
        // chosen at the moment takes its place, which is why AfterPopup has to rename lAusgabe
        // after a new choice.
        const int slot = kErgebniszeilen[i].slot == kAusgabeZeile ? stand_.Ausgabewaehrung
                                                                  : kErgebniszeilen[i].slot;
        ergebnisse_[i]->SetzeWaehrung(Ausgeschrieben(Zeilenname(slot)), Text(stand_.Code(slot)));
    }
}

void TfrmMain::SetzeMenuetext(int fremd, const QString& text) {
    // fremd runs from 0 to 2 and gives the actions 14 to 16. Another entry or separator placed
    // before them in ErzeugeMenue would shift these positions.
    QAction* eintrag = PopupMenu1->actions().at(kFremdEintrag + fremd);
    // A name "-" becomes a separator line that cannot be picked.
    const bool trenner = text == u"-";
    // Set in both directions, so that an entry which was a separator becomes a normal one again
    // when a later load brings a real name.
    eintrag->setSeparator(trenner);
    eintrag->setText(trenner ? QString() : text);  // a separator with a text shows it
}

QString TfrmMain::Zeilenname(int slot) const {
    if (slot >= kErsterFremdSlot && slot <= kErsterFremdSlot + 2) {
        // Foreign names are read back from the label, which makes it the one place in the window
        // where they are kept.
        return lFremdText[static_cast<std::size_t>(slot - kErsterFremdSlot)]->text();
    }
    for (const Waehrung& w : kFesteWaehrungen) {
        if (w.slot == slot) return Text(w.name);
    }
    for (const Waehrung& w : kWeitereWaehrungen) {
        if (w.slot == slot) return Text(w.name);
    }
    return {};
}

void TfrmMain::RechneNeu() {
    const std::string betrag = edWaehrung->Rohtext().toStdString();
    // The core calls back once for each finished result, with its index in kErgebniszeilen. If it
    // throws, the labels written so far keep their new text and the announcement below is not
    // reached.
    stand_.RechneNeu(betrag, [this](std::size_t i, const std::string& text) {
        ergebnisse_[i]->SetzeText(QString::fromStdString(text));
    });
    Ansage(*this, Ergebnisansage());
}

QString TfrmMain::Ergebnisansage() const {
    return lAusgabe->text() + u' ' + Ausgeschrieben(Zeilenname(stand_.Ausgabewaehrung));
}

void TfrmMain::SetzeImmerOben(bool an) {
    // Setting the flag hides the window even if nothing changes, so an unchanged style must return
    // here.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == an) return;
    // Has to be read before the flag is set, since the window is hidden afterwards. A window not
    // yet on the screen, as during construction, must not be shown early by ZurueckZumBetrag.
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, an);  // hides the window
    if (sichtbar) ZurueckZumBetrag();
}

void TfrmMain::ZurueckZumBetrag() {
    // The window must be visible before it can be raised and activated. The show event this causes
    // does not centre the window again, because gezeigt_ is set by then.
    show();
    raise();
    activateWindow();
    edWaehrung->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::SetzeAeussereHoehe(int hoehe) {
    aeussereHoehe_ = hoehe;
    // The outer height less the allowance for the frame: 383 gives a client height of 355 and 105
    // gives 77. The fixed size also keeps the user from resizing the window, so aeussereHoehe_
    // stays true.
    setFixedSize(kBreite, hoehe - kRahmenhoehe);
}

QMargins TfrmMain::Rahmen() const {
    // From the window itself: QWidget's copy of the margins can lag behind at
    // a scale factor.
    const QWindow* fenster = windowHandle();
    // There is no QWindow until the native window exists. That case, like margins with a negative
    // side, gives null margins, which the callers read as "frame not known yet".
    const QMargins r = fenster != nullptr ? fenster->frameMargins() : QMargins();
    const bool echt = r.left() >= 0 && r.top() >= 0 && r.right() >= 0 && r.bottom() >= 0;
    return echt ? r : QMargins();
}

void TfrmMain::BleibAufDemSchirm() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) return;
    const QRect flaeche = bildschirm->availableGeometry();
    if (const QMargins rahmen = Rahmen(); !rahmen.isNull()) {
        // InFlaeche works on the outer rectangle and returns its top-left corner, while
        // setGeometry expects the client area. With a frame of 4 pixels on the left and 28 on top,
        // a corner at (0, 0) puts the client area at (4, 28).
        const QPoint ecke = InFlaeche(geometry().marginsAdded(rahmen), flaeche);
        setGeometry(QRect(ecke + QPoint(rahmen.left(), rahmen.top()), size()));
        return;
    }
    // Before that, take the frame to be as high as the one the outer heights
    // allow for.
    QRect aussen = frameGeometry();
    // Equal heights mean that frameGeometry holds no frame yet. With a client height of 355 the
    // rectangle is then taken to be 383 high, so the bottom edge is not judged too favourably.
    if (aussen.height() == height()) aussen.setHeight(aeussereHoehe_);
    move(InFlaeche(aussen, flaeche));
}

void TfrmMain::SetzeGroessenbild() {
    // kGrenzhoehe lies between the two heights in use, 105 and 383, so the comparison tells the
    // two views apart.
    const bool erweitert = aeussereHoehe_ > kGrenzhoehe;
    const TLabel* bild = erweitert ? Image4 : Image3;
    sbGroesse->setIcon(BildIcon(*bild->Bildart()));
    sbGroesse->setAccessibleName(erweitert ? QStringLiteral("Nur das Ergebnis zeigen")
                                           : QStringLiteral("Alle Währungen zeigen"));
}

void TfrmMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they and later shows must not move the window or reset its title and colours.
    if (gezeigt_ || e->spontaneous()) return;
    gezeigt_ = true;
    FormShow();
    // Centred once, with the size the window has now; later size changes keep
    // the top-left corner unless the window would leave the screen.
    if (const QScreen* bildschirm = screen()) {
        // The frame is usually unknown at this point, so centring uses the intended outer size.
        // The event filter corrects the place once the real frame is reported.
        move(Mittig(QSize(kBreite, aeussereHoehe_), bildschirm->availableGeometry()).topLeft());
        BleibAufDemSchirm();
        // The filter sits on the QWindow because the frame is read from there; this object does
        // not exist before the native window does, so the constructor could not install it.
        if (QWindow* fenster = windowHandle()) fenster->installEventFilter(this);
    }
    activateWindow();
    edWaehrung->setFocus(Qt::ActiveWindowFocusReason);
    Ansage(*this, QStringLiteral("Betrag in ") +
                      Ausgeschrieben(Zeilenname(stand_.Eingabewaehrung)) +
                      QStringLiteral(", Ergebnis in ") +
                      Ausgeschrieben(Zeilenname(stand_.Ausgabewaehrung)));
}

bool TfrmMain::eventFilter(QObject* o, QEvent* e) {
    // The window manager's frame is known only some time after the window
    // went on the screen, and it may be higher than the first placement
    // allowed for, which then left the title bar above the screen: place the
    // window once more as soon as the frame is real. The first frame Qt
    // reports can be a guess from the window tree, which the window manager's
    // own figures correct a little later: the window is placed again whenever
    // the frame changes. Moved by the user, it keeps its frame and its place.
    QWindow* fenster = windowHandle();
    if (o == fenster &&
        (e->type() == QEvent::Expose || e->type() == QEvent::Move || e->type() == QEvent::Resize)) {
        // Placing the window causes Move events that come back here. The comparison with the last
        // frame ends that circle and leaves a window alone that the user has moved.
        if (const QMargins rahmen = Rahmen(); !rahmen.isNull() && rahmen != platziertMitRahmen_) {
            platziertMitRahmen_ = rahmen;
            // Runs from the event loop, so the geometry is not changed while Qt is still
            // delivering the event that reported the frame.
            QTimer::singleShot(0, this, &TfrmMain::BleibAufDemSchirm);
        }
    }
    return QWidget::eventFilter(o, e);
}

void TfrmMain::FormShow() {
    setPalette(Fensterpalette(kFensterfarbe));
    setAutoFillBackground(true);
    // Reads the slots and codes that ReadFremd stored, so the settings must be loaded before the
    // first show.
    ZeigeWaehrung(sbEingabe, stand_.Eingabewaehrung);
    ZeigeWaehrung(sbAusgabe, stand_.Ausgabewaehrung);
    stand_.Nachkommastellen = 2;
    erlaubteTasten_ = ErlaubteTasten(stand_.trennzeichen);
    setWindowTitle(QStringLiteral("Brennholtbank"));
    SetzeGroessenbild();
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // FormClose. An unwritable settings file is reported, but the window still
    // closes: otherwise it could never be closed at all.
    MitFehleranzeige([this] {
        // The size is saved as a yes or no, not in pixels; ReadFremd turns it back into kErweitert
        // or kKompakt.
        SpeichereAnsicht(einstellungen_, stand_.Eingabewaehrung, stand_.Ausgabewaehrung,
                         aeussereHoehe_ > kGrenzhoehe, stand_.trennzeichen);
    });
    e->accept();
}

void TfrmMain::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LocaleChange) SetzeTrennzeichen(SystemTrennzeichen());
    QWidget::changeEvent(e);
}

void TfrmMain::edWaehrungsKeyPress(QChar& key) {
    // Set by any key, even a rejected one, and not cleared again. Until then edWaehrungsChange
    // ignores changes of the field, so text set by the program before the first key starts no
    // calculation.
    eingabeflag_ = true;
    if (!erlaubteTasten_.contains(key)) {
        key = QChar();
    } else if (key.toUpper() == u'C' || key == u'\r') {
        // Enter and C act as commands: the character is swallowed and the field emptied. Backspace
        // and digits pass through unchanged.
        key = QChar();
        edWaehrung->SetzeText(QString());
    }
}

void TfrmMain::edWaehrungsChange() {
    if (eingabeflag_) RechneNeu();
}

void TfrmMain::edWaehrungsDblClick() {
    const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
    if (daten == nullptr || !daten->hasText()) return;
    const QString text = daten->text();
    // Grouped amounts such as 1.234,56 are accepted; anything else that is
    // not a number is ignored without a word.
    QString ohnePunkte = text;
    // The copy without dots serves only as a test: "1.234,56" is checked as "1234,56" where the
    // comma is the decimal separator. The field receives the original text.
    ohnePunkte.remove(u'.');
    long double wert = 0;
    if (!TryParseZahl(ohnePunkte.toStdString(), stand_.trennzeichen, wert)) return;
    edWaehrung->SetzeText(text);
    // Called directly, because edWaehrungsChange does nothing as long as no key has been pressed.
    RechneNeu();
}

void TfrmMain::InClipBoard(const QLabel* label) {
    QGuiApplication::clipboard()->setText(label->text());
    Ansage(*this, QStringLiteral("Kopiert: ") + label->text());
}

void TfrmMain::KopiereAusgabe() {
    InClipBoard(lAusgabe);
}

void TfrmMain::sbEingabeClick() {
    OeffneMenue(Button1);
}

void TfrmMain::sbAusgabeClick() {
    OeffneMenue(Button2);
}

void TfrmMain::OeffneMenue(QPushButton* aufrufer) {
    // The menu opens at the hidden button's top-left corner, just below the
    // currency button, and remembers which one called it.
    popupAufrufer_ = aufrufer;
    const int aktuell = aufrufer == Button1 ? stand_.Eingabewaehrung : stand_.Ausgabewaehrung;
    QAction* markiert = nullptr;
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
        QAction* eintrag = menueEintraege_[i];
        const bool ist = ZeilenSlot(i) == aktuell;
        eintrag->setChecked(ist);
        if (ist) markiert = eintrag;
    }
    PopupMenu1->popup(aufrufer->mapToGlobal(QPoint(0, 0)));
    // Done after popup, so that the arrow keys start from the current currency. There is nothing
    // to select if the current slot has no row in the menu.
    if (markiert != nullptr) PopupMenu1->setActiveAction(markiert);
}

void TfrmMain::ZeigeWaehrung(QToolButton* knopf, int slot) {
    // The code goes onto the button first, because the accessible name below reads it back from
    // there.
    knopf->setText(Text(stand_.Code(slot)));
    const QString rolle =
        knopf == sbEingabe ? QStringLiteral("Eingabewährung") : QStringLiteral("Ausgabewährung");
    knopf->setAccessibleName(rolle + QStringLiteral(": ") + Ausgeschrieben(Zeilenname(slot)) +
                             QStringLiteral(" (") + knopf->text() + u')');
}

void TfrmMain::AfterPopup(int slot) {
    if (popupAufrufer_ == Button1) {
        stand_.Eingabewaehrung = slot;
        ZeigeWaehrung(sbEingabe, slot);
    } else {
        stand_.Ausgabewaehrung = slot;
        ZeigeWaehrung(sbAusgabe, slot);
        lAusgabe->SetzeWaehrung(Ausgeschrieben(Zeilenname(slot)), Text(stand_.Code(slot)));
    }
    // Recalculates even before the first key press, as eingabeflag_ is not consulted here. It must
    // come before the announcement, which reads the new text of lAusgabe. If it throws, the chosen
    // currency stays set and nothing is announced.
    RechneNeu();
    const QToolButton* knopf = popupAufrufer_ == Button1 ? sbEingabe : sbAusgabe;
    Ansage(*this, knopf->accessibleName() + QStringLiteral(", Ergebnis ") + Ergebnisansage());
}

void TfrmMain::sbGroesseClick() {
    SetzeAeussereHoehe(aeussereHoehe_ > kGrenzhoehe ? kKompakt : kErweitert);
    SetzeGroessenbild();
    // Growing from 105 to 383 adds 278 pixels at the bottom, which may reach below the screen. A
    // hidden window is placed when it is first shown.
    if (isVisible()) BleibAufDemSchirm();
    Ansage(*this, aeussereHoehe_ > kGrenzhoehe ? QStringLiteral("Alle Währungen sichtbar")
                                               : QStringLiteral("Nur das Ergebnis sichtbar"));
}

void TfrmMain::Image1Click() {
    // WW_BANK_URL must be a macro that expands to a plain string literal, as QStringLiteral
    // accepts nothing else.
    OeffneUrl(QUrl(QStringLiteral(WW_BANK_URL)));
}

void TfrmMain::mnuInfoClick() {
    // Created for this one use and gone when the handler returns.
    {
        TfrmInfo frmInfo(*this);
        // Outer sizes; the dialog has no frame yet, so it is taken to get one like ours.
        const QRect aussen = frameGeometry();
        // The difference between outer and client size, used as an estimate of the frame the
        // dialog will get. InfoLage proposes a place beside this window's outer rectangle, and
        // InFlaeche then fits the dialog into the available screen area.
        const QSize rahmen = aussen.size() - size();
        const QRect flaeche = screen()->availableGeometry();
        const QSize dialog = frmInfo.size() + rahmen;
        const QPoint lage = InfoLage(aussen, dialog.width(), flaeche.y() + flaeche.height());
        frmInfo.move(InFlaeche(QRect(lage, dialog), flaeche));
        // Blocks until the dialog is closed, while events for this window are still handled. The
        // enclosing block then destroys the dialog before the focus returns to the amount field.
        frmInfo.exec();
    }
    // However the dialog ended: a stay-on-top change rebuilt this window
    // while the dialog was open, and nothing else gives it the keys again.
    if (isVisible()) ZurueckZumBetrag();
}

}  // namespace ww
