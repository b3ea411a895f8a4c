#pragma once

#include "Common/FarmObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TFeed;
class TMob;
class TRationItem;

// One half-month ration of a mob in an older file: lines of feeds and amounts. A mob owns 24,
// one per half of each calendar month (CalHm 1 to 24: (CalHm + 1) div 2 is the calendar month).
// Only the legacy form below 6122 carries them; current files keep feeding in the supplements,
// into which the plan converts the rations after reading.
class TRation : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TRation(TUndoObject* parent);

    TMob* Mob() const;
    std::int32_t CalHm() const { return FCalHm; }
    void SetCalHm(std::int32_t half) { FCalHm = half; }
    std::int32_t CalMonth() const { return (FCalHm + 1) / 2; }
    std::int32_t DefaultFeed() const { return FDefaultFeed; }
    void SetDefaultFeed(std::int32_t index) { FDefaultFeed = index; }

    // A new line at the end, then a change notification.
    TUndoObject* AddItem() override;
    TRationItem* GetRationItem(int i) const;
    TRationItem* FindByFeed(const TFeed* feed) const;
    TRationItem* FindOrCreateByFeed(TFeed* feed);
    // The first line of the feed; 0 without one.
    float GetAmountPerHead(const TFeed* feed);
    float GetAmountTotal(const TFeed* feed);
    float GetAmountPercent(const TFeed* feed);
    float GetAmountDMPerHead(std::int32_t month, const TFeed* feed);
    float GetAmountDMTotal(std::int32_t month, const TFeed* feed);
    void SetAmountPerHead(TFeed* feed, float x);
    void SetAmountTotal(TFeed* feed, float x);
    void SetAmountPercent(TFeed* feed, float x);
    void SetAmountDMPerHead(std::int32_t month, TFeed* feed, float x);
    void SetAmountDMTotal(std::int32_t month, TFeed* feed, float x);
    float Cost();
    bool GetFeedInUse(const TFeed* feed) const;
    float AsStdDM();
    void SetAsStdDM(float x) { ScaleRations(x); }
    float GetStdDMFeed(std::int32_t feedIndex);
    void SetStdDMFeed(std::int32_t feedIndex, float x);
    // Standard DM with one decimal, empty when there is none.
    std::string AsString();
    // Blank text scales to 0; text that is not a number raises the number parser's error.
    void SetAsString(std::string_view text);
    // A negative total changes nothing.
    void ScaleRations(float newStdDM);
    // Deletes the lines of value exactly 0, from the last.
    void RemoveEmpties();
    // Later lines of a feed add to its first line, then the empty lines go.
    void MergeMultipleEntries();
    void ConvertToAmountRule();
    void ResolveFeeds();

private:
    TFeed* feedAt(std::int32_t index) const;

    std::int32_t FCalHm = 0;
    std::int32_t FDefaultFeed = 0;
};

}  // namespace verdane
