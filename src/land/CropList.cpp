/*
 * Holds the crops sown on a pastoral block and answers questions about them: area in the ground on
 * a day, yields, costs, cash value and feeding dates. A crop finds its block, plan and farm
 * through its parents and draws its default yield, prices and utilisation from the feed it refers
 * to, so most results are 0 without a feed. Edits pass up through Change, which touches the plan's
 * supplements and the list's cached visible crops. Three stored forms are read; the oldest depends
 * on the file version and must be consumed field by field in the order it was written.
 */
#include "land/CropList.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "Common/HalfMonths.h"
#include "Common/MonthCode.h"
#include "Common/VerdanePalette.h"
#include "dairy/Feed.h"
#include "dairy/FeedList.h"
#include "dairy/SupplementList.h"
#include "farm/Farm.h"
#include "farm/PaddockData.h"
#include "farm/PaddockList.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "finance/ExpenseModel.h"
#include "finance/ExpensePlan.h"
#include "finance/ExpenseYear.h"
#include "finance/ExpenseYearList.h"
#include "land/LandPeriodListSet.h"
#include "platform/canvas/BitmapCanvas.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatDateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/MemoryStream.h"
#include "platform/rtl/Rounding.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace verdane {

const ClassInfo& TCrop::Info = RegisterClass<TCrop>("TCrop", 'C');
const ClassInfo& TCropList::Info = RegisterClass<TCropList>("TCropList");

namespace {

// Legacy gates of the crop body.
constexpr std::int16_t ReservedAbove = 6302;
// The suffix tells how a gate is tested: Above means version > n, From means >=, Below means <.
// The difference matters at the boundary: a 6356 file holds the full production cost
// (CostFullFrom) but no regrassing cost (RegrassingCostAbove).
constexpr std::int16_t RetiredFirstBelow = 5150;
constexpr std::int16_t CostValueFrom = 6338;
constexpr std::int16_t CostFullFrom = 6356;
constexpr std::int16_t RegrassingCostAbove = 6356;
constexpr std::int16_t RegrassingAbove = 5574;
constexpr std::int16_t RetiredSecondBelow = 6205;
constexpr std::int16_t DatesAbove = 6135;
constexpr std::int16_t RetiredListAbove = 5140;
constexpr std::int16_t PaddocksAbove = 6371;
constexpr std::int16_t AreaAbove = 5549;
constexpr std::int16_t RetiredThirdAbove = 6121;
constexpr std::int16_t MapPosAbove = 6203;
constexpr std::int16_t CommentAbove = 6311;
constexpr std::int16_t FutureExpansionAbove = 6335;

// Exclusive upper limit: SetRawYieldPerHa ignores a yield of exactly this value.
constexpr float MaxYieldPerHa = 100000.0f;

TFarm* farmOf(const TUndoObject& object) {
    return dynamic_cast<TFarm*>(FindFarm(&object));
}

TUndoList* feedsOf(const TUndoObject& object) {
    TFarm* farm = farmOf(object);
    return farm ? &farm->Feeds() : nullptr;
}

// A crop's parent is its list and the list's parent is the block, hence the step up from `list`.
// Gives null when the list is null or stands outside a pastoral block.
TUndoList* blockPaddocks(TUndoObject* list) {
    auto* block = list ? dynamic_cast<TPastoralBlock*>(list->Parent()) : nullptr;
    return block ? &block->Paddocks().List() : nullptr;
}

bool isConservation(TFeedClass c) {
    return c == TFeedClass::fcConserved;
}
bool isFeedCrop(TFeedClass c) {
    return c == TFeedClass::fcFeed || c == TFeedClass::fcForage;
}
bool isCashCrop(TFeedClass c) {
    return c == TFeedClass::fcCashCrop;
}

std::int32_t calendarMonthOf(double date) {
    return MonthCodeMonth(DateToMonthCode(DateOf(date)));
}

bool contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

}  // namespace

// TCrop ----------------------------------------------------------------------------------------

TCrop::TCrop(TUndoObject* parent)
    : TLandEvent(parent),
      FProductionCostActual(this),
      FRegrassingCostActual(this),
      FPaddocks(std::make_unique<TPaddockPointerList>(this)),
      FDate1(this),
      FDate2(this),
      FRegrassing(this),
      FYieldPerHa(this),
      FArea(this),
      FMapPos1(this),
      FMaxArea(nullptr),
      FComment(this),
      FFutureExpansion(this),
      FFeed(this) {
    // The lists that the references point into are set first, because the default feed below is
    // taken from FFeed's data list.
    FPaddocks->SetDataList(blockPaddocks(parent));
    FFeed.SetDataList(feedsOf(*this));
    // Both dates start on the first displayed day, so a new crop lasts one day until its dates are
    // set.
    if (Farm()) {
        FDate1.SetValue(Cal()->Display()->StartDate());
        FDate2.SetValue(FDate1.Value());
    }
    // The default feed and its yield are written straight to the fields, not through SetFeed, so
    // constructing a crop does not touch the plan's supplements.
    if (TUndoList* feeds = FFeed.DataList(); feeds && feeds->Count() > 0) {
        auto* first = static_cast<TFeed*>(feeds->GetItem(0));
        FFeed.SetReference(first);
        FYieldPerHa.SetValue(first->DefYield());
    }
    FImage.SetOnRebuild([this](Bitmap& bitmap) { drawImage(bitmap); });
}

