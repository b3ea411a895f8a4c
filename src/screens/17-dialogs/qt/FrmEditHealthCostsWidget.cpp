/*
 * Shows the health cost model's grid in a modal dialog, with a strip for OK and Cancel below it.
 * The grid widget works on the model's own grid, so no values are copied in or out here; OK only
 * ends a running cell edit before the model's OK step. The constructor sizes the window to the
 * grid, and every resize lays out the grid and the buttons again.
 */
#include "screens/17-dialogs/qt/FrmEditHealthCostsWidget.h"

#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "screens/17-dialogs/ValueEditorWindows.h"
#include "screens/17-dialogs/qt/EditorWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QShowEvent>

namespace verdane {

namespace {

constexpr int healthCostsButtonPanel = 41;

[[maybe_unused]] const bool healthCostsRegistered = [] {
    ValueEditorWindows().EditHealthCosts = [](TfrmEditHealthCosts& model) {
        FrmEditHealthCostsWidget window(model, QApplication::activeWindow());
        window.exec();
    };
    return true;
}();

}  // namespace

FrmEditHealthCostsWidget::FrmEditHealthCostsWidget(TfrmEditHealthCosts& model, QWidget* parent)
    : QDialog(parent), m_model(model) {
    setWindowTitle(QString::fromUtf8(TfrmEditHealthCosts::Caption));
    FairReport1 = new ReportGridWidget(m_model.FairReport1(), this);
    btnOK = EditorButton("OK", this, true);
    btnCancel = EditorButton("Cancel", this);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        m_model.FairReport1().FinishEditing();
        m_model.btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        m_model.btnCancelClick();
        reject();
    });
    // Tall enough for the grid's rows as the screen draws them (96 pixels per inch).
    const RAdudIvaruv& grid = m_model.FairReport1();
    constexpr double pixelsPerPoint = 96.0 / 72.0;
    // Header and data heights are added to 4 spare pixels and the button strip: bands of 20 and
    // 180 pixels give 20 + 180 + 4 + 41 = 245.
    resize(ClientWidth, grid.ColHeader().PixelsPerBand1(pixelsPerPoint) +
                            grid.Data().PixelsPerBand1(pixelsPerPoint) + 4 +
                            healthCostsButtonPanel);
}

FrmEditHealthCostsWidget::~FrmEditHealthCostsWidget() {
    // Left to Qt, the child would be deleted only in the base destructor, after this class's part
    // is gone. Deleting it here also takes it off the parent's child list, so it is not deleted
    // twice.
    delete FairReport1;
    FairReport1 = nullptr;
}

void FrmEditHealthCostsWidget::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        move(m_model.Left, m_model.Top);
        FairReport1->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void FrmEditHealthCostsWidget::resizeEvent(QResizeEvent* event) {
    const int w = width();
    const int h = height();
    FairReport1->setGeometry(0, 0, w, h - healthCostsButtonPanel);
    btnCancel->move(w - btnCancel->width() - 8, h - healthCostsButtonPanel + 8);
    btnOK->move(btnCancel->x() - btnOK->width() - 8, btnCancel->y());
    QDialog::resizeEvent(event);
}

}  // namespace verdane
