#pragma once

#include "screens/19-reproduction/FrameMilkPriceEditors.h"
#include "shell/qt/FrameReportWidget.h"

namespace verdane {

class PanelWidget;
class TEditPanel;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The widget of the three season editors: the header fields above the report grid ("Year",
// "DairyNZ Levy" and, by kind, "Litre Charge", "VCR", "Post Season" and "Premiums" with its
// ellipsis); the simple editor hides the grid and shows its prices on a panel that the view keeps
// in the middle. Fields show what the view loaded and hand their accepted values to its handlers.
class FrameMilkPriceEditorWidget : public FrameReportWidget, public FrameMilkPriceHost {
public:
    // The view must be one of the three editors.
    explicit FrameMilkPriceEditorWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMilkPriceEditorWidget() override;

    TFrameMilkPriceEditor& Editor() const;

    PanelWidget* pnlHeader = nullptr;
    TNumPanel* edtYear = nullptr;
    TNumPanel* edtLevy = nullptr;
    TNumPanel* edtLitreCharge = nullptr;
    TNumPanel* edtVCR = nullptr;
    TListPanel* edtPostSeason = nullptr;
    TStringPanel* edtPremiums = nullptr;
    // The simple editor's centred panel and its fields; null for the monthly editors.
    PanelWidget* pnlCentred = nullptr;
    TNumPanel* edtStandard = nullptr;
    TNumPanel* edtValueAdd = nullptr;
    TNumPanel* edtTotal = nullptr;

    void fieldsShown() override;
    TRect premiumsScreenRect() const override;
    TRect workAreaAt(TPoint point) const override;

protected:
    // A resize of the grid's frame centres the simple editor's panel again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutHeader();
    void placeCentred();
};

}  // namespace verdane
