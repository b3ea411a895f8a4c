/*
 * Shows one feed's properties on four cards of edit panels, labels and check boxes, and sends the
 * user's input back to the view. The constructor creates the controls, sorts them into card rows,
 * wires their events to the view and registers the widget as the view's host. feedShown copies the
 * view's field states into the controls and ends with layOutCards, which places the visible ones
 * and sizes the panel behind them. Typed text, accepted values and clicks go the other way,
 * straight to the view's handlers. Feed rules stay in the view; this side holds widgets and
 * geometry.
 */
#include "screens/22-farm/feeds/qt/FrameFeedWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/CardWidgets.h"
#include "controls/ListPanel.h"
#include "controls/MiniButton.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CardList.h"
#include "controls/model/CustomPanel.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>
#include <string>

namespace verdane {

namespace {

// Registration happens at static initialisation, and Feed() relies on it when it casts the view.
[[maybe_unused]] const TFrameDisplayClass& frameFeedWidgetClass =
    RegisterFrameWidget<FrameFeedWidget>(TFrameFeed::Class());

// Sizes in pixels. An ordinary panel is 90 + 130 = 220 wide, and the labels and check boxes that
// fill a row use the same sum.
constexpr int FeedCaptionWidth = 90;
constexpr int FeedFieldWidth = 130;
constexpr int FeedDelayFieldWidth = 55;
constexpr int FeedRowHeight = 21;
constexpr int FeedCardInset = 4;
constexpr int FeedCardMargin = 10;

QColor qtColorOf(TColor color) {
    // The colour is resolved to plain RGB first, because GetRValue and its companions just pick
    // bytes out of the number.
    const TColor rgb = ColorToRGB(color);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

template <class Panel>
Panel* feedPanel(QWidget* parent, const std::string& caption, int fieldWidth = FeedFieldWidth) {
    // The parent given here owns the panel through Qt, so nothing in this class deletes it. With a
    // field width of 55 the panel becomes 90 + 55 = 145 wide.
    auto* panel = new Panel(parent);
    panel->SetCaption(caption);
    panel->SetCaptionWidth(FeedCaptionWidth);
    panel->SetFieldWidth(fieldWidth);
    panel->resize(FeedCaptionWidth + fieldWidth, FeedRowHeight);
    return panel;
}

QLabel* feedLabel(QWidget* parent, const std::string& caption, int width) {
    auto* label = new QLabel(QString::fromStdString(caption), parent);
    label->resize(width, FeedRowHeight);
    return label;
}

QCheckBox* feedCheckBox(QWidget* parent, const std::string& caption) {
    auto* box = new QCheckBox(QString::fromStdString(caption), parent);
    box->resize(FeedCaptionWidth + FeedFieldWidth, FeedRowHeight);
    return box;
}

// Copies the state that text, number and list panels share. The callers hold a loading guard
// around it, together with the content they set.
void showPanelState(TEditPanel& panel, const TFeedField& field) {
    panel.SetCaption(field.Caption);
    panel.SetSuffix(field.Suffix);
    panel.SetEnabled(field.Enabled);
    panel.SetReadOnly(field.ReadOnly);
    panel.setVisible(field.Visible);
}

void showText(TStringPanel& panel, const TFeedField& field) {
    // The guard lives until the function returns, so the text and the state are both set while the
    // panel is loading.
    const TEditPanel::LoadingGuard loading(panel);
    panel.SetText(field.Text);
    showPanelState(panel, field);
}

void showNumber(TNumPanel& panel, const TFeedField& field) {
    const TEditPanel::LoadingGuard loading(panel);
    // Decimals and the missing option are set before the content, so that a value is loaded under
    // the current field's format and not that of the feed shown before.
    panel.SetDecimals(field.Decimals);
    panel.SetAllowMissing(field.AllowMissing);
    // A missing number sets the flag alone; the field's Value is not passed on, as it stands for
    // no entry.
    if (field.Missing)
        panel.SetIsMissing(true);
    else
        panel.SetValue(field.Value);
    showPanelState(panel, field);
}

void showList(TListPanel& panel, const TFeedField& field, int index) {
    const TEditPanel::LoadingGuard loading(panel);
    // The index comes separately because TFeedField is not asked for one; the items were set once
    // in the constructor.
    panel.SetItemIndex(index);
    showPanelState(panel, field);
}

void showCheckBox(QCheckBox& box, const TFeedCheckBox& state) {
    // setChecked emits signals when the state changes; they are blocked until the function
    // returns, so loading a feed does not look like input.
    const QSignalBlocker quiet(box);
    box.setText(QString::fromStdString(state.Caption));
    box.setChecked(state.Checked);
    box.setEnabled(state.Enabled);
    box.setVisible(state.Visible);
}

void showLabel(QLabel& label, const TFeedLabel& state) {
    label.setText(QString::fromStdString(state.Caption));
    // Works on a copy of the label's palette and changes one role, which leaves the other colours
    // as they were.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, qtColorOf(state.TextColor));
    label.setPalette(palette);
    label.setVisible(state.Visible);
}

// Typing goes to the view as it happens, the accepted text to the handler.
template <class Handler>
void wireText(TStringPanel& panel, TFrameFeed& model, TFeedFieldId id, Handler validate) {
    // The view is captured by reference and the id by value, so the view has to outlive the
    // panel's handlers.
    panel.OnChange = [&model, id](TEditPanel& sender) { model.FieldTyped(id, sender.GetText()); };
    panel.OnValidate = [validate](TEditPanel& sender) { validate(sender.GetText()); };
}

// The handler gets the panel, to read its value.
template <class Handler>
void wireNumber(TNumPanel& panel, TFrameFeed& model, TFeedFieldId id, Handler validate) {
    panel.OnChange = [&model, id](TEditPanel& sender) { model.FieldTyped(id, sender.GetText()); };
    // The downcast holds because this handler is installed on a TNumPanel and the panel passes
    // itself as sender.
    panel.OnValidate = [validate](TEditPanel& sender) {
        validate(static_cast<TNumPanel&>(sender));
    };
}

}  // namespace

// The order matters: controls first, then the rows that point to them, then the events, and the
// host registration last, since from then on the view can call back into these controls.
FrameFeedWidget::FrameFeedWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameFeed& model = Feed();
    // A card has two parts: the PanelWidget that parents the controls, and a WidgetCard wrapping
    // it, which the view's card list works with. The second refers to the first.
    for (std::size_t i = 0; i < m_cards.size(); ++i) {
        m_cards[i] = new PanelWidget(&PanelFrame1());
        m_cards[i]->Panel().SetBevelOuter(TPanelBevel::bvNone);
        m_cardViews[i] = std::make_unique<WidgetCard>(*m_cards[i]);
    }
    QWidget* card0 = m_cards[0];
    QWidget* card1 = m_cards[1];
    QWidget* card2 = m_cards[2];
    QWidget* card3 = m_cards[3];

