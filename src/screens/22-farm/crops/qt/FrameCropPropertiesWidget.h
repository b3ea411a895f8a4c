#pragma once

#include "shell/qt/FramePropertiesWidget.h"

class QLabel;

namespace verdane {

class EventCommentWidget;
class EventHeaderWidget;
class PaddockSelectWidget;
class TDatePanel;
class TFrameCropProperties;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The crop editor's window: on the properties panel the grey event header, the left column
// (feed type, area with its ellipsis, name, dates, days, what follows), the right column (yield,
// totals, dry matter, then the model and actual costs, or in paddock mode the paddock list in
// their place) and the comment. The view header is never shown. Each accepted field goes to the
// plain half's handler; after every change the widget shows what the plain half holds.
class FrameCropPropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameCropProperties.
    explicit FrameCropPropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameCropPropertiesWidget() override;

    TFrameCropProperties& Editor() const;
    void showModel();
    void headerChanged() override;

    EventHeaderWidget* pnlEventHeader;
    TListPanel* cbxFeedType;
    TNumPanel* edtArea;
    TStringPanel* edtName;
    TDatePanel* edtDate1;
    TDatePanel* edtDate2;
    TNumPanel* edtDays;
    TListPanel* cbxFollowedBy;
    TNumPanel* edtYield;
    TNumPanel* edtTotalYield;
    TNumPanel* edtTotalUtilised;
    TNumPanel* edtDM;
    QLabel* lblModel;
    QLabel* lblActual;
    TNumPanel* edtCropCost;
    TNumPanel* edtActualCropCost;
    TNumPanel* edtRegrassing;
    TNumPanel* edtActualRegrassing;
    TNumPanel* edtTotalCost;
    PaddockSelectWidget* PaddockSelect1;
    EventCommentWidget* pnlComment;
};

}  // namespace verdane
