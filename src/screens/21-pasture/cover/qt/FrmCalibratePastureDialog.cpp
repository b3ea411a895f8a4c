/*
 * Runs the pasture calibration as a modal dialog around a screen object that holds the state and
 * makes the decisions. Check boxes, buttons and plot drags are forwarded to the screen, and
 * showState then copies its flags, texts and colours back into the widgets. The screen asks for
 * closing, repainting and plot placement through callbacks. It also holds pointers into the plot
 * panel, so these ties are cut in the destructor before any widget goes.
 */
#include "screens/21-pasture/cover/qt/FrmCalibratePastureDialog.h"

#include "Common/VerdanePersist.h"
#include "controls/DragPanel.h"
#include "controls/PaintPanel.h"
#include "controls/ReportGridWidget.h"
#include "plot/DragHandle.h"
#include "plot/PlotFrame.h"
#include "screens/21-pasture/cover/FramePastureCalibration.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// The initialiser runs at program start and installs the factory through which the rest of the
// program gets this dialog. The caller owns the returned dialog, whose parent is the window active
// at that moment.
[[maybe_unused]] const bool calibratePastureDialogRegistered = [] {
    MainDialogs().CalibratePasture = []() -> std::unique_ptr<TCalibratePastureDialog> {
        return std::make_unique<TfrmCalibratePasture>(QApplication::activeWindow());
    };
    return true;
}();

// These three bars have fixed heights in pixels; resizeEvent gives the remaining height to the
// table.
constexpr int CalibrationTopHeight = 215;
constexpr int CalibrationStatusHeight = 22;
constexpr int CalibrationBottomHeight = 40;

QString calibrationText(const char* text) {
    return QString::fromUtf8(text);
}

void paintCalibrationPanel(QWidget& panel, TColor color) {
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window,
                     QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    panel.setPalette(palette);
    // A plain child widget doesn't fill itself with its palette's window colour unless this is on.
    panel.setAutoFillBackground(true);
}

}  // namespace