TCrop::~TCrop() = default;

const ChildTable& TCrop::Children() {
    static const ChildTable table(
        TLandEvent::Children(),
        {{"Area", 1, &ChildOf<&TCrop::FArea>},
         {"Comment", 2, &ChildOf<&TCrop::FComment>},
         {"StartDate", 3, &ChildOf<&TCrop::FDate1>},
         {"EndDate", 4, &ChildOf<&TCrop::FDate2>},
         {"Feed", 5, &ChildOf<&TCrop::FFeed>},
         {"ProductionCostActual", 6, &ChildOf<&TCrop::FProductionCostActual>},
         {"RegrassingCostActual", 7, &ChildOf<&TCrop::FRegrassingCostActual>},
         {"Regrassing", 8, &ChildOf<&TCrop::FRegrassing>},
         {"YieldPerHa", 9, &ChildOf<&TCrop::FYieldPerHa>},
         {"MapPos", 10, &ChildOf<&TCrop::FMapPos1>},
         {"MaxArea", 11, &ChildOf<&TCrop::FMaxArea>},
         {"Paddocks", 12, &ChildOf<&TCrop::FPaddocks>},
         {"LifetimeID", 15, &ChildOf<&TCrop::FLifetimeID>}});
    return table;
}

TCropList* TCrop::List() const {
    return dynamic_cast<TCropList*>(Parent());
}

TPastoralBlock* TCrop::pastoralBlock() const {
    return dynamic_cast<TPastoralBlock*>(Block());
}

TPlan* TCrop::plan() const {
    TPastoralBlock* block = pastoralBlock();
    return block ? block->owningPlan() : nullptr;
}

void TCrop::touchSupplements() {
    if (TPlan* owner = plan()) owner->Supps().TouchAll();
}

// The plan's supplements are touched only after the base class has handled the change, and not at
// all while changes are suppressed.
void TCrop::Change() {
    if (Suppressed()) return;
    TLandEvent::Change();
    touchSupplements();
}

// Linked paddocks overrule the stored area. Although const, this getter writes their area back to
// FArea when the two differ, so a mere read can change a stored value; the comparison keeps equal
// values from being written again.
float TCrop::Area() const {
    if (FPaddocks->Count() > 0) {
        const float paddocks = FPaddocks->Area();
        if (paddocks != FArea.Value()) FArea.SetValue(paddocks);
    }
    return FArea.Value();
}

// Limits the area to between 0 and the block's area, then slides the crop back so that it ends
// inside the block. In a 50 ha block, a crop at position 40 given 20 ha moves to position 30. With
// linked paddocks the value lasts only until the next call of Area().
void TCrop::SetArea(float area) {
    TBlock* block = Block();
    if (block) {
        const float blockArea = block->Area();
        area = std::max(std::min(area, blockArea), 0.0f);
        if (MapPos1() + area > blockArea) SetMapPos1(blockArea - area);
    } else {
        area = std::max(area, 0.0f);
    }
    FArea.SetValue(area);
}

// Counts both end days: a crop from day 1 to day 10 lasts 10 days. SetDays is the inverse, which
// is why it subtracts 1.
std::int32_t TCrop::Days() const {
    return static_cast<std::int32_t>(Round(Date2() - Date1() + 1));
}

void TCrop::SetDays(std::int32_t days) {
    SetDate2(Date1() + days - 1);
}

TFeed* TCrop::Feed() const {
    return static_cast<TFeed*>(FFeed.Reference());
}

// Changing the feed resets the yield to the new feed's default, so code that wants to keep a yield
// must set it after the feed. Null and the present feed are ignored, which leaves an edited yield
// alone.
void TCrop::SetFeed(TFeed* feed) {
    if (!feed || feed == Feed()) return;
    FFeed.SetReference(feed);
    FYieldPerHa.SetValue(feed->DefYield());
    touchSupplements();
    FImage.Touch();
}

// Without a feed this answers fcBought, so callers that must tell a missing feed from a bought one
// test Feed() as well.
TFeedClass TCrop::FeedClass() const {
    const TFeed* feed = Feed();
    return feed ? feed->FeedClass() : TFeedClass::fcBought;
}

// A yield outside 0 to MaxYieldPerHa is dropped, not clamped, and the old yield stays.
void TCrop::SetRawYieldPerHa(float yield) {
    if (yield < 0.0f || yield >= MaxYieldPerHa || yield == FYieldPerHa.Value()) return;
    FYieldPerHa.SetValue(yield);
    touchSupplements();
}

