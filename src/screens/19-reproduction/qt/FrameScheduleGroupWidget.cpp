/*
 * Builds the controls around the schedule editor's report grid and joins them to the view. Clicks
 * and menu requests go straight to the view, while the view reports its changes through three
 * handlers set at the end of the constructor. A change of state comes back through showControls,
 * which copies captions, visibility and heights from the view into the controls and decides
 * nothing itself. The destructor takes the handlers off again, because they capture this widget.
 */
#include "screens/19-reproduction/qt/FrameScheduleGroupWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "screens/19-reproduction/FrameScheduleGroup.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameScheduleGroupWidget =
    RegisterFrameWidget<FrameScheduleGroupWidget>(TFrameScheduleGroup::Class());

constexpr int ScheduleRelativitiesPageIndex = 2;

// The widget must already have a ControlAlignLayout: the cast checks neither for a missing layout
// nor for one of another kind.
ControlAlignLayout& alignLayoutOf(QWidget& widget) {
    return *static_cast<ControlAlignLayout*>(widget.layout());
}

}  // namespace

FrameScheduleGroupWidget::FrameScheduleGroupWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameScheduleGroup& group = Group();

    m_timeFrame = MakeToolFrame(pnlToolBar1(), 420);
    AddToolButton(*m_timeFrame, group.btnLongTerm(), ToolButtonLook("", 4, 75).Radio());
    AddToolButton(*m_timeFrame, group.btnCurrent(), ToolButtonLook("", 80, 75).Radio());
    m_date = new QLabel(m_timeFrame);
    m_date->setGeometry(160, 7, 130, 18);
    // The arrows stand edge to edge at 292, 315, 338 and 361, so the last ends at 384, inside the
    // frame's initial width of 420.
    for (int i = 0; i < 4; ++i) {
        TPanelButton& button = group.btnNavigation(i);
        static const char* const arrows[4] = {"<<", "<", ">", ">>"};
        button.SetCaption(arrows[i]);
        m_navigation[static_cast<std::size_t>(i)] =
            AddToolButton(*m_timeFrame, button, ToolButtonLook("", 292 + i * 23, 23));
    }

    // Above the main grid: the check box and the indicator grid.
    m_topPanel = new QWidget(&PanelFrame());
    m_longTermOnly =
        new QCheckBox(QString::fromStdString(group.chkLongTermOnly().Caption), m_topPanel);
    m_longTermOnly->setFixedHeight(20);
    // Qt emits clicked for a click but not for setChecked, so showControls can set the box without
    // calling the view back.
    QObject::connect(m_longTermOnly, &QCheckBox::clicked,
                     [this](bool checked) { Group().chkLongTermOnlyClick(checked); });
    m_indicator = new ReportGridWidget(group.grdIndicator(), m_topPanel);
    auto* topLayout = new ControlAlignLayout(m_topPanel);
    topLayout->addWidget(m_longTermOnly);
    topLayout->setAlign(m_longTermOnly, PanelAlign::Top);
    topLayout->addWidget(m_indicator);
    // Client gives the indicator grid whatever the check box leaves, so it follows the panel's
    // height.
    topLayout->setAlign(m_indicator, PanelAlign::Client);
    m_indicator->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(m_indicator, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
        ShowPopupMenu(Group().mnuIndicator(), m_indicator->mapToGlobal(at), this);
    });
    PanelFrame().addChild(m_topPanel);
    alignLayoutOf(PanelFrame()).setAlign(m_topPanel, PanelAlign::Top);

    // Below it: the sample grid at the bottom, the page buttons above it.
    m_sample = new ReportGridWidget(group.grdSample(), &PanelFrame());
    PanelFrame().addChild(m_sample);
    alignLayoutOf(PanelFrame()).setAlign(m_sample, PanelAlign::Bottom);
    m_pageBar = new PanelWidget(&PanelFrame());
    m_pageBar->Panel().SetAlign(PanelAlign::Bottom);
    m_pageBar->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_pageBar->Panel().SetHeight(26);
    PanelFrame().addChild(m_pageBar);
    // The left edges fall at 2, 92 and 182; buttons 88 wide leave a gap of 2 between neighbours.
    for (int i = 0; i < 3; ++i)
        m_pages[static_cast<std::size_t>(i)] =
            MakeToolButton(m_pageBar, group.btnPage(i), ToolButtonLook("", 2 + i * 90, 88, 2, 22));

    FairReport().setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&FairReport(), &QWidget::customContextMenuRequested, [this](const QPoint& at) {
        // One grid serves all the pages, so the page is tested at each request and not when the
        // handler is connected; the other pages open no menu here.
        if (Group().PageIndex() != ScheduleRelativitiesPageIndex) return;
        ShowPopupMenu(Group().mnuRelativity(), FairReport().mapToGlobal(at), this);
    });

    group.OnControlsChanged = [this] { showControls(); };
    group.OnMainGridActive = [this] { MakeActive(&FairReport()); };
    // The point is relative to the grid's paint panel, so it is mapped from that panel and not
    // from FairReport(), whose origin may differ.
    group.OnGridToScreen = [this](TPoint point) {
        const QPoint global = FairReport().paintPanel().mapToGlobal(QPoint(point.X, point.Y));
        return TPoint{global.x(), global.y()};
    };
    showControls();
}

FrameScheduleGroupWidget::~FrameScheduleGroupWidget() {
    // A view that outlived this widget would otherwise call handlers holding a dangling pointer.
    TFrameScheduleGroup& group = Group();
    group.OnControlsChanged = nullptr;
    group.OnMainGridActive = nullptr;
    group.OnGridToScreen = nullptr;
}

TFrameScheduleGroup& FrameScheduleGroupWidget::Group() const {
    return static_cast<TFrameScheduleGroup&>(View());
}

void FrameScheduleGroupWidget::showControls() {
    // Of the controls used below, m_sample is made last, so once it is set all the others exist
    // too.
    if (m_sample == nullptr) return;
    const TFrameScheduleGroup& group = Group();
    m_timeFrame->Frame().SetWidth(group.ButtonPanelWidth());
    m_date->setText(QString::fromStdString(group.DateCaption()));
    m_date->setVisible(group.DateVisible());
    for (PanelButtonWidget* button : m_navigation) button->setVisible(group.DateVisible());
    const TScheduleCheckBox& box = group.chkLongTermOnly();
    {
        const QSignalBlocker blocker(m_longTermOnly);
        m_longTermOnly->setChecked(box.Checked);
    }
    m_longTermOnly->setVisible(box.Visible);
    m_longTermOnly->setEnabled(box.Enabled);
    // The view decides both heights; fixing them keeps the layout from stretching or squeezing the
    // two panels.
    m_topPanel->setFixedHeight(group.TopPanelHeight());
    m_sample->setFixedHeight(group.SampleHeight());
    m_indicator->update();
    m_sample->update();
}

}  // namespace verdane
