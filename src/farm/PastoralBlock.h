#pragma once

#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "farm/Block.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

class TPeriodList;

struct ClassInfo;
class TConstraintList;
class TCoverLog;
class TCropList;
class TDailySingle;
class TDecayList;
class TFertiliserList;
class TIrrigationList;
class TLandPeriodListSet;
class TModelPeriodList;
class TModelState;
class TMonthlySingle;
class TNitrogenList;
class TOverseerBlockFields;
class TPaddockData;
class TStockPeriodList;

// A grazed block of a plan: one pasture type and utilisation pattern, its daily growth rates,
// its paddocks, land events, decay, initial pasture state and nutrient-budget inputs. Owned by
// the plan's pastoral block list; owns every list and series below except the extension
// template, which only points. Result lists are not stored and are refilled on demand.
class TPastoralBlock : public TBlock {
public:
    static const ClassInfo& Info;
    explicit TPastoralBlock(TUndoObject* parent);
    ~TPastoralBlock() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TBlockType BlockType() const override { return TBlockType::btPastoral; }
    bool CanScale() const override { return false; }
    // The caption of the owning plan, " : ", the block's name.
    std::string Caption() const override;

    // Stores the area, then shares it over the default paddocks.
    void SetArea(float area) override;

    // Setting a reference to what it already is does nothing; a change touches the plan's
    // enterprises (all of them: enterprises do not yet tell their species).
    TUndoObject* PastureType() const { return FPastureType.Reference(); }
    void SetPastureType(TUndoObject* pastureType);
    TUndoObject* Utilisation() const { return FUtilisation.Reference(); }
    void SetUtilisation(TUndoObject* utilisation);
    void ResolvePastureType() { FPastureType.Resolve(); }
    void ResolveUtilisation() { FUtilisation.Resolve(); }
    TUndoObjectPointer& PastureTypeRef() { return FPastureType; }
    TUndoObjectPointer& UtilisationRef() { return FUtilisation; }

    bool ControlPriority() const { return FCtrlPriority.Value(); }
    void SetControlPriority(bool on) { FCtrlPriority.SetValue(on); }
    float InitialControl() const { return FInitialControl.Value(); }
    // Within 0.0005 of the value: nothing; outside 0 to 1: only a change notice.
    void SetInitialControl(float control);
    // While unset (negative), reading takes and stores the pasture type's controlled target of
    // the run's first month; without a pasture type it answers 0 and stores nothing.
    float InitialPctGreen();
    float InitialPctDead();
    // The pasture type's flag; false without a pasture type.
    bool EditDecay() const;
    // The pasture type's control fraction at the cover when below pct, else pct (also without a
    // pasture type).
    float GetControlPct(float cover, float pct) const;
    // Within 0.05 of the value or outside 0 to 100: nothing. A stem share that would fall below
    // 0 lowers the other percentage.
    void SetInitialPctGreen(float pct);
    void SetInitialPctDead(float pct);
    float InitialPctStem();
    // The area-weighted initial cover of the block's paddocks.
    float InitialCover() const;
    std::uint8_t OldBlockType() const { return FOldBlockType.Value(); }
    void SetOldBlockType(std::uint8_t type) { FOldBlockType.SetValue(type); }
    std::string PGRComment() const { return FPGRComment.Value(); }
    void SetPGRComment(std::string_view comment) { FPGRComment.SetValue(comment); }

    TCropList& Crops() { return *FCrops; }
    TCoverLog& Covers() { return *FCovers; }
    // Null while the block is being made.
    TCoverLog* CoverLog() const { return FCovers.get(); }
    TDecayList& Decay() { return *FDecay; }
    TFertiliserList& Fertilisers() { return *FFertilisers; }
    TNitrogenList& Nitrogen() { return *FNitrogen; }
    TIrrigationList& Irrigation() { return *FIrrigation; }
    TConstraintList& Constraints() { return *FConstraints; }
    TDailySingle& PGRDaily() { return *FPGRDaily; }
    TMonthlySingle& PGROld() { return *FPGROld; }
    TOverseerBlockFields& Overseer() { return *FOverseer; }
    TPaddockData& Paddocks() { return *FPaddocks; }
    const TPaddockData& Paddocks() const { return *FPaddocks; }
    // Made on first use: most blocks of a farm just read have no results asked for yet.
    TLandPeriodListSet& LandPeriods() { return landPeriods(); }
    TModelPeriodList& ModelPeriods() { return *FModelPeriods; }
    TModelPeriodList& ModelPeriods2() { return *FModelPeriods2; }
    // The per-block model's working state of the block.
    TModelState& ModelState() { return *FModelState; }
    TStockPeriodList& StockPeriods() { return *FStockPeriods; }
    std::int32_t FutureExpansion1() const { return FFutureExpansion1.Value(); }
    std::int32_t FutureExpansion2() const { return FFutureExpansion2.Value(); }

    TPastoralBlock* ExtendTemplate() const { return FExtendTemplate; }
    void SetExtendTemplate(TPastoralBlock* block) { FExtendTemplate = block; }
    TMonthlySingle* ExtendPGR() const { return FExtendPGR.get(); }
    bool Importing() const { return FImporting; }
    void SetImporting(bool on) { FImporting = on; }
    TDailySingle* PGRTemp() const { return FPGRTemp.get(); }
    void SetPGRTemp(std::unique_ptr<TDailySingle> series);
    float TempMass() const { return FTempMass; }
    void SetTempMass(float mass) { FTempMass = mass; }