float TCrop::RawYield() const {
    return Area() * RawYieldPerHa();
}

// The conversion uses the calendar month in which the crop ends, as do the utilised yields below.
float TCrop::RawYieldDM() const {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(RawYield(), calendarMonthOf(Date2()), TFeedMeasure::fmDM)
                : 0.0f;
}

// Utilisation is a percentage: 10 units/ha at 85 % gives 8.5.
float TCrop::UtilisedYieldPerHa() const {
    const TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return RawYieldPerHa() * feed->Util2().GetDailyByMonth(calendarMonthOf(Date2()), 0) / 100.0f;
}

float TCrop::UtilisedYield() const {
    return Area() * UtilisedYieldPerHa();
}

float TCrop::UtilisedYieldDM() const {
    const TFeed* feed = Feed();
    return feed ? feed->UnitsToMeasure(RawYield(), calendarMonthOf(Date2()), TFeedMeasure::fmUtilDM)
                : 0.0f;
}

// Prices are looked up by the full month code of the crop's end, unlike utilisation, which goes by
// calendar month alone.
float TCrop::CashValue() const {
    TFeed* feed = Feed();
    if (!feed) return 0.0f;
    return RawYield() * feed->CashPrices().GetDailyByMonth(MonthCode2(), 0);
}

bool TCrop::HasPredecessor() const {
    const TCropList* list = List();
    return list && list->HasPredecessor(*this);
}

// A crop already in the ground on the run's first day, or one that carries on another crop, gets
// no modelled production cost. The comparison is strict, so a start on the run's first day does
// not count.
bool TCrop::CostApplies() const {
    if (!Farm()) return false;
    return Date1() > Cal()->Run()->StartDate() && !HasPredecessor();
}

float TCrop::ProductionCostModel() const {
    const TFeed* feed = Feed();
    if (!feed || !CostApplies()) return 0.0f;
    return Area() * feed->CostHa() + RawYield() * feed->CostUnit();
}

// An actual cost wins whenever it exists, even when it is 0; the model only fills in for a missing
// one.
float TCrop::ProductionCostBest() const {
    return FProductionCostActual.Exists() ? FProductionCostActual.Value() : ProductionCostModel();
}

// Uses the regrassing rate of the expense year nearest the month the crop ends. CostApplies is not
// consulted here, unlike in ProductionCostModel.
float TCrop::RegrassingCostModel() const {
    if (!Regrassing()) return 0.0f;
    TPlan* owner = plan();
    TExpensePlan* expenses = owner ? owner->ExpensePlan() : nullptr;
    if (!expenses) return 0.0f;
    TExpenseYear* year = expenses->Years().GetNearestByCode(MonthCode2());
    return Area() * year->Model().Regrass().Value();
}

float TCrop::RegrassingCostBest() const {
    return FRegrassingCostActual.Exists() ? FRegrassingCostActual.Value() : RegrassingCostModel();
}

// A feed used after harvest is ready its delay after the end date: ending on day 100 with a delay
// of 21 gives day 121. Other feeds count the delay from the start date, except that a crop
// standing at the run's start or continuing another is ready at once.
double TCrop::FeedingDate() const {
    const TFeed* feed = Feed();
    if (!feed) return Date1();
    if (feed->PostHarvest()) return Date2() + feed->FeedDelay();
    if ((Farm() && Date1() == Cal()->Run()->StartDate()) || HasPredecessor()) return Date1();
    return Date1() + feed->FeedDelay();
}

// Two closed ranges overlap when each starts no later than the other ends, so one shared day is
// enough.
bool TCrop::GetIncludesMonth(std::int32_t code) const {
    return Date1() <= SubMonthEndDate(code, 0) && SubMonthStartDate(code, 0) <= Date2();
}

// Finds the kind from words in the feed's name, ignoring case, and gives 0 for anything but a
// forage with a known word. Turnips are tested first: "Globe Turnips" gives 2, other turnips 1.
// After that the table's order decides, so a name with both "rape" and "kale" gives 3.
int TCrop::FodderCode() const {
    const TFeed* feed = Feed();
    if (!feed || feed->FeedClass() != TFeedClass::fcForage) return 0;
    const std::string name = LowerCase(feed->Name());
    if (contains(name, "turnips")) return contains(name, "globe") ? 2 : 1;
    static constexpr std::pair<std::string_view, int> kinds[] = {
        {"kale", 3}, {"rape", 4}, {"swede", 5}, {"oats", 6}, {"triticale", 7}, {"maize", 8}};
    for (const auto& [word, code] : kinds)
        if (contains(name, word)) return code;
    return 0;
}

// True for a crop of more than one day that ended before the run starts. The list leaves such
// crops out when it is written, so they are gone after a save and reload. A one-day crop, or one
// whose end precedes its start, is not prior.
bool TCrop::Prior() const {
    if (!Farm()) return false;
    return Date2() > Date1() && Date2() < Cal()->Run()->StartDate();
}

