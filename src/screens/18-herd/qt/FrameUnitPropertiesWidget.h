#pragma once

#include "shell/qt/FramePropertiesWidget.h"

#include <vector>

namespace verdane {

class PropertyCardWidget;
class TFrameUnitProperties;

// The widget of a farm unit's properties page: the name and area cards on its front panel, where
// the page's card list placed them. A click on the colour panel opens the colour chooser
// (QColorDialog), one on the help image asks for the page "Area".
class FrameUnitPropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameUnitProperties.
    explicit FrameUnitPropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameUnitPropertiesWidget() override;

    TFrameUnitProperties& Page() const;
    // The name card, then the area card.
    const std::vector<PropertyCardWidget*>& CardWidgets() const { return m_cards; }

    void showModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<PropertyCardWidget*> m_cards;
    QWidget* m_color = nullptr;
    QWidget* m_helpArea = nullptr;
};

}  // namespace verdane
