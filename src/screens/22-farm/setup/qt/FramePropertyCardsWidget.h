#pragma once

#include "shell/qt/FramePropertiesWidget.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace verdane {

class PropertyCardWidgets;
class TFrameEnterpriseProperties;
class TFrameFarmProperties;
class TPropertyCards;

// The widget of a property screen laid out as cards: pnlProperties, the host the screen's cards
// are arranged on, filling the properties panel above an optional bottom strip. Every edit
// refreshes the view once the event that made it is done.
class FramePropertyCardsWidget : public FramePropertiesWidget {
public:
    // cardsOf gives the view's cards.
    FramePropertyCardsWidget(HeldView view, TPropertyCards& (*cardsOf)(TViewFrame& view),
                             int bottomHeight, QWidget* parent);
    ~FramePropertyCardsWidget() override;

    PanelWidget& pnlProperties() const { return *m_properties; }
    // Null without a bottom strip.
    PanelWidget* pnlBottom() const { return m_bottom; }
    PropertyCardWidgets& Cards() const { return *m_cards; }

protected:
    // The controls are shown; the screen's own follow.
    virtual void showOwnControls() {}
    // The panels' colour.
    virtual TColor panelColor() const = 0;
    void refreshSoon();

private:
    PanelWidget* m_properties = nullptr;
    PanelWidget* m_bottom = nullptr;
    std::unique_ptr<PropertyCardWidgets> m_cards;
    TPropertyCards& m_cardSet;
};

// The farm properties: the cards, and the bottom strip with the saving version and the
// compare-report box.
class FrameFarmPropertiesWidget : public FramePropertyCardsWidget {
public:
    // The view must be a TFrameFarmProperties.
    explicit FrameFarmPropertiesWidget(HeldView view, QWidget* parent = nullptr);

    TFrameFarmProperties& Properties() const;
    QLabel& lblSavedBy() const { return *m_savedBy; }
    QCheckBox& chkIncludeInReports() const { return *m_include; }

protected:
    void showOwnControls() override;
    TColor panelColor() const override;

private:
    QLabel* m_savedBy = nullptr;
    QCheckBox* m_include = nullptr;
};

// The enterprise properties: the enterprise card and the past milk card with its grid.
class FrameEnterprisePropertiesWidget : public FramePropertyCardsWidget {
public:
    // The view must be a TFrameEnterpriseProperties.
    explicit FrameEnterprisePropertiesWidget(HeldView view, QWidget* parent = nullptr);

    TFrameEnterpriseProperties& Properties() const;

protected:
    TColor panelColor() const override;
};

// The widget of a screen whose only controls are its cards: the pastoral, forestry, "Other" and
// block group properties and the embedded paddock screen. The card list's help request goes to
// the view's help handler.
template <class Screen>
class FrameCardsOnlyWidget : public FramePropertyCardsWidget {
public:
    // The view must be a Screen.
    explicit FrameCardsOnlyWidget(HeldView view, QWidget* parent = nullptr)
        : FramePropertyCardsWidget(std::move(view), &cardsOf, 0, parent) {}

    Screen& Properties() const { return static_cast<Screen&>(View()); }

protected:
    TColor panelColor() const override { return Properties().PanelColor(); }

private:
    static TPropertyCards& cardsOf(TViewFrame& view) {
        return static_cast<Screen&>(view).PropertyCards();
    }
};

}  // namespace verdane
