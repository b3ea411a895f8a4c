/*
 * Supplies what the kinds of mob event have in common: a date with the calendar questions asked of
 * it, an identity number, short texts, and the stored forms. Derived kinds provide the caption,
 * type and sort order, which throw here. Dates changed through SetEventDate renew the identity
 * number, and CompareEvents uses that number last, after date and sort order. The readers fill the
 * fields first and check the date afterwards, while older streams are brought to the present form
 * as they are read.
 */
#include "herd/MobEvent.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/MonthCode.h"
#include "Common/StoredValueError.h"
#include "herd/EventDates.h"
#include "herd/EventList.h"
#include "herd/Mob.h"
#include "herd/Purchase.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/ProcessState.h"

#include <array>
#include <atomic>
#include <cmath>

namespace verdane {

const ClassInfo& TMobEvent::Info = RegisterClass<TMobEvent>("TMobEvent", 'T');

namespace {

std::atomic<std::int32_t> g_nextUID{1};

// Indexed by the numeric value of TMobEventType, so a name must keep its position.
constexpr std::array<std::string_view, MobEventTypeCount> StoredNames{
    "Sale",       "Purchase", "Shear", "Death",    "", "",
    "WeanIn",     "WeanOut",  "",      "",         "", "TransferOut",
    "TransferIn", "Weight",   "",      "Velvet",   "", "",
    "Management", "Mate2",    "",      "OnceADay", "", "DryOff",
    "BCS",        "",         "",      "",         "", "Relocate",
    "UnitMove"};

}  // namespace

// A code that has no name in the table, or lies past its end, becomes "EventType" and its number,
// such as EventType40.
std::string EventTypeToString(TMobEventType kind) {
    const auto code = static_cast<std::size_t>(kind);
    if (code < StoredNames.size() && !StoredNames[code].empty())
        return std::string(StoredNames[code]);
    return "EventType" + std::to_string(code);
}

// Tries each code through EventTypeToString, so names and numbered forms are both read back.
// Unknown text gives etDummy.
TMobEventType StringToEventType(std::string_view text) {
    for (int code = 0; code < MobEventTypeCount; ++code)
        if (EventTypeToString(static_cast<TMobEventType>(code)) == text)
            return static_cast<TMobEventType>(code);
    return TMobEventType::etDummy;
}

std::int32_t NextEventUID() {
    return g_nextUID++;
}

void ResetEventUIDs() {
    g_nextUID = 1;
}

TMobEvent::TMobEvent(TUndoObject* parent)
    : TFarmObject(parent),
      FComment(this),
      FEventDate(this),
      FIsStocktake(this),
      FPAMID(this),
      FLifetimeID(this) {
    FHistPreLwt.SetDiscrete(true);
    FHistPreBCS.SetDiscrete(true);
    FHistPostLwt.SetDiscrete(true);
    FHistPostBCS.SetDiscrete(true);
    // Each new event draws its own number, so events with the same date and sort order keep the
    // order in which they were made.
    FUID.SetValue(NextEventUID());
}

TMobEvent::~TMobEvent() = default;

// Extends the parent's table and is built once, on the first call. FUID has no entry, and
// SaveSnapshot, Purge and Undo below deal with it by name.
const ChildTable& TMobEvent::Children() {
    static const ChildTable table(TFarmObject::Children(),
                                  {{"EventDate", 1, &ChildOf<&TMobEvent::FEventDate>},
                                   {"IsStocktake", 2, &ChildOf<&TMobEvent::FIsStocktake>},
                                   {"UIDNotUsed", 3, &ChildOf<&TMobEvent::FUIDNotused>, false},
                                   {"PAMID", 4, &ChildOf<&TMobEvent::FPAMID>},
                                   {"Comment", 5, &ChildOf<&TMobEvent::FComment>},
                                   {"LifetimeID", 312, &ChildOf<&TMobEvent::FLifetimeID>}});
    return table;
}

// This and the next four methods must be overridden by each kind of event. CompareEvents needs
// SortOrder as soon as two dates are equal.
bool TMobEvent::Any() const {
    throw AbstractError();
}

std::string TMobEvent::Caption() const {
    throw AbstractError();
}

std::string TMobEvent::Description() const {
    throw AbstractError();
}

TMobEventType TMobEvent::EventType() const {
    throw AbstractError();
}

std::int32_t TMobEvent::SortOrder() const {
    throw AbstractError();
}

// A real move from one date to another takes a new number, which places the event after its equals
// on the new day. The first date given to an undated event keeps the number from the constructor.
void TMobEvent::SetEventDate(double date) {
    const double current = FEventDate.Value();
    if (date != current && current != 0) FUID.SetValue(NextEventUID());
    FEventDate.SetValue(date);
}

double TMobEvent::monthsOn(std::int32_t months) const {
    return IncMonth(EventDate(), months);
}

// Goes through SetEventDate, so the moved event also gets a new number. The comment is not carried
// along.
void TMobEvent::Extend(std::int32_t months) {
    SetEventDate(monthsOn(months));
    FComment.SetValue("");
}

TMob* TMobEvent::Mob() const {
    return const_cast<TMobEvent*>(this)->GetAncestor<TMob>();
}

TEventList* TMobEvent::EventList() const {
    return dynamic_cast<TEventList*>(Parent());
}

bool TMobEvent::IsCurrent() const {
    const TEventList* list = EventList();
    return list && list->CurrentEvent() == this;
}

// Passing false does nothing; an event stops being current when the list is given another one.
void TMobEvent::SetIsCurrent(bool on) {
    if (!on) return;
    if (TEventList* list = EventList()) list->SetCurrentEvent(this);
}

// Dates ----------------------------------------------------------------------------------------

std::int32_t TMobEvent::DateInt() const {
    return DateOf(EventDate());
}

std::int32_t TMobEvent::EventDay() const {
    int year = 0, month = 0, day = 0;
    DecodeDate(EventDate(), year, month, day);
    return day;
}

std::int32_t TMobEvent::EventMonth() const {
    // An undated event reports month 0 instead of the month of the calendar's zero date.
    if (EventDate() == 0) return 0;
    int year = 0, month = 0, day = 0;
    DecodeDate(EventDate(), year, month, day);
    return month;
}

// Numbers the half-months from 1 to 24: 10 March gives 5 and 20 March gives 6.
std::int32_t TMobEvent::EventHalfMonth() const {
    return 2 * EventMonth() - (EventDay() <= 15 ? 1 : 0);
}

// The last third takes all days after the 20th, so its length varies with the month.
std::int32_t TMobEvent::SubCode() const {
    const std::int32_t day = EventDay();
    return day <= 10 ? 1 : (day <= 20 ? 2 : 3);
}

std::int32_t TMobEvent::MonthCode() const {
    return DateToMonthCode(DateInt());
}

// Days up to the 7th count as the first half, days from the 23rd as the first half of the next
// month, so 25 March gives 7. In the last month of the run's year the late days stay put, so that
// they don't move past its end. A result of 25 wraps to 1.
std::int32_t TMobEvent::NearestHalfMonth() const {
    const std::int32_t month = EventMonth();
    const std::int32_t day = EventDay();
    const std::int32_t startMonth = Cal()->Run()->Start1Month();
    const std::int32_t lastMonth = startMonth == 1 ? 12 : startMonth - 1;
    std::int32_t result = 2 * month;
    if (day <= 7)
        result = 2 * month - 1;
    else if (day >= 23 && month != lastMonth)
        result = 2 * month + 1;
    return result > 24 ? 1 : result;
}

std::int32_t TMobEvent::OffsetDateInt() const {
    // Without a farm the calendar is not asked and the plain date is returned.
    if (!Farm()) return DateInt();
    const std::int32_t years = Cal()->OffsetYears();
    if (years == 0) return DateInt();
    return DateOf(IncMonth(EventDate(), -12 * years));
}

bool TMobEvent::Prior() const {
    return EventDate() < Cal()->Run()->StartDate();
}

// The current month itself is neither past nor future. With no positive current month code,
// nothing is past.
bool TMobEvent::IsPast() const {
    const std::int32_t current = Cal()->Current1Code();
    return current > 0 && MonthCode() < current;
}

bool TMobEvent::IsFuture() const {
    return Cal()->Current1Code() < MonthCode();
}

TMonthEra TMobEvent::Era() const {
    return Cal()->GetEraByCode(MonthCode());
}

std::string TMobEvent::DateAsString() const {
    return FormatDateTime("dd mmm", EventDate());
}

std::string TMobEvent::DateYearAsString() const {
    return FormatDateTime("dd mmm yy", EventDate());
}

std::string TMobEvent::YearAsString() const {
    return FormatDateTime("yy", EventDate());
}

// The year follows from the run: with a start in July, April falls in the year after the start
// year. A day beyond the end of the month is cut to its last day, so 31 April becomes 30 April,
// but a day below 1 or a bad month throws.
void TMobEvent::SetDayAndMonth(std::int32_t day, std::int32_t month) {
    if (month < 1 || month > 12 || day < 1)
        throw StoredValueError("an event's day and month out of range (day " + std::to_string(day) +
                                   " of month " + std::to_string(month) + ")",
                               this);
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t year = run.Start1Year() + (month < run.Start1Month() ? 1 : 0);
    SetEventDate(EncodeDate(year, month, std::min(day, DaysInAMonth(year, month))));
}

// Moves a date outside the run to the same day and month within the year that begins at the run's
// start.
void TMobEvent::EnsureDateIsWithinCurrentYear() {
    const TMonthRange& run = *Cal()->Run();
    const double date = EventDate();
    if (date >= run.StartDate() && date <= run.EndDate()) return;
    int year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    // 29 February may not exist in the start year, so it travels as the 28th and gets its day back
    // only if the final year is a leap year.
    const bool leapDay = month == 2 && day == 29;
    if (leapDay) day = 28;
    double moved = EncodeDate(run.Start1Year(), month, day);
    if (moved < run.StartDate()) moved = IncMonth(moved, 12);
    DecodeDate(moved, year, month, day);
    if (leapDay && IsLeapYear(year)) moved += 1;
    SetEventDate(moved);
}

// Texts ----------------------------------------------------------------------------------------

std::string TMobEvent::DatedCaption() const {
    return DateYearAsString() + "  " + Caption();
}

std::string TMobEvent::DatedShortCaption() const {
    return DateYearAsString() + " " + ShortCaption();
}

std::string TMobEvent::DatedCaptionWithMob() const {
    const TMob* mob = Mob();
    return DateYearAsString() + " : " + Caption() + " : " + (mob ? mob->Name() : std::string());
}

std::string TMobEvent::CommentText() const {
    std::string text;
    for (char c : Comment())
        if (c != '\n' && c != '\r') text += c;
    // Lengths up to 52 are kept whole; longer text is cut to 50 and three dots are added.
    if (text.size() > 52) text = text.substr(0, 50) + "...";
    return text;
}

// Stored forms ---------------------------------------------------------------------------------

void TMobEvent::WriteStream(MemoryStream& s) {
    // Keeps the place of a number that ReadStream reads and drops. The order of writing here must
    // match the order of reading there.
    s.WriteInt32(0);
    TFarmObject::WriteStream(s);
    FEventDate.WriteStream(s);
    FIsStocktake.WriteStream(s);
    FPAMID.WriteStream(s);
    FComment.WriteStream(s);
}

void TMobEvent::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    FLifetimeID.Clear();
    if (v > 6302) s.ReadInt32();
    TFarmObject::ReadStream(s);
    if (v > 6117) {
        FEventDate.ReadStream(s);
        CheckStoredEventDate(FEventDate.Value(), this);
    } else {
        // Older streams hold only a day and a month, and the year is worked out from the run. A
        // zero in either one means the start of the run.
        const std::uint8_t day = s.ReadUInt8();
        const std::uint8_t month = s.ReadUInt8();
        if (day == 0 || month == 0)
            SetEventDate(Cal()->Run()->StartDate());
        else
            SetDayAndMonth(day, month);
    }
    FIsStocktake.ReadStream(s);
    FPAMID.ReadStream(s);
    // The value still has to be read, to keep the stream in step, and is then discarded for these
    // versions.
    if (v < 6310) FPAMID.SetValue(0);
    if (v > 5602) FComment.ReadStream(s);
}

