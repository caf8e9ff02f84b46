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
#include <stdexcept>
#include <string>

#include "qt/farben.h"
#include "qt/fehleranzeige.h"
#include "qt/flacherknopf.h"
#include "qt/hauptfenster_sicht.h"
#include "qt/klicklabel.h"
#include "core/zahlen.h"
#include "settings/einstellungen.h"
#include "ui/hauptfenster_logik.h"
#include "ui/plan.h"

namespace ww {

namespace {

constexpr QColor kEntwurfsfarbe(0, 0, 255);
constexpr std::array<int, 3> kZeileY{38, 64, 90};

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const Element& Plan(std::string_view name) {
    return PlanElement(kInfoPlan, name);
}

// A clickable label that keeps its left edge and takes the size of its text;
// an empty one stays one space wide, so that it can still be clicked.
class TTextLabel : public TKlickLabel {
public:
    TTextLabel(QWidget* parent, const char* name, QPoint lage, const QFont& schrift)
        : TKlickLabel(parent) {
        setObjectName(QString::fromLatin1(name));
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFont(schrift);
        move(lage);
        SetzeText(QString());
    }

    void SetzeText(const QString& text) {
        setText(text);
        const QFontMetrics fm = fontMetrics();
        resize(fm.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), fm.height());
    }

protected:
    // A link reached by Tab opens on Space, as a button would; Enter stays
    // the dialog's OK.
    void keyPressEvent(QKeyEvent* e) override {
        if (beiKlick && e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
            beiKlick();
            return;
        }
        TKlickLabel::keyPressEvent(e);
    }

    void paintEvent(QPaintEvent* e) override {
        TKlickLabel::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(this);
        QStyleOptionFocusRect marke;
        marke.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &marke, &p, this);
    }
};

QLabel* Beschriftung(QWidget* parent, const char* name, const QString& text, const QRect& lage,
                     const QFont& schrift) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(lage);
    label->setFont(schrift);
    return label;
}

QLineEdit* Feld(QWidget* parent, const QString& name, const QRect& lage) {
    auto* feld = new QLineEdit(parent);
    feld->setObjectName(name);
    feld->setGeometry(lage);
    return feld;
}

}  // namespace

QPoint InfoLage(const QRect& hauptfenster, int dialogBreite, int schirmHoehe) {
    const int oben =
        schirmHoehe < hauptfenster.top() + 417 ? schirmHoehe - 420 : hauptfenster.top();
    const int links = hauptfenster.left() + (hauptfenster.width() - dialogBreite) / 2;
    return {links, oben};
}

