/*
 * Places the back panel of the property pages and derives the view's default size from it.
 * SetViewWidth, Refresh and RefreshScale all end in FrameResize, so the panel is recentred after
 * each of them. The caption button height is one value shared by the whole process, and
 * DefaultHeight reads it afresh on each call.
 */
#include "shell/FrameProperties.h"

#include "Common/VerdanePalette.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "platform/rtl/ProcessState.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

namespace verdane {

namespace {

int g_captionButtonHeight = 22;

// The reset must give the same 22 as the initialiser above, or a reset process would size its
// views differently from a new one.
[[maybe_unused]] const bool captionButtonHeightResetRegistered = RegisterProcessStateReset(
    "FrameProperties.CaptionButtonHeight", [] { g_captionButtonHeight = 22; });

constexpr int PanelBackWidth = 320;
constexpr int PanelBackHeight = 233;
constexpr int PanelBackTop = 7;

}  // namespace

int CaptionButtonHeight() {
    return g_captionButtonHeight;
}

void SetCaptionButtonHeight(int value) {
    g_captionButtonHeight = value;
}

TFrameProperties::TFrameProperties()
    : FCards(std::make_unique<TCardList>()), FPanelBack(std::make_unique<TCustomPanel>()) {
    TCustomPanel& back = *FPanelBack;
    back.SetBounds(0, PanelBackTop, PanelBackWidth, PanelBackHeight);
    back.SetColor(clBlack);
    back.SetBevelOuter(TPanelBevel::bvNone);
    back.SetBevelInner(TPanelBevel::bvNone);
    back.SetBorderWidth(1);
}

TFrameProperties::~TFrameProperties() = default;

const TFrameDisplayClass& TFrameProperties::Class() {
    return DeclareFrameDisplayClass<TFrameProperties>("TFrameProperties", TFrameDisplay::Class(),
                                                      {"Properties"});
}

int TFrameProperties::DefaultHeight() const {
    // With the initial caption height this is 22 + 233 + 26 = 281.
    return CaptionButtonHeight() + FPanelBack->Height() + 26;
}

int TFrameProperties::DefaultWidth() const {
    return FPanelBack->Width() + 20;
}

void TFrameProperties::Refresh() {
    TFrameDisplay::Refresh();
    FrameResize();
}

void TFrameProperties::RefreshColor() {
    TFrameDisplay::RefreshColor();
    FCards->SetColors(Palette().PropertiesSubPanel.Face());
}

void TFrameProperties::RefreshScale() {
    TFrameDisplay::RefreshScale();
    FrameResize();
}

void TFrameProperties::SetViewWidth(int value) {
    m_viewWidth = value;
    FrameResize();
}

void TFrameProperties::FrameResize() {
    // Only the left edge changes. A view 340 wide gives (340 - 320) / 2 = 10; one narrower than
    // the panel gives a negative left, -160 while the width is still 0.
    FPanelBack->SetBounds((m_viewWidth - FPanelBack->Width()) / 2, PanelBackTop,
                          FPanelBack->Width(), FPanelBack->Height());
}

}  // namespace verdane
