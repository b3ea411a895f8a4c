#pragma once

#include "Common/FarmObject.h"
#include "Common/SharedTypes.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TCalendar;

// The show/hide flags of the monitoring views. Four flags are stored and undoable; the other
// sixteen are plain fields that start at their defaults whenever the object is created.
class THarrowbyInfo : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit THarrowbyInfo(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool ShowArea() const { return FShowArea; }
    void SetShowArea(bool on) { FShowArea = on; }
    bool ShowPGR() const { return FShowPGR; }
    void SetShowPGR(bool on) { FShowPGR = on; }
    bool ShowNitrogen() const { return FShowNitrogen; }
    void SetShowNitrogen(bool on) { FShowNitrogen = on; }
    bool ShowCrops() const { return FShowCrops; }
    void SetShowCrops(bool on) { FShowCrops = on; }
    bool ShowCover() const { return FShowCover; }
    void SetShowCover(bool on) { FShowCover = on; }
    bool ShowDeaths() const { return FShowDeaths; }
    void SetShowDeaths(bool on) { FShowDeaths = on; }
    bool ShowFeeds() const { return FShowFeeds.Value(); }
    void SetShowFeeds(bool on) { FShowFeeds.SetValue(on); }
    bool ShowGraphs() const { return FShowGraphs.Value(); }
    void SetShowGraphs(bool on) { FShowGraphs.SetValue(on); }
    bool ShowIntake() const { return FShowIntake; }
    void SetShowIntake(bool on) { FShowIntake = on; }
    bool ShowLand() const { return FShowLand.Value(); }
    void SetShowLand(bool on) { FShowLand.SetValue(on); }
    bool ShowLwg() const { return FShowLwg; }
    void SetShowLwg(bool on) { FShowLwg = on; }
    bool ShowLwt() const { return FShowLwt; }
    void SetShowLwt(bool on) { FShowLwt = on; }
    bool ShowNum() const { return FShowNum; }
    void SetShowNum(bool on) { FShowNum = on; }
    bool ShowOpen() const { return FShowOpen; }
    void SetShowOpen(bool on) { FShowOpen = on; }
    bool ShowPurchases() const { return FShowPurchases; }
    void SetShowPurchases(bool on) { FShowPurchases = on; }
    bool ShowSummary() const { return FShowSummary.Value(); }
    void SetShowSummary(bool on) { FShowSummary.SetValue(on); }
    bool ShowSales() const { return FShowSales; }
    void SetShowSales(bool on) { FShowSales = on; }
    bool ShowTransferIn() const { return FShowTransferIn; }
    void SetShowTransferIn(bool on) { FShowTransferIn = on; }
    bool ShowTransferOut() const { return FShowTransferOut; }
    void SetShowTransferOut(bool on) { FShowTransferOut = on; }
    bool ShowWeans() const { return FShowWeans; }
    void SetShowWeans(bool on) { FShowWeans = on; }

    // Legacy body: ShowFeeds, ShowGraphs, ShowLand, ShowSummary (not the child order).
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    bool FShowArea = true;
    bool FShowPGR = true;
    bool FShowNitrogen = true;
    bool FShowCrops = true;
    bool FShowCover = true;
    bool FShowDeaths = false;
    TUndoBoolean FShowFeeds;
    TUndoBoolean FShowGraphs;
    bool FShowIntake = false;
    TUndoBoolean FShowLand;
    bool FShowLwg = false;
    bool FShowLwt = true;
    bool FShowNum = true;
    bool FShowOpen = false;
    bool FShowPurchases = false;
    TUndoBoolean FShowSummary;
    bool FShowSales = false;
    bool FShowTransferIn = false;
    bool FShowTransferOut = false;
    bool FShowWeans = false;
};

