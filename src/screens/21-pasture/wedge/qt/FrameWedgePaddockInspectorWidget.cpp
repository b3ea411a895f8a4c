/*
 * Shows a paddock inspector as a strip of four buttons, a main report and an optional detail
 * report under a coloured header. Clicks go to the model, which calls back with onContentChanged
 * to have showModel read its state again, or with onPopupMenu to have a menu opened under a
 * button. The model also borrows this widget's image list, so the destructor takes back that
 * pointer along with the two callbacks.
 */
#include "screens/21-pasture/wedge/qt/FrameWedgePaddockInspectorWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PopupMenu.h"
#include "controls/ReportGridWidget.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Color.h"
#include "screens/21-pasture/wedge/FrameWedgePaddockInspector.h"
#include "shell/qt/ExpandImages.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace verdane {

namespace {

// Registration happens as this reference is initialised; its value is not read afterwards.
[[maybe_unused]] const TFrameDisplayClass& paddockInspectorWidget =
    RegisterFrameWidget<FrameWedgePaddockInspectorWidget>(TFrameWedgePaddockInspector::Class());

constexpr int InspectorButtonsHeight = 28;
constexpr int InspectorHeaderHeight = 20;

}  // namespace

FrameWedgePaddockInspectorWidget::FrameWedgePaddockInspectorWidget(HeldView view, QWidget* parent)
    : FrameDisplayWidget(std::move(view), parent) {
    TFrameWedgePaddockInspector& model = Inspector();
    // A borrowed pointer into this widget, set before the report widgets are made and reset to
    // null in the destructor.
    model.ImageListExpand = &ImageListExpand();
    btnPrint11().setVisible(false);
    auto* backLayout = new QVBoxLayout(&pnlDisplayBack());
    backLayout->setContentsMargins(0, 0, 0, 0);
    backLayout->setSpacing(0);

    pnlButtons = new QWidget(&pnlDisplayBack());
    pnlButtons->setFixedHeight(InspectorButtonsHeight);
    auto* buttonsLayout = new QHBoxLayout(pnlButtons);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(0);
    btnCrop = new QPushButton(QString::fromStdString(model.btnCrop().Caption + " \xE2\x96\xBE"),
                              pnlButtons);
    btnCons = new QPushButton(QString::fromStdString(model.btnCons().Caption + " \xE2\x96\xBE"),
                              pnlButtons);
    btnNitrogen = new QPushButton(QString::fromStdString(model.btnNitrogen().Caption), pnlButtons);
    btnPasture = new QPushButton(QString::fromStdString(model.btnPasture().Caption), pnlButtons);
    btnCrop->setToolTip(QString::fromStdString(model.btnCrop().Hint));
    btnCons->setToolTip(QString::fromStdString(model.btnCons().Hint));
    btnNitrogen->setToolTip(QString::fromStdString(model.btnNitrogen().Hint));
    btnPasture->setToolTip(QString::fromStdString(model.btnPasture().Hint));
    buttonsLayout->addWidget(btnCrop);
    buttonsLayout->addWidget(btnCons);
    // The stretch of 1 gives this button the width that the other three, fixed in resizeEvent,
    // leave over.
    buttonsLayout->addWidget(btnNitrogen, 1);
    buttonsLayout->addWidget(btnPasture);
    backLayout->addWidget(pnlButtons);
    // The button opens no menu itself; the model decides, and a menu comes back through
    // onPopupMenu.
    QObject::connect(btnCrop, &QPushButton::clicked, this, [this] { Inspector().pnlCropClick(); });
    QObject::connect(btnCons, &QPushButton::clicked, this,
                     [this] { Inspector().pnlConserveClick(); });
    QObject::connect(btnNitrogen, &QPushButton::clicked, this,
                     [this] { Inspector().pnlNitrogenClick(); });
    QObject::connect(btnPasture, &QPushButton::clicked, this,
                     [this] { Inspector().pnlPastureClick(); });

    // This panel has no stretch, since its height is the model's ClientHeight, set in showModel.
    pnlClient = new QWidget(&pnlDisplayBack());
    auto* clientLayout = new QVBoxLayout(pnlClient);
    clientLayout->setContentsMargins(0, TFrameWedgePaddockInspector::MarginHeight, 0, 0);
    FairReport1 = new ReportGridWidget(model.FairReport1(), pnlClient);
    clientLayout->addWidget(FairReport1);
    backLayout->addWidget(pnlClient);

    pnlDetail = new QWidget(&pnlDisplayBack());
    auto* detailLayout = new QVBoxLayout(pnlDetail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(TFrameWedgePaddockInspector::MarginHeight);
    pnlHeader2 = new QLabel(pnlDetail);
    pnlHeader2->setFixedHeight(InspectorHeaderHeight);
    detailLayout->addWidget(pnlHeader2);
    FairReportDetail = new ReportGridWidget(model.FairReportDetail(), pnlDetail);
    detailLayout->addWidget(FairReportDetail, 1);
    // While the detail is visible its stretch takes all the height left below the main report.
    backLayout->addWidget(pnlDetail, 1);
    // Has no effect while pnlDetail is visible with its stretch of 1. When the detail is hidden,
    // this spacer takes up the free height and keeps the strip and the main report at the top.
    backLayout->addStretch(0);

    model.onContentChanged = [this] { showModel(); };
    // Button 0 means the crop button, and any other number the conserve button. The menu opens at
    // the lower left corner of that button.
    model.onPopupMenu = [this](PopupMenuModel& menu, int button) {
        QPushButton* under = button == 0 ? btnCrop : btnCons;
        ShowPopupMenu(menu, under->mapToGlobal(QPoint(0, under->height())), this);
    };
    // Gives the first state, as onContentChanged reports only later changes. It comes last because
    // showModel uses all the widgets made above.
    showModel();
}

FrameWedgePaddockInspectorWidget::~FrameWedgePaddockInspectorWidget() {
    TFrameWedgePaddockInspector& model = Inspector();
    // The callbacks capture this and the image list belongs to this widget, so none of the three
    // may stay in the model after it.
    model.onContentChanged = nullptr;
    model.onPopupMenu = nullptr;
    model.ImageListExpand = nullptr;
}

TFrameWedgePaddockInspector& FrameWedgePaddockInspectorWidget::Inspector() const {
    // The cast does no check at run time; the registration above ties this widget to that view
    // class.
    return static_cast<TFrameWedgePaddockInspector&>(View());
}

void FrameWedgePaddockInspectorWidget::resizeEvent(QResizeEvent* event) {
    FrameDisplayWidget::resizeEvent(event);
    // Three buttons get a fixed quarter and btnNitrogen the rest, including the remainder of the
    // division: a strip of 402 gives 100 to each of the three and 102 to btnNitrogen.
    const int quarter = pnlButtons->width() / 4;
    for (QPushButton* button : {btnCrop, btnCons, btnPasture}) button->setFixedWidth(quarter);
}

void FrameWedgePaddockInspectorWidget::showModel() {
    TFrameWedgePaddockInspector& model = Inspector();
    btnCrop->setEnabled(model.btnCrop().Enabled);
    btnCons->setEnabled(model.btnCons().Enabled);
    btnNitrogen->setEnabled(model.btnNitrogen().Enabled);
    btnPasture->setEnabled(model.btnPasture().Enabled);
    // A height of zero or less is not applied, so the panel keeps the height it had before.
    if (model.ClientHeight() > 0) pnlClient->setFixedHeight(model.ClientHeight());
    pnlDetail->setVisible(model.DetailVisible());
    pnlHeader2->setText(QString::fromStdString(model.HeaderCaption2()));
    // The colours are turned into plain RGB values first, because the style sheet needs separate
    // red, green and blue parts.
    const TColor face = ColorToRGB(model.HeaderFace2());
    const TColor text = ColorToRGB(model.HeaderText2());
    // Each arg call replaces the lowest numbered marker still left, so the order of the calls
    // matters: the first three fill the background and the last three the text colour. A face of
    // 255, 255, 0 with a text of 0, 0, 0 gives "background: rgb(255,255,0); color: rgb(0,0,0);".
    pnlHeader2->setStyleSheet(QString("background: rgb(%1,%2,%3); color: rgb(%4,%5,%6);")
                                  .arg(GetRValue(face))
                                  .arg(GetGValue(face))
                                  .arg(GetBValue(face))
                                  .arg(GetRValue(text))
                                  .arg(GetGValue(text))
                                  .arg(GetBValue(text)));
    // Both grids were given their reports in the constructor, so only a repaint is requested here.
    FairReport1->update();
    FairReportDetail->update();
}

}  // namespace verdane
