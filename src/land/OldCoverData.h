#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoList.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TCoverEventList1;
class TCoverLog;
class TMasterPaddockList;
class TOldCoverData;
class TPlan;

// How a master paddock list was last sorted.
enum class TPaddockSort : std::uint8_t { psNone, psArea, psName, psWalk, psCover };

// A paddock of the older farm-walk covers: its name, area and place in the walk. Owned by the
// master paddock list of a plan's older cover data.
class TMasterPaddock : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TMasterPaddock(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Area() const { return FArea.Value(); }
    void SetArea(float area);
    std::string Name() const { return FName.Value(); }
    void SetName(std::string_view name);
    std::int32_t WalkOrder() const { return FWalkOrder.Value(); }
    // Moves the paddock in the walk; the list renumbers 1 to n.
    void SetWalkOrder(std::int32_t order);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    friend class TMasterPaddockList;
    TMasterPaddockList* list() const;

    TUndoString FName;
    TUndoSingle FArea;
    TUndoInteger FWalkOrder;
    int FTempOrder = 0;
    int FTempDelta = 0;
};

// The master paddocks of older cover data, in list order.
class TMasterPaddockList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TMasterPaddockList(TUndoObject* parent);

    TMasterPaddock* GetPaddock(int i) const { return static_cast<TMasterPaddock*>(GetItem(i)); }
    TUndoObject* AddItem() override;
    // Deletes, then renumbers the walk.
    void DeleteItem(int index) override;

    float TotalArea() const;
    std::string LongestName() const;
    TPaddockSort Sorted() const { return FSorted; }
    void SetSorted(TPaddockSort sort) { FSorted = sort; }
    // One flag for every master paddock list of the process.
    static bool ReverseSort();
    static void SetReverseSort(bool on);
    // The same key again toggles the shared reverse flag first.
    void SortByArea();
    void SortByName();
    void SortByWalkOrder();
    // Gives the walk orders 1 to n in walk order; a paddock just moved goes before the one it
    // meets when it moved up, after it when it moved down. List order is kept.
    void Renumber();

private:
    TPaddockSort FSorted = TPaddockSort::psNone;
};

// One paddock's cover within an older farm-walk event; Master is the master paddock of the
// same cover data, stored as its index there.
class TCoverPaddock : public TStoreObject {
public:
    static const ClassInfo& Info;
    explicit TCoverPaddock(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    float Cover() const { return FCover.Value(); }
    void SetCover(float cover) { FCover.SetValue(cover); }
    TMasterPaddock* Master() const;
    void SetMaster(TMasterPaddock* master);
    float Area() const;
    // Points the stored index at the master list; an index outside it gives no master.
    void ResolveMaster(TMasterPaddockList* masters);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoSingle FCover;
    TUndoObjectPointer FMaster;
};

class TCoverPaddockList : public TUndoList {
public:
    static const ClassInfo& Info;
    explicit TCoverPaddockList(TUndoObject* parent);

    TCoverPaddock* GetPaddock(int i) const { return static_cast<TCoverPaddock*>(GetItem(i)); }
    TCoverPaddock* FindByPaddockObject(const TMasterPaddock* master) const;
    void SortByCover();
};

// One older farm-walk event: a day's farm average cover or paddock covers, with how they were
// measured and the height-to-cover line of the day. Owned by the older events list. The paddock
// covers themselves are read from the cover logs of the plan's paddocks.
class TCoverEvent1 : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TCoverEvent1(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'C'; }

    double EventDate() const { return FEventDate.Value(); }
    // Also places the plan's feed-wedge view days again.
    void SetEventDate(double date);
    std::int32_t DateInt() const { return static_cast<std::int32_t>(FEventDate.Value()); }
    std::int32_t EventDay() const { return DateInt(); }
    std::int32_t MonthCode() const;
    std::int32_t SubCode() const;
    TCoverPaddockList& Paddocks() { return *FPaddocks; }
    float Cover() const { return FCover.Value(); }
    void SetCover(float cover) { FCover.SetValue(cover); }
    bool AverageOnly() const { return FAverageOnly.Value(); }
    void SetAverageOnly(bool on) { FAverageOnly.SetValue(on); }
    bool NewlyCreated() const { return FNewlyCreated; }
    void SetNewlyCreated(bool on) { FNewlyCreated = on; }
    // 1 for a stored value of 0 or less; only a value above 0 is stored.
    float Slope() const;
    void SetSlope(float slope);
    // 0 for a negative stored value; only a value of 0 or more is stored.
    float Intercept() const;
    void SetIntercept(float intercept);
    std::uint8_t Method() const { return FMethod.Value(); }
    void SetMethod(std::uint8_t method) { FMethod.SetValue(method); }
    // The source's name in the data-source dictionary, stored as its code there.
    std::string Source() const;
    void SetSource(std::string_view name);
    std::string Source1() const;

    float HeightToCover(float height) const { return height * Slope() + Intercept(); }
    float CoverToHeight(float cover) const { return (cover - Intercept()) / Slope(); }
    // Area-weighted over the pasture paddocks with a cover on the day; 0 when none.
    float CalculatedCover();
    float BestCover();
    float DisplayCover() { return BestCover(); }
    // A whole part equal to the current best cover's changes nothing.
    void SetBestCover(float cover);
    float BestHeight() { return CoverToHeight(BestCover()); }
    void SetBestHeight(float height) { SetBestCover(HeightToCover(height)); }
    int PaddockCount();
    bool Empty();
    // A quarter of the pasture paddocks (rounded) measured, or none.
    bool EnoughPaddocks();
    bool AllPaddocks();
    std::string Warning();
    std::string Caption() const override;
    bool CanDuplicate() const override { return false; }
    float MaxCover() const { return 0.0f; }
    float TotArea() const { return 0.0f; }