void TMobEvent::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TFarmObject::ReadStream2(s);
    // Can only run after the base class has filled the date; the acquisition check below likewise
    // needs the fields in place.
    CheckStoredEventDate(FEventDate.Value(), this);
    if (const auto* acquire = dynamic_cast<const TAcquire*>(this)) CheckStoredAcquisition(*acquire);
}

char TMobEvent::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TFarmObject::ReadJSON(s);
    CheckStoredEventDate(FEventDate.Value(), this);
    if (const auto* acquire = dynamic_cast<const TAcquire*>(this)) CheckStoredAcquisition(*acquire);
    return end;
}

void TMobEvent::SaveSnapshot() {
    TFarmObject::SaveSnapshot();
    FUID.SaveSnapshot();
}

void TMobEvent::Purge(double before) {
    TFarmObject::Purge(before);
    FUID.Purge(before);
}

void TMobEvent::Undo(double backTo) {
    TFarmObject::Undo(backTo);
    FUID.Undo(backTo);
}

// Orders by date, then sort order, then number. Zero is returned only when all three agree.
int CompareEvents(const TMobEvent& a, const TMobEvent& b) {
    if (a.EventDate() != b.EventDate()) return a.EventDate() < b.EventDate() ? -1 : 1;
    const std::int32_t sa = a.SortOrder();
    const std::int32_t sb = b.SortOrder();
    if (sa != sb) return sa < sb ? -1 : 1;
    if (a.UID() != b.UID()) return a.UID() < b.UID() ? -1 : 1;
    return 0;
}

namespace {

// The variable exists for its initialiser, which registers the reset while the program starts up.
[[maybe_unused]] const bool eventUIDsResetRegistered =
    RegisterProcessStateReset("MobEvent.NextUID", ResetEventUIDs);

}  // namespace

}  // namespace verdane
