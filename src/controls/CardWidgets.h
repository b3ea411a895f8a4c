#pragma once

#include "controls/model/CardList.h"

class QWidget;

namespace verdane {

class PanelWidget;

// A PanelWidget as a card of a card list.
class WidgetCard : public CardPanel {
public:
    explicit WidgetCard(PanelWidget& panel) : m_panel(panel) {}
    PanelWidget& panel() const { return m_panel; }

    bool isVisible() const override;
    TRect bounds() const override;
    void SetBounds(const TRect& bounds) override;
    std::vector<TRect> visibleChildBounds() const override;
    void setColor(TColor color) override;
    void setBevels(TPanelBevel outer, TPanelBevel inner) override;
    void detachFromAlignment() override;
    void setParent(CardHost& host) override;

private:
    PanelWidget& m_panel;
};

// A PanelWidget as the host the cards are arranged on.
class WidgetCardHost : public CardHost {
public:
    explicit WidgetCardHost(PanelWidget& panel) : m_panel(panel) {}
    PanelWidget& panel() const { return m_panel; }
    void setBevels(TPanelBevel outer, TPanelBevel inner) override;

private:
    PanelWidget& m_panel;
};

}  // namespace verdane
