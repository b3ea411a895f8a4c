/*
 * Builds the nitrogen property form and keeps it in step with a TFrameNitrogenProperties. Accepted
 * entries go to the model's validate handlers, and the model's onContentChanged brings control
 * back to showModel, which copies the model's state into the controls. The controls are created
 * once in the constructor and afterwards only updated, shown or hidden. The model's callback
 * points into this widget, so it is set after the controls exist and cleared in the destructor.
 */
#include "screens/22-farm/crops/qt/FrameNitrogenPropertiesWidget.h"

#include "controls/DatePanel.h"
#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/StringPanel.h"
#include "controls/model/CustomPanel.h"
#include "screens/17-dialogs/qt/PaddockSelectWidget.h"
#include "screens/22-farm/crops/FrameNitrogenProperties.h"
#include "screens/22-farm/crops/qt/EventFieldWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <initializer_list>

namespace verdane {

namespace {

constexpr int NitrogenCaptionWidth = 62;
// Caption and entry together make up the column, which leaves 182 - 62 = 120 pixels for the entry.
constexpr int NitrogenColumnWidth = 182;
constexpr int NitrogenRightCaptionWidth = 76;
// Both cost widths together set the right column at 124 + 60 = 184 pixels, so the fields above the
// costs line up with the outer edges of the pair.
constexpr int NitrogenModelCostWidth = 124;
constexpr int NitrogenActualCostWidth = 60;

// Initializing this constant registers the widget class for the screen class; the name itself is
// never used in this file.
[[maybe_unused]] const TFrameDisplayClass& nitrogenPropertiesWidget =
    RegisterFrameWidget<FrameNitrogenPropertiesWidget>(TFrameNitrogenProperties::Class());

}  // namespace

// Runs in three stages: make and place the controls, attach the handlers, then fill from the
// model. The captions are read here only, so a caption changed later in the model is not picked up
// by showModel through this code.
FrameNitrogenPropertiesWidget::FrameNitrogenPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameNitrogenProperties& model = Editor();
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
    edtName = MakeEventText(front, model.edtName().Caption, NitrogenCaptionWidth);
    edtDate = MakeEventDate(front, model.edtDate().Caption, NitrogenCaptionWidth,
                            TFrameNitrogenProperties::DateFormat());
    edtRate = MakeEventNumber(front, model.edtRate().Caption, NitrogenCaptionWidth);
    edtResponse = MakeEventNumber(front, model.edtResponse().Caption, NitrogenCaptionWidth);
    edtDuration = MakeEventNumber(front, model.edtDuration().Caption, NitrogenCaptionWidth);
    cbxFertType = MakeEventList(front, model.cbxFertType().Caption, NitrogenCaptionWidth);
    // Text, date, number and list panels share only the base TEditPanel, so the list type is named
    // explicitly. The loop also fixes their order in the column.
    for (TEditPanel* field : std::initializer_list<TEditPanel*>{
             edtName, edtDate, edtRate, edtResponse, edtDuration, cbxFertType}) {
        field->setFixedWidth(NitrogenColumnWidth);
        field->SetFieldWidth(NitrogenColumnWidth - NitrogenCaptionWidth);
        left->addWidget(field);
    }
    left->addStretch(1);
    columns->addLayout(left);

    auto* right = new QGridLayout;
    right->setSpacing(1);
    edtArea = MakeEventNumber(front, model.edtArea().Caption, NitrogenRightCaptionWidth);
    edtBlockArea = MakeEventNumber(front, model.edtBlockArea().Caption, NitrogenRightCaptionWidth);
    edtAmount = MakeEventNumber(front, model.edtAmount().Caption, NitrogenRightCaptionWidth);
    // These fields span both cost columns, so the entry gets 184 - 76 = 108 pixels.
    for (TNumPanel* field : {edtArea, edtBlockArea, edtAmount}) {
        field->setFixedWidth(NitrogenModelCostWidth + NitrogenActualCostWidth);
        field->SetFieldWidth(NitrogenModelCostWidth + NitrogenActualCostWidth -
                             NitrogenRightCaptionWidth);
    }
    // The rows are numbered by hand here: fields in 0 to 2, the check box in 3, the cost headings
    // in 4 and the costs in 5. Inserting a row means renumbering those after it, the paddock
    // list's span and the stretch row.
    right->addWidget(edtArea, 0, 0, 1, 2);
    right->addWidget(edtBlockArea, 1, 0, 1, 2);
    right->addWidget(edtAmount, 2, 0, 1, 2);
    cbxCostApplies = new QCheckBox(QString::fromStdString(model.cbxCostApplies().Caption), front);
    right->addWidget(cbxCostApplies, 3, 0, 1, 2);
    lblModel = new QLabel(front);
    lblActual = new QLabel(front);
    lblModel->setAlignment(Qt::AlignRight);
    right->addWidget(lblModel, 4, 0);
    right->addWidget(lblActual, 4, 1);
    edtCost = MakeEventNumber(front, model.edtCost().Caption, NitrogenRightCaptionWidth);
    // The caption takes its share of the model cost's width, which leaves 124 - 76 = 48 for the
    // number.
    edtCost->setFixedWidth(NitrogenModelCostWidth);
    edtCost->SetFieldWidth(NitrogenModelCostWidth - NitrogenRightCaptionWidth);
    // The empty caption and zero caption width leave the whole 60 pixels to the entry; the heading
    // above and the caption to the left name it.
    edtActualCost = MakeEventNumber(front, {}, 0);
    edtActualCost->setFixedWidth(NitrogenActualCostWidth);
    edtActualCost->SetFieldWidth(NitrogenActualCostWidth);
    right->addWidget(edtCost, 5, 0);
    right->addWidget(edtActualCost, 5, 1);
    PaddockSelect1 = new PaddockSelectWidget(model.PaddockSelect(), front);
    PaddockSelect1->setFixedSize(175, 100);
    // The list occupies rows 1 to 5 in both columns, the same cells as everything below edtArea. A
    // grid layout allows such sharing, and the list, created later, is stacked above those
    // controls when it is visible. edtArea in row 0 stays clear, so its ellipsis remains
    // reachable.
    right->addWidget(PaddockSelect1, 1, 0, 5, 2);
    // The first row below the content absorbs the spare height.
    right->setRowStretch(6, 1);
    columns->addLayout(right, 1);
    layout->addLayout(columns, 1);

