#pragma once

#include "screens/13-showstand/FFieldays.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

namespace verdane {

class TDatePanel;
class TListPanel;
class TNumPanel;
class TPlotPanel;

// The show-stand window, "Fieldays 2012": the fields, the two "Go" buttons, the three sliders
// with their labels and the growth and cover plots in the 325-pixel right-hand panel. Every
// change goes to the model half, and after each run the window shows what it holds. An error of
// the quick model is reported through notify's message, and the window stays usable.
class FrmFieldaysWidget : public QDialog {
public:
    explicit FrmFieldaysWidget(QWidget* parent = nullptr);
    ~FrmFieldaysWidget() override;

    TfrmFieldays& Model() { return m_model; }

    TListPanel* edtSystem;
    TNumPanel* edtArea;
    TListPanel* edtRegion;
    TNumPanel* edtUrea;
    TNumPanel* edtCows;
    TDatePanel* edtCalving;
    QPushButton* btnGo1;
    TListPanel* edtSeason;
    QPushButton* btnGo2;
    QSlider* tbrFeeding;
    QSlider* tbrNitrogen;
    QSlider* tbrConservation;
    QLabel* lblFeeding;
    QLabel* lblSMin;
    QLabel* lblSMax;
    QLabel* lblSPos;
    QLabel* lblNitrogen;
    QLabel* lblNMin;
    QLabel* lblNMax;
    QLabel* lblNPos;
    QLabel* lblConservation;
    QLabel* lblCMin;
    QLabel* lblCMax;
    QLabel* lblCPos;
    QWidget* pnlRight;
    TPlotPanel* pnlGrowth;
    TPlotPanel* pnlCover;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The right-hand panel at the right edge, the growth plot in its upper half.
    void layoutRight();
    void readFields();
    void showModel();
    void go(TGoButton sender);

    TfrmFieldays m_model;
};

}  // namespace verdane
