#pragma once

#include "screens/17-dialogs/FSchedule.h"

#include <QDialog>

class QStatusBar;

namespace verdane {

class ReportGridWidget;

// The schedule increments editor's window: the model's grid over a status bar, 207 by 350 at
// the model's place. Closing commits an edit in progress.
class FrmScheduleWidget : public QDialog {
public:
    explicit FrmScheduleWidget(TfrmSchedule& model, QWidget* parent = nullptr);
    // The grid widget hands the model's grid back first.
    ~FrmScheduleWidget() override;

    ReportGridWidget* FairReport1;
    QStatusBar* StatusBar1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TfrmSchedule& m_model;
};

}  // namespace verdane
