#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoDictionary.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "dairy/FeedClass.h"
#include "land/CoverLog.h"
#include "land/PaddockCoverList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TCrop;
class TFeed;
class TLandEvent;
class TPaddock;
class TPaddockDayList;
class TPaddockList;
class TPaddockPointerList;
class TPastoralBlock;

// What a paddock is on a day. The stored order is the code.
enum class TPaddockStatus : std::uint8_t {
    psPasture = 0,
    psNitrogen = 1,
    psConservation = 2,
    psCashCrop = 3,
    psFeedCrop = 4,
    psForageCrop = 5
};

// The abbreviation of a paddock name: the first character, capitals and digits while fewer than
// two were taken (the first character counts), every digit, and lower-case letters after a blank
// or a digit. 'Paddock 1' gives 'P1', 'North Block Flat' 'NB', 'river flats 12' 'rf12'.
std::string PaddockAbbreviation(std::string_view name);

// The first run of decimal digits in the text as a number; -1 when there is none, or when the
// run is too long for a 32-bit integer.
std::int32_t ApparentNumberOf(std::string_view name);

// The smallest piece of land of a farm: a named area inside a pastoral block's paddock list, or
// in the plan's list of paddocks not yet placed. Owned by that TPaddockList (its parent). Keeps
// its map outline, initial cover, measured covers, outside identifiers and walk order; the
// feed-wedge fields (Selected, Cover, InUse, Tag, ...) live only in memory.
class TPaddock : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TPaddock(TUndoObject* parent);
    // Made by a reader, which clears the identity before reading it: none is drawn.
    struct ForRead {};
    TPaddock(TUndoObject* parent, ForRead);
    ~TPaddock() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'K'; }

    // Also sets the abbreviation from the new name, over one the user typed.
    void SetName(std::string_view name) override;

    std::string Abbrev() const { return FAbbrev.Value(); }
    void SetAbbrev(std::string_view abbrev) { FAbbrev.SetValue(abbrev); }
    std::string AbbrevOrName() const;
    // Hectares. A negative area is refused: only a change notice goes out.
    float Area() const { return FArea.Value(); }
    void SetArea(float area);
    // kg DM/ha. Values outside 0 to under 10000 are refused: only a change notice goes out.
    float InitialCover() const { return FInitialCover.Value(); }
    void SetInitialCover(float cover);
    std::int32_t WalkOrder() const { return FWalkOrder.Value(); }
    void SetWalkOrder(std::int32_t order) { FWalkOrder.SetValue(order); }
    bool InitialControl() const { return FInitialControl.Value(); }
    void SetInitialControl(bool on) { FInitialControl.SetValue(on); }
    bool HasMap() const { return FHasMap.Value(); }
    void SetHasMap(bool on) { FHasMap.SetValue(on); }
    TUndoIntegerList& CornersX() { return FCornersX; }
    TUndoIntegerList& CornersY() { return FCornersY; }
    // The paddock's identifiers in outside sources by source code ("CX", "DL").
    TUndoDictionary& IDs() { return FIDs; }
    const TUndoDictionary& IDs() const { return FIDs; }
    // The older single pasture-meter number, moved into IDs when a file is read.
    std::int32_t CDaxIDOld() const { return FCDaxIDOld.Value(); }
    void SetCDaxIDOld(std::int32_t id) { FCDaxIDOld.SetValue(id); }
    TPaddockCoverList& OldCovers() { return FOldCovers; }
    TCoverLog& Covers() { return FCovers; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    // The feed wedge's days of its last run; made on first use, as most paddocks of a farm read
    // never take part in a run.
    TPaddockDayList& Days() const;
    bool Selected() const { return FSelected; }
    // Stores a different value and fires the plan's feed-wedge redraw; an equal one does nothing.
    void SetSelected(bool selected);
    float Cover() const { return FCover; }
    void SetCover(float cover) { FCover = cover; }
    bool InUse() const { return FInUse; }
    void SetInUse(bool inUse) { FInUse = inUse; }
    // Cover, less 1000 while in use.
    float AdjCover() const;
    const std::string& UniqueName() const { return FUniqueName; }
    void SetUniqueName(std::string name) { FUniqueName = std::move(name); }
    bool TempMatched() const { return FTempMatched; }
    void SetTempMatched(bool matched) { FTempMatched = matched; }
    std::int32_t Tag() const { return FTag; }
    void SetTag(std::int32_t tag) { FTag = tag; }
    float tmpInitCover = 0.0f;

    // The owning list, or nullptr.
    TPaddockList* List() const;
    // The pastoral block the paddock stands in; nullptr for a paddock of the plan's unassigned
    // list.
    TPastoralBlock* Block() const;
    // Hectares of the paddocks before this one in its owning list: its place on the map strip.
    float YPos() const;
    std::int32_t ApparentNumber() const { return ApparentNumberOf(Name()); }

    // The block's daily growth rate for the month and ten-day third of the day, plus the
    // nitrogen growth of that day per hectare of each application covering the paddock (per
    // hectare of the block's pasture for one without paddocks), kg DM/ha/day; 0 outside a block.
    float GetPastureGrowth(std::int32_t day) const;

    // The land edits over the crops and nitrogen applications of the paddock's block; a paddock
    // of the plan's unassigned list is always pasture and its edits change nothing.
    TPaddockStatus GetStatusOn(std::int32_t day) const;
    void ApplyNitrogen(std::int32_t day);
    void PutIntoCrop(std::int32_t day, TFeed& feed);
    void RestorePasture(std::int32_t day);
    // Takes the paddock out of the event; an event left without paddocks is deleted.
    void RemoveFromLandEvent(TLandEvent& event);
    // The first crop of the block whose last day is `day` and which covers the paddock.
    TCrop* CropEndingOn(std::int32_t day) const;

    // Legacy body: name, area, initial cover, initial control, map, old covers, abbreviation,
    // old pasture-meter number; version branches by the file being read.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    // Fills an empty cover log from the old covers and moves the old pasture-meter number into
    // IDs.
    void afterRead();
    void setEventAreaAndPosition(TLandEvent& event);

    TUndoString FAbbrev;
    TUndoSingle FArea;
    TUndoInteger FWalkOrder;
    TUndoIntegerList FCornersX;
    TUndoIntegerList FCornersY;
    TUndoBoolean FHasMap;
    TUndoSingle FInitialCover;
    TUndoBoolean FInitialControl;
    TUndoDictionary FIDs;
    TUndoInteger FCDaxIDOld;
    // Held in the paddock, not apart: a farm holds thousands of paddocks, each read anew.
    TPaddockCoverList FOldCovers;
    TCoverLog FCovers;
    bool FSelected = false;
    TLifetimeID FLifetimeID;
    float FCover = 0.0f;
    bool FInUse = false;
    std::string FUniqueName;
    bool FTempMatched = false;
    std::int32_t FTag = 0;
    mutable std::unique_ptr<TPaddockDayList> FDays;
};

}  // namespace verdane
