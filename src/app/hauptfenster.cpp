#include "app/hauptfenster.h"

#include <QAction>
#include <QBitmap>
#include <QClipboard>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>
#include <string>

#include "app/fehleranzeige.h"
#include "app/info.h"
#include "app/klicklabel.h"
#include "app/waehrungsfeld.h"
#include "settings/einstellungen.h"

namespace ww {

// A label as the window uses it: optionally sized to its text with its left or
// right edge kept, clickable, and for results with an accessible name that
// reads like "Deut. Mark, 100,00 DEM".
class TLabel : public TKlickLabel {
public:
    enum class Groesse { Fest, LinksFest, RechtsFest };

    TLabel(QWidget* parent, const char* name, const QString& text, const QRect& lage,
           Groesse groesse)
        : TKlickLabel(parent), groesse_(groesse) {
        setObjectName(QString::fromLatin1(name));
        setGeometry(lage);
        SetzeText(text);
    }

    void SetzeText(const QString& text) {
        setText(text);
        if (groesse_ != Groesse::Fest) {
            const int breite = fontMetrics().horizontalAdvance(text);
            QRect lage = geometry();
            if (groesse_ == Groesse::RechtsFest) {
                lage.setLeft(lage.left() + lage.width() - breite);
            } else {
                lage.setWidth(breite);
            }
            setGeometry(lage);
        }
        if (!zugangsName_.isEmpty()) {
            setAccessibleName(zugangsName_ + QStringLiteral(", ") + text + u' ' + zugangsCode_);
        }
    }

