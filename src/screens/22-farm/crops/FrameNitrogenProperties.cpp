/*
 * Shows one nitrogen application in a set of field models and writes edits back to it. Refresh
 * finds the block, farm, context and calendar from the selected application, then sets the date
 * limits and fills the fields, the header, the paddock list and the comment. A validate handler
 * calls one setter and then edited, which reads the fields again, so dependent values such as
 * amount and cost follow. The comment works differently: its text waits in m_comment until
 * edtCommentExit or TidyUp stores it.
 */
#include "screens/22-farm/crops/FrameNitrogenProperties.h"

#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "Common/ProgramSwitches.h"
#include "controls/model/CustomPanel.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/NitrogenList.h"
#include "screens/17-dialogs/cPaddockSelect.h"
#include "shell/FrameClassRegistry.h"

#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameNitrogenProperties::Class() {
    return DeclareFrameDisplayClass<TFrameNitrogenProperties>(
        "TFrameNitrogenProperties", TFrameProperties::Class(), {"Nitrogen Properties", {}, 327});
}

namespace {

constexpr int NitrogenPanelWidth = 384;
// The card tool bar's height comes off the panel's.
constexpr int NitrogenPanelHeight = 263 - 24;
constexpr int NitrogenPanelFirstTop = 50;
constexpr int NitrogenPanelTop = 9;
// Counted against the farm's cloud model when nitrogen paddocks are chosen.
constexpr std::uint32_t NitrogenEditorPaddocksActivity = 113;

}  // namespace

// Sets what does not depend on an application: captions, units and decimals. FillFields sets the
// values and, for most fields, whether they can be edited.
TFrameNitrogenProperties::TFrameNitrogenProperties()
    : FPaddockSelect1(std::make_unique<TPaddockSelect>()), m_panelTop(NitrogenPanelFirstTop) {
    Editable = true;
    SetMiniature(true);
    SetShowPopout(false);
    FPaddockSelect1->SetAllowNone(true);
    PanelBack().SetBounds(0, m_panelTop, NitrogenPanelWidth, NitrogenPanelHeight);

    m_name.Caption = "Name";
    m_date.Caption = "Date";
    m_rate.Caption = "Rate";
    m_rate.Suffix = "kgN/ha";
    m_rate.Decimals = 1;
    m_response.Caption = "Response";
    m_response.Suffix = "kgDM/kgN";
    m_duration.Caption = "Duration";
    m_duration.Suffix = "days";
    m_fertType.Caption = "Fertiliser ";
    m_area.Caption = "Area";
    m_area.Suffix = "ha";
    m_area.Decimals = 1;
    m_blockArea.Caption = "Block Area";
    m_blockArea.Suffix = "ha";
    m_blockArea.Decimals = 1;
    m_blockArea.ReadOnly = true;
    m_amount.Caption = "Total Amount";
    m_amount.Suffix = "kgN";
    // Display only: it stays disabled, and FillFields just updates its tick.
    m_costApplies.Caption = "Cost Applies";
    m_costApplies.Enabled = false;
    m_cost.Caption = "Total Cost $";
    m_cost.ReadOnly = true;
    m_actualCost.AllowMissing = true;
    m_lblModel.Caption = "Model";
    m_lblActual.Caption = "Actual";
}

TFrameNitrogenProperties::~TFrameNitrogenProperties() = default;

// An unchanged mode returns early, so listeners hear of real changes only.
void TFrameNitrogenProperties::SetPaddockMode(bool value) {
    if (value == FPaddockMode) return;
    FPaddockMode = value;
    for (TEventField* field : {&m_blockArea, &m_amount, &m_costApplies, &m_cost, &m_actualCost,
                               &m_lblModel, &m_lblActual})
        field->Visible = !value;
    m_area.ReadOnly = value;
    contentChanged();
}

void TFrameNitrogenProperties::FrameResize() {
    TFrameProperties::FrameResize();
    TCustomPanel& back = PanelBack();
    // Has to follow the inherited call, because left, width and height are read back from what
    // that call set; only the top is replaced.
    back.SetBounds(back.Left(), m_panelTop, back.Width(), back.Height());
}

void TFrameNitrogenProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    FNitrogen = dynamic_cast<TNitrogen*>(SelObject());
    FBlock = FNitrogen ? FNitrogen->GetAncestor<TPastoralBlock>() : nullptr;
    FFarm = FNitrogen ? FNitrogen->GetAncestor<TFarm>() : nullptr;
    FContext = FFarm ? &FFarm->Context() : nullptr;
    FCal = FFarm ? FFarm->FarmCal() : nullptr;
    // Past this point the application, farm and context are set. The block may still be null,
    // which FillFields allows for by showing a block area of 0.
    if (!FNitrogen || !FFarm) {
        contentChanged();
        return;
    }
    m_header.ActualVisible = false;
    m_header.ActualEnabled = !Locked();
    m_lblActual.Visible = !FPaddockMode;
    m_actualCost.Visible = !FPaddockMode;

    // Read before FillFields, which makes the actual cost read-only when the currency cannot be
    // edited.
    FCanEdit = FFarm->Exchange().CanEdit();
    if (const std::string warning = FFarm->Exchange().Warning(); !warning.empty()) Warn(warning);

    // Has to come before FillFields, which may lower the minimum again for an early application.
    SetDateLimits();
    FillFields();
    m_cost.Caption = "Total Cost " + FContext->DollarSign();

    m_header.Fill(*FNitrogen, FBlock);
    m_panelTop = NitrogenPanelTop;
    FrameResize();

    FPaddockSelect1->SetBlock(FBlock);
    // The paddock list works on the application's own paddocks through this pointer, so it has to
    // be pointed at the new application on every refresh.
    FPaddockSelect1->SetSelPaddocks(&FNitrogen->Paddocks());
    FPaddockSelect1->SetSelObject(FNitrogen);
    FPaddockSelect1->Refresh();

    m_comment.Fill(FNitrogen->Comment(), Locked() || !Editable);
    // The box now holds the stored comment, so nothing is waiting to be written.
    FCommentChanged = false;
    contentChanged();
}

void TFrameNitrogenProperties::SetDateLimits() {
    m_date.MinDate = EventDateMin(*FCal);
    m_date.MaxDate = FCal->Run()->EndDate();
}

void TFrameNitrogenProperties::FillFields() {
    const bool isLocked = Locked();
    TNitrogen& nitrogen = *FNitrogen;

    m_duration.Value = static_cast<float>(nitrogen.Days());
    // Filling the date is not an edit: edtDateValidate ignores calls while this flag is set. With
    // a minimum of day 100 and an application on day 90 the minimum becomes 90, and it stays there
    // through later edits until the next Refresh.
    FLoading = true;
    // An early application still shows its day: the limit moves down to it.
    if (nitrogen.Date1() < m_date.MinDate) m_date.MinDate = nitrogen.Date1();
    m_date.Date = nitrogen.Date1();
    FLoading = false;

    m_rate.Value = nitrogen.Rate();
    // Red warns of a rate of zero. In paddock mode it also warns when the area differs from that
    // of the chosen paddocks, such as 10 ha against paddocks of 12 ha in total.
    m_rate.Red =
        nitrogen.Rate() == 0.0f || (FPaddockMode && nitrogen.Area() != nitrogen.Paddocks().Area());
    m_response.Value = nitrogen.Response();
    m_blockArea.Value = FBlock ? FBlock->Area() : 0.0f;
    m_name.Text = nitrogen.Name();
    m_name.ReadOnly = isLocked;

    m_area.Value = nitrogen.Area();
    m_area.Red = m_area.Value == 0.0f;
    m_area.Ellipsis = FBlock && FBlock->Paddocks().Count() > 0;
    // Once paddocks are chosen the area comes from them and cannot be typed.
    m_area.ReadOnly = isLocked || nitrogen.Paddocks().Count() > 0;

    m_amount.Value = nitrogen.Amount();
    m_cost.Value = nitrogen.ModelCost();
    const TMissingCashSingle& actual = nitrogen.ActualCost();
    m_actualCost.Value = actual.Value();
    m_actualCost.Missing = actual.Missing();
    m_actualCost.ReadOnly = !FCanEdit || isLocked;
    m_costApplies.Checked = nitrogen.CostApplies();

    // Once a type is chosen it cannot be unassigned again, except in diagnostic mode.
    const TFertType type = nitrogen.FertType();
    // The index is the type's own value while the list starts with the empty entry, and one less
    // without it. Urea, value 1, is at index 1 of the three entries but at index 0 of the two.
    // cbxFertTypeValidate reverses this by the length of the list, so both places have to change
    // together.
    if (type == TFertType::ftUnassigned || DiagnosticMode()) {
        m_fertType.Items = {"", "Urea", "Other"};
        m_fertType.ItemIndex = static_cast<int>(type);
    } else {
        m_fertType.Items = {"Urea", "Other"};
        m_fertType.ItemIndex = static_cast<int>(type) - 1;
    }

    for (TEventField* field : {&m_date, &m_rate, &m_response, &m_duration})
        field->ReadOnly = isLocked;
    m_fertType.Enabled = !isLocked;
}

