/*
 * Shows the cover calculator's plain half as a table beside a chart, in a modal window whose
 * placement and chart width are kept between runs. The plain half draws the chart and handles both
 * buttons; it calls back through OnChange to refresh the window and OnClose to end it. The chart's
 * width is saved as soon as the splitter moves, since each change loads it again.
 */
#include "screens/17-dialogs/qt/FrmCoverCalc2Dialog.h"

#include "Common/VerdanePersist.h"
#include "controls/PlotPanel.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/CoverDayTable.h"
#include "screens/17-dialogs/FCoverCalc2.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "screens/17-dialogs/qt/PersistedDialog.h"
#include "shell/qt/FrameDisplayWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QString>
#include <QVBoxLayout>

namespace verdane {

namespace {

// One name keys both the window's placement and the chart panel's width.
constexpr std::string_view CoverCalcLayout = "CoverCalc2";

[[maybe_unused]] const bool coverCalcRunnerRegistered = [] {
    LandDialogRunners().CoverCalc2 = [](TfrmCoverCalc2& model) {
        FrmCoverCalc2Dialog dialog(model, QApplication::activeWindow());
        PersistedDialog layout(dialog);
        // Loaded after the constructor has set the default size, so a stored layout takes its
        // place before the window appears.
        VerdanePersist().LoadForm(layout, CoverCalcLayout);
        dialog.exec();
        VerdanePersist().SaveForm(layout, CoverCalcLayout);
        // The dialog is hidden by now but not destroyed, so the splitter can still be read.
        PersistedSplitterPane chart(*dialog.Splitter1);
        VerdanePersist().SavePanel(chart, CoverCalcLayout);
    };
    return true;
}();

}  // namespace

FrmCoverCalc2Dialog::FrmCoverCalc2Dialog(TfrmCoverCalc2& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    auto* layout = new QVBoxLayout(this);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    pnlCoverTable = new QWidget(Splitter1);
    auto* tableLayout = new QVBoxLayout(pnlCoverTable);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    // Without a cover table the left pane stays empty but keeps its place in the splitter.
    if (TCoverDayTable* table = model.CoverTable())
        tableLayout->addWidget(MakeBorrowingFrameWidget(table->View(), pnlCoverTable));
    pnlCoverPlot = new QWidget(Splitter1);
    auto* plotLayout = new QVBoxLayout(pnlCoverPlot);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    Panel3 = new QLabel(pnlCoverPlot);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFixedHeight(24);
    PlotPanel1 = new TPlotPanel(pnlCoverPlot);
    PlotPanel1->setColor(clBtnFace);
    plotLayout->addWidget(Panel3);
    plotLayout->addWidget(PlotPanel1, 1);
    // Both panes are already the splitter's children; adding them in this order makes the table
    // index 0 and the chart index 1, which the stretch factors rely on.
    Splitter1->addWidget(pnlCoverTable);
    Splitter1->addWidget(pnlCoverPlot);
    // A wider window widens the table; the chart keeps its width.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    layout->addWidget(Splitter1, 1);

    auto* bottom = new QHBoxLayout;
    lblNote = new QLabel(QString::fromUtf8(TfrmCoverCalc2::Note.data(),
                                           static_cast<qsizetype>(TfrmCoverCalc2::Note.size())),
                         this);
    lblNote->setWordWrap(true);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // With auto-default off on both buttons, and neither made the default, Enter in the table does
    // not press one of them.
    btnOK->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    bottom->addWidget(lblNote, 1);
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);

    PlotPanel1->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        m_model.PlotPanel1Paint(sender.Plot(), canvas);
    };
    // Saved on every move because OnChange reloads the width: a drag that was not stored would
    // jump back at the next change.
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        PersistedSplitterPane chart(*Splitter1);
        VerdanePersist().SavePanel(chart, CoverCalcLayout);
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { m_model.btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    m_model.OnChange = [this] {
        LoadChartWidth();
        showModel();
    };
    // Both buttons end here with Accepted, so the result of exec() does not tell OK from Cancel.
    m_model.OnClose = [this] { accept(); };
    resize(TVerdanePersist::DefaultWidth("COVERCALC2"),
           TVerdanePersist::DefaultHeight("COVERCALC2"));
    showModel();
}

// Both hooks capture `this`, and the plain half lives on after the window.
FrmCoverCalc2Dialog::~FrmCoverCalc2Dialog() {
    m_model.OnChange = nullptr;
    m_model.OnClose = nullptr;
}

void FrmCoverCalc2Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The splitter gets its real width only when the layout runs; activating it now lets the
    // restored chart width apply to the final size.
    layout()->activate();
    LoadChartWidth();
}

void FrmCoverCalc2Dialog::LoadChartWidth() {
    PersistedSplitterPane chart(*Splitter1);
    VerdanePersist().LoadPanel(chart, CoverCalcLayout);
}

void FrmCoverCalc2Dialog::showModel() {
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    Panel3->setText(QString::fromStdString(m_model.HeaderText()));
    // The plot is set up before the repaint is requested, so PlotPanel1Paint draws with the new
    // settings.
    m_model.SetUpPlot(PlotPanel1->Plot());
    PlotPanel1->update();
}

}  // namespace verdane
