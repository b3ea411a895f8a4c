#pragma once

#include "screens/18-herd/events/qt/EventDetailWidgets.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace verdane {

class ReportGridWidget;
class TDatePanel;
class TFrameDairyMating;
class TNumPanel;

// The widget of the mating detail, seasonal and year-round: below the event header the "Mated"
// box, the calving date and the herd totals, the "Calving Pattern" bar with the "DB" button,
// whose menu is built anew from the detail's at each opening, and the detail's table, which
// stays the detail's.
class DairyMatingWidget : public EventPropertiesWidget {
public:
    DairyMatingWidget(TFrameDairyMating& model, QWidget* parent);
    ~DairyMatingWidget() override;

    TFrameDairyMating& Mating() const { return m_mating; }
    void showModel() override;

    QWidget* pnlFields;
    QCheckBox* chkMated;
    TDatePanel* edtCalving;
    TNumPanel* edtCowsMated;
    TNumPanel* edtInCalf;
    TNumPanel* edtEmpty;
    TNumPanel* edtCost;
    QWidget* pnlCalvingPattern;
    QLabel* lblCalvingPattern;
    QToolButton* btnDB;
    ReportGridWidget* FairReportSubmission;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Rebuilds the menu and shows it below the button.
    void openDBMenu();
    // At the left edge of the table's "Calving" group.
    void placeDBButton();
    // Shows the model again when the table's height, known once it has painted, has changed.
    void fitToTable();

    TFrameDairyMating& m_mating;
    bool m_isShowing = false;
};

}  // namespace verdane
