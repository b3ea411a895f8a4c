/*
 * Shows the list of cover measurements beside the detail of one of them. The list widget creates
 * and deletes the detail's widget as the view's SubFrame changes, and the detail widget lays its
 * fields out as a centred block above a table. Both fill their controls from their views through
 * hooks and send the user's edits back. While they fill, m_isFilling and m_isShowing are set, so
 * that values coming from the view are not returned to it as edits. Each destructor clears the
 * hooks, which capture the widget.
 */
#include "screens/21-pasture/cover/qt/FrameCoverEventsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/DatePanel.h"
#include "controls/MenuPanelWidget.h"
#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/BevelPanel.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/Splitter.h"
#include "grid/cFairReport.h"
#include "screens/21-pasture/cover/FrameCoverEvent.h"
#include "screens/21-pasture/cover/FrameCoverEvents.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cstdio>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameCoverEventsWidget =
    RegisterFrameWidget<FrameCoverEventsWidget>(TFrameCoverEvents::Class());
[[maybe_unused]] const TFrameDisplayClass& frameCoverEventWidget =
    RegisterFrameWidget<FrameCoverEventWidget>(TFrameCoverEvent::Class());

// The buttons are 4 pixels lower than the row, 24, with 2 free above and below.
constexpr int CoverEventButtonRow = 28;
constexpr int CoverEventBlockWidth = 420;

// Creates the layout on first use, so callers can add to a panel without preparing it; the widget
// it is made for owns it, hence the bare new.
ControlAlignLayout& coverEventsLayoutOf(QWidget& widget) {
    if (auto* layout = dynamic_cast<ControlAlignLayout*>(widget.layout())) return *layout;
    return *new ControlAlignLayout(&widget);
}

PanelWidget* makeCoverEventsPanel(QWidget& parent, PanelAlign align) {
    auto* panel = new PanelWidget(&parent);
    panel->Panel().SetAlign(align);
    panel->Panel().SetBevelOuter(TPanelBevel::bvNone);
    coverEventsLayoutOf(parent).addWidget(panel);
    return panel;
}

// RGB(128, 128, 128) gives "color: #808080;", 15 characters, well inside the buffer.
std::string coverEventColorSheet(TColor color) {
    char text[48];
    std::snprintf(text, sizeof text, "color: #%02x%02x%02x;", GetRValue(color), GetGValue(color),
                  GetBValue(color));
    return text;
}

}  // namespace

// ---- The list ----

FrameCoverEventsWidget::FrameCoverEventsWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameCoverEvents& events = Events();
    m_left = makeCoverEventsPanel(pnlDisplayBack(), PanelAlign::Left);
    m_left->Panel().SetWidth(events.LeftWidth());
    m_buttons = makeCoverEventsPanel(*m_left, PanelAlign::Bottom);
    m_buttons->Panel().SetHeight(CoverEventButtonRow);
    m_menu = new MenuPanelWidget(m_left);
    m_menu->Panel().SetAlign(PanelAlign::Client);
    coverEventsLayoutOf(*m_left).addWidget(m_menu);

    m_new = new PanelButtonWidget(m_buttons);
    m_new->Button().SetCaption("New Measurement");
    m_new->Button().SetHint("New Cover Measurement");
    m_new->Button().SetBounds(2, 2, 110, CoverEventButtonRow - 4);
    m_new->Button().OnClick = [this](TPanelButton&) { Events().NewCover(); };
    m_delete = new PanelButtonWidget(m_buttons);
    m_delete->Button().SetHint("Delete Cover Measurement");
    m_delete->Button().SetBounds(114, 2, CoverEventButtonRow - 4, CoverEventButtonRow - 4);
    m_delete->Button().OnClick = [this](TPanelButton&) { Events().DeleteEvent(); };

    m_splitter = new SplitterWidget(&pnlDisplayBack());
    m_splitter->Splitter().SetAlign(PanelAlign::Left);
    // The view has to learn the dragged width, because showList sets the panel from LeftWidth() on
    // each list change and would otherwise undo the drag.
    m_splitter->Splitter().OnMoved = [this](TSplitter&) {
        Events().SetLeftWidth(m_left->Panel().Width());
    };
    coverEventsLayoutOf(pnlDisplayBack()).addWidget(m_splitter);
    // Holds the detail widget made by ShowSubFrame and draws no plot of its own.
    m_plot = makeCoverEventsPanel(pnlDisplayBack(), PanelAlign::Client);

    events.OnSubFrameChanged = [this] { ShowSubFrame(); };
    events.OnListChanged = [this] { showList(); };
    // The hooks report later changes only, so the present detail and list are fetched once here.
    ShowSubFrame();
    showList();
}

