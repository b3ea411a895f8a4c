/*
 * Holds a herd as cells, each a number of like animals, and works out herd figures from them. The
 * herd owns the cells, while the weight and condition lists and the calving list keep plain
 * pointers to them. Means and counts by milking state come from a cache of days, which calls back
 * into FillCacheDay to sum the cells as they stand on that day; other figures walk the cells
 * directly. Code that changes cells has to touch the cache and lists that depend on them, or old
 * figures are returned.
 */
#include "herd/Herd.h"

#include "Common/SharedTypes.h"
#include "dairy/Dairy.h"
#include "dairy/ZevareSettings.h"
#include "herd/Hist.h"
#include "platform/rtl/Random.h"
#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace verdane {

namespace {

// Restores the herd's day when a day-cache fill ends, also on failure.
class DayGuard {
public:
    // The old day is read in the initialiser, before the body changes it.
    DayGuard(THerd& herd, std::int32_t day) : m_herd(herd), m_saved(herd.Day()) {
        m_herd.SetDay(day);
    }
    ~DayGuard() { m_herd.SetDay(m_saved); }
    DayGuard(const DayGuard&) = delete;
    DayGuard& operator=(const DayGuard&) = delete;

private:
    THerd& m_herd;
    std::int32_t m_saved;
};

}  // namespace

// Collects the calvings of the cells that have head, earliest first. A year of 0 takes the
// calvings of all years. The list holds plain pointers into the cells, so it must be touched
// before cells go away.
void TCalvingList::Fill(std::int32_t ACalvingYear) {
    // A list filled for another year is filled again.
    if (FIntact && m_filledYear == ACalvingYear) return;
    FList.clear();
    for (int i = 0; i < FHerd->Count(); ++i) {
        THerdCell* cell = FHerd->GetCell(i);
        if (cell->Number() <= 0) continue;
        for (int j = 0; j < cell->Count(); ++j) {
            THerdCalving* calving = cell->GetCalving(j);
            if (ACalvingYear != 0 && calving->CalvingYear() != ACalvingYear) continue;
            // Set before the sort below, which orders by it.
            calving->FEarliestDay = calving->MatingDay();
            FList.push_back(calving);
        }
    }
    std::stable_sort(FList.begin(), FList.end(), [](const THerdCalving* a, const THerdCalving* b) {
        if (a->EarliestDay() != b->EarliestDay()) return a->EarliestDay() < b->EarliestDay();
        // Equal days are ordered by the cell's random number, so the order does not simply follow
        // the position of the cells.
        return a->Parent()->RandomNum() < b->Parent()->RandomNum();
    });
    m_filledYear = ACalvingYear;
    FIntact = true;
}

THerd::THerd(const TDairy* AParentMob) {
    if (AParentMob) {
        FCalving.SetStartMonth(AParentMob->CalvingYearStart());
        FCalving.SetYearRound(AParentMob->CalvingYearRound());
    }
    // The callback holds this object's address, so the cache must not be used with it once the
    // herd is gone.
    FCache.SetOnUpdate([this](THerdCacheDay& day) { FillCacheDay(day); });
}

THerd::~THerd() {
    Clear();
}

THist& THerd::Hist() {
    if (!FHist) FHist = std::make_unique<THist>();
    return *FHist;
}

// The cells are held by pointer, so inserting one leaves the addresses of the others valid, and
// the lists rely on that. The random number settles the order of cells with equal sort keys.
THerdCell* THerd::newCell(int position) {
    auto cell = std::make_unique<THerdCell>(this);
    THerdCell* result = cell.get();
    FCells.insert(FCells.begin() + position, std::move(cell));
    FBCS.Add(result);
    FLwt.Add(result);
    FCache.TouchTodayOnwards();
    result->SetRandomNum(Random(2147483647));
    return result;
}

THerdCell* THerd::Add() {
    return newCell(Count());
}