    edtName = feedPanel<TStringPanel>(card0, model.edtName().Caption);
    lblInUse = feedLabel(card0, model.lblInUse().Caption, 50);
    edtFeedType = feedPanel<TListPanel>(card0, model.edtFeedType().Caption);
    edtFeedType->SetItems(TFrameFeed::CategoryCaptions());
    lblColor = feedLabel(card0, "Display Colour", FeedCaptionWidth);
    pnlColor = feedLabel(card0, "", FeedFieldWidth);
    pnlColor->setAlignment(Qt::AlignCenter);
    pnlColor->setFrameShape(QFrame::Box);
    pnlColor->setAutoFillBackground(true);
    // A QLabel has no click signal, so mouse events on the colour field are caught in eventFilter.
    pnlColor->installEventFilter(this);
    lblFeeding = feedLabel(card0, "", FeedCaptionWidth + FeedFieldWidth);
    QFont bold = lblFeeding->font();
    bold.setBold(true);
    lblFeeding->setFont(bold);
    lblFeeding->setAlignment(Qt::AlignCenter);

    edtUnits = feedPanel<TStringPanel>(card1, model.edtUnits().Caption);
    edtUnits->ButtonDown().Show();
    edtUnitSize = feedPanel<TNumPanel>(card1, model.edtUnitSize().Caption);
    edtDryMatter = feedPanel<TNumPanel>(card1, model.edtDryMatter().Caption);
    edtEnergy = feedPanel<TStringPanel>(card1, model.edtEnergy().Caption);
    edtUtilisation = feedPanel<TStringPanel>(card1, model.edtUtilisation().Caption);
    edtDigestibility = feedPanel<TNumPanel>(card1, model.edtDigestibility().Caption);
    edtNDF = feedPanel<TNumPanel>(card1, model.edtNDF().Caption);
    edtCrudeProtein = feedPanel<TNumPanel>(card1, model.edtCrudeProtein().Caption);

