/*
 * Builds the crop property form, wires its fields to a TFrameCropProperties and copies that model
 * back onto the screen. Data runs in a loop: a field's OnValidate hands the entered value to the
 * model's handler, and the model's onContentChanged calls showModel, which rewrites the controls
 * from the model. The widget keeps no crop data of its own, so the model stays the one source of
 * what is shown. The constructor must create the controls before it wires and fills them, and the
 * destructor must unhook the callback.
 */
#include "screens/22-farm/crops/qt/FrameCropPropertiesWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "screens/17-dialogs/qt/PaddockSelectWidget.h"
#include "screens/22-farm/crops/FrameCropProperties.h"
#include "screens/22-farm/crops/qt/EventFieldWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <initializer_list>

namespace verdane {

namespace {

// Left column widths in pixels. The caption is part of the column, so the entry field gets 188 -
// 66 = 122.
constexpr int CropCaptionWidth = 66;
constexpr int CropColumnWidth = 188;
constexpr int CropRightCaptionWidth = 76;
// The right column is as wide as a model cost and an actual cost side by side, 128 + 60 = 188. A
// full-width field there keeps 188 - 76 = 112 for its entry.
constexpr int CropModelCostWidth = 128;
constexpr int CropActualCostWidth = 60;

// The registration runs as the initializer of a namespace-scope constant, so no other code has to
// call it. The reference itself is not read here, hence maybe_unused.
[[maybe_unused]] const TFrameDisplayClass& cropPropertiesWidget =
    RegisterFrameWidget<FrameCropPropertiesWidget>(TFrameCropProperties::Class());

}  // namespace

// The order here matters: controls are made first, then the callbacks are set, and showModel comes
// last because it dereferences the member pointers without a null check.
FrameCropPropertiesWidget::FrameCropPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameCropProperties& model = Editor();
    QWidget* front = &PanelFrame1();
    auto* layout = new QVBoxLayout(front);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    pnlEventHeader = new EventHeaderWidget(front);
    layout->addWidget(pnlEventHeader);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    cbxFeedType = MakeEventList(front, model.edtFeedType().Caption, CropCaptionWidth);
    edtArea = MakeEventNumber(front, model.edtArea().Caption, CropCaptionWidth);
    edtName = MakeEventText(front, model.edtName().Caption, CropCaptionWidth);
    edtDate1 = MakeEventDate(front, model.edtDate1().Caption, CropCaptionWidth,
                             TFrameCropProperties::DateFormat());
    edtDate2 = MakeEventDate(front, model.edtDate2().Caption, CropCaptionWidth,
                             TFrameCropProperties::DateFormat());
    edtDays = MakeEventNumber(front, model.edtDays().Caption, CropCaptionWidth);
    cbxFollowedBy = MakeEventList(front, model.edtFollowedBy().Caption, CropCaptionWidth);
    // The element type is spelled out because the fields have different panel types, and a plain
    // braced list could not deduce a common TEditPanel pointer. The order in the list is the order
    // from top to bottom.
    for (TEditPanel* field : std::initializer_list<TEditPanel*>{
             cbxFeedType, edtArea, edtName, edtDate1, edtDate2, edtDays, cbxFollowedBy}) {
        field->setFixedWidth(CropColumnWidth);
        field->SetFieldWidth(CropColumnWidth - CropCaptionWidth);
        left->addWidget(field);
    }
    // The stretch takes the spare height, so the fields stay packed at the top.
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QGridLayout;
    right->setSpacing(1);
    edtYield = MakeEventNumber(front, model.edtYield().Caption, CropRightCaptionWidth);
    edtTotalYield = MakeEventNumber(front, model.edtTotalYield().Caption, CropRightCaptionWidth);
    edtTotalUtilised =
        MakeEventNumber(front, model.edtTotalUtilised().Caption, CropRightCaptionWidth);
    edtDM = MakeEventNumber(front, model.edtDM().Caption, CropRightCaptionWidth);
    // The row counter moves on as rows are filled. The four fields take rows 0 to 3 and span both
    // columns, which leaves row 4 for the two cost headings.
    int row = 0;
    for (TNumPanel* field : {edtYield, edtTotalYield, edtTotalUtilised, edtDM}) {
        field->setFixedWidth(CropModelCostWidth + CropActualCostWidth);
        field->SetFieldWidth(CropModelCostWidth + CropActualCostWidth - CropRightCaptionWidth);
        right->addWidget(field, row++, 0, 1, 2);
    }
    lblModel = new QLabel(front);
    lblActual = new QLabel(front);
    lblModel->setAlignment(Qt::AlignRight);
    right->addWidget(lblModel, row, 0);
    right->addWidget(lblActual, row++, 1);
    // The first cost row, 5 at this point. It is kept because the paddock list further down is
    // placed relative to it after the counter has moved on.
    const int costsTop = row;
    edtCropCost = MakeEventNumber(front, model.edtCropCost().Caption, CropRightCaptionWidth);
    // The actual costs have no caption of their own: they sit in the second column, on the row of
    // the model cost whose caption serves both.
    edtActualCropCost = MakeEventNumber(front, {}, 0);
    edtRegrassing = MakeEventNumber(front, model.edtRegrassing().Caption, CropRightCaptionWidth);
    edtActualRegrassing = MakeEventNumber(front, {}, 0);
    edtTotalCost = MakeEventNumber(front, model.edtTotalCost().Caption, CropRightCaptionWidth);
    // Model costs share their width with a caption, which leaves 128 - 76 = 52 for the number. The
    // actual costs below use their full 60.
    for (TNumPanel* cost : {edtCropCost, edtRegrassing, edtTotalCost}) {
        cost->setFixedWidth(CropModelCostWidth);
        cost->SetFieldWidth(CropModelCostWidth - CropRightCaptionWidth);
    }
    for (TNumPanel* actual : {edtActualCropCost, edtActualRegrassing}) {
        actual->setFixedWidth(CropActualCostWidth);
        actual->SetFieldWidth(CropActualCostWidth);
    }
    right->addWidget(edtCropCost, row, 0);
    right->addWidget(edtActualCropCost, row++, 1);
    right->addWidget(edtRegrassing, row, 0);
    right->addWidget(edtActualRegrassing, row++, 1);
    // The total has no actual partner, so the second cell of this row stays empty.
    right->addWidget(edtTotalCost, row++, 0);
    PaddockSelect1 = new PaddockSelectWidget(model.PaddockSelect(), front);
    PaddockSelect1->setFixedSize(165, 87);
    // The list lies over the cost block in the same grid cells, starting at the heading row. With
    // costsTop 5 and row 8 it begins at row 4 and spans 8 - 5 + 1 = 4 rows, 4 to 7. Adding a cost
    // row through the counter moves the span along with it.
    right->addWidget(PaddockSelect1, costsTop - 1, 0, row - costsTop + 1, 2);
    // Row 8 is empty and takes the spare height, so the rows above keep their natural size.
    right->setRowStretch(row, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    pnlComment = new EventCommentWidget(front);
    layout->addWidget(pnlComment);

    // The handlers fetch the model through Editor() at the time of the call. edtTotalUtilised,
    // edtDM and the model cost fields get no handler here; they only show what the model holds.
    cbxFeedType->OnValidate = [this](TEditPanel&) {
        Editor().edtFeedTypeValidate(cbxFeedType->ItemIndex());
    };
    edtArea->OnValidate = [this](TEditPanel&) { Editor().edtAreaValidate(edtArea->Value()); };
    edtArea->SetOnEllipsisClick([this](TEditPanel&) { Editor().edtAreaEllipsisClick(); });
    edtName->OnValidate = [this](TEditPanel&) { Editor().edtNameValidate(edtName->GetText()); };
    edtDate1->OnValidate = [this](TEditPanel&) { Editor().edtDate1Validate(edtDate1->Date()); };
    edtDate2->OnValidate = [this](TEditPanel&) { Editor().edtDate2Validate(edtDate2->Date()); };
    edtDays->OnValidate = [this](TEditPanel&) { Editor().edtDaysValidate(edtDays->AsInteger()); };
    cbxFollowedBy->OnValidate = [this](TEditPanel&) {
        Editor().edtFollowedByValidate(cbxFollowedBy->ItemIndex());
    };
    edtYield->OnValidate = [this](TEditPanel&) { Editor().edtYieldValidate(edtYield->Value()); };
    edtTotalYield->OnValidate = [this](TEditPanel&) {
        Editor().edtTotalYieldValidate(edtTotalYield->Value());
    };
    // The missing flag travels with the value, so the model can tell an entry left blank from a
    // number.
    edtActualCropCost->OnValidate = [this](TEditPanel&) {
        Editor().edtActualCropCostValidate(edtActualCropCost->Value(),
                                           edtActualCropCost->IsMissing());
    };
    edtActualRegrassing->OnValidate = [this](TEditPanel&) {
        Editor().edtActualRegrassingValidate(edtActualRegrassing->Value(),
                                             edtActualRegrassing->IsMissing());
    };
    pnlComment->onChange = [this](const std::string& text) { Editor().edtCommentChange(text); };
    pnlComment->onExit = [this] { Editor().edtCommentExit(); };

    // Set only now that the controls exist, since a change reported by the model runs showModel at
    // once.
    model.onContentChanged = [this] { showModel(); };
    // Called explicitly because a virtual call made while the base class is being constructed
    // would not reach this override.
    headerChanged();
    showModel();
}

// The callback captures this, so a change reported after the widget is gone would run on a dead
// object. View() belongs to the base class, which is still intact while this body runs.
FrameCropPropertiesWidget::~FrameCropPropertiesWidget() {
    Editor().onContentChanged = nullptr;
}

// The cast is unchecked and relies on the widget being made for the class it is registered with.
TFrameCropProperties& FrameCropPropertiesWidget::Editor() const {
    return static_cast<TFrameCropProperties&>(View());
}

// The base runs first, so whatever it does to the header panel, the panel ends up hidden.
void FrameCropPropertiesWidget::headerChanged() {
    FramePropertiesWidget::headerChanged();
    // The editor shows its own event header instead.
    HeaderPanel().SetVisible(false);
}

// Rewrites the whole form on every call, not just the field that changed, because one accepted
// entry may alter others in the model. A field added to the form needs its line here too.
void FrameCropPropertiesWidget::showModel() {
    const TFrameCropProperties& model = Editor();
    pnlEventHeader->showHeader(model.Header());
    ShowEventList(*cbxFeedType, model.edtFeedType());
    ShowEventNumber(*edtArea, model.edtArea());
    ShowEventText(*edtName, model.edtName());
    ShowEventDate(*edtDate1, model.edtDate1());
    ShowEventDate(*edtDate2, model.edtDate2());
    ShowEventNumber(*edtDays, model.edtDays());
    ShowEventList(*cbxFollowedBy, model.edtFollowedBy());
    ShowEventNumber(*edtYield, model.edtYield());
    ShowEventNumber(*edtTotalYield, model.edtTotalYield());
    ShowEventNumber(*edtTotalUtilised, model.edtTotalUtilised());
    ShowEventNumber(*edtDM, model.edtDM());
    ShowEventLabel(*lblModel, model.lblModel());
    ShowEventLabel(*lblActual, model.lblActual());
    ShowEventNumber(*edtCropCost, model.edtCropCost());
    ShowEventNumber(*edtActualCropCost, model.edtActualCropCost());
    ShowEventNumber(*edtRegrassing, model.edtRegrassing());
    ShowEventNumber(*edtActualRegrassing, model.edtActualRegrassing());
    ShowEventNumber(*edtTotalCost, model.edtTotalCost());
    // The list shares grid cells with the cost block, so this flag decides whether it covers them.
    PaddockSelect1->setVisible(model.PaddockSelectVisible());
    pnlComment->showComment(model.Comment());
}

}  // namespace verdane