const Bitmap& TCrop::Image() {
    return FImage.GetBitmap();
}

void TCrop::drawImage(Bitmap& bitmap) {
    bitmap = Bitmap(16, 16);
    BitmapCanvas canvas(bitmap);
    canvas.brush().Style = BrushStyle::Solid;
    canvas.brush().Color = VerdanePalette().ListView.Face();
    canvas.fillRect({0, 0, 16, 16});
    canvas.pen().Style = PenStyle::Solid;
    canvas.pen().Width = 1;
    canvas.pen().Color = clBlack;
    // The outline must be closed before the fills: each flood fill spreads until it meets black,
    // so a gap would let the colour out. The line at y = 9 then parts the top half, filled from
    // (8, 6), from the front, filled from (8, 10).
    canvas.moveTo(4, 4);
    for (const auto& [x, y] : {std::pair{11, 4}, {13, 8}, {13, 12}, {2, 12}, {2, 9}, {4, 4}})
        canvas.lineTo(x, y);
    canvas.moveTo(2, 9);
    canvas.lineTo(13, 9);
    const TFeed* feed = Feed();
    const bool coloured = feed && Area() > 0.0f;
    canvas.brush().Color = coloured ? feed->Color() : clSilver;
    canvas.floodFill(8, 6, clBlack, FloodFillStyle::Border);
    canvas.brush().Color = coloured ? DarkenColor(feed->Color(), 50) : clSilver;
    canvas.floodFill(8, 10, clBlack, FloodFillStyle::Border);
}

void TCrop::WriteStream(MemoryStream& s) {
    // A placeholder that ReadStream skips in versions above ReservedAbove. The fields after it
    // carry no names, so their order must match ReadStream exactly.
    s.WriteInt32(0);
    TStoreObject::WriteStream(s);
    FFeed.WriteStream(s);
    FProductionCostActual.WriteStream(s);
    FRegrassingCostActual.WriteStream(s);
    FRegrassing.WriteStream(s);
    FYieldPerHa.WriteStream(s);
    FDate1.WriteStream(s);
    FDate2.WriteStream(s);
    FPaddocks->WriteStream(s);
    FArea.WriteStream(s);
    FMapPos1.WriteStream(s);
    FComment.WriteStream(s);
    FFutureExpansion.WriteStream(s);
}

// Turns 24 half-month flags into a start and an end date. The flags are stored from calendar month
// 1 on, whichever month the run begins with.
void TCrop::readHalfMonths(MemoryStream& s) {
    std::array<bool, HalfMonthCount> flags{};
    const TMonthRange& run = *Cal()->Run();
    const std::int32_t firstMonth = run.Start1Month();
    for (std::int32_t k = 1; k <= 12; ++k) {
        // Rotates the calendar month to its place in the run. With a run starting in month 6,
        // month 6 goes to 0 and month 5 to -1 + 12 = 11.
        std::int32_t r = k - firstMonth;
        if (r < 0) r += 12;
        for (int half = 0; half < 2; ++half)
            flags[static_cast<std::size_t>(r * 2 + half)] = s.ReadUInt8() != 0;
    }
    const double start = run.StartDate();
    double date1 = 0.0;
    double date2 = 0.0;
    bool previous = false;
    for (int r = 0; r < 12; ++r) {
        const double monthStart = IncMonth(start, r);
        for (int half = 0; half < 2; ++half) {
            const bool flag = flags[static_cast<std::size_t>(r * 2 + half)];
            const double date = half == 0 ? monthStart : monthStart + 15;
            // A rising flag sets the start and a falling one the end on the day before, later
            // edges overwriting earlier ones. Flags set in the run's first two and last two months
            // thus leave the start in its eleventh month and the end in its second: a wrapped crop
            // with its end before its start, the kind DuplicateWrappedCrops splits.
            if (flag && !previous) date1 = date;
            if (previous && !flag) date2 = date - 1;
            previous = flag;
        }
    }
    // The flags never fell, so the crop lasts to the end of the twelfth month.
    if (date2 == 0.0) date2 = IncMonth(start, 12) - 1;
    FDate1.SetValue(date1);
    FDate2.SetValue(date2);
}