FrameCoverEventsWidget::~FrameCoverEventsWidget() {
    TFrameCoverEvents& events = Events();
    events.OnSubFrameChanged = nullptr;
    events.OnListChanged = nullptr;
    // Deleted while the view and its detail still exist. Left to Qt it would go only in QWidget's
    // destructor, after the parts of this widget that hold the view, and its own destructor still
    // calls into the detail.
    delete m_subFrame;
    m_subFrame = nullptr;
}

TFrameCoverEvents& FrameCoverEventsWidget::Events() const {
    return static_cast<TFrameCoverEvents&>(View());
}

void FrameCoverEventsWidget::showList() {
    TFrameCoverEvents& events = Events();
    m_left->Panel().SetWidth(events.LeftWidth());
    m_menu->Panel().SetColor(events.ListColor());
    m_new->Button().SetEnabled(events.NewEnabled());
    m_delete->Button().SetEnabled(events.DeleteEnabled());

    std::vector<TCoverPoint*> points;
    std::vector<std::string> captions;
    for (const auto& item : events.Items()) {
        points.push_back(item.Point);
        captions.push_back(item.Caption);
    }
    // Setting a selection from here may fire an entry's OnSelect; the flag keeps that from
    // reaching ItemSelect as if the user had clicked.
    m_isFilling = true;
    TMenuPanel& menu = m_menu->Panel();
    // The entries are rebuilt only when the points or captions differ from those shown. A mere
    // change of selection keeps them, which matters when it comes from an entry's own OnSelect.
    if (points != m_shownPoints || captions != m_shownCaptions) {
        menu.Clear();
        const auto& items = events.Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            TMenuPanelItem& entry = menu.Add(items[i].Caption);
            entry.SetImageIndex(items[i].ImageIndex);
            if (items[i].Greyed) entry.SetColorText(clGrayText);
            // Captured by value as the position in Items(); a list with other points rebuilds the
            // menu and so renews the positions.
            const int index = static_cast<int>(i);
            entry.OnSelect = [this, index](TMenuPanelItem&) {
                if (!m_isFilling) Events().ItemSelect(index);
            };
        }
        m_shownPoints = std::move(points);
        m_shownCaptions = std::move(captions);
    }
    const int selected = events.SelectedIndex();
    // An index outside the menu, such as -1, leaves no entry selected.
    for (int i = 0; i < menu.Count(); ++i) menu.GetItem(i).SetSelected(i == selected);
    m_isFilling = false;
}

void FrameCoverEventsWidget::ShowSubFrame() {
    TFrameCoverEvent* detail = Events().SubFrame();
    // A widget that already shows this detail is kept; it goes when there is no detail or a
    // different one.
    if (m_subFrame && (detail == nullptr || &m_subFrame->View() != detail)) {
        delete m_subFrame;
        m_subFrame = nullptr;
    }
    m_plot->Panel().SetVisible(detail != nullptr);
    // Past this point there is a detail without a widget.
    if (detail == nullptr || m_subFrame != nullptr) return;
    m_subFrame = MakeBorrowingFrameWidget(*detail, m_plot);
    coverEventsLayoutOf(*m_plot).addWidget(m_subFrame);
    coverEventsLayoutOf(*m_plot).setAlign(m_subFrame, PanelAlign::Client);
    // Qt leaves a child hidden when it is added to a parent that is already visible, so it is
    // shown explicitly.
    m_subFrame->show();
}

// ---- The detail ----

FrameCoverEventWidget::FrameCoverEventWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameCoverEvent& detail = Event();
    m_back = new PanelWidget(&pnlDisplayBack());
    m_back->Panel().SetBevelOuter(TPanelBevel::bvNone);

    m_header = new BevelPanelWidget(m_back);
    m_header->Panel().SetBounds(8, 8, CoverEventBlockWidth - 16, 34);
    m_date = new TDatePanel(m_header);
    m_date->SetCaption("Date");
    m_date->SetCaptionWidth(40);
    m_date->SetFieldWidth(110);
    m_date->setGeometry(6, 5, 156, 24);
    // showEvent sets the date too; only a change made while it is not running goes to the view.
    m_date->OnValidate = [this](TEditPanel&) {
        if (!m_isShowing) Event().edtDateValidate(m_date->DateInt());
    };
    m_eventSource = new QLabel(m_header);
    m_eventSource->setGeometry(170, 8, 150, 18);
    m_logo = new PanelWidget(m_header);
    m_logo->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_logo->Panel().SetCaption("Logo");
    // The header is 404 wide: the logo starts at 334 and ends at 398, leaving the 6 pixels that
    // the date has at the left.
    m_logo->Panel().SetBounds(CoverEventBlockWidth - 16 - 70, 5, 64, 24);

    m_cover = new TNumPanel(m_back);
    m_cover->SetCaptionWidth(150);
    m_cover->SetFieldWidth(70);
    m_cover->SetDisplayZero(false);
    m_cover->SetRangeMin(0.0f);
    m_cover->setGeometry(8, 52, 226, 24);
    m_cover->OnValidate = [this](TEditPanel&) {
        if (!m_isShowing) Event().edtCoverValidate(m_cover->Value());
    };
    m_source = new QLabel(m_back);
    m_source->setGeometry(240, 55, 170, 18);
    m_source->setStyleSheet(QString::fromStdString(coverEventColorSheet(RGB(128, 128, 128))));
    m_addByPaddock = new QLabel(m_back);
    m_addByPaddock->setText("<a href=\"add\">Add by Paddock...</a>");
    m_addByPaddock->setGeometry(8, 86, 200, 18);
    // The link's target only makes the text clickable; the handler ignores it.
    QObject::connect(m_addByPaddock, &QLabel::linkActivated,
                     [this](const QString&) { Event().btnCalculateClick(); });
    // Shows the view's own report, so the table's contents stay with the view and only the widget
    // belongs to m_back.
    m_table = new ReportGridWidget(detail.FairReport1(), m_back);

    detail.OnRefreshed = [this] { showEvent(); };
    detail.OnRelayout = [this] { placeBlock(); };
    showEvent();
}