// The show flags of the target-cover views; all on at creation.
class TTargetCoverInfo : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TTargetCoverInfo(TUndoObject* parent);

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    bool ShowTarget() const { return FShowTarget.Value(); }
    void SetShowTarget(bool on) { FShowTarget.SetValue(on); }
    bool ShowRange() const { return FShowRange.Value(); }
    void SetShowRange(bool on) { FShowRange.SetValue(on); }
    bool ShowPlan() const { return FShowPlan.Value(); }
    void SetShowPlan(bool on) { FShowPlan.SetValue(on); }
    bool ShowActual() const { return FShowActual.Value(); }
    void SetShowActual(bool on) { FShowActual.SetValue(on); }

    // Legacy body: ShowActual, ShowPlan, ShowRange, ShowTarget.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FShowTarget;
    TUndoBoolean FShowRange;
    TUndoBoolean FShowPlan;
    TUndoBoolean FShowActual;
};

// The general options of a farm: short- or long-term mode, the price set in use, the file last
// used, display flags, the allowed ranges around the target cover, and values of older files kept
// only until they are converted (the half-monthly ranges and target covers). Owned by the farm as
// its child "General"; the farm is found through TFarmObject::Farm() and may be absent, in which
// case the calendar, name and touch steps are left out.
// Invariant: the farm calendar's LongTerm equals LongTerm() after creation, every setter, undo
// and every read.
// LastFileName and RememberFile have no parent: their changes reach nobody.
class TGeneral : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TGeneral(TUndoObject* parent);
    ~TGeneral() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    // Short-term, price set 0, AutoRun on, every range 200, no description.
    void Clear();

    bool AutoRun() const { return FAutoRun.Value(); }
    void SetAutoRun(bool on) { FAutoRun.SetValue(on); }
    // The stored mode; it hides TFarmObject::LongTerm, which answers the same through the farm.
    bool LongTerm() const { return FLongTerm.Value(); }
    // Switches the farm between short- and long-term mode.
    void SetLongTerm(bool on);
    std::int32_t PriceIndex() const { return FPriceIndex.Value(); }
    // A new index touches the whole farm.
    void SetPriceIndex(std::int32_t index);
    std::string LastUsedFileName() const { return FLastFileName.Value(); }
    // Also gives the root of open farms above the farm the file's folder as its last used one.
    void SetLastUsedFileName(std::string_view fileName);
    bool RememberFile() const { return FRememberFile.Value(); }
    void SetRememberFile(bool on) { FRememberFile.SetValue(on); }
    const std::string& FarmDesc() const { return FFarmDesc; }
    void SetFarmDesc(std::string_view description) { FFarmDesc = description; }
    THarrowbyInfo& Harrowby() { return FHarrowby; }
    // "Long" or "Short"; LongTermAsString adds " Term".
    std::string LongTermAsString1() const;
    std::string LongTermAsString() const;

    // Index 0 is the start of the run, index m the end of its m-th month (0 to 12).
    float GetRangeAbove(int m) const;
    float GetRangeBelow(int m) const;
    // The first and second half of calendar month m (1 to 12) of the old half-monthly covers.
    float GetTargetStartCoverM(int m) const;
    float GetTargetEndCoverM(int m) const;

    // Set when a farm was switched to long-term since the flag was last cleared; the switch back
    // to short-term then warns. Process-wide; creation, destruction, Clear, Undo and the legacy
    // reader clear it.
    static bool LongTermSwitched();
    static void ClearLongTermSwitched();

    void Undo(double backTo) override;
    void WriteStream(MemoryStream& s) override;
    // Version branches of files from 5161 on.
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;

private:
    static constexpr int RangeCount = 13;

    TCalendar* farmCalendar() const;
    // The calendar follows the stored mode and gets a valid start year after a read.
    void afterRead();
    void setAllRanges(float value);

    TUndoSingleArray24 FOldRangeAbove;
    TUndoSingleArray24 FOldRangeBelow;
    TUndoSingleArray24 FTargetStartCover;
    TUndoSingleArray24 FTargetEndCover;
    TUndoBoolean FAutoRun;
    TTargetCoverInfo FCover;
    TUndoInteger FPriceIndex;
    std::string FFarmDesc;
    TUndoString FVerdaneID;
    TUndoString FFarmNameNotused;
    THarrowbyInfo FHarrowby;
    TUndoString FLastFileName;
    TUndoBoolean FLongTerm;
    TUndoBoolean FRememberFile;
    std::array<TUndoSingle, RangeCount> FNewRangeAbove;
    std::array<TUndoSingle, RangeCount> FNewRangeBelow;
};

}  // namespace verdane