    lblResidual = feedLabel(card2, model.lblResidual().Caption, FeedCaptionWidth + FeedFieldWidth);
    cbxResidual = feedCheckBox(card2, model.cbxResidual().Caption);
    // The caption is empty just until feedShown fills it from the view's field.
    edtResidual = feedPanel<TNumPanel>(card2, "");
    edtYield = feedPanel<TNumPanel>(card2, model.edtYield().Caption);
    edtFeedDelay = feedPanel<TNumPanel>(card2, model.edtFeedDelay().Caption, FeedDelayFieldWidth);
    // Built without feedPanel because it has no caption of its own: it follows the feed delay on
    // the same row. That panel starts at 4 and is 145 wide, so the list starts at 4 + 145 + 4 =
    // 153.
    edtPostHarvest = new TListPanel(card2);
    edtPostHarvest->SetCaptionWidth(0);
    edtPostHarvest->SetFieldWidth(110);
    edtPostHarvest->resize(110, FeedRowHeight);
    edtPostHarvest->SetItems(TFrameFeed::PostHarvestCaptions());

    edtAutoBuy = feedCheckBox(card3, model.edtAutoBuy().Caption);
    edtCashPrice = feedPanel<TNumPanel>(card3, model.edtCashPrice().Caption);
    edtCostPerHa = feedPanel<TNumPanel>(card3, model.edtCostPerHa().Caption);
    edtCostPerUnit = feedPanel<TNumPanel>(card3, model.edtCostPerUnit().Caption);

    // The outer order is top to bottom, the inner one left to right. A new control has to be
    // entered here as well, or layOutCards will not place it.
    m_rows[0] = {{edtName, lblInUse}, {edtFeedType}, {lblColor, pnlColor}, {lblFeeding}};
    m_rows[1] = {{edtUnits},       {edtUnitSize},      {edtDryMatter}, {edtEnergy},
                 {edtUtilisation}, {edtDigestibility}, {edtNDF},       {edtCrudeProtein}};
    m_rows[2] = {
        {lblResidual}, {cbxResidual}, {edtResidual}, {edtYield}, {edtFeedDelay, edtPostHarvest}};
    m_rows[3] = {{edtAutoBuy}, {edtCashPrice}, {edtCostPerHa}, {edtCostPerUnit}};

    // The monthly editors behind the ellipses.
    for (TEditPanel* monthly :
         {static_cast<TEditPanel*>(edtEnergy), static_cast<TEditPanel*>(edtUtilisation),
          static_cast<TEditPanel*>(edtCashPrice)})
        monthly->SetEllipsis(true);
    // The handlers look the view up through Feed() at the time of the click.
    edtEnergy->SetOnEllipsisClick([this](TEditPanel&) { Feed().edtEnergyEllipsis(); });
    edtUtilisation->SetOnEllipsisClick([this](TEditPanel&) { Feed().edtUtilisationEllipsis(); });
    edtCashPrice->SetOnEllipsisClick([this](TEditPanel&) { Feed().edtCashPriceEllipsis(); });

