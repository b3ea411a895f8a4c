#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/UndoDictionary.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "dairy/FeedClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TCoverLog;
class TPaddock;
class TPaddockCoverList;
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

// What a paddock's land edits need of a feed: its class and the defaults of a new crop of it.
class PaddockFeed {
public:
    virtual ~PaddockFeed() = default;
    virtual TFeedClass FeedClass() const = 0;
    virtual std::int32_t DefMonths() const = 0;
    virtual std::int32_t DefDaysExt() const = 0;
    virtual bool DefRegrassing() const = 0;
};

// A land event of a block (a crop or a nitrogen application) as the paddock's status and land
// edits see it. Days are whole day numbers.
class PaddockLandEvent {
public:
    virtual ~PaddockLandEvent() = default;
    // The paddocks the event covers.
    virtual TPaddockPointerList& Paddocks() = 0;
    virtual std::int32_t Date1() const = 0;
    virtual void SetDate1(std::int32_t day) = 0;
    virtual bool IncludesDate(std::int32_t day) const = 0;
    virtual void SetArea(float area) = 0;
    virtual void SetMapPos1(float position) = 0;
    virtual void SetFlagged(bool flagged) = 0;
    // Deletes the event (undoably) from the land-event list that owns it; the event is gone
    // for the caller afterwards.
    virtual void Delete() = 0;
};

class PaddockCrop : public PaddockLandEvent {
public:
    // nullptr while the crop's feed is not resolved.
    virtual const PaddockFeed* Feed() const = 0;
    virtual std::int32_t Date2() const = 0;
    virtual void SetDate2(std::int32_t day) = 0;
    virtual void SetRegrassing(bool regrassing) = 0;
};

// The crops and nitrogen applications of one pastoral block, in list order.
class PaddockLandEvents {
public:
    virtual ~PaddockLandEvents() = default;
    virtual int CropCount() const = 0;
    virtual PaddockCrop& Crop(int i) = 0;
    // A new crop of the feed at the end of the block's crop list.
    virtual PaddockCrop& AddCrop(const PaddockFeed& feed) = 0;
    virtual int NitrogenCount() const = 0;
    virtual PaddockLandEvent& Nitrogen(int i) = 0;
    virtual PaddockLandEvent& AddNitrogen() = 0;
};

// Gives the land events of the block a paddock stands in, or nullptr when it stands in none.
// The block's crop and nitrogen lists install one once their events exist; until then (and
// for a paddock of the plan's unassigned list) every paddock is pasture and the land edits
// change nothing.
using PaddockLandSource = std::unique_ptr<PaddockLandEvents> (*)(TPaddock& paddock);
void SetPaddockLandSource(PaddockLandSource source);

// Installs a land source for a scope.
class PaddockLandSourceGuard {
public:
    explicit PaddockLandSourceGuard(PaddockLandSource source);
    ~PaddockLandSourceGuard();
    PaddockLandSourceGuard(const PaddockLandSourceGuard&) = delete;
    PaddockLandSourceGuard& operator=(const PaddockLandSourceGuard&) = delete;

private:
    PaddockLandSource m_previous;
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
    TPaddockCoverList& OldCovers() { return *FOldCovers; }
    TCoverLog& Covers() { return *FCovers; }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    bool Selected() const { return FSelected; }
    // Stores a different value; an equal one does nothing.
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

    // The block's daily growth rate for the month and ten-day third of the day, kg DM/ha/day; 0
    // outside a block.
    float GetPastureGrowth(std::int32_t day) const;

    // The land events of the block the paddock stands in (see PaddockLandSource).
    std::unique_ptr<PaddockLandEvents> LandEvents();
    TPaddockStatus GetStatusOn(std::int32_t day);
    // Through the block's land events on the day.
    void ApplyNitrogen(std::int32_t day);
    void PutIntoCrop(std::int32_t day, const PaddockFeed& feed);
    void RestorePasture(std::int32_t day);
    // Takes the paddock out of the event; an event left without paddocks is deleted.
    void RemoveFromLandEvent(PaddockLandEvent& event);
    // The first crop of the block whose last day is `day` and which covers the paddock.
    PaddockCrop* CropEndingOn(PaddockLandEvents& land, std::int32_t day);

    // The status and land edits over given land events; the operations above call these with
    // the paddock's own.
    TPaddockStatus GetStatusOn(PaddockLandEvents& land, std::int32_t day);
    void ApplyNitrogen(PaddockLandEvents& land, std::int32_t day);
    void PutIntoCrop(PaddockLandEvents& land, std::int32_t day, const PaddockFeed& feed);
    void RestorePasture(PaddockLandEvents& land, std::int32_t day);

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
    void setEventAreaAndPosition(PaddockLandEvent& event);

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
    std::unique_ptr<TPaddockCoverList> FOldCovers;
    std::unique_ptr<TCoverLog> FCovers;
    bool FSelected = false;
    TLifetimeID FLifetimeID;
    float FCover = 0.0f;
    bool FInUse = false;
    std::string FUniqueName;
    bool FTempMatched = false;
    std::int32_t FTag = 0;
};

}  // namespace verdane
