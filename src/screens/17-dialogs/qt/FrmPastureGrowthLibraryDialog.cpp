/*
 * Shows the pasture growth library: two menu panels on the left half, and the chosen site's
 * header, notes, plot and table on the right, over a row of buttons. The runner registered during
 * static initialization wraps exec() in loading and saving the layout. Clicks go to the plain
 * half, whose OnChange makes showModel() read everything back from it. resizeEvent() alone decides
 * positions and showModel() alone decides texts and visibility, so neither has to know about the
 * other.
 */
#include "screens/17-dialogs/qt/FrmPastureGrowthLibraryDialog.h"

#include "Common/VerdanePersist.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PlotPanel.h"
#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "plot/PlotFrame.h"
#include "screens/17-dialogs/FPastureGrowthLibrary.h"
#include "screens/17-dialogs/LandDialogRunners.h"
#include "screens/17-dialogs/qt/PersistedDialog.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QString>

#include <algorithm>

namespace verdane {

namespace {

constexpr int GrowthBottomHeight = 40;
constexpr int GrowthButtonWidth = 75;
constexpr int GrowthAddWidth = 120;
// "Apply" stands this far left of the close button.
constexpr int GrowthApplyGap = 85;
constexpr int GrowthButtonHeight = 25;
constexpr int GrowthHeaderHeight = 24;
constexpr int GrowthNoteHeight = 20;
constexpr int GrowthTableHeight = 48;

QString growthText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Windows colours keep red in the low byte, so the channels are taken out one by one: 0x00FF8040
// gives red 0x40, green 0x80 and blue 0xFF.
void growthPaintBackground(QWidget& widget, TColor color, TColor text) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    palette.setColor(QPalette::WindowText,
                     QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
    // A child widget does not fill its own background by default; without this the Window colour
    // would not show.
    widget.setAutoFillBackground(true);
    widget.setPalette(palette);
}

[[maybe_unused]] const bool pastureGrowthLibraryRunnerRegistered = [] {
    LandDialogRunners().PastureGrowthLibrary = [](TfrmPastureGrowthLibrary& model) {
        FrmPastureGrowthLibraryDialog dialog(model, QApplication::activeWindow());
        PersistedDialog layout(dialog);
        VerdanePersist().LoadForm(layout, "PGLibrary");
        dialog.exec();
        // Saved after every run, however the dialog was closed.
        VerdanePersist().SaveForm(layout, "PGLibrary");
    };
    return true;
}();

}  // namespace

FrmPastureGrowthLibraryDialog::FrmPastureGrowthLibraryDialog(TfrmPastureGrowthLibrary& model,
                                                             QWidget* parent)
    : QDialog(parent), m_model(model) {
    MenuPanel1 = new MenuPanelWidget(model.MenuPanel1(), this);
    MenuPanel2 = new MenuPanelWidget(model.MenuPanel2(), this);
    pnlSiteHeader = new QLabel(this);
    pnlSiteHeader->setAlignment(Qt::AlignCenter);
    growthPaintBackground(*pnlSiteHeader, model.HeaderColor(), clWhite);
    lblNote = new QLabel(this);
    lblTDM = new QLabel(this);
    lblTDM->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlotPanel1 = new TPlotPanel(this);
    PlotPanel1->setColor(clBtnFace);
    FairReport1 = new ReportGridWidget(model.FairReport1(), this);
    lblHelp = new QLabel(growthText(TfrmPastureGrowthLibrary::HelpText), this);
    btnAdd = new QPushButton(this);
    btnApply = new QPushButton(QStringLiteral("Apply"), this);
    btnRemoveAll = new QPushButton(QStringLiteral("Remove All"), this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // Without this, Enter would press one of the buttons, since a QDialog makes its push buttons
    // auto-default.
    for (QPushButton* button : {btnAdd, btnApply, btnRemoveAll, btnCancel})
        button->setAutoDefault(false);

    PlotPanel1->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        m_model.PlotPanel1Paint(sender.Plot(), canvas);
    };
    connect(btnAdd, &QPushButton::clicked, this, [this] { m_model.btnAddClick(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { m_model.btnApplyClick(); });
    connect(btnRemoveAll, &QPushButton::clicked, this, [this] { m_model.btnRemoveAllClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { m_model.btnCancelClick(); });
    m_model.OnChange = [this] { showModel(); };
    // Closing always accepts; the runner ignores the result, and what was done is known to the
    // model.
    m_model.OnClose = [this] { accept(); };
    // A starting size only: the runner calls LoadForm after construction, so a loaded layout has
    // the last word.
    resize(TVerdanePersist::DefaultWidth("PGLIBRARY"), TVerdanePersist::DefaultHeight("PGLIBRARY"));
    showModel();
}

FrmPastureGrowthLibraryDialog::~FrmPastureGrowthLibraryDialog() {
    m_model.OnChange = nullptr;
    m_model.OnClose = nullptr;
    // The widget works on the model's grid, so it is deleted here, ahead of the other children. A
    // deleted child leaves its parent's list, so Qt does not delete it again.
    delete FairReport1;
    FairReport1 = nullptr;
}

void FrmPastureGrowthLibraryDialog::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    const int body = std::max(0, h - GrowthBottomHeight);
    const int quarter = w / 4;
    const int half = w / 2;
    MenuPanel1->setGeometry(0, 0, quarter, body);
    // The middle panel takes what the roundings leave: at w = 1001 the widths are 250, 251 and
    // 500, and the right half starts at 501 with no gap.
    MenuPanel2->setGeometry(quarter, 0, w - half - quarter, body);
    const int right = w - half;
    pnlSiteHeader->setGeometry(right, 0, half, GrowthHeaderHeight);
    lblNote->setGeometry(right + 4, GrowthHeaderHeight, half / 2 - 4, GrowthNoteHeight);
    lblTDM->setGeometry(right + half / 2, GrowthHeaderHeight, half - half / 2 - 4,
                        GrowthNoteHeight);
    const int plotTop = GrowthHeaderHeight + GrowthNoteHeight;
    // At h = 600 body is 560 and plotTop 44, so the plot is 468 high and ends at 512, just where
    // the table starts.
    PlotPanel1->setGeometry(right, plotTop, half, std::max(0, body - plotTop - GrowthTableHeight));
    // In a low window the table stops under the note line instead of climbing over it: with body =
    // 60 it stays at 44 and the plot has height 0.
    FairReport1->setGeometry(right, std::max(plotTop, body - GrowthTableHeight), half,
                             GrowthTableHeight);
    const int buttonTop = body + (GrowthBottomHeight - GrowthButtonHeight) / 2;
    lblHelp->setGeometry(quarter + 20, buttonTop, std::max(0, half - 20), GrowthButtonHeight);
    // Cancel is placed first because Apply and Add are measured from its x(), and Remove All in
    // turn from Add's.
    btnCancel->setGeometry(w - GrowthButtonWidth - 8, buttonTop, GrowthButtonWidth,
                           GrowthButtonHeight);
    // At w = 1000 Cancel starts at 917, Apply covers 832 to 907 and Add 789 to 909. The two share
    // one place, so they would cover each other if the model made both visible.
    btnApply->setGeometry(btnCancel->x() - GrowthApplyGap, buttonTop, GrowthButtonWidth,
                          GrowthButtonHeight);
    btnAdd->setGeometry(btnCancel->x() - GrowthAddWidth - 8, buttonTop, GrowthAddWidth,
                        GrowthButtonHeight);
    btnRemoveAll->setGeometry(btnAdd->x() - GrowthAddWidth - 8, buttonTop, GrowthAddWidth,
                              GrowthButtonHeight);
    QDialog::resizeEvent(event);
}

void FrmPastureGrowthLibraryDialog::showModel() {
    setWindowTitle(QString::fromStdString(m_model.Caption()));
    // Without a site the header, plot and table are hidden. lblNote and lblTDM stay and show
    // whatever text the model gives them.
    const bool site = m_model.SiteVisible();
    pnlSiteHeader->setVisible(site);
    PlotPanel1->setVisible(site);
    FairReport1->setVisible(site);
    pnlSiteHeader->setText(QString::fromStdString(m_model.SiteHeader()));
    lblNote->setText(QString::fromStdString(m_model.lblNote()));
    lblTDM->setText(QString::fromStdString(m_model.lblTDM()));
    lblHelp->setVisible(m_model.HelpVisible());
    btnAdd->setVisible(m_model.AddVisible());
    btnAdd->setEnabled(m_model.AddEnabled());
    btnAdd->setText(QString::fromStdString(m_model.AddCaption()));
    btnApply->setVisible(m_model.ApplyVisible());
    btnApply->setEnabled(m_model.ApplyEnabled());
    btnRemoveAll->setEnabled(m_model.RemoveAllEnabled());
    // Done even while the plot is hidden, so it is ready when a site appears; it comes before
    // update(), whose paint draws from it.
    m_model.SetUpPlot(PlotPanel1->Plot());
    PlotPanel1->update();
    // Goes to the model's grid, not to the widget that shows it.
    m_model.FairReport1().Invalidate();
    MenuPanel1->update();
    MenuPanel2->update();
}

}  // namespace verdane