// Positions out of range are moved to the nearest end.
THerdCell* THerd::Insert(int i) {
    return newCell(std::clamp(i, 0, Count()));
}

// The lists let go of their cell pointers before the cells are destroyed.
void THerd::Clear() {
    FBCS.Clear();
    FLwt.Clear();
    FCalvings.Touch();
    FCells.clear();
    FCache.TouchAll();
    FCarryCalves = 0;
}

void THerd::Assign(const THerd& AHerd) {
    // Clearing first would empty the source if it were this herd.
    if (&AHerd == this) return;
    Clear();
    // Day and birth weight are set while there are no cells, so the copies come into a herd that
    // already has both. The calving calendar stays this herd's own.
    FBirthWt = AHerd.FBirthWt;
    SetDay(AHerd.FDay);
    for (const auto& cell : AHerd.FCells) Add()->Assign(*cell);
    FCache.TouchAll();
}

void THerd::Merge(const THerd& x) {
    // Adding to the list being walked would invalidate the loop.
    if (&x == this) return;
    for (const auto& cell : x.FCells) Add()->Assign(*cell);
    FCache.TouchTodayOnwards();
}

int THerd::IndexOf(const THerdCell* cell) const {
    for (int i = 0; i < Count(); ++i)
        if (FCells[static_cast<std::size_t>(i)].get() == cell) return i;
    return -1;
}

// Leaves n head in the cell and puts the others in a copy: 50 split at 20 gives 20 and 30. The
// range of n is not checked, so it should lie between 0 and the cell's number. With AInsert the
// copy goes right behind the cell, otherwise at the end.
THerdCell* THerd::SplitCell(THerdCell* cell, std::int32_t n, bool AInsert) {
    THerdCell* rest = AInsert ? Insert(IndexOf(cell) + 1) : Add();
    rest->Assign(*cell);
    const std::int32_t old = cell->Number();
    cell->SetNumber(n);
    rest->SetNumber(old - n);
    return rest;
}

void THerd::SetBirthWt(float x) {
    if (x == FBirthWt) return;
    FBirthWt = x;
    for (const auto& cell : FCells) cell->TouchDayState();
}

// The day cache is not touched, since its entries are kept by day; what depends on the current day
// is.
void THerd::SetDay(std::int32_t d) {
    if (d == FDay) return;
    FDay = d;
    TouchRepro();
    for (const auto& cell : FCells) cell->TouchDayState();
}

void THerd::TouchRepro() {
    FLwt.Touch();
    // Live weights move with the conceptus, so their order may change too.
    FLwt.TouchSort();
    // Another day can move cells between the states, for instance from dry to lactating, but the
    // condition over all cells stays the same.
    FBCS.TouchExceptAll();
    FCalvings.Touch();
}

void THerd::RemoveDoubleLactations() {
    for (const auto& cell : FCells) cell->RemoveDoubleLactations();
    FCache.TouchTodayOnwards();
}