    // The denominator of the block's results by code over the days day1..day2 for a farm
    // unit: 'A' and 'F' the area; 'E' and 'G' the mean effective and pasture area of the
    // unit's land list (0 without one); the stock codes the on-farm head counts of the stock
    // list; 'T' 1; 0 for any other code (PastoralBlockResults.cpp).
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int farmlet) override;

    // Fill handlers (PastoralBlockResults.cpp). Land: every unit's list gets the same
    // periods, the ten-day thirds of the run split where a crop or nitrogen event starts or
    // ends, with the block's areas, growth and nitrogen on each. Stock: the plan's stock of the
    // block's initial unit period by period, scaled by the share the block's model periods
    // give; empty for a list of another unit.
    void FillLandPeriods(TPeriodList& sender);
    void FillStockPeriods(TPeriodList& sender);
    // After the stored children, "LandPeriods": reaching it fills the all-units land list.
    int ChildCountEx() const override;
    TJSONObject* GetChildEx(int i) const override;
    std::string GetChildNameEx(int i) const override;

    // Touches the land, second model, stock and model results.
    void Touch();
    // Every edit touches the land and second model results.
    void Change() override;
    void RefreshSets();

    void ReadStream2(MemoryStream& s) override;
    // The paddocks once: OldPaddocks is the paddock list again.
    void SaveSnapshot() override;
    void Purge(double before) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

    void MoveYear(std::int32_t years);
    void DropAfter(std::int32_t code);
    void DropBefore(std::int32_t code);
    // Keeps the growth the model gave each third of the run before the run grows: thirds that
    // differ are kept apart, equal ones as the whole month.
    void BeforeExtend();
    // Fills the last `months` months of the run from the template's same calendar months.
    void Extend(std::int32_t months);
    void CopyArraysByMonth() {}

    // The fill of ModelPeriods2: the plan's model results period by period, their farm area
    // this block's and their potential growth scaled to this block's simple potential growth.
    void FillModelPeriods2(TPeriodList& list);
    // The fill of ModelPeriods: runs the plan's per-block model for all its blocks, then gives
    // the block's cover points without a measured mass the model's final cover of their day.
    void RunModel(TPeriodList& list);
    // Take the run handler off ModelPeriods, and put it back, for a caller that fills it.
    void PreModel();
    void PostModel();

    // Child IDs of the irrigation and fertiliser lists and of the cover log, which older readers
    // skip.
    static constexpr std::int32_t IrrigationID = 27;
    static constexpr std::int32_t FertilisersID = 28;
    static constexpr std::int32_t CoversID = 29;

private:
    TLandPeriodListSet& landPeriods() const;
    // Only dairy enterprises read the pasture type and utilisation of a block.
    void touchDairyEnterprises();
    void afterRead();
    void setInitialPct(TUndoSingle& edited, TUndoSingle& other, float pct);
    float initialPct(TUndoSingle& stored, bool green);

    TUndoByte FOldBlockType;
    std::unique_ptr<TCropList> FCrops;
    std::unique_ptr<TCoverLog> FCovers;
    std::unique_ptr<TDecayList> FDecay;
    TPastoralBlock* FExtendTemplate = nullptr;
    std::unique_ptr<TMonthlySingle> FExtendPGR;
    std::unique_ptr<TFertiliserList> FFertilisers;
    std::unique_ptr<TNitrogenList> FNitrogen;
    std::unique_ptr<TIrrigationList> FIrrigation;
    TUndoSingle FInitialControl;
    TUndoString FPGRComment;
    std::unique_ptr<TMonthlySingle> FPGROld;
    std::unique_ptr<TDailySingle> FPGRDaily;
    std::unique_ptr<TDailySingle> FPGRTemp;
    TUndoObjectPointer FPastureType;
    TUndoObjectPointer FUtilisation;
    TUndoBoolean FCtrlPriority;
    std::unique_ptr<TConstraintList> FConstraints;
    TUndoSingle FInitialPctGreen;
    TUndoSingle FInitialPctDead;
    bool FImporting = false;
    mutable std::unique_ptr<TLandPeriodListSet> FLandPeriods;
    TUndoInteger FFutureExpansion1;
    TUndoInteger FFutureExpansion2;
    std::unique_ptr<TModelPeriodList> FModelPeriods;
    std::unique_ptr<TModelPeriodList> FModelPeriods2;
    // Made after the model period lists and freed before them.
    std::unique_ptr<TModelState> FModelState;
    std::unique_ptr<TStockPeriodList> FStockPeriods;
    std::unique_ptr<TOverseerBlockFields> FOverseer;
    float FTempMass = 0.0f;
    std::unique_ptr<TPaddockData> FPaddocks;
    // While a tagged body is read whose paddock entry comes again inside its later Paddocks
    // entry, the earlier one is left unread; and while the tree is walked for a snapshot or a
    // purge, which the paddocks need once.
    bool m_oldPaddocksReadLater = false;
};

// A nitrogen record of files before version 5210, read and discarded.
class TOldNitrogen : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TOldNitrogen(TUndoObject* parent) : TStoreObject(parent) {}
    void ReadStream(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;

    float FArea = 0.0f;
    float FDuration = 0.0f;
    float FRate = 0.0f;
    float FResp = 0.0f;
};

}  // namespace verdane