TfrmInfo::TfrmInfo(THauptfensterSicht& frmMain)
    : QDialog(&frmMain.Fenster(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      logik_(*this, frmMain.Logik()) {
    setObjectName(QStringLiteral("frmInfo"));
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("xxx"));
    setFixedSize(kBreite, kHoehe);
    setFont(Schrift("MS Sans Serif", 13));
    setPalette(Fensterpalette(kEntwurfsfarbe));
    setAutoFillBackground(true);
    ErzeugeSteuerelemente();
    HalteFokusSichtbar(this);
}

TfrmInfo::~TfrmInfo() = default;

void TfrmInfo::ErzeugeSteuerelemente() {
    // Created in the focus order: the check box, then row by row name, code, rate.
    chbOnTop = new QCheckBox(QStringLiteral("Rechner immer on top"), this);
    chbOnTop->setObjectName(QStringLiteral("chbOnTop"));
    chbOnTop->setGeometry(10, 12, 159, 17);
    chbOnTop->setFont(Schrift("Arial", 12, true));
    chbOnTop->setAccessibleDescription(
        QStringLiteral("Leertaste schaltet um; Enter speichert, Esc schließt ohne Speichern"));

    Beschriftung(this, "Label3", Text(Plan("Label3").text), QRect(192, 24, 66, 16),
                 Schrift("Arial", 13));

    QWidget* vorher = chbOnTop;
    for (std::size_t i = 0; i < 3; ++i) {
        const int y = kZeileY[i];
        const QString nr = QString::number(i + 1);
        edFremd[i] = Feld(this, QStringLiteral("edFremd") + nr, QRect(8, y, 137, 23));
        edFremd[i]->setFont(Schrift("Arial", 12));
        edIso[i] = Feld(this, QStringLiteral("edIso") + nr, QRect(151, y, 35, 23));
        edIso[i]->setFont(Schrift("Arial", 12));
        edIso[i]->setMaxLength(3);
        edKurs[i] = Feld(this, QStringLiteral("edKurs") + nr, QRect(193, y, 97, 24));
        edKurs[i]->setText(QStringLiteral("0,00"));
        edFremd[i]->setAccessibleName(QStringLiteral("Name der Fremdwährung ") + nr);
        edIso[i]->setAccessibleName(QStringLiteral("Code der Fremdwährung ") + nr);
        edKurs[i]->setAccessibleName(QStringLiteral("Kurs der Fremdwährung ") + nr +
                                     QStringLiteral(", Einheiten für 1 Euro"));
        for (QWidget* feld : {static_cast<QWidget*>(edFremd[i]), static_cast<QWidget*>(edIso[i]),
                              static_cast<QWidget*>(edKurs[i])}) {
            setTabOrder(vorher, feld);
            vorher = feld;
        }
    }

    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setGeometry(8, 116, 283, 2);
    bevel1->setFrameShape(QFrame::HLine);
    bevel1->setFrameShadow(QFrame::Sunken);

    Beschriftung(this, "Label1", Text(Plan("Label1").text),
                 QRect(8, 128, 282, 16), Schrift("Arial", 13, true, true));
    QLabel* label2 =
        Beschriftung(this, "Label2", Text(Plan("Label2").text), QRect(8, 144, 282, 150), Schrift("Arial", 12));
    QPalette schwarz = label2->palette();
    schwarz.setColor(QPalette::WindowText, Qt::black);
    label2->setPalette(schwarz);

    auto* url = new TTextLabel(this, "lURL", QPoint(97, 280), Schrift("Arial", 12, true, true));
    url->setCursor(Qt::PointingHandCursor);
    url->beiKlick = [this] { logik_.LinkGeklickt(); };
    url->setFocusPolicy(Qt::TabFocus);
    url->setAccessibleName(QStringLiteral("Website der Bank im Standardbrowser öffnen"));
    url->setAccessibleDescription(QStringLiteral("Leertaste öffnet die Website"));
    lURL = url;
    lFirma = new TTextLabel(this, "lFirma", QPoint(88, 304), Schrift("Arial", 12, true));
    auto* mail = new TTextLabel(this, "lMail", QPoint(145, 304), Schrift("Arial", 12, true, true));
    mail->setCursor(Qt::PointingHandCursor);
    mail->beiKlick = [this] { logik_.MailGeklickt(); };
    lMail = mail;

    sbOk = new TFlacherKnopf(this, "sbOk", QRect(248, 304, 33, 22));
    sbOk->setText(QStringLiteral("OK"));
    sbOk->setFont(Schrift("Arial", 15, true));
    sbOk->setAccessibleDescription(
        QStringLiteral("Speichert die Fremdwährungen und schließt (Enter)"));
    setTabOrder(edKurs[2], lURL);
    setTabOrder(lURL, sbOk);
    connect(sbOk, &QToolButton::clicked, this, [this] { logik_.Ok(); });
}

void TfrmInfo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // FormShow.
    setPalette(Fensterpalette(kFensterfarbe));
    setWindowTitle(Text(kFenstertitel));
    logik_.Zeige();
}

void TfrmInfo::keyPressEvent(QKeyEvent* e) {
    // Enter saves from wherever the focus is; Esc is QDialog's reject.
    if (IstEnter(e)) {
        e->accept();
        logik_.Ok();
        return;
    }
    QDialog::keyPressEvent(e);
}

// What the logic shows.

void TfrmInfo::ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                          const std::string& kurs) {
    edFremd[n]->setText(QString::fromStdString(name));
    edIso[n]->setText(QString::fromStdString(code));
    edKurs[n]->setText(QString::fromStdString(kurs));
}

void TfrmInfo::ZeigeImmerOben(bool an) {
    chbOnTop->setChecked(an);
}

void TfrmInfo::ZeigeAdressen(const std::string& url, const std::string& firma,
                             const std::string& mail) {
    static_cast<TTextLabel*>(lURL)->SetzeText(QString::fromStdString(url));
    static_cast<TTextLabel*>(lMail)->SetzeText(QString::fromStdString(mail));
    static_cast<TTextLabel*>(lFirma)->SetzeText(QString::fromStdString(firma));
}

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
    accept();
}

void TfrmInfo::OeffneAdresse(const std::string& adresse) {
    OeffneUrl(QUrl(QString::fromStdString(adresse)));
}

void TfrmInfo::ZeigeFehler(const std::string& meldung) {
    ww::ZeigeFehler(std::runtime_error(meldung));
}

}  // namespace ww