TfrmCalibratePasture::TfrmCalibratePasture(QWidget* parent)
    : QDialog(parent), FFrame(std::make_unique<TFramePastureCalibration>()) {
    setWindowTitle(calibrationText("Calibrate Pasture"));
    // The dialog grows with the screen text size but never starts smaller than at size 8. Size 8
    // or less gives 940 by 560, and size 10 gives 1175 by 700.
    const int scale = std::max(8, VerdanePersist().ScreenText());
    resize(static_cast<int>(std::lround(scale * 940.0 / 8.0)),
           static_cast<int>(std::lround(scale * 560.0 / 8.0)));
    m_top = new QWidget(this);
    auto* help = new QLabel(calibrationText("Pasture covers should only be calibrated when the "
                                            "following are as accurate as possible:"),
                            m_top);
    help->setGeometry(16, 8, 700, 20);
    for (int i = 0; i < TFramePastureCalibration::BoxCount; ++i) {
        auto* box = new QCheckBox(calibrationText(TFramePastureCalibration::BoxCaptions[i]), m_top);
        box->setGeometry(32, 32 + 22 * i, 260, 20);
        // The index is captured by value, so each box reports its own number. The screen is
        // updated first because showState reads the result back from it.
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            FFrame->SetChecked(i, on);
            showState();
        });
        // The array has six places, so BoxCount can't go beyond six without enlarging it.
        m_boxes[static_cast<std::size_t>(i)] = box;
    }
    auto* select = new QLabel(
        calibrationText("(select the tickboxes when you are happy with each property)"), m_top);
    // Sits on the row below six boxes, at 32 + 132 = 164; another box would need this moved.
    select->setGeometry(16, 32 + 22 * 6, 700, 20);
    m_hint = new QLabel(calibrationText("You can now drag or edit the pasture covers, and the "
                                        "pasture growth rate will be adjusted to fit."),
                        m_top);
    m_hint->setGeometry(16, CalibrationTopHeight - 30, 700, 20);
    m_status = new QLabel(this);
    m_status->setContentsMargins(8, 0, 8, 0);
    m_table = new ReportGridWidget(FFrame->FairReport(), this);
    m_plot = new TDragPanel(&m_table->paintPanel());
    m_plot->hide();
    m_plot->setColor(TFramePastureCalibration::PlotGrey);
    // The screen works directly on the plot and handles inside the drag panel, so both bindings
    // must be undone before that panel is deleted.
    FFrame->BindPlot(&m_plot->Plot());
    FFrame->BindHandles(&m_plot->Handles());
    FFrame->OnPlacePlot = [this] { placePlot(); };
    m_plot->OnPaint = [this](TPlotPanel& sender, Canvas& canvas, const TRect&) {
        FFrame->pltCoverPaint(sender.Plot(), canvas);
    };
    m_plot->OnDragStart = [this](TDragPanel* sender) {
        if (sender) FFrame->DragStart();
    };
    // The screen works out the new drag position first, so the rubber band is drawn from
    // up-to-date lines.
    m_plot->OnDragMove = [this](TDragPanel* sender) {
        if (!sender) return;
        FFrame->DragMove();
        m_plot->DrawRubberBand(FFrame->XORLines());
    };
    // The band is erased before the screen ends the drag, so XORLines is read while the drag is
    // still open. Cancelling keeps the same order.
    m_plot->OnDragEnd = [this](TDragPanel* sender) {
        if (!sender) return;
        m_plot->EraseRubberBand(FFrame->XORLines());
        FFrame->DragEnd();
    };
    m_plot->OnDragCancel = [this](TDragPanel* sender) {
        if (!sender) return;
        m_plot->EraseRubberBand(FFrame->XORLines());
        FFrame->DragCancel();
    };
    m_plot->OnDragClick = [this](TDragPanel* sender) {
        if (sender) m_plot->update();
    };
    m_bottom = new QWidget(this);
    m_ok = new QPushButton(calibrationText("OK"), m_bottom);
    m_cancel = new QPushButton(calibrationText("Cancel"), m_bottom);
    connect(m_ok, &QPushButton::clicked, this, [this] { FFrame->btnOKClick(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { FFrame->btnCancelClick(); });
    // OK and Cancel go to the screen, not to accept or reject; the dialog closes when the screen
    // calls this.
    FFrame->OnClose = [this] { close(); };
    FFrame->OnRepaint = [this] { showState(); };
    FFrame->RefreshColor();
    showState();
}

// Cuts the callbacks and bindings while the plot panel still exists, then deletes the table by
// hand. Left to Qt, the table would be deleted by the QWidget base, after the FFrame member had
// already gone.
TfrmCalibratePasture::~TfrmCalibratePasture() {
    FFrame->OnClose = nullptr;
    FFrame->OnRepaint = nullptr;
    FFrame->OnPlacePlot = nullptr;
    FFrame->BindHandles(nullptr);
    FFrame->BindPlot(nullptr);
    // The table's widget borrows the screen's grid: it goes before the screen does.
    delete m_table;
    m_table = nullptr;
    // The plot panel was a child of the table's paint panel and went with it.
    m_plot = nullptr;
}

TPlan* TfrmCalibratePasture::Plan() const {
    return FFrame->Plan();
}

// showState follows so that the hint, status and OK button reflect the newly opened plan.
void TfrmCalibratePasture::SetPlan(TPlan* plan) {
    FFrame->OpenOn(plan);
    showState();
}

void TfrmCalibratePasture::ShowModal() {
    // The result of exec is dropped; the dialog's return code tells the caller nothing about OK or
    // Cancel.
    exec();
}

// Copies the screen's whole visible state into the widgets, so it can be called after any change.
// The check on m_status covers calls that come before the constructor has created the label.
void TfrmCalibratePasture::showState() {
    if (!m_status) return;
    const bool enabled = FFrame->OKEnabled();
    m_hint->setVisible(FFrame->HintVisible());
    m_ok->setEnabled(enabled);
    m_status->setText(QString::fromStdString(FFrame->StatusText()));
    const TColor color = FFrame->StatusColor();
    const TColor bar = FFrame->BarColor();
    // The first three numbers are the text colour, the last three the background, which matches
    // the bottom bar.
    m_status->setStyleSheet(QStringLiteral("color: rgb(%1, %2, %3); background: rgb(%4, %5, %6);")
                                .arg(GetRValue(color))
                                .arg(GetGValue(color))
                                .arg(GetBValue(color))
                                .arg(GetRValue(bar))
                                .arg(GetGValue(bar))
                                .arg(GetBValue(bar)));
    paintCalibrationPanel(*m_top, FFrame->HelpColor());
    paintCalibrationPanel(*m_bottom, FFrame->BarColor());
    // The table, its paint panel and the plot are separate widgets, so each is asked to repaint.
    m_table->update();
    m_table->paintPanel().update();
    m_plot->update();
}

// Moves the plot panel onto the rectangle given by the screen, in the paint panel's coordinates,
// and skips calls that would change nothing.
void TfrmCalibratePasture::placePlot() {
    if (!FFrame->PlotPanelVisible()) {
        m_plot->hide();
        return;
    }
    const TRect& rect = FFrame->PlotPanelRect();
    const QRect geometry(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    if (m_plot->geometry() != geometry) m_plot->setGeometry(geometry);
    if (!m_plot->isVisible()) m_plot->show();
}

void TfrmCalibratePasture::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_top->setGeometry(0, 0, w, CalibrationTopHeight);
    m_status->setGeometry(0, CalibrationTopHeight, w, CalibrationStatusHeight);
    const int top = CalibrationTopHeight + CalibrationStatusHeight;
    // At a dialog height of 560 the table starts at 237 and is 283 high, ending where the bottom
    // bar begins at 520. The minimum of 10 keeps the height positive in a very low window.
    m_table->setGeometry(0, top, w, std::max(10, h - top - CalibrationBottomHeight));
    m_bottom->setGeometry(0, h - CalibrationBottomHeight, w, CalibrationBottomHeight);
    // Both buttons are placed from the right edge: at a width of 940, OK spans 760 to 840 and
    // Cancel 848 to 928.
    m_ok->setGeometry(w - 180, 8, 80, 26);
    m_cancel->setGeometry(w - 92, 8, 80, 26);
}

// The screen hears of the closing before Qt hides the dialog.
void TfrmCalibratePasture::reject() {
    FFrame->FormClose();
    QDialog::reject();
}

// While the dialog is visible, QDialog::closeEvent itself calls reject, so FormClose can run twice
// for one close.
void TfrmCalibratePasture::closeEvent(QCloseEvent* event) {
    FFrame->FormClose();
    QDialog::closeEvent(event);
}

}  // namespace verdane
