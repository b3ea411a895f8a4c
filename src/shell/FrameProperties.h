#pragma once

#include "shell/FrameDisplay.h"

#include <memory>

namespace verdane {

class TCardList;
class TCustomPanel;

// The height of a window caption button, which property views add to their default height: 22
// until the window layer sets its style's value.
int CaptionButtonHeight();
void SetCaptionButtonHeight(int value);

// A view of fixed size whose fields sit on cards on a black-bordered 320 x 233 panel centred
// near the top: the base of the property pages. It owns the card list (the cards are the
// screen's) and the back panel, which its widget shows.
class TFrameProperties : public TFrameDisplay {
public:
    TFrameProperties();
    ~TFrameProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TCardList& Cards() const { return *FCards; }
    TCustomPanel& PanelBack() const { return *FPanelBack; }
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int value) { FTabIndex = value; }

    // The caption button's height + the back panel's height + 26.
    int DefaultHeight() const override;
    // The back panel's width + 20.
    int DefaultWidth() const override;
    bool Sizeable() const override { return false; }

    void Refresh() override;
    // The inherited colours, then the cards in the properties sub-panel face.
    void RefreshColor() override;
    void RefreshScale() override;
    // Centres the back panel across the view's width, 7 pixels from the top.
    void FrameResize() override;

    // The view's width, which its widget keeps current.
    int ViewWidth() const { return m_viewWidth; }
    void SetViewWidth(int value);

private:
    std::unique_ptr<TCardList> FCards;
    std::unique_ptr<TCustomPanel> FPanelBack;
    int FTabIndex = 0;
    int m_viewWidth = 0;
};

}  // namespace verdane
