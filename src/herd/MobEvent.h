#pragma once

#include "Common/FarmObject.h"
#include "Common/LifetimeID.h"
#include "Common/SharedTypes.h"
#include "Common/UndoString.h"
#include "Common/UndoValues.h"
#include "herd/Hist.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace verdane {

struct ClassInfo;
class TEventList;
class TMob;

// The one-byte kind written before each stored event; the values are stored and never renumbered.
enum class TMobEventType : std::uint8_t {
    etSale = 0,
    etPurchase = 1,
    etShear = 2,
    etDeath = 3,
    etDummy = 4,
    etOldScan = 5,
    etWeanIn = 6,
    etWeanOut = 7,
    etMate = 8,
    etBirth = 9,
    etScan = 10,
    etTransferOut = 11,
    etTransferIn = 12,
    etWeight = 13,
    etTail = 14,
    etVelvet = 15,
    etMonthInitial = 16,
    etMonthFinal = 17,
    etMgte = 18,
    etMate2 = 19,
    etBirth2 = 20,
    etOnceADay = 21,
    etMate3 = 22,
    etNewDryOff = 23,
    etBCS = 24,
    etAdjust = 25,
    etAutoDryOff = 26,
    etSubMonthInitial = 27,
    etSubMonthFinal = 28,
    etRelocate = 29,
    etUnitMove2 = 30
};
inline constexpr int MobEventTypeCount = 31;

// The stored name of a kind; kinds without one are "EventType" and the code in decimal.
std::string EventTypeToString(TMobEventType kind);
// The first kind whose stored name is exactly the text; etDummy when none is.
TMobEventType StringToEventType(std::string_view text);

// The process-wide counter of run-time event identities: the next one handed out, and a reset
// to 1 for tests.
std::int32_t NextEventUID();
void ResetEventUIDs();

// The abstract base of every dated event of a mob: date, comment, stocktake flag, identities and
// the run's pictures of the mob just before and after the event. Owned by its event list (or an
// automatic dry-off list, or a mating history). Events sort by date, then SortOrder, then UID;
// the UID is run-time only and renewed whenever a dated event is re-dated.
class TMobEvent : public TFarmObject {
public:
    static const ClassInfo& Info;
    explicit TMobEvent(TUndoObject* parent);
    ~TMobEvent() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }
    char Code() const override { return 'T'; }

    // The kind's answers; the base raises the abstract-call error.
    virtual bool Any() const;
    std::string Caption() const override;
    virtual std::string Description() const;
    virtual TMobEventType EventType() const;
    virtual std::string ShortCaption() const { return Caption(); }
    virtual std::int32_t SortOrder() const;
    virtual void SetEventDate(double date);
    // Moves the date on by whole calendar months and clears the comment.
    virtual void Extend(std::int32_t months);
    bool CanDelete() const override { return FCanDelete1; }

    double EventDate() const { return FEventDate.Value(); }
    std::string Comment() const { return FComment.Value(); }
    void SetComment(std::string_view text) { FComment.SetValue(text); }
    bool IsStocktake() const { return FIsStocktake.Value(); }
    void SetIsStocktake(bool on) { FIsStocktake.SetValue(on); }
    std::int32_t UID() const { return FUID.Value(); }
    void SetUID(std::int32_t uid) { FUID.SetValue(uid); }
    std::int32_t PAMID() const { return FPAMID.Value(); }
    TLifetimeID& LifetimeID() { return FLifetimeID; }

    bool CanDelete1() const { return FCanDelete1; }
    void SetCanDelete1(bool on) { FCanDelete1 = on; }
    bool CanEdit() const { return FCanEdit; }
    void SetCanEdit(bool on) { FCanEdit = on; }
    bool Marked() const { return FMarked; }
    void SetMarked(bool on) { FMarked = on; }
    bool Processed() const { return FProcessed; }
    void SetProcessed(bool on) { FProcessed = on; }
    bool Temporary() const { return FTemporary; }
    void SetTemporary(bool on) { FTemporary = on; }
    bool IsNull() const { return false; }
    // True when the owning event list has this event selected; setting true selects it.
    bool IsCurrent() const;
    void SetIsCurrent(bool on);

    THist& HistPreLwt() { return FHistPreLwt; }
    THist& HistPreBCS() { return FHistPreBCS; }
    THist& HistPostLwt() { return FHistPostLwt; }
    THist& HistPostBCS() { return FHistPostBCS; }
    THist& HistPreSpread() { return FHistPreSpread; }
    THist& HistPostSpread() { return FHistPostSpread; }
    std::int32_t PreLactNum() const { return FPreLactNum; }
    void SetPreLactNum(std::int32_t n) { FPreLactNum = n; }
    std::int32_t PostLactNum() const { return FPostLactNum; }
    void SetPostLactNum(std::int32_t n) { FPostLactNum = n; }

    // The mob whose events these are; nullptr outside a mob.
    TMob* Mob() const;
    TEventList* EventList() const;

    // Dates.
    std::int32_t DateInt() const;
    std::int32_t EventDay() const;
    std::int32_t EventMonth() const;
    std::int32_t EventHalfMonth() const;
    // 1 for days 1-10, 2 for 11-20, 3 for 21 on.
    std::int32_t SubCode() const;
    std::int32_t MonthCode() const;
    std::int32_t MonthSubCode() const { return MonthCode() * 100 + SubCode(); }
    std::int32_t NearestHalfMonth() const;
    std::int32_t OffsetDateInt() const;
    bool Prior() const;
    bool IsPast() const;
    bool IsFuture() const;
    TMonthEra Era() const;
    std::string DateAsString() const;
    std::string DateYearAsString() const;
    std::string YearAsString() const;
    // That day and month in the run's first year, or the next year for a month before the run's
    // first month; a day beyond the month's end is its last day.
    void SetDayAndMonth(std::int32_t day, std::int32_t month);
    void EnsureDateIsWithinCurrentYear();

    // Texts.
    std::string DatedCaption() const;
    std::string DatedShortCaption() const;
    std::string DatedCaptionWithMob() const;
    // The comment without line breaks, cut to 50 characters and "..." beyond 52.
    std::string CommentText() const;

    // Legacy head: a zero word, name, date, stocktake flag, PAMID, comment.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void SaveSnapshot() override;
    void Purge(double before) override;
    void Undo(double backTo) override;

protected:
    // The event's date moved by whole calendar months, as Extend and the year moves use it.
    double monthsOn(std::int32_t months) const;

private:
    bool FCanDelete1 = true;
    bool FCanEdit = true;
    TUndoString FComment;
    TUndoDateTime FEventDate;
    TUndoBoolean FIsStocktake;
    bool FMarked = false;
    bool FProcessed = false;
    bool FTemporary = false;
    TUndoInteger FUID{nullptr};
    TUndoInteger FUIDNotused{nullptr};
    TUndoInteger FPAMID;
    TLifetimeID FLifetimeID;
    THist FHistPreLwt;
    THist FHistPreBCS;
    THist FHistPostLwt;
    THist FHistPostBCS;
    THist FHistPreSpread;
    THist FHistPostSpread;
    std::int32_t FPreLactNum = 0;
    std::int32_t FPostLactNum = 0;
};

// Events in the order the herd run meets them: earlier date, then lower SortOrder, then lower UID.
int CompareEvents(const TMobEvent& a, const TMobEvent& b);

}  // namespace verdane
