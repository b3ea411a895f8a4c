#pragma once

#include "shell/qt/FrameDisplayWidget.h"

#include <QRect>

class QCheckBox;
class QPushButton;

namespace verdane {

class TDatePanel;
class TFrameDairyMating2;
class TNumPanel;

// The widget of the mating summary: the bordered panel of four rows, centred in the display
// panel, whose fields show what the view holds and hand edits to its handlers. "Details..."
// opens the registered details window at the button's screen corner.
class FrameDairyMating2Widget : public FrameDisplayWidget {
public:
    // The view must be a TFrameDairyMating2.
    explicit FrameDairyMating2Widget(HeldView view, QWidget* parent = nullptr);
    ~FrameDairyMating2Widget() override;

    TFrameDairyMating2& Summary() const;
    void showModel();

    QWidget* pnlBorder;
    QWidget* pnlFields;
    QCheckBox* chkMated;
    TDatePanel* edtMatingDate;
    TDatePanel* edtCalvingDate;
    TNumPanel* edtCowsMated;
    TNumPanel* edtWeeksAI;
    QCheckBox* chkSexed;
    TNumPanel* edtInCalf;
    TNumPanel* edtCost;
    QPushButton* btnDetails;
    TNumPanel* edtEmptyCows;
    QCheckBox* chkFixedEmpty;
    TNumPanel* edtFixedEmptyPct;
    QPushButton* btnCopyFrom;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placePanel();
    bool m_isShowing = false;
};

// Where a window of that size, wanted with its top-left corner at the given point, goes on a
// screen whose free area is available: moved left and up as far as needed to fit, never past
// the area's left or top edge.
QRect ClampedToScreen(const QRect& wanted, const QRect& available);

}  // namespace verdane