    pnlComment = new EventCommentWidget(front);
    layout->addWidget(pnlComment);

    // The handlers capture this and are stored in child controls, which live no longer than the
    // form. edtBlockArea and edtCost have no handler here and serve for display.
    edtName->OnValidate = [this](TEditPanel&) { Editor().edtNameValidate(edtName->GetText()); };
    edtDate->OnValidate = [this](TEditPanel&) { Editor().edtDateValidate(edtDate->Date()); };
    edtRate->OnValidate = [this](TEditPanel&) { Editor().edtRateValidate(edtRate->Value()); };
    edtResponse->OnValidate = [this](TEditPanel&) {
        Editor().edtResponseValidate(edtResponse->Value());
    };
    edtDuration->OnValidate = [this](TEditPanel&) {
        Editor().edtDurationValidate(edtDuration->Value());
    };
    cbxFertType->OnValidate = [this](TEditPanel&) {
        Editor().cbxFertTypeValidate(cbxFertType->ItemIndex());
    };
    edtArea->OnValidate = [this](TEditPanel&) { Editor().edtAreaValidate(edtArea->Value()); };
    // The ellipsis click carries no value; the model decides what follows and reports any change
    // through onContentChanged.
    edtArea->SetOnEllipsisClick([this](TEditPanel&) { Editor().edtAreaEllipsisClick(); });
    edtAmount->OnValidate = [this](TEditPanel&) { Editor().edtAmountValidate(edtAmount->Value()); };
    // Passes whether the entry is missing along with the number, so a blank actual cost need not
    // be taken for a real amount.
    edtActualCost->OnValidate = [this](TEditPanel&) {
        Editor().edtActualCostValidate(edtActualCost->Value(), edtActualCost->IsMissing());
    };
    // The comment reports its text on change and, separately, the moment it is left, so the model
    // gets the text before the exit.
    pnlComment->onChange = [this](const std::string& text) { Editor().edtCommentChange(text); };
    pnlComment->onExit = [this] { Editor().edtCommentExit(); };

    // From here on a model change refreshes the form immediately, which requires the controls
    // above to exist.
    model.onContentChanged = [this] { showModel(); };
    // Hides the view header from the start; a call from the base constructor would have run the
    // base version instead.
    headerChanged();
    showModel();
}

// Clears the one callback the model holds into this widget. The model must still be alive here,
// because Editor() is dereferenced.
FrameNitrogenPropertiesWidget::~FrameNitrogenPropertiesWidget() {
    Editor().onContentChanged = nullptr;
}

// No type check is made, so a view of another class would give undefined behaviour.
TFrameNitrogenProperties& FrameNitrogenPropertiesWidget::Editor() const {
    return static_cast<TFrameNitrogenProperties&>(View());
}

// The header is hidden again after each base update, so that a change of header cannot bring it
// back.
void FrameNitrogenPropertiesWidget::headerChanged() {
    FramePropertiesWidget::headerChanged();
    // The editor shows its own event header instead.
    HeaderPanel().SetVisible(false);
}

// Copies the model in one direction, from model to controls, and covers the whole form because a
// single entry can affect several values. It can be repeated at any time once the constructor has
// made the controls.
void FrameNitrogenPropertiesWidget::showModel() {
    const TFrameNitrogenProperties& model = Editor();
    pnlEventHeader->showHeader(model.Header());
    ShowEventText(*edtName, model.edtName());
    ShowEventDate(*edtDate, model.edtDate());
    ShowEventNumber(*edtRate, model.edtRate());
    ShowEventNumber(*edtResponse, model.edtResponse());
    ShowEventNumber(*edtDuration, model.edtDuration());
    ShowEventList(*cbxFertType, model.cbxFertType());
    ShowEventNumber(*edtArea, model.edtArea());
    ShowEventNumber(*edtBlockArea, model.edtBlockArea());
    ShowEventNumber(*edtAmount, model.edtAmount());
    // The check box is a plain QCheckBox rather than an edit panel, so its three states are copied
    // one by one.
    cbxCostApplies->setChecked(model.cbxCostApplies().Checked);
    cbxCostApplies->setEnabled(model.cbxCostApplies().Enabled);
    cbxCostApplies->setVisible(model.cbxCostApplies().Visible);
    ShowEventLabel(*lblModel, model.lblModel());
    ShowEventLabel(*lblActual, model.lblActual());
    ShowEventNumber(*edtCost, model.edtCost());
    ShowEventNumber(*edtActualCost, model.edtActualCost());
    // Switches the list that shares its cells with the block area, amount and cost rows.
    PaddockSelect1->setVisible(model.PaddockSelectVisible());
    pnlComment->showComment(model.Comment());
}

}  // namespace verdane
