/*
 * Shows a farm unit's name and area cards and passes edits and clicks to the page. Text edits
 * arrive by callbacks, while the colour panel and help image are watched through an event filter.
 * The page asks for a colour through OnChooseColor and reports changes through onContentChanged,
 * which refills the cards.
 */
#include "screens/18-herd/qt/FrameUnitPropertiesWidget.h"

#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "platform/canvas/Color.h"
#include "screens/18-herd/FrameUnitProperties.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QColorDialog>
#include <QEvent>
#include <QMouseEvent>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameUnitPropertiesWidget =
    RegisterFrameWidget<FrameUnitPropertiesWidget>(TFrameUnitProperties::Class());

// ColorToRGB comes first because a TColor may name a system colour instead of holding components.
// Red is in the low byte, so 0x0000FF gives QColor(255, 0, 0).
QColor unitQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

}  // namespace

FrameUnitPropertiesWidget::FrameUnitPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameUnitProperties& page = Page();
    for (PropertyCard* card : page.CardsInOrder())
        m_cards.push_back(new PropertyCardWidget(*card, &PanelFrame1()));
    // The page must list the name card first and the area card second, or the field lookups below
    // go to the wrong card.
    PropertyCardWidget& name = *m_cards[0];
    PropertyCardWidget& area = *m_cards[1];

    TStringPanel* edtName = name.textOf(page.edtName());
    edtName->OnChange = [this](TEditPanel& sender) { Page().edtNameChange(sender.GetText()); };
    edtName->OnValidate = [this](TEditPanel& sender) { Page().edtNameValidate(sender.GetText()); };
    m_color = name.widgetOf(page.pnlColor());
    m_helpArea = area.widgetOf(page.imgHelpArea());
    m_color->installEventFilter(this);
    m_helpArea->installEventFilter(this);

    // Cancelling the dialog yields an invalid QColor, which becomes nullopt, so the page can tell
    // a cancel from choosing black.
    page.OnChooseColor = [this](TColor current) -> std::optional<TColor> {
        const QColor chosen = QColorDialog::getColor(unitQColor(current), this);
        if (!chosen.isValid()) return std::nullopt;
        return static_cast<TColor>(RGB(chosen.red(), chosen.green(), chosen.blue()));
    };
    page.onContentChanged = [this] { showModel(); };
    showModel();
}

// The filters are removed first so that events sent while the cards are torn down do not reach
// this partly destroyed object.
FrameUnitPropertiesWidget::~FrameUnitPropertiesWidget() {
    // The cards go with the back panel, after this body.
    m_color->removeEventFilter(this);
    m_helpArea->removeEventFilter(this);
    TFrameUnitProperties& page = Page();
    page.onContentChanged = nullptr;
    page.OnChooseColor = nullptr;
}

TFrameUnitProperties& FrameUnitPropertiesWidget::Page() const {
    return static_cast<TFrameUnitProperties&>(View());
}

// A click counts on release of the left button. Returning true consumes that release; other events
// and other objects go on to the base class.
bool FrameUnitPropertiesWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_color) {
            Page().pnlColorClick();
            return true;
        }
        if (watched == m_helpArea) {
            Page().imgHelpAreaClick();
            return true;
        }
    }
    return FramePropertiesWidget::eventFilter(watched, event);
}

void FrameUnitPropertiesWidget::showModel() {
    for (PropertyCardWidget* card : m_cards) card->showFields();
    PanelFront().Panel().SetColor(Page().PanelFrontColor());
}

}  // namespace verdane
