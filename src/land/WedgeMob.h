#pragma once

#include "Common/FarmObject.h"
#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

struct ClassInfo;
class TFeedWedge;
class TGrazingList;
class TGrazingRecordList;
class TMob;
class TTemporalSingle;
class TWedgeMob;
enum class TDairyState : std::uint8_t;

// One grazing group of a mob in the feed wedge: its milkers or its dries. Knows its number of
// animals by date (the herd's, or the wedge's own when the mob uses wedge numbers), its pasture
// intake per head (from and back into the dairy mob's feeding), the grazings of the last wedge
// run (not stored) and the user's grazing records. Owned by its wedge mob.
class TWedgeSubMob : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TWedgeSubMob(TUndoObject* parent, bool isMilkers = false);
    ~TWedgeSubMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'S'; }

    TWedgeMob* WedgeMob() const;
    TMob* Mob() const;
    bool IsMilkers() const { return m_isMilkers; }
    void SetIsMilkers(bool on) { m_isMilkers = on; }
    std::int32_t Index = 0;
    std::int32_t DaysRemaining = 0;

    TGrazingList& Grazings() const { return *FGrazings; }
    TGrazingRecordList& GrazingRecords() const { return *FGrazingRecords; }
    TTemporalSingle& Number() const { return *FNumber; }

    // The wedge's own number when the mob uses wedge numbers, else the herd's.
    float GetNumber(std::int32_t day) const;
    float GetLocalNumber(std::int32_t day) const;
    // The mob period's on-farm lactating (milkers) or dry (dries) number; 0 outside the periods.
    float GetVerdaneNumber(std::int32_t day) const;
    void SetLocalNumber(std::int32_t day, float x);
    void SetLocalNumberByRange(std::int32_t day1, std::int32_t day2, float x);
    // The mean over day1..day2; 0 when day2 < day1.
    float GetNumberByRange(std::int32_t day1, std::int32_t day2) const;
    // kg DM of pasture removed per head per day, from the mob's stock results of the day's
    // ten-day third; 0 outside the run or without animals.
    float GetIntake(std::int32_t day) const;
    float GetTotIntake(std::int32_t day) const { return GetNumber(day) * GetIntake(day); }
    float GetNumberWithIntake(std::int32_t day) const;
    // Writes the intake back into the mob's feeding for the day's month and third.
    void SetIntake(std::int32_t day, float x);
    // Any animals on a day of the month (subPart 0) or of its ten-day third (1 to 3).
    bool GetAny(std::int32_t code, std::int32_t subPart) const;
    // Any animals between the wedge's two view days.
    bool IsCurrent() const;
    // The wedge mob's name, with " (Milkers)" or " (Dries)" when the mob can lactate.
    std::string Name() const override;
    // Moves the own numbers by whole years and deletes every grazing record.
    void MoveYear1(std::int32_t years);
    // Clears the own numbers, the unused series and the grazings; records stay.
    void Clear();

    // Kg DM of the group's intake on a day of the last wedge run that no paddock gave: its
    // grazing was grazed to 0, or there was no pasture that day. 0 outside the run.
    float deficitOn(std::int32_t day) const;
    // No deficit on any of the run's days.
    void clearDeficits(std::int32_t firstDay, std::int32_t lastDay);
    void addDeficit(std::int32_t day, float kg);

    // Legacy body: the three series and the records; 6378 to 6402 add a flag that switches the
    // wedge on for the farm, the plan's model and the mob.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TFeedWedge* feedWedge() const;
    void dateChanged() const;

    std::unique_ptr<TTemporalSingle> FNumber;
    std::unique_ptr<TTemporalSingle> FPostGrazeNotUsed;
    std::unique_ptr<TTemporalSingle> FRotationNotUsed;
    std::unique_ptr<TGrazingList> FGrazings;
    std::unique_ptr<TGrazingRecordList> FGrazingRecords;
    TUndoBoolean FNumbersLastEditedByWedgeNotUsed;
    bool m_isMilkers;
    std::int32_t m_deficitStart = 0;
    std::vector<float> m_deficits;
};

// A mob's part in the feed wedge: whether it takes part, and its milkers and dries. Created by
// the mob with the mob as parent.
class TWedgeMob : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TWedgeMob(TUndoObject* parent);
    ~TWedgeMob() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TMob* Parent() const;
    bool Include() const { return FInclude.Value(); }
    void SetInclude(bool on) { FInclude.SetValue(on); }
    TWedgeSubMob& Milkers() const { return *FMilkers; }
    TWedgeSubMob& Dries() const { return *FDries; }

    // The mob's name in force at the wedge's start month.
    std::string Name() const;
    // A female mob old enough at the year start to calve within the run (22 months).
    bool CanLactate() const;
    // Either group's mean number over the run is above 0.
    bool Any() const;
    void Clear();
    void MoveYear(std::int32_t years);
    // Copies the herd's numbers into the wedge's own at each mob period's start, then switches
    // the mob to wedge numbers.
    void FillNumbersFromMob();
    // Edits the own numbers of the total (dsAll), the dries (dsDry) or the milkers (dsLact).
    void SetNumber(std::int32_t day1, std::int32_t day2, float x, TDairyState state,
                   bool reconcile);

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;

private:
    TUndoBoolean FInclude;
    std::unique_ptr<TWedgeSubMob> FMilkers;
    std::unique_ptr<TWedgeSubMob> FDries;
};

}  // namespace verdane
