/*
 * Shows and edits one transfer out: its destination, weights, internal prices and dry-off. Refresh
 * casts the base frame's FDispose to FTransfer, gathers the possible destination names, fills the
 * fields from the event and lastly applies the lock. The handlers write to FTransfer and then call
 * showStored, and they leave the data alone while FTransfer is null. A change of destination goes
 * further than the event itself, since it also removes and creates the matching event in other
 * mobs.
 */
#include "screens/18-herd/events/FrameTransferOut.h"

#include "Common/Calendar.h"
#include "Common/CurrencyExchange.h"
#include "Common/FarmObject.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmContext.h"
#include "farm/FarmData.h"
#include "farm/OpenFarmList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "herd/SaleRule.h"
#include "herd/TransferOut.h"
#include "platform/rtl/Strings.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"

#include <algorithm>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameTransferOut::Class() {
    return DeclareFrameDisplayClass<TFrameTransferOut>("TFrameTransferOut", TFrameDispose::Class());
}

namespace {

const EventDetailRegistration transferOutDetail(11, TFrameTransferOut::Class());

constexpr const char* OffFarmItem = "Off-Farm";

// Both end dates count as inside the run. FindTransferMobs asks this only of farms that are
// active, as its condition tests Active() first.
bool runHolds(const TFarm& farm, double date) {
    const TMonthRange& run = *farm.Cal()->Run();
    return date >= run.StartDate() && date <= run.EndDate();
}

}  // namespace

// Sets what does not depend on the event. The "$" captions are only starting values: Refresh
// writes them again with the farm's own currency sign.
TFrameTransferOut::TFrameTransferOut() {
    FIncoming = false;
    sellList().Caption = "Move";
    m_transferWt.Suffix = "kg";
    m_transferWt.ReadOnly = true;
    m_actualWt.Suffix = "kg";
    // The three arrays run in step: per kg, per head, total. Prices per kg and per head show two
    // decimals and the total none. The order must stay the same in all of them.
    const int decimals[] = {2, 2, 0};
    TDetailField* model[] = {&m_prices.PricePerKg, &m_prices.PricePerHead, &m_prices.PriceTotal};
    TDetailField* actual[] = {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead,
                              &m_prices.ActualPriceTotal};
    for (int i = 0; i < 3; ++i) {
        model[i]->Decimals = decimals[i];
        model[i]->ReadOnly = true;
        actual[i]->Decimals = decimals[i];
        // Lets the user blank an actual price. The blank reaches the handlers as missing and is
        // stored as a price that does not exist, which differs from a price of zero.
        actual[i]->AllowMissing = true;
        actual[i]->DisplayZero = true;
    }
    m_prices.PerKgCaption = "$/kg";
    m_prices.PerHeadCaption = "$/head";
    m_prices.TotalCaption = "$ Total";
    m_prices.OverrideCaption = TPlan::OverrideLabel();
}

void TFrameTransferOut::Refresh() {
    TFrameDispose::Refresh();
    FTransfer = dynamic_cast<TTransferOut*>(FDispose);
    TMob* mob = Mob();
    if (!FTransfer || !mob) {
        // Cleared even when the cast succeeded but the mob is missing, so the handlers cannot edit
        // a transfer whose details were not filled in.
        FTransfer = nullptr;
        return;
    }
    m_isTransferToVisible = !edtKeep().Visible;

    ExchangeOwner* owner = FindExchangeOwner(FTransfer);
    // Needed before ShowTransferValues, which uses it for the read-only state of the actual
    // prices. Without an exchange owner nothing forbids the edit.
    FCanEdit = !owner || owner->Exchange().CanEdit();
    if (owner) {
        const std::string warning = owner->Exchange().Warning();
        if (!warning.empty()) Warn(warning);
    }
    const auto* farm = dynamic_cast<const TFarm*>(FindFarm(FTransfer));
    const std::string sign = farm ? farm->Context().DollarSign() : "$";
    m_prices.PerKgCaption = sign + "/kg";
    m_prices.PerHeadCaption = sign + "/head";
    m_prices.TotalCaption = sign + " Total";

    // The names must be gathered first, because ShowTransferValues builds the destination list
    // from m_destNames and picks the current item in it.
    FindTransferMobs();
    ShowTransferValues();
    m_prices.OverrideCaption = TPlan::OverrideLabel();

    const bool locked = Locked();
    setListReadOnly(draftList(), locked);
    setListReadOnly(sellList(), locked);
    m_dest.Enabled = !locked;
    setAmountReadOnly(TRuleField::Sell, locked);
    const TColor color = ReadOnlyColor(locked);
    // Comes after ShowTransferValues, which sets the actual prices' read-only state from FCanEdit
    // alone. Run before it, the lock would be overwritten.
    for (TDetailField* field : {&m_actualWt, &m_prices.ActualPricePerKg,
                                &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal}) {
        field->ReadOnly = locked || !FCanEdit;
        field->ReadOnlyColor = color;
    }
}