    wireText(*edtName, model, TFeedFieldId::Name,
             [&model](const std::string& text) { model.edtNameValidate(text); });
    wireText(*edtUnits, model, TFeedFieldId::Units,
             [&model](const std::string& text) { model.edtUnitsValidate(text); });
    wireText(*edtEnergy, model, TFeedFieldId::Energy,
             [&model](const std::string& text) { model.edtEnergyValidate(text); });
    wireText(*edtUtilisation, model, TFeedFieldId::Utilisation,
             [&model](const std::string& text) { model.edtUtilisationValidate(text); });
    wireNumber(*edtUnitSize, model, TFeedFieldId::UnitSize,
               [&model](TNumPanel& field) { model.edtUnitSizeValidate(field.Value()); });
    wireNumber(*edtDryMatter, model, TFeedFieldId::DryMatter,
               [&model](TNumPanel& field) { model.edtDryMatterValidate(field.Value()); });
    wireNumber(*edtDigestibility, model, TFeedFieldId::Digestibility,
               [&model](TNumPanel& field) { model.edtDigestibilityValidate(field.Value()); });
    wireNumber(*edtNDF, model, TFeedFieldId::NDF,
               [&model](TNumPanel& field) { model.edtNDFValidate(field.Value()); });
    // Crude protein hands on the missing flag too, so the view can tell an empty field from a
    // typed 0.
    wireNumber(*edtCrudeProtein, model, TFeedFieldId::CrudeProtein, [&model](TNumPanel& field) {
        model.edtCrudeProteinValidate(field.Value(), field.IsMissing());
    });
    wireNumber(*edtResidual, model, TFeedFieldId::Residual,
               [&model](TNumPanel& field) { model.edtResidualValidate(field.Value()); });
    wireNumber(*edtYield, model, TFeedFieldId::Yield,
               [&model](TNumPanel& field) { model.edtYieldValidate(field.Value()); });
    wireNumber(*edtFeedDelay, model, TFeedFieldId::FeedDelay,
               [&model](TNumPanel& field) { model.edtFeedDelayValidate(field.Value()); });
    wireNumber(*edtCashPrice, model, TFeedFieldId::CashPrice,
               [&model](TNumPanel& field) { model.edtCashPriceValidate(field.Value()); });
    wireNumber(*edtCostPerHa, model, TFeedFieldId::CostPerHa,
               [&model](TNumPanel& field) { model.edtCostPerHaValidate(field.Value()); });
    wireNumber(*edtCostPerUnit, model, TFeedFieldId::CostPerUnit,
               [&model](TNumPanel& field) { model.edtCostPerUnitValidate(field.Value()); });
    // Lists report the chosen position, so the captions must keep the order the view expects; both
    // come from TFrameFeed.
    edtFeedType->OnValidate = [&model](TEditPanel& sender) {
        model.edtFeedTypeValidate(static_cast<TListPanel&>(sender).ItemIndex());
    };
    edtPostHarvest->OnValidate = [&model](TEditPanel& sender) {
        model.edtPostHarvestValidate(static_cast<TListPanel&>(sender).ItemIndex());
    };
    // Clicks only: showing a box's state sends nothing.
    connect(cbxResidual, &QCheckBox::clicked, this,
            [this](bool checked) { Feed().cbxResidualClick(checked); });
    connect(edtAutoBuy, &QCheckBox::clicked, this,
            [this](bool checked) { Feed().edtAutoBuyClick(checked); });

    // Kept in a replaceable function, so the picker can be exchanged without touching chooseColor.
    // Cancelling the Qt dialog returns an invalid colour, which becomes nullopt and not black.
    ColorDialog = [this](TColor color) -> std::optional<TColor> {
        const QColor chosen = QColorDialog::getColor(qtColorOf(color), this);
        if (!chosen.isValid()) return std::nullopt;
        return RGB(chosen.red(), chosen.green(), chosen.blue());
    };

