/*
 * Builds the Qt controls of the monthly report over a TFrameMonthlyReport view and keeps the two
 * in step. Choices and typing go down to the view through its setters and click methods; the view
 * answers through OnStateChanged, which runs showState to copy its state back into the controls.
 * m_isShowing is set during that copy, so the control signals it raises are not sent back as if
 * the user had acted. The view also borrows a measuring canvas owned by the widget, which the
 * destructor takes back.
 */
#include "screens/24-production/qt/FrameMonthlyReportWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/ControlAlignLayout.h"
#include "controls/ListPanel.h"
#include "controls/MeasuringCanvas.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"
#include "screens/24-production/FrameMonthlyReport.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <string>
#include <vector>

namespace verdane {

namespace {

// The registration is a side effect of initialising these references at program start; nothing
// reads them afterwards. Both report classes share the one widget class.
[[maybe_unused]] const TFrameDisplayClass& frameMonthlyReportWidget =
    RegisterFrameWidget<FrameMonthlyReportWidget>(TFrameMonthlyReport::Class());
[[maybe_unused]] const TFrameDisplayClass& frameMonthlyReport1Widget =
    RegisterFrameWidget<FrameMonthlyReportWidget>(TFrameMonthlyReport1::Class());

constexpr int MmrStripHeight = 44;
constexpr int MmrPageButtonWidth = 96;

// The notes box's read-only or editable colour as its base, for the text area.
void mmrFillNotes(QPlainTextEdit& notes, TColor color) {
    // Works on a copy of the current palette, so the roles other than Base keep their colours.
    QPalette palette = notes.palette();
    palette.setColor(QPalette::Base, EditorColor(color));
    notes.setPalette(palette);
}

}  // namespace

// The archive panel: a click on it or on either of its labels archives.
class FrameMonthlyReportWidget::ArchivePanel : public QWidget {
public:
    explicit ArchivePanel(QWidget* parent) : QWidget(parent) {}
    std::function<void()> OnClick;

protected:
    // Plain labels leave a mouse press unhandled and Qt then passes it to their parent, so a press
    // on either label arrives here too. Other buttons, or a panel without OnClick, do nothing.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && OnClick) OnClick();
    }
};

FrameMonthlyReportWidget::FrameMonthlyReportWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent),
      m_measuring(std::make_unique<MeasuringCanvas>()) {
    TFrameMonthlyReport& report = Report();
    // The canvas is lent, not given: m_measuring keeps ownership and must outlive the view's use
    // of it.
    report.SetLayoutCanvas(&m_measuring->canvas());

    pnlToolBar1().Panel().SetVisible(true);
    PanelFrameWidget* memos = MakeToolFrame(pnlToolBar1(), 300);
    AddToolButton(*memos, report.btnAdd(), ToolButtonLook("", 4, 90));
    AddToolButton(*memos, report.btnDelete(), ToolButtonLook("", 98, 90));
    AddToolButton(*memos, report.btnEdit(), ToolButtonLook("", 192, 90));
    pnlToolBar2().Panel().SetVisible(true);
    PanelFrameWidget* pages =
        MakeToolFrame(pnlToolBar2(), TFrameMonthlyReport::PageCount * MmrPageButtonWidth + 8);
    // Buttons start 96 pixels apart and are 94 wide, which leaves a gap of 2: page 0 at x = 4,
    // page 1 at 100, page 2 at 196.
    for (int page = 0; page < TFrameMonthlyReport::PageCount; ++page)
        AddToolButton(
            *pages, report.PageButton(page),
            ToolButtonLook("", 4 + page * MmrPageButtonWidth, MmrPageButtonWidth - 2, 0, 22));

    auto* backLayout = new ControlAlignLayout(&pnlDisplayBack());
    // The strip goes into the layout first and at the top; the grids and the notes box added later
    // are aligned to the client area and share the space under it.
    m_strip = new QWidget(&pnlDisplayBack());
    m_strip->resize(600, MmrStripHeight);
    backLayout->addWidget(m_strip);
    backLayout->setAlign(m_strip, PanelAlign::Top);
    auto* period = new QLabel("Reporting Period", m_strip);
    period->setGeometry(8, 12, 100, 20);
    m_month1 = new TListPanel(m_strip);
    m_month1->SetCaption("Start month");
    m_month1->setGeometry(112, 10, 180, 24);
    m_month2 = new TListPanel(m_strip);
    m_month2->SetCaption("End month");
    m_month2->setGeometry(300, 10, 180, 24);
    auto* archive = new ArchivePanel(m_strip);
    m_archive = archive;
    archive->setGeometry(500, 2, 330, 40);
    archive->setCursor(Qt::PointingHandCursor);
    auto* archiveCaption = new QLabel("Archive", archive);
    archiveCaption->setGeometry(6, 2, 300, 18);
    QFont bold = archiveCaption->font();
    bold.setBold(true);
    archiveCaption->setFont(bold);
    auto* archiveHint =
        new QLabel("Click here to save a non-editable copy of this report.", archive);
    archiveHint->setGeometry(6, 20, 320, 18);
    archive->OnClick = [this] { Report().pnlArchiveClick(); };

    // The last page is the notes box, so only PageCount - 1 pages have a grid. That number has to
    // match the seven slots of m_grids, because showState and applyColors use the slots without a
    // null check.
    for (int page = 0; page < TFrameMonthlyReport::PageCount - 1; ++page) {
        auto* grid = new ReportGridWidget(*report.PageGrid(page), &pnlDisplayBack());
        m_grids[static_cast<std::size_t>(page)] = grid;
        backLayout->addWidget(grid);
        backLayout->setAlign(grid, PanelAlign::Client);
    }
    m_notes = new QPlainTextEdit(&pnlDisplayBack());
    backLayout->addWidget(m_notes);
    backLayout->setAlign(m_notes, PanelAlign::Client);

    // Serves both pickers. Both indexes are handed over before cbxMonthChange, whichever picker
    // changed, so the view works from the complete pair.
    const auto monthChosen = [this](TEditPanel&) {
        if (m_isShowing) return;
        Report().SetMonth1Index(m_month1->ItemIndex());
        Report().SetMonth2Index(m_month2->ItemIndex());
        Report().cbxMonthChange();
    };
    m_month1->OnValidate = monthChosen;
    m_month2->OnValidate = monthChosen;
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isShowing) Report().Memo1Change(m_notes->toPlainText().toStdString());
    });
    // The memo editor opens at the mouse.
    const auto atMouse = [this] {
        // QCursor::pos gives global screen coordinates. The handlers below store them before they
        // call the view, so the position is already there when the view reacts.
        const QPoint point = QCursor::pos();
        Report().EditorLeft = point.x();
        Report().EditorTop = point.y();
    };
    report.btnEdit().OnClick = [this, atMouse](TPanelButton&) {
        atMouse();
        Report().btnEditClick();
    };
    report.btnAdd().OnClick = [this, atMouse](TPanelButton&) {
        atMouse();
        Report().btnAddClick();
    };
    report.rptGeneral().GetGroups(0).Data().OnDblClick = [this, atMouse](RAdudIvaruv&,
                                                                         TReportCellID&) {
        atMouse();
        Report().GeneralDblClick();
    };
    report.OnStateChanged = [this] { showState(); };
    // No state change has been announced yet, so the controls are filled once by hand.
    showState();
}