// Replaces the herd by one whose weights and condition scores follow normal distributions around
// the given means, with a correlation of 0.63 between the two. A count of 0 or less makes no
// cells.
void THerd::SetNormal(float ALwtMean, float ALwtCV, float ABCSMean, float ABCSCV,
                      std::int32_t ACount) {
    Clear();
    // Holds both coefficients of variation between 0.01 and 1.
    const float lwtCV = std::max(std::min(ALwtCV, 1.0f), 0.01f);
    const float bcsCV = std::max(std::min(ABCSCV, 1.0f), 0.01f);
    {
        // The fixed seed makes the same arguments give the same herd each time.
        RandSeedGuard seed(31101963u);
        const std::int32_t bins = std::max<std::int32_t>(ZevareSettings().TargetBinCount, 1);
        // The fraction of a head is carried on: 10 head in 4 bins is 2.5 each, giving cells of 2,
        // 3, 2 and 3. With fewer head than bins, some cells get 0.
        const double g = static_cast<double>(ACount) / bins;
        double carry = 0;
        std::int32_t total = 0;
        // The weights 0.63 and about 0.777 have squares that add up to 1, so the mixed value keeps
        // unit variance.
        const float mix = std::sqrt(1.0f - 0.63f * 0.63f);
        while (total < ACount) {
            float x = 0, y = 0, s = 0;
            // Draws until the point lies inside the unit circle. The centre is refused too, as its
            // logarithm and the division by s would fail.
            do {
                x = 2.0f * static_cast<float>(Random()) - 1.0f;
                y = 2.0f * static_cast<float>(Random()) - 1.0f;
                s = x * x + y * y;
            } while (!(s > 0 && s < 1));
            const float f = std::sqrt(-2.0f * std::log(s) / s);
            const float d = x * f;
            const float e = y * f;
            const float o = 0.63f * d + mix * e;
            THerdCell* cell = Add();
            // The coefficient times the mean is the standard deviation: a mean of 500 and 0.1
            // spread the weights by 50.
            cell->SetBwt(ALwtMean + d * ALwtMean * lwtCV);
            cell->SetBCS(ABCSMean + o * ABCSMean * bcsCV);
            const auto k = static_cast<std::int32_t>(std::floor(g + carry));
            // The last cell takes only what is left, so the herd never exceeds the count.
            const std::int32_t number = total + k > ACount ? ACount - total : k;
            cell->SetNumber(number);
            carry = g + carry - k;
            total += number;
        }
        // A finite sample misses the means it was drawn around, so both are set to the requested
        // ones.
        FLwt.SetMean(TDairyState::dsAll, ALwtMean);
        FBCS.SetMean(TDairyState::dsAll, ABCSMean);
    }
    FCache.TouchAll();
}

// Moves weight and condition of a cell together by one normal draw: z = 1 adds 5 to the weight and
// 0.05 to the score. A u1 of 0 is caught because its logarithm is infinite. About half the cells
// are shifted down by one more unit, which lowers the means until Smooth sets them back.
void THerd::smoothCells() {
    for (const auto& cell : FCells) {
        const double u1 = Random();
        const double u2 = Random();
        double z =
            u1 == 0 ? 0.0 : std::sqrt(-2.0 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
        if (Random() > 0.5) z -= 1;
        cell->SetBwt(static_cast<float>(cell->Bwt() + 5 * z));
        cell->SetBCS(static_cast<float>(cell->BCS() + 0.05 * z));
    }
}

void THerd::Smooth() {
    // Seeding with the day makes the changes repeatable for that day.
    RandSeedGuard seed(static_cast<std::uint32_t>(FDay));
    const float lwtMean = FLwt.GetMean(TDairyState::dsAll);
    const float bcsMean = FBCS.GetMean(TDairyState::dsAll);
    // Its destructor sets back the means read above and touches the cache, even when an exception
    // cuts the smoothing short, so it has to exist before any cell changes.
    struct Restore {
        THerd& herd;
        float lwt;
        float bcs;
        ~Restore() {
            herd.FLwt.SetMean(TDairyState::dsAll, lwt);
            herd.FBCS.SetMean(TDairyState::dsAll, bcs);
            herd.FCache.TouchTodayOnwards();
        }
    } restore{*this, lwtMean, bcsMean};
    smoothCells();
}

// Orders the cells by key, then by random number. Each key is worked out once, before its cell is
// moved out of FCells; until the last loop puts them back, the entries there are null. The cells
// keep their addresses, so the lists' pointers stay valid.
template <class Key>
void THerd::sortCells(Key key) {
    std::vector<std::pair<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<THerdCell>>> keyed;
    keyed.reserve(FCells.size());
    for (auto& cell : FCells) {
        const std::pair<std::int32_t, std::int32_t> k{key(*cell), cell->RandomNum()};
        keyed.emplace_back(k, std::move(cell));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) FCells[i] = std::move(keyed[i].second);
}

void THerd::Sort1() {
    sortCells([](const THerdCell& cell) { return cell.LastCalvingDay1(); });
}

void THerd::Sort2() {
    sortCells([](const THerdCell& cell) { return cell.LastCalvingDay2(); });
}

// This and the getters below read the cached day of the herd's current day, so repeated calls need
// not walk the cells.
std::int32_t THerd::GetNumber(TDairyState l) {
    return FCache.GetDay(FDay).GetByState(l).Number();
}

std::int32_t THerd::GetPregNum(TDairyState l) {
    return FCache.GetDay(FDay).GetByState(l).PregNum();
}

std::int32_t THerd::GetLactDay(TDairyState l) {
    return static_cast<std::int32_t>(Round(FCache.GetDay(FDay).GetByState(l).LactDay()));
}

std::int32_t THerd::GetPregDay(TDairyState l) {
    return static_cast<std::int32_t>(Round(FCache.GetDay(FDay).GetByState(l).PregDay()));
}

float THerd::GetPregWt(TDairyState l) {
    return FCache.GetDay(FDay).GetByState(l).PregWt();
}

float THerd::GetBwt(TDairyState l) {
    return FCache.GetDay(FDay).GetByState(l).BodyWt();
}

float THerd::GetBCSMean(TDairyState l) {
    return FCache.GetDay(FDay).GetByState(l).BCS();
}

float THerd::GetLwtMean(TDairyState l) {
    return GetBwt(l) + GetPregWt(l);
}

std::int32_t THerd::GetColostrumNumber(TDairyState l) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Number() != 0 && cell->GetIsState(l) && cell->Colostrum()) sum += cell->Number();
    return sum;
}

