#pragma once

#include "Common/FarmObject.h"
#include "Common/OptionalValues.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TDairyMating;

// The pregnancy state of a group of cows as a short list of dairy matings, normally one per
// calving year. Carried by every acquisition (its number is then the acquisition's) and by a
// dairy mob as its end-of-run state (its number is then FNumber, set by the run). Owns its
// matings.
class TMatingHistory : public TFarmList {
public:
    static const ClassInfo& Info;
    explicit TMatingHistory(TUndoObject* parent);

    std::int32_t Number() const;
    void SetNumber(std::int32_t n) { FNumber = n; }
    bool OnceADay() const { return FOnceADay.Value(); }
    void SetOnceADay(bool on) { FOnceADay.SetValue(on); }
    TMissingInteger& NumLact() { return FNumLact; }
    TMissingInteger& NumPreg() { return FNumPreg; }

    TDairyMating* AddMating();
    void DeleteMating(TDairyMating* mating);
    TDairyMating* GetMating(int i) const;
    void Clear() override;
    // From the last mating back, the first of the calving year; null when none.
    TDairyMating* FindByCalvingYear(std::int32_t year) const;
    TDairyMating* FindOrCreateByCalvingYear(std::int32_t year, double date, bool clearSpread);
    void SortByDate();
    void ExtendBy(std::int32_t months);
    void MoveYear(std::int32_t years);
    // Copies the source's matings from a year before the run start on, moved back by the years.
    void AssignWithWrap(TMatingHistory& source, std::int32_t years);
    void SetAllCalvedOn(std::int32_t n, double day);
    void ConvertToPercentages(float total);
    void Scale(std::int32_t newNumber, std::int32_t oldNumber);
    // The earliest calving day on or after the run start; 0 when none.
    std::int32_t PlannedStartCalving() const;
    void UpdateMatingHistory(TUndoObject*, std::int32_t) {}

    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;
    std::size_t Size() const override;

    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    // An object of "onceADay", "numLact", "numPreg" and "matingEvents", read in that order.
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    char ReadJSON(MemoryStream& s) override;
    TJSONKind JSONKind() const override { return TJSONKind::Any; }

private:
    char readMatings(MemoryStream& s);

    TUndoBoolean FOnceADay{this};
    TMissingInteger FNumLact{this};
    TMissingInteger FNumPreg{this};
    std::int32_t FNumber = 0;
};

}  // namespace verdane