// The body runs while m_measuring still exists, so the view lets go of the canvas before it is
// destroyed, and no later state change calls into a dead widget.
FrameMonthlyReportWidget::~FrameMonthlyReportWidget() {
    Report().OnStateChanged = nullptr;
    Report().SetLayoutCanvas(nullptr);
}

// The cast is unchecked and relies on the registrations above pairing this widget only with
// monthly report views.
TFrameMonthlyReport& FrameMonthlyReportWidget::Report() const {
    return static_cast<TFrameMonthlyReport&>(View());
}

void FrameMonthlyReportWidget::showState() {
    // The notes box is the last control the constructor creates, so once it exists the pickers,
    // the archive panel and the grids do too.
    if (m_notes == nullptr) return;
    TFrameMonthlyReport& report = Report();
    m_isShowing = true;
    std::vector<std::string> captions;
    for (const TMonthPickerEntry& entry : report.MonthEntries()) captions.push_back(entry.Caption);
    for (TListPanel* picker : {m_month1, m_month2}) {
        const TEditPanel::LoadingGuard loading(*picker);
        picker->SetItems(captions);
        picker->SetReadOnly(report.MonthsReadOnly());
    }
    {
        // The index is set after the new items because it refers to an entry of that list.
        const TEditPanel::LoadingGuard loading(*m_month1);
        m_month1->SetItemIndex(report.Month1Index());
    }
    {
        const TEditPanel::LoadingGuard loading(*m_month2);
        m_month2->SetItemIndex(report.Month2Index());
    }
    m_archive->setVisible(report.ArchiveVisible());
    // The text is replaced only when it differs. Setting it resets the cursor and the undo
    // history, which would disturb the user if a keystroke sent through Memo1Change led back here.
    if (m_notes->toPlainText().toStdString() != report.NotesText())
        m_notes->setPlainText(QString::fromStdString(report.NotesText()));
    m_notes->setReadOnly(report.NotesReadOnly());
    mmrFillNotes(*m_notes, report.NotesColor());
    for (int page = 0; page < TFrameMonthlyReport::PageCount - 1; ++page)
        PageGrid(page).setVisible(report.PageVisible(page));
    // The notes box stands for the last page: with eight pages the grids are pages 0 to 6 and the
    // notes page 7.
    m_notes->setVisible(report.PageVisible(TFrameMonthlyReport::PageCount - 1));
    m_isShowing = false;
    // Widgets may have been shown or hidden, so the layout has to drop its cached geometry.
    if (QLayout* layout = pnlDisplayBack().layout()) layout->invalidate();
}

void FrameMonthlyReportWidget::applyColors(const TVerdanePalette& palette) {
    FrameDisplayWidget::applyColors(palette);
    // Colours can only be applied to the strip once it has been built. The grids get no colour
    // here, just a repaint.
    if (m_strip == nullptr) return;
    FillEditorBackground(*m_strip, Report().HeaderStripColor());
    FillEditorBackground(pnlToolBarMargin(), palette.Background.Face());
    for (ReportGridWidget* grid : m_grids) grid->update();
}

}  // namespace verdane
