#pragma once

#include "Common/FarmObject.h"
#include "farm/LaterBody.h"

#include <cstdint>
#include <map>

namespace verdane {

struct ClassInfo;

// A plan's pasture cover log. Only the least of it is built: points of a mass by day, held in
// memory, which the conversions of old files make and read. The stored points have no class
// yet, so the stored forms pass over them and write none.
class TCoverLog : public TLaterBody<TFarmList> {
public:
    static const ClassInfo& Info;
    explicit TCoverLog(TUndoObject* parent) : TLaterBody<TFarmList>(parent) {}

    // The point on a day, made with a mass of 0 when there is none.
    float& FindOrCreateOn(std::int32_t date);
    int Count() const { return static_cast<int>(FPoints.size()); }
    bool Empty() const { return FPoints.empty(); }
    // The day of the i-th point, in date order.
    std::int32_t GetPoint(int i) const;
    float MassOn(std::int32_t date) const;
    // The mass of the point on the last day of the month (sub-code 0) or of its third; 0 when
    // there is none.
    float GetCoverByEndMonth(std::int32_t code, std::int32_t subCode) const;
    void DeletePointOn(std::int32_t date);
    void Clear();

private:
    std::map<std::int32_t, float> FPoints;
};

}  // namespace verdane
