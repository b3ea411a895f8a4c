/*
 * Shows one selected crop in a set of field models and writes user edits back to it. Refresh
 * resolves the crop's block, farm and calendar by walking up from the selected object, builds the
 * feed list, then fills the fields. The validation handlers change the crop through its setters
 * and end in edited(), which reads the fields back from the crop, so the screen shows what the
 * crop accepted rather than what was typed. Comments are the exception: typed text waits in
 * m_comment until the box is left or TidyUp runs.
 */
#include "screens/22-farm/crops/FrameCropProperties.h"

#include "Common/Calendar.h"
#include "Common/CashValues.h"
#include "Common/CurrencyExchange.h"
#include "controls/model/CustomPanel.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "land/CropList.h"
#include "platform/rtl/DateTime.h"
#include "screens/17-dialogs/cPaddockSelect.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <cstdint>

namespace verdane {

const TFrameDisplayClass& TFrameCropProperties::Class() {
    return DeclareFrameDisplayClass<TFrameCropProperties>(
        "TFrameCropProperties", TFrameProperties::Class(), {"Crop Properties"});
}

namespace {

constexpr int CropPanelTop = 9;
constexpr int CropPanelWidth = 392;
constexpr int CropPanelHeight = 304;
// Counted against the farm's cloud model when crop paddocks are chosen.
constexpr std::uint32_t CropEditorPaddocksActivity = 114;

// Totals above 10 show whole units, smaller ones a decimal.
int cropTotalDecimals(float value) {
    return value > 10.0f ? 0 : 1;
}

}  // namespace

TFrameCropProperties::TFrameCropProperties() : FPaddockSelect(std::make_unique<TPaddockSelect>()) {
    Editable = true;
    SetMiniature(true);
    SetShowPopout(false);
    FPaddockSelect->SetAllowNone(true);
    PanelBack().SetBounds(0, CropPanelTop, CropPanelWidth, CropPanelHeight);

    m_feedType.Caption = "Feed Type";
    m_area.Caption = "Area";
    m_area.Suffix = "ha";
    m_area.Decimals = 1;
    m_name.Caption = "Name";
    m_date1.Caption = "Date In";
    m_date2.Caption = "Date Out";
    m_days.Caption = "Days";
    m_followedBy.Caption = "Followed by";
    m_followedBy.Items = {NewPasture, AnotherCrop};
    m_yield.Caption = "Yield";
    m_yield.Decimals = 1;
    m_totalYield.Caption = "Total Yield";
    m_totalUtilised.Caption = "Total Utilised";
    m_totalUtilised.ReadOnly = true;
    m_dm.Caption = "Dry Matter";
    m_dm.Suffix = "%";
    m_dm.ReadOnly = true;
    m_cropCost.Caption = "Crop Cost $";
    m_cropCost.ReadOnly = true;
    m_regrassing.Caption = "Regrassing $";
    m_regrassing.ReadOnly = true;
    m_totalCost.Caption = "Total Cost $";
    m_totalCost.ReadOnly = true;
    // The two actual costs may be left blank, which is kept apart from a typed zero; the
    // validation handlers receive that state as isMissing.
    m_actualCropCost.AllowMissing = true;
    m_actualRegrassing.AllowMissing = true;
    m_lblModel.Caption = "Model";
    m_lblActual.Caption = "Actual";
}

TFrameCropProperties::~TFrameCropProperties() = default;

void TFrameCropProperties::SetPaddockMode(bool value) {
    // The mode starts as false, so a first call with false changes nothing and sends no content
    // notice.
    if (value == FPaddockMode) return;
    FPaddockMode = value;
    for (TEventField* cost : {&m_cropCost, &m_regrassing, &m_totalCost, &m_actualCropCost,
                              &m_actualRegrassing, &m_lblModel, &m_lblActual})
        cost->Visible = !value;
    m_area.ReadOnly = value;
    contentChanged();
}

void TFrameCropProperties::FrameResize() {
    TFrameProperties::FrameResize();
    TCustomPanel& back = PanelBack();
    // Only the top is forced back after the inherited placing; left, width and height stay as that
    // placing left them.
    back.SetBounds(back.Left(), CropPanelTop, back.Width(), back.Height());
}

void TFrameCropProperties::Refresh() {
    TFrameProperties::Refresh();
    EnableOutputs(false, false);
    // A selected object of another type gives a null crop, and the block, farm, calendar and
    // context then become null with it.
    FCrop = dynamic_cast<TCrop*>(SelObject());
    FBlock = FCrop ? FCrop->GetAncestor<TPastoralBlock>() : nullptr;
    FFarm = FCrop ? FCrop->GetAncestor<TFarm>() : nullptr;
    FCal = FFarm ? FFarm->FarmCal() : nullptr;
    FContext = FFarm ? &FFarm->Context() : nullptr;
    if (!FCrop || !FFarm) {
        contentChanged();
        return;
    }
    if (const std::string warning = FFarm->Exchange().Warning(); !warning.empty()) Warn(warning);

    // The feed list comes first because FillFields finds the crop's feed by its position in
    // m_feeds.
    FillFeedTypes();
    FillFields();

    const std::string sign = FContext->DollarSign();
    m_cropCost.Caption = "Crop Cost " + sign;
    m_regrassing.Caption = "Regrassing " + sign;
    m_totalCost.Caption = "Total Cost " + sign;

    m_header.Fill(*FCrop, FBlock);

    FPaddockSelect->SetBlock(FBlock);
    FPaddockSelect->SetSelPaddocks(&FCrop->Paddocks());
    FPaddockSelect->SetSelObject(FCrop);
    FPaddockSelect->Refresh();

    m_comment.Fill(FCrop->Comment(), Locked() || !Editable);
    // The box now holds the crop's own text, so leaving it without typing stores nothing.
    FCommentChanged = false;
    contentChanged();
}

void TFrameCropProperties::FillFeedTypes() {
    m_feeds.clear();
    m_feedType.Items.clear();
    TFeedList& feeds = FFarm->Feeds();
    for (int i = 0; i < feeds.Count(); ++i) {
        TFeed* feed = feeds.GetFeed(i);
        // Skipping bought feeds makes list positions differ from positions in the farm's feeds.
        // With a bought feed first and two others after it, entry 0 is the farm's feed 1. m_feeds
        // grows in step with Items, so an index from the list must be looked up there and not in
        // the farm.
        if (feed->FeedClass() == TFeedClass::fcBought) continue;
        m_feeds.push_back(feed);
        m_feedType.Items.push_back(feed->Caption());
    }
    // Both dates share one range, ending on the last day of the calendar's run.
    const double first = EventDateMin(*FCal);
    const double last = FCal->Run()->EndDate();
    for (TEventField* date : {&m_date1, &m_date2}) {
        date->MinDate = first;
        date->MaxDate = last;
    }
}

void TFrameCropProperties::FillFields() {
    const bool isLocked = Locked();
    TCrop& crop = *FCrop;
    TFeed* feed = crop.Feed();
    const bool isCashCrop = feed && feed->FeedClass() == TFeedClass::fcCashCrop;

    for (TEventField* field :
         {&m_name, &m_days, &m_actualCropCost, &m_actualRegrassing, &m_feedType, &m_followedBy,
          &m_yield, &m_date1, &m_date2, &m_totalYield})
        field->ReadOnly = isLocked;
    // Once paddocks are chosen, the area can no longer be typed; the ellipsis remains the way to
    // change it.
    m_area.ReadOnly = isLocked || crop.Paddocks().Count() > 0;
    m_area.Ellipsis = FBlock && FBlock->Paddocks().Count() > 0;

    const auto listed = std::find(m_feeds.begin(), m_feeds.end(), feed);
    // No feed, or one left out of the list such as a bought feed, gives -1, which shows no
    // selection.
    m_feedType.ItemIndex =
        feed && listed != m_feeds.end() ? static_cast<int>(listed - m_feeds.begin()) : -1;
    m_dm.Value = feed ? feed->DM() : 0.0f;
    m_dm.Enabled = !isCashCrop;
    m_name.Text = crop.Caption();
    m_days.Value = static_cast<float>(crop.Days());

    // Shown hidden for a conserved feed without touching the crop: the feed edit clears the
    // regrassing when it makes the crop a conserved one.
    m_followedBy.Visible = !(feed && feed->FeedClass() == TFeedClass::fcConserved);
    // The indexes follow the order of Items set in the constructor, 0 for new pasture and 1 for
    // another crop. edtFollowedByValidate relies on the same order.
    m_followedBy.ItemIndex = crop.Regrassing() ? 0 : 1;

    m_area.Value = crop.Area();
    m_area.Red = m_area.Value == 0.0f;
    m_yield.Value = crop.RawYieldPerHa();
    m_yield.Red = m_yield.Value == 0.0f;

    // While this flag is set the date handlers return at once, so filling the dates cannot write
    // them back to the crop or start another fill.
    FLoading = true;
    m_date1.Date = crop.Date1();
    m_date2.Date = crop.Date2();
    FLoading = false;

    m_totalYield.Value = crop.RawYield();
    m_totalYield.Decimals = cropTotalDecimals(m_totalYield.Value);
    m_totalUtilised.Value = crop.UtilisedYield();
    m_totalUtilised.Decimals = cropTotalDecimals(m_totalUtilised.Value);
    m_totalUtilised.Enabled = !isCashCrop;

    if (feed) {
        const std::string unit = feed->UnitName();
        m_yield.Suffix = unit + "/ha";
        m_totalYield.Suffix = unit;
        m_totalUtilised.Suffix = unit;
    }

    // A cost that applies but is zero shows as 0, while one that does not apply shows as an empty,
    // disabled field.
    if (crop.CostApplies()) {
        m_cropCost.Value = crop.ProductionCostModel();
        m_cropCost.DisplayZero = true;
        m_cropCost.Enabled = true;
    } else {
        m_cropCost.Value = 0.0f;
        m_cropCost.DisplayZero = false;
        m_cropCost.Enabled = false;
    }
    m_regrassing.Value = crop.RegrassingCostModel();
    m_lblActual.Caption = TPlan::OverrideLabel();
    const TMissingCashSingle& actualCrop = crop.ProductionCostActual();
    m_actualCropCost.Value = actualCrop.Value();
    m_actualCropCost.Missing = actualCrop.Missing();
    const TMissingCashSingle& actualRegrassing = crop.RegrassingCostActual();
    m_actualRegrassing.Value = actualRegrassing.Value();
    m_actualRegrassing.Missing = actualRegrassing.Missing();
    // The total comes from the crop's own figures and is not added up from the model fields shown
    // above.
    m_totalCost.Value = crop.ProductionCostBest() + crop.RegrassingCostBest();
}

void TFrameCropProperties::contentChanged() {
    if (onContentChanged) onContentChanged();
}

void TFrameCropProperties::edited() {
    if (!FCrop) return;
    // Only the fields and the header are refilled. The feed list and the comment box stay as they
    // are, so comment text still being typed survives an edit elsewhere.
    FillFields();
    m_header.Fill(*FCrop, FBlock);
    contentChanged();
}

void TFrameCropProperties::edtFeedTypeValidate(int index) {
    if (!FCrop) return;
    // An index of -1, or one past the list, takes the feed off the crop.
    if (index < 0 || index >= static_cast<int>(m_feeds.size())) {
        FCrop->SetFeed(nullptr);
        edited();
        return;
    }
    TFeed& feed = *m_feeds[static_cast<std::size_t>(index)];
    FCrop->SetFeed(&feed);
    const std::string caption = feed.Caption();
    // A name that already contains the feed's caption is kept: for a feed called Maize, "Maize
    // river flat" stays, while "Turnips" is replaced by a unique name built from Maize.
    if (FCrop->Name().find(caption) == std::string::npos)
        if (TCropList* list = FCrop->List()) FCrop->SetName(list->UniqueName(caption, false));
    // A conserved crop is followed by nothing the editor offers.
    if (feed.FeedClass() == TFeedClass::fcConserved) FCrop->SetRegrassing(false);
    edited();
}

void TFrameCropProperties::edtAreaValidate(float value) {
    if (!FCrop) return;
    FCrop->SetArea(value);
    edited();
}

void TFrameCropProperties::edtNameValidate(const std::string& text) {
    if (!FCrop) return;
    // The field shows the caption, so accepting it unchanged must not store that caption as the
    // crop's name.
    if (text != FCrop->Caption()) FCrop->SetName(text);
    edited();
}

void TFrameCropProperties::edtDate1Validate(double date) {
    if (!FCrop || FLoading) return;
    FCrop->SetDate1(date);
    // A start moved past the end pushes the end to one month after the start: Date In 10 March
    // with Date Out 1 March gives 10 April.
    if (FCrop->Date2() < FCrop->Date1()) FCrop->SetDate2(IncMonth(FCrop->Date1(), 1));
    edited();
}

void TFrameCropProperties::edtDate2Validate(double date) {
    if (!FCrop || FLoading) return;
    FCrop->SetDate2(date);
    // The mirror case pulls the start back: Date Out 5 January with Date In 1 February gives a
    // start of 5 December.
    if (FCrop->Date1() > FCrop->Date2()) FCrop->SetDate1(IncMonth(FCrop->Date2(), -1));
    edited();
}

void TFrameCropProperties::edtDaysValidate(int days) {
    if (!FCrop) return;
    // Zero or a negative count leaves the dates alone, and edited() puts the crop's real length
    // back in the field.
    if (days > 0) {
        // Both end days count, hence the minus one: 30 days from 1 June end on 30 June. The end is
        // then held to the last day of the run, so the field may show fewer days than were typed.
        double last = FCrop->Date1() + days - 1;
        last = std::min(last, FCal->Run()->EndDate());
        FCrop->SetDate2(last);
    }
    edited();
}

void TFrameCropProperties::edtFollowedByValidate(int index) {
    if (!FCrop) return;
    FCrop->SetRegrassing(index == 0);
    edited();
}

void TFrameCropProperties::edtYieldValidate(float value) {
    if (!FCrop) return;
    FCrop->SetRawYieldPerHa(value);
    edited();
}

void TFrameCropProperties::edtTotalYieldValidate(float value) {
    if (!FCrop) return;
    const float area = FCrop->Area();
    // The crop is given yield per hectare, so a total of 60 on 4 ha is stored as 15. Without an
    // area there is nothing to divide by, and the typed total is dropped.
    if (area > 0.0f) FCrop->SetRawYieldPerHa(value / area);
    edited();
}

namespace {

// An actual cost takes the typed amount, or only loses its presence when the field is blank.
void setCropActualCost(TMissingCashSingle& actual, float value, bool isMissing) {
    if (isMissing)
        actual.SetMissing(true);
    else
        actual.SetValue(value);
}

}  // namespace

void TFrameCropProperties::edtActualCropCostValidate(float value, bool isMissing) {
    if (!FCrop) return;
    setCropActualCost(FCrop->ProductionCostActual(), value, isMissing);
    edited();
}

void TFrameCropProperties::edtActualRegrassingValidate(float value, bool isMissing) {
    if (!FCrop) return;
    setCropActualCost(FCrop->RegrassingCostActual(), value, isMissing);
    edited();
}

void TFrameCropProperties::edtAreaEllipsisClick() {
    if (!FCrop || !FBlock) return;
    ChooseEventPaddocks(*FCrop, *FBlock, CropEditorPaddocksActivity);
    // A full Refresh is used here instead of edited() because only Refresh refills the paddock
    // list field.
    Refresh();
}

void TFrameCropProperties::edtCommentChange(const std::string& text) {
    m_comment.Text = text;
    FCommentChanged = true;
}

void TFrameCropProperties::edtCommentExit() {
    if (!FCommentChanged) return;
    if (FCrop) FCrop->SetComment(m_comment.Text);
    FCommentChanged = false;
}

void TFrameCropProperties::TidyUp() {
    TFrameProperties::TidyUp();
    // Text still pending is written only while an object is selected.
    if (SelObject()) edtCommentExit();
}

}  // namespace verdane
