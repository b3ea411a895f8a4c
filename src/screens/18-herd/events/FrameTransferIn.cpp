/*
 * Shows and edits the detail of one transfer in, whose source is either off the farm or a mob at
 * another end. Refresh takes the event from the base frame's FAcquire, keeps it in FTransferIn and
 * works out from its source what is visible and what may be edited. The handlers work on
 * FTransferIn, so none of them changes an event until a Refresh has found one. They store the new
 * value there first, then pass weight, score, price or comment on to the matching transfer out.
 * The quick options of the popup menu write to the event's matings and leave the other end alone.
 */
#include "screens/18-herd/events/FrameTransferIn.h"

#include "Common/CurrencyExchange.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/RemoteMob.h"
#include "herd/MatingHistory.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "herd/TransferOut.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "screens/18-herd/events/frmReproQuick.h"
#include "shell/FrameClassRegistry.h"

#include <cmath>

namespace verdane {

const TFrameDisplayClass& TFrameTransferIn::Class() {
    return DeclareFrameDisplayClass<TFrameTransferIn>("TFrameTransferIn", TFrameAcquire::Class());
}

namespace {

// Registers the frame through its constructor while the program's static objects are built, so
// Class() must be able to run that early.
const EventDetailRegistration transferInDetail(12, TFrameTransferIn::Class());

// The number of days the quick calving dialog opens with; the answer is read back from the dialog,
// so the user can change it.
constexpr int QuickDays = 7;

}  // namespace

// The menu is built once, and its callbacks capture this. They must not be run after the frame is
// gone, and a copied menu would still act on the frame it was built for.
TFrameTransferIn::TFrameTransferIn() {
    FIncoming = true;
    PopupMenuEntry& header = m_mnuRepro.Add("Quick Options:");
    header.Enabled = false;
    m_mnuRepro.Add("     Empty/Dry").OnClick = [this](const PopupMenuEntry&) {
        itmEmptyDryClick();
    };
    m_mnuRepro.Add("     About to Calve...").OnClick = [this](const PopupMenuEntry&) {
        itmAboutToCalveClick();
    };
    m_mnuRepro.Add("     Just Calved...").OnClick = [this](const PopupMenuEntry&) {
        itmJustCalvedClick();
    };
    m_mnuRepro.Add("-");
    m_mnuRepro.Add("Open Mating History...").OnClick = [this](const PopupMenuEntry&) {
        itmMatingHistoryClick();
    };
}

// False also when there is no transfer in, so a caller that needs to tell the two cases apart must
// test FTransferIn first.
bool TFrameTransferIn::isOffFarm() const {
    return FTransferIn && FTransferIn->Source().OffFarm();
}

// The link is looked up at each call and not cached, so a change in the other end is seen at once.
// The result is null when there is no transfer in, when the link is not found or when its target
// is another kind of event; callers must test it and do not own it.
TTransferOut* TFrameTransferIn::MatchingTransferOut() const {
    if (!FTransferIn) return nullptr;
    TResolveObject& link = FTransferIn->Source().Event();
    return link.Found() ? dynamic_cast<TTransferOut*>(link.Target()) : nullptr;
}

void TFrameTransferIn::Refresh() {
    TFrameAcquire::Refresh();
    // Has to follow the base Refresh, so that the cast sees the event now selected. It gives null
    // for an acquisition of another kind, which is what the handlers test for.
    FTransferIn = dynamic_cast<TTransferIn*>(FAcquire);
    TMob* mob = Mob();
    if (!FTransferIn || !mob) return;
    TTransferIn& transfer = *FTransferIn;
    const bool locked = Locked();

    ExchangeOwner* owner = FindExchangeOwner(&transfer);
    // A transfer with no exchange owner has no exchange to forbid price edits, so its prices count
    // as editable.
    FCanEdit = owner ? owner->Exchange().CanEdit() : true;
    if (owner) {
        const std::string warning = owner->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }

    TRemoteMob& source = transfer.Source();
    m_source = source.Name();
    const bool valued = source.Valued();
    const auto* farm = dynamic_cast<const TFarm*>(mob->Farm());
    FillArrivalPrices(m_prices, transfer, valued, farm ? farm->Context().DollarSign() : "$");
    for (TArrivalField* field :
         {&m_prices.PricePerKg, &m_prices.PricePerHead, &m_prices.PriceTotal,
          &m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
        field->Visible = valued;
    m_prices.LabelsVisible = valued;

    m_buyDry.Visible = mob->Species() != TSpecies::spDairy;
    m_buyDry.Enabled = transfer.CanBuyDry() && !locked && transfer.CanEdit();
    m_buyDry.Checked = transfer.BuyDry();

    const bool offFarm = source.OffFarm();
    // Date and number open only for an off-farm source. Weight, score and comment also open when a
    // matching transfer out resolves, because their handlers can keep both ends in step. For
    // example, an unlocked transfer from a mob of the farm with a match has a read-only number but
    // an editable weight.
    const bool fromOtherEnd = !locked && (offFarm || MatchingTransferOut() != nullptr);
    setDateReadOnly(locked || !offFarm);
    m_number.ReadOnly = locked || !offFarm;
    m_weight.ReadOnly = !fromOtherEnd;
    m_bcs.ReadOnly = !fromOtherEnd;
    setCommentReadOnly(!fromOtherEnd);
    // An actual price needs all three: an end that can take the edit, an exchange that allows it
    // and a valued source. The model prices are not opened here.
    for (TArrivalField* field :
         {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
        field->ReadOnly = !(fromOtherEnd && FCanEdit && valued);

    const TColor fieldColor = locked ? ArrivalReadOnlyColor : clBtnFace;
    m_weight.ReadOnlyColor = fieldColor;
    m_bcs.ReadOnlyColor = fieldColor;
}

void TFrameTransferIn::TidyUp() {
    TFrameAcquire::TidyUp();
    commitTypedField();
}

bool TFrameTransferIn::tidiesField(TArrivalFieldId field) const {
    return field == TArrivalFieldId::Number || field == TArrivalFieldId::Weight ||
           field == TArrivalFieldId::BCS;
}

void TFrameTransferIn::validateField(TArrivalFieldId field, float value, bool missing) {
    switch (field) {
        case TArrivalFieldId::ActualPricePerKg:
            return edtActualPricePerKgValidate(value, missing);
        case TArrivalFieldId::ActualPricePerHead:
            return edtActualPricePerHeadValidate(value, missing);
        case TArrivalFieldId::ActualPriceTotal:
            return edtActualPriceTotalValidate(value, missing);
        default:
            return TFrameAcquire::validateField(field, value, missing);
    }
}

// The other end takes a value only when the transfer in kept it: a refused one changes neither.
void TFrameTransferIn::edtWeightValidate(float value) {
    // Runs before the null check, so the typed edit is marked as validated even when there is no
    // event to store it in.
    fieldValidated();
    if (!FTransferIn) return;
    FTransferIn->SetLiveWt(value);
    // The comparison is exact. If 450 is typed and the transfer in then reads 450, the other end
    // gets 450; if it reads anything else, the other end keeps its old weight.
    if (TTransferOut* out = MatchingTransferOut(); out && FTransferIn->LiveWt() == value)
        out->SetActualSoldLiveWt(value);
    showStored();
}

void TFrameTransferIn::edtBCSValidate(float value) {
    fieldValidated();
    if (!FTransferIn) return;
    FTransferIn->SetBCS(value);
    if (TTransferOut* out = MatchingTransferOut(); out && FTransferIn->BCS() == value)
        out->SetActualSoldBCS(value);
    showStored();
}

void TFrameTransferIn::edtCommentExit() {
    if (!FTransferIn) return TFrameAcquire::edtCommentExit();
    // The base handler does the storing, so the text is taken before it and compared after it. An
    // exit without a change then leaves the other end's comment alone, even where the two differ.
    const std::string before = FTransferIn->Comment();
    TFrameAcquire::edtCommentExit();
    if (FTransferIn->Comment() == before) return;
    if (TTransferOut* out = MatchingTransferOut()) out->SetComment(FTransferIn->Comment());
}

void TFrameTransferIn::edtBuyDryClick(bool checked) {
    if (!FTransferIn) return;
    FTransferIn->SetBuyDry(checked);
    showStored();
}

void TFrameTransferIn::edtActualPricePerKgValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransferIn) return;
    FTransferIn->SetActualPricePerKg(value);
    // Set after the price, so that a blank entry ends as not existing whatever the price setter
    // does to the flag. Both ends get the pair in this order.
    FTransferIn->SetActualPriceExists(!missing);
    if (TTransferOut* out = MatchingTransferOut()) {
        out->SetActualPricePerKg(value);
        out->SetActualPriceExists(!missing);
    }
    showStored();
}

void TFrameTransferIn::edtActualPricePerHeadValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransferIn) return;
    FTransferIn->SetActualPricePerHead(value);
    FTransferIn->SetActualPriceExists(!missing);
    if (TTransferOut* out = MatchingTransferOut()) {
        out->SetActualPricePerHead(value);
        out->SetActualPriceExists(!missing);
    }
    showStored();
}

void TFrameTransferIn::edtActualPriceTotalValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransferIn) return;
    FTransferIn->SetActualPriceTotal(value);
    FTransferIn->SetActualPriceExists(!missing);
    if (TTransferOut* out = MatchingTransferOut()) {
        out->SetActualPriceTotal(value);
        out->SetActualPriceExists(!missing);
    }
    showStored();
}

