#pragma once

#include "shell/qt/FramePropertiesWidget.h"

#include <functional>
#include <vector>

class QLabel;

namespace verdane {

class EventPropertiesWidget;
class PropertyCardWidget;
class TFrameMobProperties;

// The widget of a mob's properties page: a card widget per card of the page on its front panel,
// where the page's card list placed them, the widget of the embedded initial state filling the
// initial-state card's host, and the stability label. After each change of the page it shows
// what the page holds; a handler's failure is shown as a message.
class FrameMobPropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameMobProperties.
    explicit FrameMobPropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameMobPropertiesWidget() override;

    TFrameMobProperties& Page() const;
    // In the page's card order.
    const std::vector<PropertyCardWidget*>& CardWidgets() const { return m_cards; }
    EventPropertiesWidget& InitialWidget() const { return *m_initial; }
    QLabel* lblUnstable;

    void showModel();

private:
    void wireSexAge(PropertyCardWidget& card);
    void wireBreedAndContracts(PropertyCardWidget& breed, PropertyCardWidget& contracts);
    void wireLactationAndDryOff(PropertyCardWidget& lactation, PropertyCardWidget& dryOff);
    void wireGeneticMerit(PropertyCardWidget& card);
    // Runs a handler unless the fields are being shown; shows a failure's message.
    void run(const PropertyCardWidget& card, const std::function<void()>& handler);

    std::vector<PropertyCardWidget*> m_cards;
    EventPropertiesWidget* m_initial = nullptr;
};

}  // namespace verdane
