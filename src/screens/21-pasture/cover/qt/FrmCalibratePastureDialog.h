#pragma once

#include "shell/MainDialogs.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;

namespace verdane {

class TDragPanel;
class TFramePastureCalibration;
class TPlan;

// The modal "Calibrate Pasture" dialog over the calibration screen: the check boxes and help,
// the status line, the cover plot with its handles, OK and Cancel. Owns the screen.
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
    QPushButton* OKButton() const { return m_ok; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape: as the close box.
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showState();

    std::unique_ptr<TFramePastureCalibration> FFrame;
    std::array<QCheckBox*, 6> m_boxes{};
    QLabel* m_hint = nullptr;
    QLabel* m_status = nullptr;
    TDragPanel* m_plot = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

}  // namespace verdane
