#pragma once

#include "shell/qt/FramePropertiesWidget.h"

#include <vector>

namespace verdane {

class PropertyCardWidget;
class TFrameOADProperties;
class TFrameZevareProperties;

// The widget of the cow-model settings page: its cards on the front panel, where the page's
// card list placed them, each field's control handing its entry to the page's handler. While
// the fields are loaded no handler runs.
class FrameZevarePropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameZevareProperties.
    explicit FrameZevarePropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameZevarePropertiesWidget() override;

    TFrameZevareProperties& Page() const;
    const std::vector<PropertyCardWidget*>& CardWidgets() const { return m_cards; }
    void showModel();

private:
    std::vector<PropertyCardWidget*> m_cards;
};

// The same for the once-a-day settings page; its notes stand in italics.
class FrameOADPropertiesWidget : public FramePropertiesWidget {
public:
    // The view must be a TFrameOADProperties.
    explicit FrameOADPropertiesWidget(HeldView view, QWidget* parent = nullptr);
    ~FrameOADPropertiesWidget() override;

    TFrameOADProperties& Page() const;
    const std::vector<PropertyCardWidget*>& CardWidgets() const { return m_cards; }
    void showModel();

private:
    std::vector<PropertyCardWidget*> m_cards;
};

}  // namespace verdane