    float NetGrowth();
    bool NetGrowthValid();
    bool NetGrowthEnoughPaddocks();
    bool NetGrowthShortEnough();
    std::string NetGrowthRatio();
    std::string NetGrowthTimeRatio();

    // Legacy body of the given file version; the store name is not part of it.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void readLegacy(MemoryStream& s, std::int16_t version);

private:
    friend class TCoverEventList1;
    TPlan* plan() const;
    TCoverEventList1* list() const;
    void calculateNetGrowth();

    TUndoDateTime FEventDate;
    std::unique_ptr<TCoverPaddockList> FPaddocks;
    TUndoSingle FCover;
    TUndoBoolean FAverageOnly;
    bool FNewlyCreated = false;
    TUndoSingle FSlope;
    TUndoSingle FIntercept;
    TUndoByte FMethod;
    TUndoString FSource;
    float FNetGrowth = 0.0f;
    bool FNetGrowthValid = false;
    bool FNetGrowthEnoughPaddocks = false;
    bool FNetGrowthShortEnough = false;
    std::string FNetGrowthRatio;
    std::string FNetGrowthTimeRatio;
};

// The older farm-walk events of a plan, in the order added until sorted; look-ups scan in list
// order.
class TCoverEventList1 : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TCoverEventList1(TUndoObject* parent);

    TCoverEvent1* GetEvent(int i) const { return static_cast<TCoverEvent1*>(GetItem(i)); }
    TCoverEvent1* Events(int i) const { return GetEvent(i); }
    TCoverEvent1* GetEventOn(std::int32_t day) const;
    TCoverEvent1* FindOrCreateOn(std::int32_t day);
    double CurrentDate1() const { return FCurrentDate1; }
    void SetCurrentDate1(double day) { FCurrentDate1 = day; }
    TCoverEvent1* Current();
    // Makes the event nearest to `day` (less than 16 days away) current, or a new one on `day`.
    void FindNearest(std::int32_t day);
    bool AnyNear(std::int32_t day);
    void DeleteOn(std::int32_t day);
    // Also deletes the day from the cover logs of the plan's paddocks.
    void DeleteItem(int index) override;
    void ClearExceptInitial();
    bool GetAnyByMonth(std::int32_t code, std::int32_t sub) const;
    bool GetAnyByEndMonth(std::int32_t code, std::int32_t sub) const;
    float GetCoverByEndMonth(std::int32_t code, std::int32_t sub) const;
    void SetCoverByEndMonth(std::int32_t code, std::int32_t sub, float cover);
    bool GetCanEditGrowth(std::int32_t code) const;
    bool AnyInDisplay() const;
    std::int32_t MostRecentDate() const;
    std::int32_t GetMostRecentDateBefore(std::int32_t day) const;
    std::int32_t GetMostRecentDateBefore1(std::int32_t day);
    std::int32_t GetPreviousDate(std::int32_t day);
    void CalculateNetGrowth();
    void SortByDate();
    // Marks the day of every paddock cover point as average-only.
    void UpdateFromPaddocks();

    void Change() override;

private:
    double FCurrentDate1 = 0.0;
    bool FNetGrowthIntact = false;
};

// The older form of a plan's measured covers: farm-walk events and their master paddocks. Owned
// by the plan, which converts it into its cover logs after a read and back before a save.
class TOldCoverData : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TOldCoverData(TUndoObject* parent);
    ~TOldCoverData() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TCoverEventList1& Events() { return *FEvents; }
    TMasterPaddockList& Paddocks() { return *FPaddocks; }
    // Set by no operation of the program: the legacy form then starts with its own version.
    bool StandAlone() const { return FStandAlone; }
    void SetStandAlone(bool on) { FStandAlone = on; }

    void Clear();
    void MoveYear(int years);
    // Clears the plan's log and fills it and the paddocks' logs from the events in the run.
    void CopyToCoverLog(TCoverLog& log);
    // Writes the plan log's supplied masses into the events of their days. The events mirror the
    // log: an event of a day in the run without a supplied mass there is removed, so that a
    // cover deleted from the log does not come back through the legacy form.
    void CopyFromCoverLog(TCoverLog& log);
    void Export(std::string_view) {}

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    void resolveMasters();

    std::unique_ptr<TMasterPaddockList> FPaddocks;
    std::unique_ptr<TCoverEventList1> FEvents;
    bool FStandAlone = false;
};

// The stored form a farm was read from, for the conversion of its older covers.
enum class TCoverForm : std::uint8_t { cfLegacy, cfTagged, cfJSON };

// Brings a plan read from `form` (of file `version`) in step with its older covers, once every
// child of the farm is read: the paddocks' readings go into their cover logs (not from JSON)
// when those are still empty; for legacy files before 6376 every day of a paddock cover becomes
// an average-only event; then the older events go into the plan's log when it is still empty.
// Last, the older forms are brought in step with the logs, as a write would.
void ConvertOldCovers(TPlan& plan, TCoverForm form, std::int16_t version);

}  // namespace verdane