std::int32_t THerd::HighestLactDay() const {
    std::int32_t highest = 0;
    for (const auto& cell : FCells)
        if (cell->Number() > 0) highest = std::max(highest, cell->LactDay());
    return highest;
}

// Days of 0 or less count as no calving, and the result is 0 when no cell has one.
std::int32_t THerd::FirstCalvingDay() const {
    std::int32_t first = 0;
    for (const auto& cell : FCells) {
        const std::int32_t day = cell->FirstCalvingDay();
        if (day > 0 && (first == 0 || day < first)) first = day;
    }
    return first;
}

std::int32_t THerd::GetCalvedOn(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Number() != 0 && cell->GetCalvedOn(d)) sum += cell->Number();
    return sum;
}

std::int32_t THerd::GetCalvedBefore(std::int32_t d) const {
    std::int32_t sum = 0;
    for (const auto& cell : FCells)
        if (cell->Number() != 0 && cell->GetCalvedBefore(d)) sum += cell->Number();
    return sum;
}

float THerd::GetFemaleCalvesOn(std::int32_t d) const {
    float sum = 0;
    for (const auto& cell : FCells)
        if (cell->Number() != 0) sum += cell->GetFemaleCalvesOn(d);
    return sum;
}

float THerd::GetMaleCalvesOn(std::int32_t d) const {
    float sum = 0;
    for (const auto& cell : FCells)
        if (cell->Number() != 0) sum += cell->GetMaleCalvesOn(d);
    return sum;
}

// Weighted by head: 30 at 4.0 and 10 at 5.0 give 4.25. The score is the one the cell has now,
// whatever day d is. Gives 0 when none calved.
float THerd::GetBCSAtCalving(std::int32_t d) const {
    float sum = 0;
    float count = 0;
    for (const auto& cell : FCells) {
        if (cell->Number() == 0 || !cell->GetCalvedOn(d)) continue;
        const auto n = static_cast<float>(cell->Number());
        sum += n * cell->BCS();
        count += n;
    }
    return count > 0 ? sum / count : 0.0f;
}

