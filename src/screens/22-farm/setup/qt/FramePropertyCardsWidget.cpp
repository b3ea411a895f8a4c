/*
 * Shows property screens as a panel of cards, with an optional strip below. The base widget binds
 * itself to the screen's card set: OnShow fills and colours the controls before the cards are laid
 * out, and OnArranged places the help images afterwards. An accepted edit queues a refresh of the
 * view. The farm widget adds two controls in the strip, while the enterprise widget uses the cards
 * alone.
 */
#include "screens/22-farm/setup/qt/FramePropertyCardsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PanelWidget.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "screens/22-farm/setup/FrameBlockProperties.h"
#include "screens/22-farm/setup/FrameEnterpriseProperties.h"
#include "screens/22-farm/setup/FrameFarmProperties.h"
#include "screens/22-farm/setup/FramePaddocks2.h"
#include "screens/22-farm/setup/PropertyCards.h"
#include "screens/22-farm/setup/qt/PropertyCardWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace verdane {

namespace {

// Registers the widget for its screen class during static initialisation; the reference itself is
// not read.
[[maybe_unused]] const TFrameDisplayClass& frameFarmPropertiesWidget =
    RegisterFrameWidget<FrameFarmPropertiesWidget>(TFrameFarmProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& frameEnterprisePropertiesWidget =
    RegisterFrameWidget<FrameEnterprisePropertiesWidget>(TFrameEnterpriseProperties::Class());

[[maybe_unused]] const TFrameDisplayClass& framePastoralPropertiesWidget =
    RegisterFrameWidget<FrameCardsOnlyWidget<TFramePastoralProperties>>(
        TFramePastoralProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& frameForestryPropertiesWidget =
    RegisterFrameWidget<FrameCardsOnlyWidget<TFrameForestryProperties>>(
        TFrameForestryProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& frameUndevelopedPropertiesWidget =
    RegisterFrameWidget<FrameCardsOnlyWidget<TFrameForestryProperties>>(
        TFrameUndevelopedProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& frameBlockGroupPropertiesWidget =
    RegisterFrameWidget<FrameCardsOnlyWidget<TFrameBlockGroupProperties>>(
        TFrameBlockGroupProperties::Class());
[[maybe_unused]] const TFrameDisplayClass& framePaddockWidget =
    RegisterFrameWidget<FrameCardsOnlyWidget<TFramePaddock>>(TFramePaddock::Class());

// Alignment and height go on the panel's model before the layout receives it. A Client panel
// passes a height of 0, as it gets the space that is left.
PanelWidget* cardsAlignedPanel(QWidget& parent, ControlAlignLayout& layout, PanelAlign align,
                               int height) {
    auto* panel = new PanelWidget(&parent);
    TCustomPanel& face = panel->Panel();
    face.SetAlign(align);
    face.SetBevelOuter(TPanelBevel::bvNone);
    face.SetHeight(height);
    layout.addWidget(panel);
    return panel;
}

// A plain function and not a virtual method of the widget: the base constructor needs the cards
// before the derived part exists.
TPropertyCards& cardsOfFarm(TViewFrame& view) {
    return static_cast<TFrameFarmProperties&>(view).PropertyCards();
}

TPropertyCards& cardsOfEnterprise(TViewFrame& view) {
    return static_cast<TFrameEnterpriseProperties&>(view).PropertyCards();
}

}  // namespace

// The card set is found through View(), since the parameter has been moved into the base by then.
// It is kept as a reference, so the view has to stay alive until the destructor has detached the
// callbacks.
FramePropertyCardsWidget::FramePropertyCardsWidget(HeldView view,
                                                   TPropertyCards& (*cardsOf)(TViewFrame& view),
                                                   int bottomHeight, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent), m_cardSet(cardsOf(View())) {
    TPropertyCards& cards = m_cardSet;
    auto* layout = new ControlAlignLayout(&PanelFrame1());
    // With a height of 0 no strip is made and m_bottom stays null, which OnShow checks before
    // colouring it.
    if (bottomHeight > 0)
        m_bottom = cardsAlignedPanel(PanelFrame1(), *layout, PanelAlign::Bottom, bottomHeight);
    m_properties = cardsAlignedPanel(PanelFrame1(), *layout, PanelAlign::Client, 0);
    m_cards = std::make_unique<PropertyCardWidgets>(cards, *m_properties);
    // Runs for edits accepted by the cards' controls, and leads through Refresh back to OnShow.
    m_cards->Edited = [this] { refreshSoon(); };
    // The colours and showOwnControls come from the derived widget, so this must not run before
    // that is fully constructed. The colours are read again each time, so they follow the view's
    // current PanelColor.
    cards.OnShow = [this] {
        m_cards->show();
        m_properties->Panel().SetColor(panelColor());
        if (m_bottom) m_bottom->Panel().SetColor(panelColor());
        showOwnControls();
    };
    // Waits for the layout because an image's place depends on the width of its card.
    cards.OnArranged = [this] { m_cards->placeHelpImages(); };
}

FramePropertyCardsWidget::~FramePropertyCardsWidget() {
    // Both callbacks capture this widget, so they go first, before the cards they work on.
    m_cardSet.OnShow = nullptr;
    m_cardSet.OnArranged = nullptr;
    // The card panels go with this widget; a view that outlives it keeps none of them.
    View().Cards().Clear();
}

void FramePropertyCardsWidget::refreshSoon() {
    // Not inside the control's own handler, which the refresh would reset under it.
    QTimer::singleShot(0, this, [this] {
        // Checked when the timer fires, as the selection can be gone by then. A timer still
        // waiting when the widget is destroyed doesn't fire.
        if (View().SelObject()) View().Refresh();
    });
}

// The two controls sit in the strip and belong to no card, so they are made and placed here and
// filled by showOwnControls. This needs a BottomStripHeight above 0, since the base makes no strip
// otherwise.
FrameFarmPropertiesWidget::FrameFarmPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertyCardsWidget(std::move(view), &cardsOfFarm,
                               TFrameFarmProperties::BottomStripHeight, parent) {
    TFrameFarmProperties& properties = Properties();
    // The cast depends on the kind of the field: lblSavedBy has to give a QLabel, and
    // chkIncludeInReports below a QCheckBox.
    m_savedBy =
        static_cast<QLabel*>(MakePropertyFieldControl(properties.lblSavedBy, pnlBottom(), Cards()));
    m_savedBy->setGeometry(6, 8, 150, 14);
    m_include = static_cast<QCheckBox*>(
        MakePropertyFieldControl(properties.chkIncludeInReports, pnlBottom(), Cards()));
    m_include->setGeometry(160, 4, 200, 22);
    // The card is ignored: a click on the help image of any card opens the same area help.
    Cards().HelpClicked = [this](const TPropertyCard&) { Properties().imgAreaHelpClick(); };
}

TFrameFarmProperties& FrameFarmPropertiesWidget::Properties() const {
    return static_cast<TFrameFarmProperties&>(View());
}

// Called from OnShow, so the strip's controls are refilled together with those of the cards.
void FrameFarmPropertiesWidget::showOwnControls() {
    ShowPropertyField(*m_savedBy, Properties().lblSavedBy);
    ShowPropertyField(*m_include, Properties().chkIncludeInReports);
    // The box at the strip's right.
    const int right = pnlBottom()->width();
    // The box is 200 wide, so a strip of 600 puts it at 394 and leaves 6 pixels at its right. At
    // 210 or less it stays where it was, which keeps it from moving left of 4.
    if (right > 210) m_include->move(right - 206, 4);
}

TColor FrameFarmPropertiesWidget::panelColor() const {
    return Properties().PanelColor();
}

// The 0 asks for no bottom strip, so the cards get the whole panel.
FrameEnterprisePropertiesWidget::FrameEnterprisePropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertyCardsWidget(std::move(view), &cardsOfEnterprise, 0, parent) {}

TFrameEnterpriseProperties& FrameEnterprisePropertiesWidget::Properties() const {
    return static_cast<TFrameEnterpriseProperties&>(View());
}

TColor FrameEnterprisePropertiesWidget::panelColor() const {
    return Properties().PanelColor();
}

}  // namespace verdane
