/*
 * Puts the feeding view's tool bar controls and its draggable plot around the report grid. Clicks,
 * paints and drags go straight to the view, which holds the state; the view answers through hooks
 * that place or repaint the plot, draw the rubber band or refresh the tool bar. showToolBar and
 * placePlot only read the view and bring the widgets into line with it. The constructor sets the
 * hooks after the widgets they use exist, and the destructor clears them together with the plot
 * binding and the image list.
 */
#include "screens/20-dairy/qt/FrameDairyIntakeWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/ControlWidget.h"
#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "platform/qt/QtClipboard.h"
#include "plot/PlotFrame.h"
#include "screens/20-dairy/FrameDairyIntake.h"
#include "shell/qt/ExpandImages.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

namespace verdane {

namespace {

// Every feeding view, the wedge page's variant too, shows in this widget.
[[maybe_unused]] const TFrameDisplayClass& frameDairyIntakeWidget =
    RegisterFrameWidget<FrameDairyIntakeWidget>(TFrameDairyIntake::Class());

// The feeding table's icons: the report views' expand and collapse boxes (4 and 5), and a delete
// cross at 3 for the feed rows.
class IntakeTableImages : public TImageList {
public:
    Bitmap GetBitmap(int index) const override {
        // Only index 3 is drawn here; any other index goes to the shared expand images.
        if (index != 3) return ImageListExpand().GetBitmap(index);
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 255));
        QPainter painter(&image);
        painter.setPen(QPen(QColor(192, 0, 0), 2));
        painter.drawLine(4, 4, 11, 11);
        painter.drawLine(11, 4, 4, 11);
        // Ends painting before the image is read for the conversion.
        painter.end();
        return bitmapFromImage(image);
    }
};

// One shared instance, made on first use and kept until the program ends, so the pointer handed to
// a view stays valid.
const IntakeTableImages& intakeTableImages() {
    static const IntakeTableImages images;
    return images;
}

}  // namespace

FrameDairyIntakeWidget::FrameDairyIntakeWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameDairyIntake& intake = Intake();
    intake.ImageListExpand = &intakeTableImages();

    m_lockFrame = MakeToolFrame(pnlToolBar1(), 256);
    m_lockMilkProd = new QCheckBox("Lock Milk Production", m_lockFrame);
    m_lockMilkProd->setGeometry(6, 3, 146, 24);
    // clicked comes from the user's action and not from setChecked, so the refresh in showToolBar
    // does not return to the view as a command.
    connect(m_lockMilkProd, &QCheckBox::clicked, this,
            [this](bool checked) { Intake().chkLockMilkProdClick(checked); });
    m_feedingOut = AddToolButton(*m_lockFrame, ToolButtonLook("Feeding Out...", 156, 96));
    m_feedingOut->Button().OnClick = [this](TPanelButton&) { Intake().btnFeedingOutClick(); };

    m_barFrame = MakeToolFrame(pnlToolBar1(), 216);
    m_bar = new ControlWidget(intake.BarLactState(), m_barFrame);
    intake.BarLactState().SetBounds(4, 3, 208, 24);
    m_barFrame->addChild(m_bar);

    m_showFrame = MakeToolFrame(pnlToolBar1(), 80);
    m_show = new PanelButtonWidget(m_showFrame);
    TPanelButton& show = m_show->Button();
    show.SetBounds(4, 3, 72, 24);
    show.SetCaption("Show");
    show.SetPopupMenu(&intake.ShowMenu());
    m_showFrame->addChild(m_show);

    TPaintPanel& paint = FairReport().paintPanel();
    // A child of the grid's paint panel, so its geometry is in that panel's coordinates. It stays
    // hidden until placePlot finds a place for it.
    m_plot = new TDragPanel(&paint);
    m_plot->hide();
    intake.BindPlot(&m_plot->Plot(), &m_plot->Handles());
    m_plot->OnPaint = [this](TPlotPanel&, Canvas& canvas, const TRect& rect) {
        Intake().pltIntakePaint(canvas, rect);
    };
    // The drag handlers tell the view only whether there is a sender, not which one.
    m_plot->OnDragStart = [this](TDragPanel* sender) {
        Intake().pltIntakeDragStart(sender != nullptr);
    };
    m_plot->OnDragMove = [this](TDragPanel* sender) {
        Intake().pltIntakeDragMove(sender != nullptr);
    };
    m_plot->OnDragEnd = [this](TDragPanel* sender) {
        Intake().pltIntakeDragEnd(sender != nullptr);
    };
    m_plot->OnDragCancel = [this](TDragPanel* sender) {
        Intake().pltIntakeDragCancel(sender != nullptr);
    };

    intake.OnPlacePlot = [this] { placePlot(); };
    intake.OnRepaintPlot = [this] {
        m_plot->SetFaded(Intake().Faded());
        m_plot->update();
        // Asked for during a paint (the first one), an update of the same panel would be lost.
        QTimer::singleShot(0, m_plot, [plot = m_plot] { plot->update(); });
    };
    // Erasing and drawing get the same lines object from the view, which says through the flag
    // which of the two it wants.
    intake.OnRubberBand = [this](TXORLines& lines, bool erase) {
        if (erase)
            m_plot->EraseRubberBand(lines);
        else
            m_plot->DrawRubberBand(lines);
    };
    intake.OnToolBarChanged = [this] { showToolBar(); };
    // Brings the new controls into line with the view's present state, since the hook only reports
    // later changes.
    showToolBar();
}

