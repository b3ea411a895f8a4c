#pragma once

#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/PastoralBlock.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TBlock;
class TBlocks;
class TCrop;
class TLandEvent;
class TMonthlySingle;
class TPaddock;

// The pastoral blocks of a plan, with the questions that span them: areas by farm unit, scaling
// of the total area, paddocks across blocks, and the plan's actual end covers by month, which
// are stored with the list. Owned by the pastoral group; the plan stores it also as its child
// "OldBlocks".
class TPastoralBlockList : public TBlockList {
public:
    static const ClassInfo& Info;
    explicit TPastoralBlockList(TUndoObject* parent);
    ~TPastoralBlockList() override;

    // Adds a block named "Block", "Block 2", ...
    TUndoObject* AddItem() override;
    TPastoralBlock* GetBlock(int index) const {
        return static_cast<TPastoralBlock*>(GetItem(index));
    }
    TPastoralBlock* GetPastoralBlock(int index) const { return GetBlock(index); }
    int PastoralCount() const { return Count(); }
    // The first block whose name equals `name` exactly.
    TPastoralBlock* FindByName(std::string_view name) const;
    // The plan's blocks the list lies in; nullptr for a list outside any.
    const TBlocks* OwningBlocks() const;

    float GetAreaPlus(std::int32_t unit) const { return GetArea(unit); }
    std::string GetAreaAsString(std::int32_t unit) const;
    float TotalArea() const { return GetArea(-1); }
    // Scales every block to the new total (through the blocks' area setters); blocks of no area
    // share it equally. Within 0.05 of the total nothing changes.
    void SetTotalArea(float area);
    // Brings the total area to the farm area of the farm's cloud model. True when an area changed.
    bool ForceTotalArea(TBlock* lastEdited);
    // The steps of ForceTotalArea after the cloud model's farm area (hectares) is known.
    bool forceTotalAreaTo(double farmArea, TBlock* lastEdited);

    // Block-area-weighted means of the blocks' pasture-type controlled (diet) quality for a
    // calendar month; blocks without a pasture type count in neither sum; 0 with no area.
    float GetControlledQuality(int month) const;
    float GetControlledDietQuality(int month) const;
    // The blocks' utilisation (%) for the calendar month of a month code, weighted by each
    // block's mean pasture area over that month in its land periods; blocks without a
    // utilisation pattern count in neither sum; 0 when the weights sum to 0.
    float GetAvgUtil(std::int32_t code) const;

    // The crops of every block, block by block in list order; GetCrop answers nullptr past the
    // end. The visible ones are the crop lists' visible lists in turn.
    bool AnyCrops() const;
    int CropCount() const;
    TCrop* GetCrop(int index) const;
    int VisibleCropCount() const;
    TCrop* GetVisibleCrop(int index) const;
    // Utilised kg DM of the conserved crops whose last day falls in the month.
    float GetConsDM(std::int32_t code) const;
    float ConsValue() const;
    float ForageValue() const;
    float GrainValue() const;
    float NCost() const;
    // The plan's nitrogen of month code c from its all-units land data: area, the amount per
    // hectare and the response per kg (PastoralBlockListNitrogen.cpp).
    float GetMonthlyNArea(std::int32_t code) const;
    float GetMonthlyNRate(std::int32_t code) const;
    float GetMonthlyNResp(std::int32_t code) const;
    // Replaces the month's applications of every block by one per block, sharing the area (at
    // most the plan's pasture area) by the blocks' pasture areas in the month's first period,
    // with the month's rate and response as they were.
    void SetMonthlyNArea(std::int32_t code, float area);
    // A rate of 0 deletes the month's applications; else every one of them takes it.
    void SetMonthlyNRate(std::int32_t code, float rate);
    void SetMonthlyNResp(std::int32_t code, float response);
    // Block by block, the first crop (when inclCrop) and then the first application (when
    // inclN) without paddocks that starts in the display range.
    TLandEvent* GetFirstEventWithNoPaddocks(bool inclCrop, bool inclN) const;
    // The whole-farm growth rate over the pasture the crops leave, as a factor of the growth
    // rate over the whole area: 1 with at most one block.
    float GetCropFactor(std::int32_t day) const;

    // The initial cover entered while the list has no blocks.
    float StoredInitialCover() const { return FInitialCover; }

    // The pasture state the whole-farm model starts from: the blocks' values weighted by their
    // mean pasture area over the first display month. Without weight: control 1, percentages 0,
    // and the cover the stored one with no blocks, the first block's with two or more, else 0.
    float InitialCover() const;
    float InitialControl() const;
    float InitialPctGreen() const;
    float InitialPctDead() const;
    float InitialPctStem() const { return 100.0f - (InitialPctGreen() + InitialPctDead()); }
    // Each block gets the value through its own setter unless it is within 0.5 (cover), 0.0005
    // (control) or 0.05 (percentages) of the mean; with no blocks only a change is notified. The
    // cover is kept in every case, for a list that has no blocks yet.
    void SetInitialCover(float cover);
    void SetInitialControl(float control);
    void SetInitialPctGreen(float pct);
    void SetInitialPctDead(float pct);
    // Over the blocks with a land period holding the day, weighted by its pasture area: the mean
    // of their pasture types' control curves at the cover, when that is below pct; else pct.
    // Blocks without a pasture type take no part.
    float GetControlPct(std::int32_t day, float cover, float pct) const;
    // The plan's cover log value at the end of the month or third when above 0, else the finish
    // cover of the plan's model results there.
    float GetDisplayEndCover(std::int32_t code, std::int32_t subCode) const;

    // Unique names of every paddock of every block: the first paddock of a name keeps it, later
    // namesakes get " (2)", " (3)", ...
    void BuildUniquePaddockNames();
    int PaddocksWithThisUniqueName(std::string_view name) const;
    TPaddock* PaddockByUniqueName(std::string_view name) const;
    // The first paddock whose identifier under `source` equals `value`; the plan's unassigned
    // paddocks are searched when no block paddock has it.
    TPaddock* PaddockByID(std::string_view source, std::string_view value) const;
    TPaddock* PaddockByNumber(std::int32_t number) const;

    TMonthlySingle& ActualEndCover() { return *FActualEndCover; }

    void MoveYear(std::int32_t years);
    void DropAfter(std::int32_t code);
    void DropBefore(std::int32_t code);
    void TouchAll();
    void RefreshSets();

    // The blocks, then the actual end covers (tagged and legacy forms).
    std::size_t Size() const override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;
    void RecoverMemory() override;

private:
    // Visits every paddock of every block, blocks in list order, until visit answers true;
    // answers the paddock it stopped at.
    template <class Visit>
    TPaddock* findPaddock(Visit visit) const;

    float FInitialCover = 0.0f;
    // Found on first use: the list is made by its group and stays there.
    mutable const TBlocks* m_owningBlocks = nullptr;
    std::unique_ptr<TMonthlySingle> FActualEndCover;
    std::unique_ptr<TMonthlySingle> FPGRModifiedNotUsed;
};

// The "Pastoral" node of the farm tree, owning the pastoral block list.
class TPastoralBlockGroup : public TBlockGroup {
public:
    static const ClassInfo& Info;
    explicit TPastoralBlockGroup(TUndoObject* parent);

    TPastoralBlockList& List() const { return static_cast<TPastoralBlockList&>(*FList); }
    TPastoralBlock* GetBlock(int index) const { return List().GetBlock(index); }
};

}  // namespace verdane