// Collects names in a fixed order: own enterprise, the plan's other enterprises, other open farms,
// then the current destination if it is not found. Mob() and FTransfer are used unchecked, so call
// it only after Refresh has tested both.
void TFrameTransferOut::FindTransferMobs() {
    m_destNames.clear();
    TMob& mob = *Mob();
    TTransferOut& transfer = *FTransfer;
    const std::int32_t code = transfer.MonthCode();
    TEnterprise* own = mob.Enterprise();
    // Of the two flags passed to FindLikeMobs, the first is true just for mobs of other farms and
    // the second for mobs of any other enterprise, on this farm or another.
    if (own) own->Mobs().FindLikeMobs(mob, m_destNames, false, false, code);

    TPlan* plan = mob.GetAncestor<TPlan>();
    if (plan) {
        TEnterpriseList& enterprises = plan->Enterprises();
        for (int i = 0; i < enterprises.Count(); ++i) {
            TEnterprise* other = enterprises.GetEnterprise(i);
            // The own enterprise has already been searched with other flags, so going through it
            // again here would list its mobs a second time.
            if (other == own || other->Species() != mob.Species()) continue;
            other->Mobs().FindLikeMobs(mob, m_destNames, false, true, code);
        }
    }

    auto* farm = dynamic_cast<TFarm*>(FindFarm(&transfer));
    TFarmData* root = farm ? farm->rootOfOpenFarms() : nullptr;
    if (root) {
        farms::TFarmList& open = root->Farms();
        for (int i = 0; i < open.Count(); ++i) {
            TFarm* other = open.GetFarm(i);
            // The name is tested as well as the pointer, so a second open farm with this farm's
            // name is left out too. Destinations are stored by name, and the two could not be told
            // apart.
            if (other == farm || !other->Active() || other->Name() == farm->Name() ||
                !runHolds(*other, transfer.EventDate()))
                continue;
            TEnterpriseList& enterprises = other->Plan()->Enterprises();
            for (int e = 0; e < enterprises.Count(); ++e) {
                TEnterprise* enterprise = enterprises.GetEnterprise(e);
                if (enterprise->Species() != mob.Species()) continue;
                enterprise->Mobs().FindLikeMobs(mob, m_destNames, true, true, code);
            }
        }
    }

    // A destination that no longer resolves would vanish from the list, so its stored name is
    // added. It goes at the end, where ShowTransferValues looks for it when the farm is not found.
    TRemoteMob& dest = transfer.Dest();
    const bool resolves = dest.Farm().Found() && dest.Enterprise().Found() && dest.Mob().Found();
    if (!resolves && !dest.OffFarm()) {
        const std::string name = dest.Name();
        if (std::find(m_destNames.begin(), m_destNames.end(), name) == m_destNames.end())
            m_destNames.push_back(name);
    }

    // Drops repeats but keeps the first of each in place: A, B, A becomes A, B. Sorting would be
    // shorter but would lose the order that the selection relies on.
    std::vector<std::string> unique;
    for (const std::string& name : m_destNames)
        if (std::find(unique.begin(), unique.end(), name) == unique.end()) unique.push_back(name);
    m_destNames = std::move(unique);
}

