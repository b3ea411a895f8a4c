// The plan's stored forms: the steps around the generic tagged and JSON forms, the legacy
// fixed-order body with its version gates, and the plan list's JSON form.
#include "Common/Calendar.h"
#include "Common/FarmFileForm.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/MonthCodeSeries.h"
#include "Common/TaggedSize.h"
#include "Common/UndoDaily.h"
#include "dairy/FeedList.h"
#include "dairy/SupplementList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/OverseerPlanFields.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/PlanCalvingYearList.h"
#include "land/CoverLog.h"
#include "land/FeedWedge.h"
#include "land/OldCoverData.h"
#include "land/PastureTypeList.h"
#include "pasture/PastureModel.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Scope.h"
#include "reports/MonthlyReportData.h"
#include "reports/QAIssueList.h"
#include "stock/DressingOut.h"
#include "stock/PriceList.h"

namespace verdane {

namespace {

// The plan's entries that hold its pastoral blocks, and the pastoral list's entry in TBlocks.
constexpr std::int32_t PlanOldBlocksEntry = 8;
constexpr std::int32_t PlanBlocksEntry = 29;
constexpr std::int32_t BlocksPastoralEntry = 0;

}  // namespace

// Tagged and JSON forms ---------------------------------------------------------------------------

void TPlan::beforeWriteStream2() {
    if (!Farm()) return;
    const std::int32_t code = PrevMonthCode(Cal()->Run()->Start1Code());
    FActualNetMilk->DropBefore(code);
    FActualNetFat->DropBefore(code);
    FActualNetProtein->DropBefore(code);
    FUseActualNet->DropBefore(code);
    FActualCalfMilk->DropBefore(code);
    FUseActualCalfMilk->DropBefore(code);
    FOldCovers->CopyFromCoverLog(*FCovers);
}

// The size the drops before writing will leave, computed without making them: a size asked
// for makes no change to the farm.
std::size_t TPlan::Size() const {
    if (!Farm()) return TFarmObject::Size();
    const std::int32_t code = PrevMonthCode(Cal()->Run()->Start1Code());
    const TUndoDaily* dropped[] = {FActualNetMilk.get(),    FActualNetFat.get(),
                                   FActualNetProtein.get(), FUseActualNet.get(),
                                   FActualCalfMilk.get(),   FUseActualCalfMilk.get()};
    return TaggedChildrenSize(*this, [&dropped, code](const TUndoObject& child) {
        for (const TUndoDaily* series : dropped)
            if (&child == series) return series->SizeDroppedBefore(code);
        return child.Size();
    });
}

void TPlan::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                      std::string_view code) {
    if (Farm()) FOldCovers->CopyFromCoverLog(*FCovers);
    FBlocks->Display().Update();
    TFarmObject::WriteJSON(out, tag, indent, comma, code);
}

void TPlan::WriteXML(std::string& out, std::string_view tag, int indent, std::string_view header) {
    if (Farm()) FOldCovers->CopyFromCoverLog(*FCovers);
    // The old blocks, the pastoral list again, come first: their display places are set first.
    FBlocks->Display().Update();
    TFarmObject::WriteXML(out, tag, indent, header);
}

void TPlan::WriteStream2(MemoryStream& s) {
    beforeWriteStream2();
    TFarmObject::WriteStream2(s);
}

// The older covers are converted from the farm once every child is read.
void TPlan::afterRead() {
    FExpensePlan.Resolve();
    FSharing.Resolve();
    FUnlocked.SetValue(true);
    EnsureValidUnits();
}

void TPlan::ReadStream2(MemoryStream& s) {
    {
        // The blocks are stored twice: on their own (OldBlocks) and in the TBlocks entry.
        const ScopedAssign once(
            m_oldBlocksReadLater,
            TaggedEntryReadAgainLater(s, PlanOldBlocksEntry, PlanBlocksEntry, BlocksPastoralEntry));
        TFarmObject::ReadStream2(s);
    }
    afterRead();
    FBlocks->RearrangeBlocks();
    FBlocks->Display().Fill();
}