FrameCoverEventWidget::~FrameCoverEventWidget() {
    TFrameCoverEvent& detail = Event();
    detail.OnRefreshed = nullptr;
    detail.OnRelayout = nullptr;
}

TFrameCoverEvent& FrameCoverEventWidget::Event() const {
    return static_cast<TFrameCoverEvent&>(View());
}

void FrameCoverEventWidget::resizeEvent(QResizeEvent* event) {
    // placeBlock measures the background panel, so the base class handles the new size first.
    FrameDisplayWidget::resizeEvent(event);
    placeBlock();
}

// Not Qt's show event: it takes no argument and runs from the OnRefreshed hook and the
// constructor.
void FrameCoverEventWidget::showEvent() {
    TFrameCoverEvent& detail = Event();
    m_isShowing = true;
    const bool locked = detail.IsLocked();
    m_back->Panel().SetColor(detail.BackColor());
    m_header->Panel().SetColor(detail.HeaderColor());
    m_header->Panel().SetBevelShadowColor(detail.HeaderShadow());
    m_header->Panel().SetBevelHighlightColor(detail.HeaderHighlight());
    // The limits go in before the date, so a new date does not meet the limits of the measurement
    // shown before.
    m_date->SetMin(detail.DateMin());
    m_date->SetMax(detail.DateMax());
    m_date->SetDateInt(detail.Date());
    m_date->SetReadOnly(locked);
    m_date->setStyleSheet(QString::fromStdString(coverEventColorSheet(detail.DateTextColor())));
    m_eventSource->setText(QString::fromStdString(detail.EventSourceText()));
    m_logo->setVisible(detail.LogoVisible());
    m_cover->SetCaption(detail.CoverCaption());
    m_cover->SetValue(detail.CoverValue());
    m_cover->SetPrompt(detail.CoverPrompt());
    m_cover->SetReadOnly(locked);
    m_source->setVisible(detail.SourceVisible());
    m_source->setText(QString::fromStdString(detail.SourceText()));
    m_addByPaddock->setEnabled(!locked);
    m_table->setVisible(detail.TableVisible());
    m_isShowing = false;
    // A refresh can show or hide the table or change its rows, and the block's height depends on
    // both.
    placeBlock();
    m_table->update();
}

void FrameCoverEventWidget::placeBlock() {
    TFrameCoverEvent& detail = Event();
    QWidget& client = pnlDisplayBack();
    // A hidden table counts as no height, so the block is sized for the fields alone.
    const int tableHeight =
        detail.TableVisible() ? detail.FairReport1().MinHeightWithoutScrolling() : 0;
    const int height =
        TFrameCoverEvent::BlockHeight(detail.FarmLevel(), tableHeight, client.height());
    // At most 420 wide, at least 200, and otherwise 4 less than the client: 1000 gives 420, 300
    // gives 296, and 150 gives 200, which overhangs.
    const int width = std::min(CoverEventBlockWidth, std::max(client.width() - 4, 200));
    // Centred across the client, so 1000 puts the block at 290; where it overhangs, the left edge
    // stays at 0 and the right side is cut off.
    m_back->setGeometry(std::max((client.width() - width) / 2, 0), 5, width, height);
    // The table starts at 114 and keeps 8 pixels free at the sides and below: a block of 400
    // leaves it 278, and a block under 122 leaves it none instead of a negative height.
    if (detail.TableVisible()) m_table->setGeometry(8, 114, width - 16, std::max(height - 122, 0));
}

}  // namespace verdane