void TFrameTransferOut::ShowTransferValues() {
    TTransferOut& transfer = *FTransfer;
    TRemoteMob& dest = transfer.Dest();
    const bool valued = dest.Valued();
    for (TDetailField* field :
         {&m_prices.PricePerKg, &m_prices.PricePerHead, &m_prices.PriceTotal,
          &m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
        field->Visible = valued;
    m_prices.LabelsVisible = valued;
    for (TDetailField* field :
         {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
        field->ReadOnly = !FCanEdit;

    // "Off-Farm" takes index 0, so the name at position i of m_destNames is item i + 1.
    m_dest.Items = {OffFarmItem};
    m_dest.Items.insert(m_dest.Items.end(), m_destNames.begin(), m_destNames.end());
    // Later steps override earlier ones: first the default, then a match by name without regard to
    // case, then the last item for a farm that is not found, and off-farm above all. With the
    // names Heifers and Bulls, a destination "bulls" gives index 2, which is also the last item.
    m_dest.ItemIndex = 0;
    const std::string name = dest.Name();
    for (int i = 0; i < static_cast<int>(m_dest.Items.size()); ++i)
        if (SameText(m_dest.Items[static_cast<std::size_t>(i)], name)) m_dest.ItemIndex = i;
    const auto* own = dynamic_cast<const TFarm*>(FindFarm(&transfer));
    if (dest.Farm().NotFound() && own && own->Active())
        m_dest.ItemIndex = static_cast<int>(m_dest.Items.size()) - 1;
    if (dest.OffFarm()) m_dest.ItemIndex = 0;

    m_dryOff.Visible = true;
    m_dryOff.Enabled = transfer.IsLactating();
    m_dryOff.Checked = transfer.DryOff();

    // Stands only for a transfer that is not valued, where the field is hidden; otherwise the
    // model price replaces it below.
    m_prices.PricePerHead.Value = transfer.PricePerHead();
    m_transferWt.Value = transfer.ModelSoldLiveWt();
    m_actualWt.Value = transfer.ActualSoldLiveWt();
    if (valued) {
        m_prices.PricePerKg.Value = transfer.ModelPricePerKg();
        m_prices.PricePerHead.Value = transfer.ModelPricePerHead();
        m_prices.PriceTotal.Value = transfer.ModelPriceTotal();
        m_prices.ActualPricePerKg.Value = transfer.ActualPricePerKg();
        m_prices.ActualPricePerHead.Value = transfer.ActualPricePerHead();
        m_prices.ActualPriceTotal.Value = transfer.ActualPriceTotal();
        for (TDetailField* field :
             {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead, &m_prices.ActualPriceTotal})
            field->Missing = !transfer.ActualPriceExists();
    }
    TDetailField* actual[] = {&m_prices.ActualPricePerKg, &m_prices.ActualPricePerHead,
                              &m_prices.ActualPriceTotal};
    // Bold marks the price in the unit held by UserField. Its numeric value is used as an index,
    // so 1 makes the per head price bold, and the array must keep the order of that enumeration.
    for (int i = 0; i < 3; ++i) actual[i]->Bold = static_cast<int>(transfer.UserField()) == i;
}

void TFrameTransferOut::edtDestChange(const std::string& chosen) {
    if (!FTransfer) return;
    TRemoteMob& dest = FTransfer->Dest();
    // Choosing the same name again must stop here, or the matching transfer in would be deleted
    // and made anew.
    if (chosen == dest.Name()) return;
    // Must come before SetName, while the link still leads to the old mob. When it leads to no mob
    // the cast gives null and there is nothing to delete.
    if (auto* old = dynamic_cast<TMob*>(dest.Mob().Target()))
        old->Events().All().DeleteMatchingTransferIn(*FTransfer);
    dest.SetName(chosen);
    // Works from the new name, so it has to follow SetName; this is what gives the new destination
    // its transfer in.
    FTransfer->FindOrCreateDestEvent();
    showStored();
}

void TFrameTransferOut::edtDryOffClick(bool checked) {
    if (!FTransfer) return;
    FTransfer->SetDryOff(checked);
    showStored();
}

void TFrameTransferOut::edtActualWtValidate(float value) {
    fieldValidated();
    if (!FTransfer) return;
    FTransfer->SetActualSoldLiveWt(value);
    showStored();
}

void TFrameTransferOut::edtActualIntPricePerKgValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransfer) return;
    FTransfer->SetActualPricePerKg(value);
    // Follows the price so that the flag has the last word: a blank entry ends as not existing
    // even if storing the price sets the flag.
    FTransfer->SetActualPriceExists(!missing);
    showStored();
}

void TFrameTransferOut::edtActualIntPricePerHeadValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransfer) return;
    FTransfer->SetActualPricePerHead(value);
    FTransfer->SetActualPriceExists(!missing);
    showStored();
}

void TFrameTransferOut::edtActualIntPriceTotalValidate(float value, bool missing) {
    fieldValidated();
    if (!FTransfer) return;
    FTransfer->SetActualPriceTotal(value);
    FTransfer->SetActualPriceExists(!missing);
    showStored();
}

bool TFrameTransferOut::tidiesField(TDisposeFieldId field) const {
    return field == TDisposeFieldId::SellAmt || field == TDisposeFieldId::ActualPricePerKg ||
           field == TDisposeFieldId::ActualPricePerHead ||
           field == TDisposeFieldId::ActualPriceTotal;
}

void TFrameTransferOut::validateField(TDisposeFieldId field, float value, bool missing) {
    switch (field) {
        case TDisposeFieldId::ActualSellWt:
            return edtActualWtValidate(value);
        case TDisposeFieldId::ActualPricePerKg:
            return edtActualIntPricePerKgValidate(value, missing);
        case TDisposeFieldId::ActualPricePerHead:
            return edtActualIntPricePerHeadValidate(value, missing);
        case TDisposeFieldId::ActualPriceTotal:
            return edtActualIntPriceTotalValidate(value, missing);
        default:
            return TFrameDispose::validateField(field, value, missing);
    }
}

// Takes a snapshot of the stored value and returns a function that puts it back. With no transfer
// the function is empty, and calling an empty std::function throws, so the caller must test it.
std::function<void()> TFrameTransferOut::storedValueRestorer(TDisposeFieldId field) {
    if (!FTransfer) return {};
    TTransferOut& transfer = *FTransfer;
    switch (field) {
        case TDisposeFieldId::ActualPricePerKg:
        case TDisposeFieldId::ActualPricePerHead:
        case TDisposeFieldId::ActualPriceTotal:
            // Unit, price and flag are copied now and restored together, whichever price field is
            // asked for, since a number such as 2.5 means something else per kg than per head. The
            // transfer itself is held by reference, so the function must not outlive it.
            return [&transfer, unit = transfer.UserField(), price = transfer.ActualPrice(),
                    exists = transfer.ActualPriceExists()] {
                transfer.SetUserField(unit);
                transfer.ActualPriceValue().SetValue(price);
                transfer.SetActualPriceExists(exists);
            };
        default:
            return TFrameDispose::storedValueRestorer(field);
    }
}

}  // namespace verdane