// Reads the oldest form. Values no longer used must still be read, because skipping one would
// shift all the fields behind it.
void TCrop::ReadStream(MemoryStream& s) {
    const std::int16_t version = ReadFileVersion();
    FLifetimeID.Clear();
    if (version > ReservedAbove) s.ReadInt32();
    TStoreObject::ReadStream(s);
    if (version < RetiredFirstBelow) s.ReadInt32();
    FFeed.ReadStream(s);
    TPastoralBlock* block = pastoralBlock();
    // While the block is being imported the feed reference is left unresolved; ResolveFeeds on the
    // list can resolve it afterwards.
    if (!(block && block->Importing())) FFeed.Resolve();
    if (version >= CostFullFrom) {
        FProductionCostActual.ReadStream(s);
    } else if (version >= CostValueFrom) {
        // Versions 6338 to 6355 stored only a value. It is read to keep the place in the stream
        // and marked as not existing, so the modelled cost is used.
        FProductionCostActual.ReadValueOnly(s);
        FProductionCostActual.SetExists(false);
    }
    if (version > RegrassingCostAbove) FRegrassingCostActual.ReadStream(s);
    if (version > RegrassingAbove) FRegrassing.ReadStream(s);
    if (version < RetiredSecondBelow) s.ReadInt32();
    FYieldPerHa.ReadStream(s);
    if (version > DatesAbove) {
        FDate1.ReadStream(s);
        FDate2.ReadStream(s);
    } else {
        readHalfMonths(s);
    }
    // Versions 5141 to 6135 hold a list here that is read into a temporary and dropped.
    if (version > RetiredListAbove && version <= DatesAbove) {
        TUndoIntegerList retired(nullptr);
        retired.ReadStream(s);
    }
    if (version > PaddocksAbove) FPaddocks->ReadStream(s);
    if (version > AreaAbove) FArea.ReadStream(s);
    if (version > RetiredThirdAbove && version < RetiredSecondBelow) s.ReadInt32();
    if (version > MapPosAbove) FMapPos1.ReadStream(s);
    if (version > CommentAbove) FComment.ReadStream(s);
    if (version > FutureExpansionAbove) FFutureExpansion.ReadStream(s);
    // The check comes before the clamping below, which would otherwise hide a stored date outside
    // the run.
    CheckStoredLandDate(*this, "a crop", "date1", Date1());
    CheckStoredLandDate(*this, "a crop", "date2", Date2());
    const TMonthRange& run = *Cal()->Run();
    // Each date is clamped on its own, so a crop lying wholly after the run shrinks to one day on
    // the run's last day.
    for (TUndoDate* date : {&FDate1, &FDate2}) {
        if (date->Value() < run.StartDate()) date->SetValue(run.StartDate());
        if (date->Value() > run.EndDate()) date->SetValue(run.EndDate());
    }
}

void TCrop::ReadStream2(MemoryStream& s) {
    FLifetimeID.Clear();
    TLandEvent::ReadStream2(s);
    FFeed.Resolve();
}

char TCrop::ReadJSON(MemoryStream& s) {
    FLifetimeID.Clear();
    const char end = TLandEvent::ReadJSON(s);
    FFeed.Resolve();
    return end;
}

// TCropList ------------------------------------------------------------------------------------

TCropList::TCropList(TUndoObject* parent) : TLandEventList(parent, &TCrop::Info) {}

TPastoralBlock* TCropList::Block() const {
    return dynamic_cast<TPastoralBlock*>(Parent());
}

void TCropList::Change() {
    if (Suppressed()) return;
    TLandEventList::Change();
    TouchVisible();
}

// The name is chosen before the crop is added, so the new crop cannot clash with itself.
TUndoObject* TCropList::AddItem() {
    const std::string name = UniqueName("Crop", true);
    TUndoObject* added = TLandEventList::AddItem();
    static_cast<TCrop*>(added)->SetName(name);
    Change();
    return added;
}

// A crop being read is made directly, without the generated name that AddItem gives.
TUndoObject* TCropList::CreateItemForRead(MemoryStream&, bool) {
    return Add(ItemClass()->Create(this));
}

// The feed is set first, then the general name from AddItem is replaced with a unique one built
// from the feed's name.
TCrop& TCropList::AddCrop(TFeed& feed) {
    auto& crop = *static_cast<TCrop*>(AddItem());
    crop.SetFeed(&feed);
    crop.SetName(UniqueName(feed.Name(), true));
    return crop;
}

// A crop matches by its start day and feed together; the first match wins. For a new crop only the
// start date is set here, so the caller should see to the end date.
TCrop& TCropList::FindOrCreateOn(std::int32_t day, TFeed& feed) {
    for (int i = 0; i < Count(); ++i)
        if (GetCrop(i)->DateInt1() == day && GetCrop(i)->Feed() == &feed) return *GetCrop(i);
    TCrop& crop = AddCrop(feed);
    crop.SetDate1(day);
    return crop;
}

void TCropList::DeleteInvalidCrops() {
    deleteWhere([](const TLandEvent& event) { return !static_cast<const TCrop&>(event).Feed(); });
}

float TCropList::CropAreaOn(double date, TFeedClass feedClass) const {
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TCrop& crop = *GetCrop(i);
        if (!crop.Feed() || crop.Feed()->FeedClass() != feedClass || !crop.InScope()) continue;
        // A crop whose end precedes its start wraps round: it is in the ground up to its end and
        // again from its start. Both end days count in either case.
        const bool inGround = crop.Date2() < crop.Date1()
                                  ? date <= crop.Date2() || date >= crop.Date1()
                                  : crop.Date1() <= date && date <= crop.Date2();
        if (inGround) area += crop.Area();
    }
    return area;
}

