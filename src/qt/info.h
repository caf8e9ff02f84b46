#pragma once
// TfrmInfo: the info dialog. It shows a short text about the euro, links to
// the bank's site, and edits the main window's three foreign currencies and
// its stay-on-top choice.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <array>
#include <string>

#include "ui/info_logik.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace ww {

class THauptfensterSicht;

class TfrmInfo : public QDialog, private InfoAnzeige {
    Q_OBJECT
public:
    static constexpr int kBreite = 299;
    static constexpr int kHoehe = 366;

    // Owned by the main window, whose currencies it reads when shown and
    // writes back on OK. Enter is the OK, Esc closes without saving.
    explicit TfrmInfo(THauptfensterSicht& frmMain);
    ~TfrmInfo() override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ErzeugeSteuerelemente();

    // InfoAnzeige
    void ZeigeFremd(std::size_t n, const std::string& name, const std::string& code,
                    const std::string& kurs) override;
    void ZeigeImmerOben(bool an) override;
    void BeschrifteImmerOben(const std::string& text, const std::string& beschreibung) override;
    void ZeigeAdressen(const std::string& url, const std::string& firma,
                       const std::string& mail) override;
    FremdEingabe Eingaben() const override;
    void Schliessen() override;
    void OeffneAdresse(const std::string& adresse) override;
    void ZeigeFehler(const std::string& meldung) override;
    void ZeigeKursstand(const std::string& text) override;

    InfoLogik logik_;
    QCheckBox* chbOnTop = nullptr;
    std::array<QLineEdit*, 3> edFremd{};
    std::array<QLineEdit*, 3> edIso{};
    std::array<QLineEdit*, 3> edKurs{};
    QLabel* lURL = nullptr;
    QLabel* lFirma = nullptr;
    QLabel* lMail = nullptr;
    QToolButton* sbOk = nullptr;
    QToolButton* sbKurse = nullptr;
    QLabel* lKursstand = nullptr;
};

}  // namespace ww