// Either walk twice over a subtree leaves what one leaves: the visit through OldBlocks is left out.
// The paddocks in no block are no stored child, so the walks of the child table pass them by;
// without these steps an undo could not bring back a paddock moved out of that list.
void TPlan::SaveSnapshot() {
    const ScopedAssign once(m_oldBlocksReadLater, true);
    TFarmObject::SaveSnapshot();
    FPaddocks->SaveSnapshot();
}

void TPlan::Purge(double before) {
    const ScopedAssign once(m_oldBlocksReadLater, true);
    TFarmObject::Purge(before);
    FPaddocks->Purge(before);
}

void TPlan::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    FPaddocks->Undo(backTo);
}

char TPlan::ReadJSON(MemoryStream& s) {
    const char end = TFarmObject::ReadJSON(s);
    afterRead();
    return end;
}

// Legacy form -------------------------------------------------------------------------------------

// The index, in the farm's price sets, of the first enterprise's schedule that lies there; else 0
// when the farm has price sets.
std::int32_t TPlan::ScheduleIndex1() const {
    const TFarm* farm = owningFarm();
    if (!farm) return -1;
    const TPriceList& schedules = const_cast<TFarm*>(farm)->Schedules();
    std::int32_t result = -1;
    for (int i = FEnterprises->Count() - 1; i >= 0; --i) {
        const TUndoObject* schedule = FEnterprises->GetEnterprise(i)->Schedule();
        const int index = schedule ? schedules.IndexOf(schedule) : -1;
        if (index >= 0) result = index;
    }
    if (result < 0 && schedules.Any()) result = 0;
    return result;
}

std::string TPlan::ScheduleName() const {
    std::string name;
    bool found = false;
    for (int i = 0; i < FEnterprises->Count(); ++i) {
        const auto* schedule =
            dynamic_cast<const TStoreObject*>(FEnterprises->GetEnterprise(i)->Schedule());
        if (!schedule) continue;
        if (!found) {
            name = schedule->Name();
            found = true;
        } else if (schedule->Name() != name) {
            return "(multiple)";
        }
    }
    return name;
}

void TPlan::WriteStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto write = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Write(field, child, s);
    };
    if (Farm()) FOldCovers->CopyFromCoverLog(*FCovers);
    TFarmObject::WriteStream(s);
    write("FUnlocked", FUnlocked);
    write("FIsActual", FIsActual);
    write("FIsPlan", FIsPlan);
    write("FCurrent", FCurrent);
    FScheduleIndex.SetValue(ScheduleIndex1());
    write("FScheduleIndex", FScheduleIndex);
    write("FBlocks", FBlocks->PastoralList());
    write("FOldCovers", *FOldCovers);
    write("FEnterprises", *FEnterprises);
    write("FSupps", *FSupps);
    write("FQA", *FQA);
    write("FUseTaxValues", FUseTaxValues);
    write("FExpensePlan", FExpensePlan);
    write("FSharing", FSharing);
    s.WriteInt32(0);
    write("FCapValMethod", FCapValMethod);
    write("FCapValMonthCode", FCapValMonthCode);
    write("FActualNetMilk", *FActualNetMilk);
    write("FActualNetFat", *FActualNetFat);
    write("FActualNetProtein", *FActualNetProtein);
    write("FUseActualNet", *FUseActualNet);
    write("FActualCalfMilk", *FActualCalfMilk);
    write("FUseActualCalfMilk", *FUseActualCalfMilk);
    write("FOverseer", *FOverseer);
    write("FFeedWedge", *FFeedWedge);
    write("FModel", *FModel);
    write("FMonthlyReports", *FMonthlyReports);
    write("FCalving", *FCalving);
}