// The same sum over all feed classes, which also counts crops without a feed.
float TCropList::CropAreaOn1(double date) const {
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TCrop& crop = *GetCrop(i);
        if (!crop.InScope()) continue;
        const bool inGround = crop.Date2() < crop.Date1()
                                  ? date <= crop.Date2() || date >= crop.Date1()
                                  : crop.Date1() <= date && date <= crop.Date2();
        if (inGround) area += crop.Area();
    }
    return area;
}

// For 5 ha on days 1 to 10 and 4 ha on days 8 to 20, the range 5 to 15 tests days 5 and 8, which
// give 5 and 9, so the answer is 9. A reversed range gives 0.
float TCropList::MaxCropAreaBetween(double d1, double d2) const {
    const std::int32_t first = DateOf(d1);
    const std::int32_t last = DateOf(d2);
    if (last < first) return 0.0f;
    // The sum only rises on a day a crop starts, so those days and the first are enough.
    std::vector<std::int32_t> days{first};
    for (int i = 0; i < Count(); ++i) {
        const std::int32_t start = GetCrop(i)->DateInt1();
        if (start > first && start <= last) days.push_back(start);
    }
    float largest = 0.0f;
    for (const std::int32_t day : days) {
        float area = 0.0f;
        for (int i = 0; i < Count(); ++i)
            if (GetCrop(i)->IncludesDate(day)) area += GetCrop(i)->Area();
        largest = std::max(largest, area);
    }
    return largest;
}

// A predecessor has the same feed, area and map position and ends on the day before this crop
// starts. The comparisons are exact, so even a slight change of area breaks the link, and with it
// the results of CostApplies and FeedingDate.
bool TCropList::HasPredecessor(const TCrop& crop) const {
    for (int i = 0; i < Count(); ++i) {
        const TCrop& other = *GetCrop(i);
        if (&other == &crop) continue;
        if (other.Feed() == crop.Feed() && other.Area() == crop.Area() &&
            other.MapPos1() == crop.MapPos1() && other.Date2() == crop.Date1() - 1)
            return true;
    }
    return false;
}

int TCropList::CountUsingFeed(const TFeed& feed) const {
    int count = 0;
    for (int i = 0; i < Count(); ++i) count += GetCrop(i)->Feed() == &feed ? 1 : 0;
    return count;
}

// The cache is rebuilt after a touch or when rangeKey() has changed, since a new range can alter
// what is visible without any crop changing. It holds plain pointers to this list's crops, sorted
// by start, then map position, then end.
TAuxList<TCrop>& TCropList::Visible() {
    if (!FVisible.Intact() || !(m_visibleKey == rangeKey())) {
        m_visibleKey = rangeKey();
        FVisible.Clear();
        for (int i = 0; i < Count(); ++i)
            if (GetCrop(i)->Visible()) FVisible.Add(GetCrop(i));
        FVisible.SetIntact(true);
        FVisible.SortWith([](TCrop* a, TCrop* b) {
            if (a->Date1() != b->Date1()) return a->Date1() < b->Date1() ? -1 : 1;
            if (a->MapPos1() != b->MapPos1()) return a->MapPos1() < b->MapPos1() ? -1 : 1;
            if (a->Date2() != b->Date2()) return a->Date2() < b->Date2() ? -1 : 1;
            return 0;
        });
    }
    return FVisible;
}

int TCropList::FodderCount() {
    int count = 0;
    for (int i = 0; i < Count(); ++i)
        if (GetCrop(i)->Visible() && GetCrop(i)->IsFodder()) ++count;
    return count;
}

// Counts from 0 in the list's own order, not the sorted order of Visible(), over the same crops as
// FodderCount. The index goes down only on a match because the && stops earlier; an index past the
// last match gives null.
TCrop* TCropList::GetFodderCrop(int index) {
    for (int i = 0; i < Count(); ++i) {
        TCrop* crop = GetCrop(i);
        if (crop->Visible() && crop->IsFodder() && index-- == 0) return crop;
    }
    return nullptr;
}

float TCropList::classArea(bool (*inClass)(TFeedClass)) const {
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (GetCrop(i)->Feed() && inClass(GetCrop(i)->FeedClass())) area += GetCrop(i)->Area();
    return area;
}

float TCropList::classValue(bool (*inClass)(TFeedClass)) const {
    float value = 0.0f;
    for (int i = 0; i < Count(); ++i)
        if (GetCrop(i)->Feed() && inClass(GetCrop(i)->FeedClass()))
            value += GetCrop(i)->CashValue();
    return value;
}

