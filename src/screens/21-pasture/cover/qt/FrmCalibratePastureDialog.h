#pragma once

#include "shell/MainDialogs.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace verdane {

class ReportGridWidget;
class TDragPanel;
class TFramePastureCalibration;
class TPlan;

// The modal "Calibrate Pasture" dialog over the calibration screen: the check boxes and help on
// the top panel, the status line, the screen's month table with the cover plot's drag panel laid
// over its plot cell, and the bottom bar with OK and Cancel. Owns the screen.
class TfrmCalibratePasture : public QDialog, public TCalibratePastureDialog {
public:
    explicit TfrmCalibratePasture(QWidget* parent = nullptr);
    ~TfrmCalibratePasture() override;

    TPlan* Plan() const;
    void SetPlan(TPlan* plan) override;
    void ShowModal() override;

    TFramePastureCalibration& Frame() const { return *FFrame; }
    QCheckBox* Box(int index) const { return m_boxes.at(static_cast<std::size_t>(index)); }
    QLabel* Hint() const { return m_hint; }
    QLabel* Status() const { return m_status; }
    TDragPanel* PlotPanel() const { return m_plot; }
    ReportGridWidget* Table() const { return m_table; }
    QWidget* TopPanel() const { return m_top; }
    QWidget* BottomBar() const { return m_bottom; }
    QPushButton* OKButton() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as the close box.
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();
    void placePlot();

    std::unique_ptr<TFramePastureCalibration> FFrame;
    std::array<QCheckBox*, 6> m_boxes{};
    QWidget* m_top = nullptr;
    QWidget* m_bottom = nullptr;
    ReportGridWidget* m_table = nullptr;
    QLabel* m_hint = nullptr;
    QLabel* m_status = nullptr;
    TDragPanel* m_plot = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace verdane