// Gathers three figures in one pass, by the same rules as GetFemaleCalvesOn, GetCalvedOn and
// GetBCSAtCalving. The female calves are added before the calved test, because their own getter
// does not apply that test either.
THerd::DayCalvings THerd::GetCalvingsOn(std::int32_t d) const {
    DayCalvings day;
    float bcsSum = 0;
    float bcsCount = 0;
    for (const auto& cell : FCells) {
        if (cell->Number() == 0) continue;
        day.female += cell->GetFemaleCalvesOn(d);
        if (!cell->GetCalvedOn(d)) continue;
        day.calved += cell->Number();
        const auto n = static_cast<float>(cell->Number());
        bcsSum += n * cell->BCS();
        bcsCount += n;
    }
    day.bcsAtCalving = bcsCount > 0 ? bcsSum / bcsCount : 0.0f;
    return day;
}

// Counts the head due on day d or later within its calving year. A cell's head counts once for
// each of its calvings that qualifies. The year is tested again because a fill for year 0 takes in
// every year.
std::int32_t THerd::GetCanCalveOn(std::int32_t d) {
    const std::int32_t year = FCalving.YearOf(d);
    FCalvings.Fill(year);
    std::int32_t sum = 0;
    for (const THerdCalving* calving : FCalvings.Items())
        if (calving->CalvingDay() >= d && calving->CalvingDay() > 0 &&
            calving->CalvingYear() == year)
            sum += calving->Parent()->Number();
    return sum;
}

// The reference is to the herd's single histogram, which the next call clears and fills again.
THist& THerd::GetCalvingAsHist(bool FlaggedOnly) {
    THist& hist = Hist();
    hist.Clear();
    hist.SetUnitsPerBin(1);
    for (const auto& cell : FCells) {
        // An empty cell leaves every bin as it is.
        if (cell->Number() == 0 || (FlaggedOnly && !cell->Flagged())) continue;
        if (!cell->Pregnant() && !cell->Lactating()) continue;
        // Bins are weeks: 1 to 7 days to calving is bin 0, 8 is bin 1, and 0 down to -6 is bin -1.
        // Plain integer division would round towards zero and put cells just past calving in bin
        // 0.
        const auto bin = static_cast<std::int32_t>(
            std::floor(static_cast<double>(cell->DaysToCalving() - 1) / 7));
        hist.SetData(bin, hist.Data(bin) + static_cast<float>(cell->Number()));
    }
    return hist;
}

void THerd::FillCacheDay(THerdCacheDay& day) {
    // Moves the herd to the day being filled, so that the cells report pregnancy and lactation as
    // of that day and not the current one.
    DayGuard dayGuard(*this, day.DateInt());
    day.Clear();
    day.SetIntact(true);
    THerdCacheSubDay& milkers = day.RawByState(TDairyState::dsLact);
    THerdCacheSubDay& all = day.RawByState(TDairyState::dsAll);
    for (const auto& cell : FCells) {
        const std::int32_t n = cell->Number();
        // An empty cell adds nothing to any sum.
        if (n == 0) continue;
        const bool pregnant = cell->Pregnant();
        const bool lactating = cell->Lactating();
        const std::int32_t pregDay = pregnant ? cell->PregDay() : 0;
        const float pregWt = pregnant ? cell->PregWt() : 0.0f;
        const std::int32_t lactDay = lactating ? cell->LactDay() : 0;
        const auto add = [&](THerdCacheSubDay& sub) {
            sub.AddCell(n, cell->Bwt(), cell->BCS(), pregnant, pregDay, pregWt, lactating, lactDay);
        };
        // A cell's states: dry, or milking once or twice a day and lactating; always all.
        if (lactating) {
            // A cell of 40 milked once a day adds 40 to dsOAD, dsLact and dsAll; a dry one adds to
            // dsDry and dsAll. The states therefore overlap and must not be added up together.
            add(day.RawByState(cell->OnceADay() ? TDairyState::dsOAD : TDairyState::dsTAD));
            add(milkers);
        } else {
            add(day.RawByState(TDairyState::dsDry));
        }
        add(all);
    }
    // Has to come after the last cell, since it completes the day from the finished sums.
    day.Finalise();
}

}  // namespace verdane
