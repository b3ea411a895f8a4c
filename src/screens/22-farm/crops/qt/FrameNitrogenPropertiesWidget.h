#pragma once

#include "shell/qt/FramePropertiesWidget.h"

class QCheckBox;
class QLabel;

namespace verdane {

class EventCommentWidget;
class EventHeaderWidget;
class PaddockSelectWidget;
class TDatePanel;
class TFrameNitrogenProperties;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The nitrogen editor's window: the grey event header, the left column (name, date, rate,
// response, duration, fertiliser type), the right column (area with its ellipsis, block area,
// total amount, "Cost Applies", the model and actual cost, or in paddock mode the paddock list)
// and the comment. The view header is never shown. Accepted fields go to the plain half's
// handlers; after every change the widget shows what the plain half holds.
class FrameNitrogenPropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameNitrogenProperties.
    explicit FrameNitrogenPropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameNitrogenPropertiesWidget() override;

    TFrameNitrogenProperties& Editor() const;
    void showModel();
    void headerChanged() override;

    EventHeaderWidget* pnlEventHeader;
    TStringPanel* edtName;
    TDatePanel* edtDate;
    TNumPanel* edtRate;
    TNumPanel* edtResponse;
    TNumPanel* edtDuration;
    TListPanel* cbxFertType;
    TNumPanel* edtArea;
    TNumPanel* edtBlockArea;
    TNumPanel* edtAmount;
    QCheckBox* cbxCostApplies;
    QLabel* lblModel;
    QLabel* lblActual;
    TNumPanel* edtCost;
    TNumPanel* edtActualCost;
    PaddockSelectWidget* PaddockSelect1;
    EventCommentWidget* pnlComment;
};

}  // namespace verdane
