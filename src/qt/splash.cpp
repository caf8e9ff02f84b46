#include "qt/splash.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qt/bilder.h"
#include "qt/farben.h"
#include "qt/lage.h"
#include "qt/planwerte.h"

namespace ww {

namespace {

// A silver panel with a raised outer and a lowered inner one-pixel bevel.
class TBevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Farbwert(kSplashPlan.entwurfsfarbe));
        const QColor hell(255, 255, 255);
        const QColor dunkel(128, 128, 128);
        Rahmen(p, rect(), hell, dunkel);
        Rahmen(p, rect().adjusted(1, 1, -1, -1), dunkel, hell);
    }

private:
    // Top and left edge in one colour, right and bottom edge (with the two
    // corners they share with the others) in the other.
    static void Rahmen(QPainter& p, const QRect& r, const QColor& obenLinks,
                       const QColor& untenRechts) {
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, obenLinks);
        p.fillRect(r.left(), r.top(), 1, r.height() - 1, obenLinks);
        p.fillRect(r.right(), r.top(), 1, r.height(), untenRechts);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, untenRechts);
    }
};

// At scales 1 and 2 the banner comes ready-drawn from the resources: drawing
// its lettering would load the fonts before the splash can show.
QPixmap Banner(qreal dpr) {
    const QString datei = dpr == 1.0   ? QStringLiteral(":/bilder/banner.png")
                          : dpr == 2.0 ? QStringLiteral(":/bilder/banner@2x.png")
                                       : QString();
    QPixmap fertig(datei);
    if (fertig.isNull()) return Bildpixmap(Bild::Banner, dpr);
    fertig.setDevicePixelRatio(dpr);
    return fertig;
}

}  // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(Text(kSplashPlan.name));
    // It has no title bar, but a desktop that lists it (Wayland's task bars
    // do) names it by its title, else by the program's id.
    setWindowTitle(Text(kAnwendungstitel));
    setFixedSize(kSplashPlan.breite, kSplashPlan.hoehe);
    setPalette(Fensterpalette());

    const Element& panel = PlanElement(kSplashPlan, "Panel1");
    Panel1 = new TBevelPanel(this);
    Panel1->setObjectName(Text(panel.name));
    Panel1->setGeometry(Lage(panel.lage));

    // The banner is one pixel wider and higher than the space inside the
    // bevels; its last column and row are cut off, never scaled away.
    const Element& bild = PlanElement(kSplashPlan, "Image1");
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(Text(bild.name));
    Image1->setGeometry(Lage(bild.lage));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(Banner(devicePixelRatioF()));

    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        move(InFlaeche(Mittig(size(), schirm->geometry()), schirm->availableGeometry()));
    }
}

void TSplashForm::ZeigeSofort() {
    show();
    // Whatever is drawn before the display server maps the window is lost, and
    // the caller is about to block, so wait for the mapping (with a limit, in
    // case a window manager never shows it). The timer only wakes the loop.
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    wecker.start(20);
    while (!windowHandle()->isExposed() && uhr.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    }
    repaint();
    QGuiApplication::sync();
}

}  // namespace ww
