#pragma once

#include "Common/Calendar.h"
#include "Common/FarmObject.h"
#include "TestDays.h"
#include "model/AggregateDenominators.h"
#include "platform/rtl/DateTime.h"

#include <map>
#include <memory>
#include <vector>

namespace verdane::test {

// One denominator request as the owner received it.
struct DenomCall {
    char Code;
    std::int32_t Day1;
    std::int32_t Day2;
    int Unit;
    bool operator==(const DenomCall&) const = default;
};

// Answers denominators from a table by code and records every request.
class DenomTable {
public:
    float answer(char code, std::int32_t day1, std::int32_t day2, int unit) {
        calls.push_back({code, day1, day2, unit});
        const auto found = values.find(code);
        return found == values.end() ? 0.0f : found->second;
    }
    std::map<char, float> values;
    std::vector<DenomCall> calls;
};

// Stands in for a farm: it owns a calendar whose run and display are set by the test.
class TStandInFarm : public TFarmObject, public FarmAccess {
public:
    explicit TStandInFarm(TUndoObject* parent = nullptr) : TFarmObject(parent) {}
    TCalendar* FarmCal() override { return &calendar; }
    bool FarmLongTerm() const override { return false; }
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int unit) override {
        return denominators.answer(code, day1, day2, unit);
    }
    void setRun(std::int32_t startCode, std::int32_t count) {
        calendar.Run()->SetStart1Code(startCode);
        calendar.Run()->SetCount(count);
    }
    void setDisplay(std::int32_t startCode, std::int32_t count) {
        calendar.Display()->SetStart1Code(startCode);
        calendar.Display()->SetCount(count);
    }

    TCalendar calendar{this};
    DenomTable denominators;
};

// Stands in for a model object inside a farm (a plan, a mob) that owns result lists.
class TStandInOwner : public TFarmObject {
public:
    explicit TStandInOwner(TUndoObject* parent) : TFarmObject(parent) {}
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int unit) override {
        return denominators.answer(code, day1, day2, unit);
    }
    DenomTable denominators;
};

// Stands in for the aggregate plan of all open farms.
class TStandInAggregate : public TUndoObject, public AggregateDenominators {
public:
    TStandInAggregate() : TUndoObject(nullptr) {}
    float GetDenom(char code, std::int32_t day1, std::int32_t day2, int unit) override {
        return denominators.answer(code, day1, day2, unit);
    }
    DenomTable denominators;
};

}  // namespace verdane::test