float TCropList::ConservationTotalArea() const {
    return classArea(isConservation);
}
float TCropList::FeedCropTotalArea() const {
    return classArea(isFeedCrop);
}
float TCropList::CashCropTotalArea() const {
    return classArea(isCashCrop);
}
float TCropList::ConservationValue() const {
    return classValue(isConservation);
}
float TCropList::FeedCropValue() const {
    return classValue(isFeedCrop);
}
float TCropList::CashCropValue() const {
    return classValue(isCashCrop);
}

// Allows 0.1 ha over the block's area before reporting. FWarningMonth is set to the first period
// that exceeds it and is not cleared otherwise, so it is meaningful only after a true result.
bool TCropList::BlockAreaExceeded() {
    TPastoralBlock* block = Block();
    if (!block) return false;
    TLandPeriodSet& periods = block->LandPeriods().AllUnits().All();
    for (int i = 0; i < periods.Count(); ++i) {
        TLandPeriod& period = *periods.GetPeriod(i);
        if (period.Data().Area().RawCrop() > block->Area() + 0.1f) {
            FWarningMonth = FormatDateTime("mmm yy", period.StartDate());
            return true;
        }
    }
    return false;
}

// Takes a feed caption, with or without " (ha)", and sums its crops that overlap the displayed
// range. Crops of 2.5 and 3 ha give "5.5 (2)"; a single one shows no count, and none gives an
// empty string.
std::string TCropList::GetQAString(std::string_view name) const {
    std::string caption(name);
    if (const auto at = caption.find(" (ha)"); at != std::string::npos) caption.erase(at, 5);
    const TMonthRange& display = *Cal()->Display();
    int count = 0;
    float area = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        const TCrop& crop = *GetCrop(i);
        if (!crop.Feed() || crop.Feed()->Caption() != caption) continue;
        if (crop.Date2() < display.StartDate() || crop.Date1() > display.EndDate()) continue;
        ++count;
        area += crop.Area();
    }
    if (count == 0) return {};
    std::string text = FormatFloat("0.0", area);
    if (count > 1) text += " (" + std::to_string(count) + ")";
    return text;
}

// Splits a crop whose end precedes its start into two a year apart. One from 1 November to 31
// January of the same year 2 becomes November of year 1 to January of year 2, and the copy runs
// from November of year 2 to January of year 3.
void TCropList::DuplicateWrappedCrops() {
    for (int i = 0; i < Count(); ++i) {
        TCrop& crop = *GetCrop(i);
        if (!(crop.Date2() < crop.Date1())) continue;
        const double date1 = crop.Date1();
        crop.SetDate1(IncMonth(date1, -12));
        auto* copy = static_cast<TCrop*>(Insert(i + 1, std::make_unique<TCrop>(this)));
        copy->SetName(UniqueName(crop.Caption(), true));
        copy->SetFeed(crop.Feed());
        copy->ProductionCostActual().Assign(crop.ProductionCostActual());
        copy->RegrassingCostActual().Assign(crop.RegrassingCostActual());
        copy->SetRegrassing(crop.Regrassing());
        // Must follow SetFeed, which resets the yield to the feed's default.
        copy->SetRawYieldPerHa(crop.RawYieldPerHa());
        copy->SetArea(crop.Area());
        copy->SetDate1(date1);
        copy->SetDate2(IncMonth(crop.Date2(), 12));
        // Steps over the copy just inserted.
        ++i;
    }
}

// Fills the last `months` months of this run with copies of the source's crops that start in the
// same calendar month. Nothing happens when the source is empty or either list has no farm.
void TCropList::Extend(TCropList& source, std::int32_t months) {
    if (source.Count() == 0 || !Farm() || !source.Farm()) return;
    const TMonthRange& run = *Cal()->Run();
    const TMonthRange& sourceRun = *source.Cal()->Run();
    TFarm* farm = farmOf(*this);
    TFarm* sourceFarm = farmOf(source);
    TFeed* sourceFirst =
        sourceFarm && sourceFarm->Feeds().Count() > 0 ? sourceFarm->Feeds().GetFeed(0) : nullptr;
    const int count = run.Count();
    // With a run of 24 months and `months` of 12, m goes from 12 to 23; asking for more months
    // than the run has starts at 0.
    for (int m = std::max(0, count - months); m < count; ++m) {
        const std::int32_t code = run.Months().GetMonth(m)->Code();
        const TMonth* sourceMonth = sourceRun.GetCalMonth(MonthCodeMonth(code));
        if (!sourceMonth) continue;
        const std::int32_t sourceCode = sourceMonth->Code();
        // The copies are appended to this list, which may be the source: count the source first.
        const int sourceCount = source.Count();
        for (int i = 0; i < sourceCount; ++i) {
            TCrop& original = *source.GetCrop(i);
            if (original.MonthCode1() != sourceCode) continue;
            const float yield = original.RawYieldPerHa();
            TFeed* originalFeed = original.Feed();
            auto& copy = *static_cast<TCrop*>(AddItem());
            // The source crop itself is changed for the length of the Assign. SetFeed also resets
            // its yield, which is why both were saved above and are put back, feed first, whether
            // or not Assign throws.
            if (sourceFirst) original.SetFeed(sourceFirst);
            try {
                copy.Assign(original);
            } catch (...) {
                if (originalFeed) original.SetFeed(originalFeed);
                original.SetRawYieldPerHa(yield);
                throw;
            }
            if (originalFeed) original.SetFeed(originalFeed);
            copy.SetName(UniqueName(original.Caption(), true));
            // The copy needs a feed from this list's farm, which may differ from the source's, so
            // a matching one is found or created there.
            if (originalFeed && farm) copy.SetFeed(farm->Feeds().FindOrCreateMatch(*originalFeed));
            // Both dates move by the same number of months, so the crop keeps its place in the
            // season.
            const std::int32_t shift = MonthsBetweenCodes(sourceCode, code);
            copy.SetDate1(IncMonth(original.Date1(), shift));
            copy.SetDate2(IncMonth(original.Date2(), shift));
            // The paddock links are dropped, so the copy's area no longer follows any paddocks.
            copy.Paddocks().Clear();
            copy.SetComment("");
            copy.SetRawYieldPerHa(yield);
            original.SetRawYieldPerHa(yield);
        }
    }
}