bool TFrameTransferIn::pnlPregMouseDown() {
    // With no transfer in, false means that nothing was opened at all.
    if (!FTransferIn) return false;
    if (isOffFarm()) return true;
    openMatingHistory(true);
    return false;
}

void TFrameTransferIn::itmMatingHistoryClick() {
    // The argument locks the history: it can be changed for animals from off the farm and is only
    // shown for the others.
    openMatingHistory(!isOffFarm());
}

void TFrameTransferIn::itmEmptyDryClick() {
    if (!FTransferIn) return;
    // Having no matings is how empty and dry animals are recorded, so clearing the list is the
    // whole step.
    FTransferIn->Matings().Clear();
    showStored();
}

// One routine serves both calving options: the sign of direction picks the dialog's code and also
// the side of the transfer on which the calving day falls.
void TFrameTransferIn::quickCalving(int direction) {
    if (!FTransferIn) return;
    TfrmReproQuick dialog;
    dialog.Code = direction > 0 ? TQuickReproCode::qrPreg : TQuickReproCode::qrLact;
    dialog.SetDays(QuickDays);
    dialog.ShowModal();
    // A cancelled dialog leaves the matings as they were.
    if (!dialog.OK) return;
    // The time of day is dropped so that the calving falls on a whole day. With an event date of
    // 45000.6 and 7 days, direction 1 gives 45007 and direction -1 gives 44993.
    const double day = std::trunc(FTransferIn->EventDate()) + direction * dialog.Days();
    FTransferIn->Matings().SetAllCalvedOn(FTransferIn->Number(), day);
    showStored();
}

void TFrameTransferIn::itmAboutToCalveClick() {
    quickCalving(1);
}

void TFrameTransferIn::itmJustCalvedClick() {
    quickCalving(-1);
}

}  // namespace verdane