    model.setFeedHost(this);
    // Fills the controls for the first time and lays them out; until here they have sizes but no
    // positions.
    feedShown();
}

FrameFeedWidget::~FrameFeedWidget() {
    // The view must not keep a host that is going away, so it is detached before anything else is
    // taken down.
    Feed().setFeedHost(nullptr);
    // The card list holds this widget's cards.
    Feed().Cards().Clear();
}

TFrameFeed& FrameFeedWidget::Feed() const {
    return static_cast<TFrameFeed&>(View());
}

// Loads the whole view state into the controls. The setters run under guards or blocked signals
// where a control would report a change, so this can be repeated at any time without sending
// values back.
void FrameFeedWidget::feedShown() {
    const TFrameFeed& model = Feed();
    showText(*edtName, model.edtName());
    showLabel(*lblInUse, model.lblInUse());
    showList(*edtFeedType, model.edtFeedType(), model.FeedTypeIndex());
    pnlColor->setText(QString::fromStdString(model.pnlColorCaption()));
    // The swatch is the label's own background: the Window role is drawn because the constructor
    // turned on autoFillBackground.
    QPalette palette = pnlColor->palette();
    palette.setColor(QPalette::Window, qtColorOf(model.ColorValue()));
    pnlColor->setPalette(palette);
    showLabel(*lblFeeding, model.lblFeeding());

    edtUnits->SetItems(model.UnitItems());
    showText(*edtUnits, model.edtUnits());
    showNumber(*edtUnitSize, model.edtUnitSize());
    showNumber(*edtDryMatter, model.edtDryMatter());
    showText(*edtEnergy, model.edtEnergy());
    showText(*edtUtilisation, model.edtUtilisation());
    showNumber(*edtDigestibility, model.edtDigestibility());
    showNumber(*edtNDF, model.edtNDF());
    showNumber(*edtCrudeProtein, model.edtCrudeProtein());

    showLabel(*lblResidual, model.lblResidual());
    showCheckBox(*cbxResidual, model.cbxResidual());
    showNumber(*edtResidual, model.edtResidual());
    showNumber(*edtYield, model.edtYield());
    showNumber(*edtFeedDelay, model.edtFeedDelay());
    showList(*edtPostHarvest, model.edtPostHarvest(), model.PostHarvestIndex());

    showCheckBox(*edtAutoBuy, model.edtAutoBuy());
    showNumber(*edtCashPrice, model.edtCashPrice());
    showNumber(*edtCostPerHa, model.edtCostPerHa());
    showNumber(*edtCostPerUnit, model.edtCostPerUnit());
    // Comes last because the visibility set above decides which rows take up space.
    layOutCards();
}

// Works in two passes. First the controls are placed inside each card, with hidden ones skipped
// and the gaps closed; then the card list is refilled and arranges the cards, and the back panel
// is sized to the result.
void FrameFeedWidget::layOutCards() {
    for (std::size_t c = 0; c < m_cards.size(); ++c) {
        int top = FeedCardInset;
        bool isAny = false;
        for (const CardRow& row : m_rows[c]) {
            int left = FeedCardInset;
            int height = 0;
            for (QWidget* control : row) {
                // isHidden tells whether the control itself was hidden. isVisible would also be
                // false while a parent is not yet shown, and the layout run from the constructor
                // would then skip everything.
                if (control->isHidden()) continue;
                control->move(left, top);
                left += control->width() + FeedCardInset;
                // The tallest visible control sets the height of the row.
                height = std::max(height, control->height());
            }
            // A row whose controls are all hidden takes no space, so the next one moves up.
            if (height == 0) continue;
            // With rows 21 high the first starts at 4, the second at 4 + 21 + 3 = 28 and the third
            // at 52.
            top += height + 3;
            isAny = true;
        }
        // A card without a visible row is hidden in the panel model and in the Qt widget, which
        // hold separate states.
        m_cards[c]->Panel().SetVisible(isAny);
        m_cards[c]->setVisible(isAny);
    }
    TFrameFeed& model = Feed();
    TCardList& cards = model.Cards();
    // The list is emptied first because this runs at every feedShown; otherwise the same cards
    // would be added again each time.
    cards.Clear();
    cards.Margin = FeedCardMargin;
    // Hidden cards are added too, so the list has all four in a fixed order.
    for (const std::unique_ptr<WidgetCard>& card : m_cardViews) cards.Add(*card);
    WidgetCardHost host(PanelFrame1());
    cards.Arrange(host);
    cards.SetBorders(false);
    cards.SetColors(model.Palette().PropertiesSubPanel.Face());
    TCustomPanel& back = model.PanelBack();
    // The position stays and the size follows the cards, plus 2 pixels: a required width of 460
    // gives 462.
    back.SetBounds(back.Left(), back.Top(), cards.RequiredWidth() + 2, cards.RequiredHeight() + 2);
    // Called after the new bounds are set, so the view resizes from the final size of the back
    // panel.
    model.FrameResize();
}

std::optional<TColor> FrameFeedWidget::chooseColor(TColor color) {
    // An emptied ColorDialog counts as a cancelled choice; calling an empty std::function would
    // throw.
    return ColorDialog ? ColorDialog(color) : std::nullopt;
}

// Maps a field id to its editor. An id without a case ends in the null at the bottom, so a new
// field with an editor needs a case here for fieldScreenRect to find it.
TEditPanel* FrameFeedWidget::panelOf(TFeedFieldId field) const {
    switch (field) {
        case TFeedFieldId::Name:
            return edtName;
        case TFeedFieldId::Units:
            return edtUnits;
        case TFeedFieldId::UnitSize:
            return edtUnitSize;
        case TFeedFieldId::DryMatter:
            return edtDryMatter;
        case TFeedFieldId::Energy:
            return edtEnergy;
        case TFeedFieldId::Utilisation:
            return edtUtilisation;
        case TFeedFieldId::Digestibility:
            return edtDigestibility;
        case TFeedFieldId::NDF:
            return edtNDF;
        case TFeedFieldId::CrudeProtein:
            return edtCrudeProtein;
        case TFeedFieldId::Residual:
            return edtResidual;
        case TFeedFieldId::Yield:
            return edtYield;
        case TFeedFieldId::FeedDelay:
            return edtFeedDelay;
        case TFeedFieldId::CashPrice:
            return edtCashPrice;
        case TFeedFieldId::CostPerHa:
            return edtCostPerHa;
        case TFeedFieldId::CostPerUnit:
            return edtCostPerUnit;
    }
    return nullptr;
}

TRect FrameFeedWidget::fieldScreenRect(TFeedFieldId field) const {
    const TEditPanel* panel = panelOf(field);
    // A field without an editor gives an empty rectangle, which callers have to expect.
    if (panel == nullptr) return {};
    const QPoint corner = panel->mapToGlobal(QPoint(0, 0));
    // Right and bottom are left plus width and top plus height, one past the last pixel: a 220 by
    // 21 panel at (300, 200) gives (300, 200, 520, 221).
    return {corner.x(), corner.y(), corner.x() + panel->width(), corner.y() + panel->height()};
}

bool FrameFeedWidget::eventFilter(QObject* watched, QEvent* event) {
    // The event type is tested before the cast, since just a mouse event may be read as
    // QMouseEvent.
    if (watched == pnlColor && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Feed().pnlColorClick();
        // True ends the event here; other events, and other buttons on the colour field, go on to
        // the base class.
        return true;
    }
    return FramePropertiesWidget::eventFilter(watched, event);
}

}  // namespace verdane