    // The currency a result is shown in, for assistive technology.
    void SetzeWaehrung(const QString& name, const QString& code) {
        zugangsName_ = name;
        zugangsCode_ = code;
        SetzeText(text());
    }

private:
    Groesse groesse_;
    QString zugangsName_;
    QString zugangsCode_;
};

namespace {

// A band behind every other result row: silver with a black outline, both ORed
// onto what lies beneath. On the light grey window that changes no pixel.
class TShape : public QWidget {
public:
    TShape(QWidget* parent, const QString& name, int y) : QWidget(parent) {
        setObjectName(name);
        setGeometry(8, y, 305, 17);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(0, 0, width() - 1, height() - 1);
    }
};

constexpr QColor kFensterfarbe(230, 230, 230);
constexpr QColor kEntwurfsfarbe(240, 251, 255);
const QString kErgebnisHinweis =
    QStringLiteral("Doppelklick überträgt Ergebnis in die Zwischenablage");

// Where each result row lies and what its controls are called. Rows 0 to 12
// are the fixed currencies in the order of kFesteWaehrungen, 13 to 15 the
// foreign ones.
struct Zeile {
    int y;
    const char* name;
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
constexpr int kFremdEintrag = 14;  // menu index of Fremd1, after the separator
constexpr int kPixel = 13;         // the one text size of the window

// The currency slot of a row of kZeilen.
int ZeilenSlot(std::size_t zeile) {
    return zeile >= kFremdeZeile ? kErsterFremdSlot + static_cast<int>(zeile - kFremdeZeile)
                                 : kFesteWaehrungen[zeile].slot;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Trennzeichen SystemTrennzeichen() {
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

// What the amount field takes once the window is shown: digits, the decimal
// separator, Backspace, Enter and C to clear.
QString ErlaubteTasten(const Trennzeichen& t) {
    return QStringLiteral("\b\r") + QString::fromStdString(t.dezimal) +
           QStringLiteral("0123456789Cc");
}

// The picture with the colour of its bottom-left pixel made transparent.
QIcon Maskiert(QPixmap bild) {
    if (bild.isNull()) return {};
    const QColor grund = bild.toImage().pixelColor(0, bild.height() - 1);
    bild.setMask(bild.createMaskFromColor(grund, Qt::MaskInColor));
    return QIcon(bild);
}

QToolButton* FlacherKnopf(QWidget* parent, const char* name, const QRect& lage) {
    auto* knopf = new QToolButton(parent);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setGeometry(lage);
    knopf->setAutoRaise(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setCursor(Qt::PointingHandCursor);
    return knopf;
}

TLabel* Bild(QWidget* parent, const char* name, const QRect& lage, const QString& datei) {
    auto* bild = new TLabel(parent, name, QString(), lage, TLabel::Groesse::Fest);
    bild->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bild->setPixmap(QPixmap(datei));
    return bild;
}

// A handler as Qt calls it: its errors go to the error display.
template <class Fenster>
auto Sicher(Fenster* fenster, void (Fenster::*handler)()) {
    return [fenster, handler] { MitFehleranzeige([&] { (fenster->*handler)(); }); };
}

}  // namespace

TfrmMain::TfrmMain(std::filesystem::path einstellungen, QWidget* parent)
    : QWidget(parent), einstellungen_(std::move(einstellungen)) {
    // Neither font exists on Linux; Liberation Sans has Arial's metrics and
    // about the width of the old dialog font (the default fallback is far wider).
    static const bool ersetzt = [] {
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kEntwurfsfarbe);
    setPalette(palette);
    setFont(Schrift("MS Sans Serif", kPixel));
    SetzeAeussereHoehe(kErweitert);

    ErzeugeSteuerelemente();
    ErzeugeMenue();
    SetzeTrennzeichen(SystemTrennzeichen());

    // FormCreate; also gives every result label its accessible currency name.
    ReadFremd();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::ErzeugeSteuerelemente() {
    // Created first, so they lie under everything else.
    int baender = 0;
    for (const Zeile& z : kZeilen) {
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
    Image1 = Bild(this, "Image1", QRect(8, -1, 46, 57), QStringLiteral(":/bilder/logo.png"));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setToolTip(BankAdresse() + QStringLiteral(" im Standardbrowser öffnen"));
    Image3 =
        Bild(this, "Image3", QRect(184, 216, 17, 17), QStringLiteral(":/bilder/dreieck_unten.png"));
    Image3->hide();
    Image4 = Bild(this, "Image4", QRect(184, 240, 17, 17),
                  QStringLiteral(":/bilder/dreieck_rechts.png"));
    Image4->hide();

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

    Button2 = new QPushButton(QStringLiteral("Button2"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(272, 62, 17, 17);
    Button2->hide();
    setTabOrder(Button1, edWaehrung);
    setTabOrder(edWaehrung, Button2);

    QPalette schwarz = palette();
    schwarz.setColor(QPalette::ButtonText, Qt::black);
    sbEingabe = FlacherKnopf(this, "sbEingabe", QRect(272, 16, 41, 21));
    sbAusgabe = FlacherKnopf(this, "sbAusgabe", QRect(272, 40, 41, 21));
    for (QToolButton* knopf : {sbEingabe, sbAusgabe}) {
        knopf->setText(QStringLiteral("DEM"));
        knopf->setFont(Schrift("Arial", kPixel, true));
        knopf->setPalette(schwarz);
    }
    sbGroesse = FlacherKnopf(this, "sbGroesse", QRect(9, 59, 23, 18));
    sbGroesse->setToolTip(QStringLiteral("Grösse"));
    sbInfo = FlacherKnopf(this, "sbInfo", QRect(33, 59, 23, 18));
    sbInfo->setToolTip(QStringLiteral("Info"));
    {
        const QPixmap info(QStringLiteral(":/bilder/info.png"));
        sbInfo->setIcon(Maskiert(info));
        if (!info.isNull()) sbInfo->setIconSize(info.size());
    }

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
            l->setAutoFillBackground(!z.band && !fremd);
        }
        lErgebnis->setFont(Schrift("MS Sans Serif", kPixel, true));
        lErgebnis->setAlignment(Qt::AlignRight | Qt::AlignTop);
        if (i != kGriechenland) {
            lErgebnis->setToolTip(kErgebnisHinweis);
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
    lAusgabe->beiDoppelklick = [this] { MitFehleranzeige([this] { InClipBoard(lAusgabe); }); };

    // The order in which RechneNeu writes them.
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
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
    edWaehrung->SetzeTastenhandler([this](QChar& key) { edWaehrungsKeyPress(key); });
}

void TfrmMain::ErzeugeMenue() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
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
        connect(eintrag, &QAction::triggered, this,
                [this, slot] { MitFehleranzeige([&] { AfterPopup(slot); }); });
    }
}

void TfrmMain::SetzeTrennzeichen(const Trennzeichen& t) {
    stand_.trennzeichen = t;
    edWaehrung->SetzeTrennzeichen(t);
    if (gezeigt_) erlaubteTasten_ = ErlaubteTasten(t);
}

void TfrmMain::ReadFremd() {
    const Einstellungen e = Lade(einstellungen_, stand_.trennzeichen);
    WendeFremdAn(e);
    SetzeAeussereHoehe(e.maximized ? kErweitert : kKompakt);
    stand_.Eingabewaehrung = e.w;
    stand_.Ausgabewaehrung = e.a;
    if (immerOben_) SetzeImmerOben(true);
    BenenneErgebnisse();
}

void TfrmMain::LadeFremdwaehrungen() {
    WendeFremdAn(Lade(einstellungen_, stand_.trennzeichen));
    for (const auto& [knopf, slot] : {std::pair{sbEingabe, stand_.Eingabewaehrung},
                                      std::pair{sbAusgabe, stand_.Ausgabewaehrung}}) {
        if (slot >= kErsterFremdSlot && slot < kErsterFremdSlot + 3) {
            knopf->setText(Text(stand_.Code(slot)));
        }
    }
    BenenneErgebnisse();
}

void TfrmMain::WendeFremdAn(const Einstellungen& e) {
    stand_.FremdKurse = e.kurse;
    for (std::size_t n = 0; n < 3; ++n) {
        stand_.Waehrungscodes[static_cast<std::size_t>(kErsterFremdSlot) + n] = e.iso[n];
        lFremdIso[n]->SetzeText(QString::fromStdString(e.iso[n]));
    }
    for (std::size_t n = 0; n < 3; ++n) {
        lFremdText[n]->SetzeText(QString::fromStdString(e.namen[n]));
        SetzeMenuetext(static_cast<int>(n), lFremdText[n]->text());
    }
    immerOben_ = e.ontop;
}

void TfrmMain::BenenneErgebnisse() {
    for (std::size_t i = 0; i < kErgebniszeilen.size(); ++i) {
        const int slot = kErgebniszeilen[i].slot == kAusgabeZeile ? stand_.Ausgabewaehrung
                                                                  : kErgebniszeilen[i].slot;
        ergebnisse_[i]->SetzeWaehrung(Zeilenname(slot), Text(stand_.Code(slot)));
    }
}

void TfrmMain::SetzeMenuetext(int fremd, const QString& text) {
    QAction* eintrag = PopupMenu1->actions().at(kFremdEintrag + fremd);
    // A name "-" becomes a separator line that cannot be picked.
    const bool trenner = text == u"-";
    eintrag->setSeparator(trenner);
    eintrag->setText(trenner ? QString() : text);  // a separator with a text shows it
}

QString TfrmMain::Zeilenname(int slot) const {
    if (slot >= kErsterFremdSlot && slot <= kErsterFremdSlot + 2) {
        return lFremdText[static_cast<std::size_t>(slot - kErsterFremdSlot)]->text();
    }
    for (const Waehrung& w : kFesteWaehrungen) {
        if (w.slot == slot) return Text(w.name);
    }
    return {};
}

void TfrmMain::RechneNeu() {
    const std::string betrag = edWaehrung->Rohtext().toStdString();
    stand_.RechneNeu(betrag, [this](std::size_t i, const std::string& text) {
        ergebnisse_[i]->SetzeText(QString::fromStdString(text));
    });
}

void TfrmMain::SetzeImmerOben(bool an) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == an) return;
    const bool sichtbar = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, an);  // hides the window
    if (sichtbar) {
        show();
        activateWindow();
    }
}

void TfrmMain::SetzeAeussereHoehe(int hoehe) {
    aeussereHoehe_ = hoehe;
    setFixedSize(kBreite, hoehe - kRahmenhoehe);
}

void TfrmMain::SetzeGroessenbild() {
    const QLabel* bild = aeussereHoehe_ > kGrenzhoehe ? Image4 : Image3;
    const QPixmap pixmap = bild->pixmap();
    sbGroesse->setIcon(Maskiert(pixmap));
    if (!pixmap.isNull()) sbGroesse->setIconSize(pixmap.size());
}

void TfrmMain::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (gezeigt_ || e->spontaneous()) return;
    gezeigt_ = true;
    FormShow();
    // Centred once, with the size the window has now; later size changes keep
    // the top-left corner.
    if (const QScreen* bildschirm = screen()) {
        const QRect flaeche = bildschirm->geometry();
        move(flaeche.x() + (flaeche.width() - kBreite) / 2,
             flaeche.y() + (flaeche.height() - aeussereHoehe_) / 2);
    }
    activateWindow();
    edWaehrung->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::FormShow() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFensterfarbe);
    setPalette(palette);
    setAutoFillBackground(true);
    sbEingabe->setText(Text(stand_.Code(stand_.Eingabewaehrung)));
    sbAusgabe->setText(Text(stand_.Code(stand_.Ausgabewaehrung)));
    stand_.Nachkommastellen = 2;
    erlaubteTasten_ = ErlaubteTasten(stand_.trennzeichen);
    setWindowTitle(QStringLiteral("Brennholtbank"));
    SetzeGroessenbild();
}

void TfrmMain::closeEvent(QCloseEvent* e) {
    // FormClose. An unwritable settings file is reported, but the window still
    // closes: otherwise it could never be closed at all.
    MitFehleranzeige([this] {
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
    eingabeflag_ = true;
    if (!erlaubteTasten_.contains(key)) {
        key = QChar();
    } else if (key.toUpper() == u'C' || key == u'\r') {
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
    ohnePunkte.remove(u'.');
    long double wert = 0;
    if (!TryParseZahl(ohnePunkte.toStdString(), stand_.trennzeichen, wert)) return;
    edWaehrung->SetzeText(text);
    RechneNeu();
}

void TfrmMain::InClipBoard(const QLabel* label) {
    QGuiApplication::clipboard()->setText(label->text());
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
    PopupMenu1->popup(aufrufer->mapToGlobal(QPoint(0, 0)));
}

void TfrmMain::AfterPopup(int slot) {
    const QString code = Text(stand_.Code(slot));
    if (popupAufrufer_ == Button1) {
        sbEingabe->setText(code);
        stand_.Eingabewaehrung = slot;
    } else {
        sbAusgabe->setText(code);
        stand_.Ausgabewaehrung = slot;
        lAusgabe->SetzeWaehrung(Zeilenname(slot), code);
    }
    RechneNeu();
}

void TfrmMain::sbGroesseClick() {
    SetzeAeussereHoehe(aeussereHoehe_ > kGrenzhoehe ? kKompakt : kErweitert);
    SetzeGroessenbild();
}

void TfrmMain::Image1Click() {
    OeffneUrl(QUrl(QStringLiteral(WW_BANK_URL)));
}

void TfrmMain::mnuInfoClick() {
    // Created for this one use and gone when the handler returns.
    TfrmInfo frmInfo(*this);
    // Outer sizes; the dialog has no frame yet, so it is taken to get one like ours.
    const QRect aussen = frameGeometry();
    const int rahmenbreite = aussen.width() - width();
    const QRect flaeche = screen()->availableGeometry();
    frmInfo.move(InfoLage(aussen, frmInfo.width() + rahmenbreite, flaeche.y() + flaeche.height()));
    frmInfo.exec();
}

}  // namespace ww