// The view is still held here, as the base class is destroyed afterwards. Hooks left set would
// call into a dead widget, and the binding would point at a deleted plot.
FrameDairyIntakeWidget::~FrameDairyIntakeWidget() {
    TFrameDairyIntake& intake = Intake();
    intake.OnPlacePlot = nullptr;
    intake.OnRepaintPlot = nullptr;
    intake.OnRubberBand = nullptr;
    intake.OnToolBarChanged = nullptr;
    intake.BindPlot(nullptr, nullptr);
    intake.ImageListExpand = nullptr;
}

TFrameDairyIntake& FrameDairyIntakeWidget::Intake() const {
    return static_cast<TFrameDairyIntake&>(View());
}

// Can be called at any time to match the view's state. While the view is faded, the lock frame and
// the milking state bar are both hidden.
void FrameDairyIntakeWidget::showToolBar() {
    if (m_show == nullptr) return;
    const TFrameDairyIntake& intake = Intake();
    m_lockFrame->setVisible(!intake.Faded());
    {
        const QSignalBlocker quiet(m_lockMilkProd);
        m_lockMilkProd->setChecked(intake.LockMilkProdChecked());
    }
    m_lockMilkProd->setEnabled(intake.LockMilkProdEnabled());
    m_barFrame->setVisible(intake.ShowLactState() && !intake.Faded());
    m_showFrame->setVisible(intake.ShowButtonVisible());
    FairReport().setVisible(intake.GridVisible());
    // The bars are arranged again only when the margin bar's visibility really changes.
    if (pnlToolBarMargin().Panel().Visible() != intake.MarginsVisible()) {
        pnlToolBarMargin().Panel().SetVisible(intake.MarginsVisible());
        arrangeBars();
    }
    // Only hides the plot; showing it is left to placePlot, which knows the rectangle.
    if (!intake.Show().Plot().Visible()) m_plot->hide();
    m_bar->update();
}

// The plot shows only if both the panel and the plot option are visible; otherwise it is hidden
// and keeps its old geometry.
void FrameDairyIntakeWidget::placePlot() {
    const TFrameDairyIntake& intake = Intake();
    if (!intake.PlotPanelVisible() || !intake.Show().Plot().Visible()) {
        m_plot->hide();
        return;
    }
    const TRect& rect = intake.PlotPanelRect();
    // TRect holds edges and QRect takes a size, so Left 10 and Right 210 give a width of 200.
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
}

}  // namespace verdane