// The farm's reader runs the steps that need the whole farm once it is read: the supplements of
// files before 6122 built from their rations, and the older covers converted.
void TPlan::ReadStream(MemoryStream& s) {
    LegacyBodies& bodies = CurrentLegacyBodies();
    const auto read = [&bodies, &s](std::string_view field, TUndoObject& child) {
        bodies.Read(field, child, s);
    };
    const std::int16_t v = ReadFileVersion();
    if (v > 6111) {
        TFarmObject::ReadStream(s);
        read("FUnlocked", FUnlocked);
    }
    if (v < 6112) {
        TFarm* farm = owningFarm();
        if (!farm) throw UnsupportedVersionError(v);
        read("FDressingOut", farm->DressingOut());
        read("FPastureTypes", farm->PastureTypes());
        read("FSchedules", farm->Schedules());
        read("FFeeds", farm->Feeds());
        FScheduleIndex.SetValue(0);
    } else {
        read("FIsActual", FIsActual);
        read("FIsPlan", FIsPlan);
        read("FCurrent", FCurrent);
        read("FScheduleIndex", FScheduleIndex);
    }
    read("FBlocks", FBlocks->PastoralList());
    if (v > 6133) read("FOldCovers", *FOldCovers);
    read("FEnterprises", *FEnterprises);
    if (v > 6121) read("FSupps", *FSupps);
    if (v > 6212) read("FQA", *FQA);
    if (v > 6308) read("FUseTaxValues", FUseTaxValues);
    if (v > 6336) {
        read("FExpensePlan", FExpensePlan);
        FExpensePlan.Resolve();
        read("FSharing", FSharing);
        FSharing.Resolve();
    }
    if (v > 6305) {
        s.ReadInt32();
        read("FCapValMethod", FCapValMethod);
        if (FCapValMethod.Value() == static_cast<std::int32_t>(TCapValMethod::cmStoreFixed))
            FCapValMethod.SetValue(static_cast<std::int32_t>(
                FUseTaxValues.Value() ? TCapValMethod::cmTax : TCapValMethod::cmStore));
        read("FCapValMonthCode", FCapValMonthCode);
        if (FCapValMonthCode.Value() == 0) {
            const TMonth* last = Farm() ? Cal()->Run()->Months().Last() : nullptr;
            FCapValMonthCode.SetValue(last ? last->Code() : 0);
        }
    }
    if (v > 6345 && v < 6401) {
        // Monthly actual milk of these versions becomes the daily series.
        TMonthlySingle milk(nullptr), fat(nullptr), protein(nullptr);
        TMonthlyBoolean useActual(nullptr);
        for (TMonthlySingle* series : {&milk, &fat, &protein})
            series->SetDataType(TDataType::dtTotal);
        read("FActualNetMilk", milk);
        read("FActualNetFat", fat);
        read("FActualNetProtein", protein);
        read("FUseActualNet", useActual);
        milk.CopyToDaily(*FActualNetMilk, 0);
        fat.CopyToDaily(*FActualNetFat, 0);
        protein.CopyToDaily(*FActualNetProtein, 0);
        useActual.CopyToDaily(*FUseActualNet);
    }
    if (v > 6400) {
        read("FActualNetMilk", *FActualNetMilk);
        read("FActualNetFat", *FActualNetFat);
        read("FActualNetProtein", *FActualNetProtein);
        read("FUseActualNet", *FUseActualNet);
        if (v == 6401) {
            TDailySingle discardedSingle(nullptr);
            TDailyBoolean discardedFlags(nullptr);
            read("FDiscardedSingle", discardedSingle);
            read("FDiscardedBoolean", discardedFlags);
        }
    }
    if (v > 6506) {
        read("FActualCalfMilk", *FActualCalfMilk);
        read("FUseActualCalfMilk", *FUseActualCalfMilk);
    }
    if (v > 6366) read("FOverseer", *FOverseer);
    if (v > 6373) read("FFeedWedge", *FFeedWedge);
    if (v > 6402) read("FModel", *FModel);
    if (v > 6502)
        read("FMonthlyReports", *FMonthlyReports);
    else
        FMonthlyReports->Clear();
    FMonthlyReports->ForgetCurrentMonths();
    if (v > 6516) read("FCalving", *FCalving);
    EnsureValidUnits();
}

// The plan list in JSON ---------------------------------------------------------------------------

void TPlanList::WriteJSON(std::string& out, std::string_view tag, int indent,
                          std::string_view comma, std::string_view code) {
    if (!Any()) AddItem();
    GetPlan(0)->WriteJSON(out, tag, indent, comma, code);
}

char TPlanList::ReadJSON(MemoryStream& s) {
    if (!Any()) AddItem();
    return GetPlan(0)->ReadJSON(s);
}

}  // namespace verdane
