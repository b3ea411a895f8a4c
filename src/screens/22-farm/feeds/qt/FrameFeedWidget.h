#pragma once

#include "screens/22-farm/feeds/FrameFeed.h"
#include "shell/qt/FramePropertiesWidget.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;

namespace verdane {

class PanelWidget;
class TEditPanel;
class TListPanel;
class TNumPanel;
class TStringPanel;
class WidgetCard;

// The widget of the feed screen: the fields on four cards (name, category and colour; units to
// protein; residual to feeding delay; buying and costs) in the properties panel. It shows what
// the view loaded, hands typing and validations to the view's handlers and opens the colour
// dialog for it. The controls are its own; the cards are arranged again whenever the fields are
// shown, as fields come and go with the feed's class.
class FrameFeedWidget : public FramePropertiesWidget, public FrameFeedHost {
public:
    // The view must be a TFrameFeed.
    explicit FrameFeedWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameFeedWidget() override;

    TFrameFeed& Feed() const;
    PanelWidget& Card(int index) const { return *m_cards[static_cast<std::size_t>(index)]; }
    static constexpr int CardCount = 4;

    TStringPanel* edtName;
    QLabel* lblInUse;
    TListPanel* edtFeedType;
    QLabel* lblColor;
    QLabel* pnlColor;
    QLabel* lblFeeding;
    TStringPanel* edtUnits;
    TNumPanel* edtUnitSize;
    TNumPanel* edtDryMatter;
    TStringPanel* edtEnergy;
    TStringPanel* edtUtilisation;
    TNumPanel* edtDigestibility;
    TNumPanel* edtNDF;
    TNumPanel* edtCrudeProtein;
    QLabel* lblResidual;
    QCheckBox* cbxResidual;
    TNumPanel* edtResidual;
    TNumPanel* edtYield;
    TNumPanel* edtFeedDelay;
    TListPanel* edtPostHarvest;
    QCheckBox* edtAutoBuy;
    TNumPanel* edtCashPrice;
    TNumPanel* edtCostPerHa;
    TNumPanel* edtCostPerUnit;

    // The colour dialog; tests put their own in its place.
    std::function<std::optional<TColor>(TColor)> ColorDialog;

    void feedShown() override;
    std::optional<TColor> chooseColor(TColor color) override;
    TRect fieldScreenRect(TFeedFieldId field) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls of one line of a card, left to right.
    using CardRow = std::vector<QWidget*>;
    void layOutCards();
    TEditPanel* panelOf(TFeedFieldId field) const;

    std::array<PanelWidget*, CardCount> m_cards{};
    std::array<std::vector<CardRow>, CardCount> m_rows;
    std::array<std::unique_ptr<WidgetCard>, CardCount> m_cardViews;
};

}  // namespace verdane