// Goes by the month the crop ends in; a crop ending in month `code` itself stays.
void TCropList::DropBefore(std::int32_t code) {
    deleteWhere([code](const TLandEvent& event) { return event.MonthCode2() < code; });
}

void TCropList::MoveYear(std::int32_t years) {
    for (int i = 0; i < Count(); ++i) {
        TCrop& crop = *GetCrop(i);
        crop.SetDate1(IncMonth(crop.Date1(), years * 12));
        crop.SetDate2(IncMonth(crop.Date2(), years * 12));
    }
}

// Lays the crops side by side in list order and starts again at 0 when one would not fit. In a 10
// ha block three crops of 4 ha land at 0, 4 and 0. Dates play no part, and without a block any
// crop with an area goes to 0.
void TCropList::SetDefaultMapPositions() {
    TPastoralBlock* block = Block();
    const float blockArea = block ? block->Area() : 0.0f;
    float position = 0.0f;
    for (int i = 0; i < Count(); ++i) {
        TCrop& crop = *GetCrop(i);
        if (position + crop.Area() > blockArea) position = 0.0f;
        crop.SetMapPos1(position);
        position += crop.Area();
    }
}

void TCropList::ResolvePaddocks() {
    for (int i = 0; i < Count(); ++i) GetCrop(i)->Paddocks().Resolve();
}

void TCropList::ResolveFeeds() {
    for (int i = 0; i < Count(); ++i) GetCrop(i)->ResolveFeed();
}

// Must count the same crops as WriteStream2, leaving out prior ones, and include the count's own
// length, which varies with its value.
std::size_t TCropList::Size() const {
    std::uint32_t written = 0;
    std::size_t total = 0;
    for (int i = 0; i < Count(); ++i) {
        if (GetCrop(i)->Prior()) continue;
        ++written;
        total += GetCrop(i)->Size();
    }
    return total + static_cast<std::size_t>(SizeOfInt(written));
}

// The count goes first, so it must leave out exactly the prior crops that the second loop skips;
// otherwise a reader would run out of step.
void TCropList::WriteStream(MemoryStream& s) {
    std::int32_t written = 0;
    for (int i = 0; i < Count(); ++i) written += GetCrop(i)->Prior() ? 0 : 1;
    s.WriteInt32(written);
    for (int i = 0; i < Count(); ++i)
        if (!GetCrop(i)->Prior()) GetCrop(i)->WriteStream(s);
}

void TCropList::WriteStream2(MemoryStream& s) {
    std::uint32_t written = 0;
    for (int i = 0; i < Count(); ++i) written += GetCrop(i)->Prior() ? 0 : 1;
    WriteInt(s, written);
    for (int i = 0; i < Count(); ++i)
        if (!GetCrop(i)->Prior()) GetCrop(i)->WriteStream2(s);
}

// Used by the two newer forms, whose crops do not check their dates while being read; ReadStream
// checks inside each crop instead.
void TCropList::checkRead() const {
    for (int i = 0; i < Count(); ++i) {
        const TCrop& crop = *GetCrop(i);
        CheckStoredLandDate(crop, "a crop", "date1", crop.Date1());
        CheckStoredLandDate(crop, "a crop", "date2", crop.Date2());
    }
}

void TCropList::ReadStream(MemoryStream& s) {
    TLandEventList::ReadStream(s);
    PurgeOutOfRange();
}

void TCropList::ReadStream2(MemoryStream& s) {
    TLandEventList::ReadStream2(s);
    checkRead();
}

char TCropList::ReadJSON(MemoryStream& s) {
    const char end = TLandEventList::ReadJSON(s);
    checkRead();
    return end;
}

}  // namespace verdane