void TFrameNitrogenProperties::contentChanged() {
    if (onContentChanged) onContentChanged();
}

// Lighter than Refresh: the date limits, the paddock list and the comment are left alone, so a
// comment still being typed survives an edit of another field.
void TFrameNitrogenProperties::edited() {
    if (!FNitrogen) return;
    FillFields();
    m_header.Fill(*FNitrogen, FBlock);
    contentChanged();
}

void TFrameNitrogenProperties::edtNameValidate(const std::string& text) {
    if (!FNitrogen) return;
    FNitrogen->SetName(text);
    edited();
}

void TFrameNitrogenProperties::edtDateValidate(double date) {
    if (!FNitrogen || FLoading) return;
    FNitrogen->SetDate1(date);
    edited();
}

void TFrameNitrogenProperties::edtRateValidate(float value) {
    if (!FNitrogen) return;
    FNitrogen->SetRate(value);
    edited();
}

void TFrameNitrogenProperties::edtResponseValidate(float value) {
    if (!FNitrogen) return;
    FNitrogen->SetResponse(value);
    edited();
}

void TFrameNitrogenProperties::edtDurationValidate(float value) {
    if (!FNitrogen) return;
    // The fraction is cut off, so 6.9 days become 6, and the refill then shows the whole number.
    FNitrogen->SetDays(static_cast<std::int32_t>(value));
    edited();
}

void TFrameNitrogenProperties::cbxFertTypeValidate(int index) {
    if (!FNitrogen || index < 0 || index >= static_cast<int>(m_fertType.Items.size())) return;
    // Turns the shown index back into the type's value: in the list of two, index 0 becomes 1,
    // which is Urea.
    const int withEmpty = m_fertType.Items.size() == 3 ? index : index + 1;
    FNitrogen->SetFertType(static_cast<TFertType>(withEmpty));
    edited();
}

void TFrameNitrogenProperties::edtAreaValidate(float value) {
    if (!FNitrogen) return;
    FNitrogen->SetArea(value);
    edited();
}

// The amount is not stored by itself but turned into a rate: 500 kgN on 10 ha gives 50 kgN/ha.
// With no area there is nothing to divide by, so the rate stays and the refill puts the
// application's own amount back in the field.
void TFrameNitrogenProperties::edtAmountValidate(float value) {
    if (!FNitrogen) return;
    const float area = FNitrogen->Area();
    if (area > 0.0f) FNitrogen->SetRate(value / area);
    edited();
}

// A missing cost is a state of its own and differs from an entered cost of 0.
void TFrameNitrogenProperties::edtActualCostValidate(float value, bool isMissing) {
    if (!FNitrogen) return;
    TMissingCashSingle& actual = FNitrogen->ActualCost();
    if (isMissing)
        actual.SetMissing(true);
    else
        actual.SetValue(value);
    edited();
}

void TFrameNitrogenProperties::edtAreaEllipsisClick() {
    if (!FNitrogen || !FBlock) return;
    ChooseEventPaddocks(*FNitrogen, *FBlock, NitrogenEditorPaddocksActivity);
    // A full Refresh rather than edited, since the choice can change the paddocks as well as the
    // area, and the paddock list has to show them.
    Refresh();
}

// Only keeps the text and marks it as pending; the application is not touched on each keystroke.
void TFrameNitrogenProperties::edtCommentChange(const std::string& text) {
    m_comment.Text = text;
    FCommentChanged = true;
}

// Called on leaving the box and from TidyUp. The flag makes a second call do nothing, so the
// comment is stored once per change.
void TFrameNitrogenProperties::edtCommentExit() {
    if (!FCommentChanged) return;
    if (FNitrogen) FNitrogen->SetComment(m_comment.Text);
    FCommentChanged = false;
}

void TFrameNitrogenProperties::TidyUp() {
    TFrameProperties::TidyUp();
    // The editor can go while the comment box is still being edited, so the pending text is stored
    // here.
    if (SelObject()) edtCommentExit();
}

}  // namespace verdane
