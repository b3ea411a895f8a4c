/*
 * Builds the land section of a monthly report as rows of area, nitrogen and pasture figures, with
 * one value for each month third of the owning report. Fill reads the plan, gathers each series in
 * a vector and then replaces the stored list, so index i means the same third in every series.
 * Display code walks the rows by number: the section subtracts the row counts of its parts until
 * the number falls inside one, and that part answers with a caption, an object and a status. The
 * crop list sets the length of the area part, so row numbers further down shift whenever crops are
 * added or cleared.
 */
#include "reports/MonthlyReportLand.h"

#include "Common/ClassRegistry.h"
#include "Common/MonthCode.h"
#include "farm/Blocks.h"
#include "farm/PastoralBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "herd/StockData.h"
#include "herd/StockLact.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "herd/StockPeriodSet.h"
#include "herd/StockSubData.h"
#include "land/CropList.h"
#include "land/LandData.h"
#include "land/LandPeriodListSet.h"
#include "land/NitrogenList.h"
#include "model/DietField.h"
#include "model/IntakeField.h"
#include "model/IntakeSubField.h"
#include "model/SimpleField.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"
#include "platform/rtl/Rounding.h"
#include "reports/MonthlyReport.h"

#include <algorithm>
#include <vector>

namespace verdane {

// These references are set during static initialisation, from top to bottom. The crop list's
// constructor uses the address of the crop Info as its default item class, so a crop list must not
// be built before that reference is set.
const ClassInfo& TMonthlyReportCrop::Info = RegisterClass<TMonthlyReportCrop>("TMonthlyReportCrop");
const ClassInfo& TMonthlyReportCropList::Info =
    RegisterClass<TMonthlyReportCropList>("TMonthlyReportCropList");
const ClassInfo& TMonthlyReportArea::Info = RegisterClass<TMonthlyReportArea>("TMonthlyReportArea");
const ClassInfo& TMonthlyReportNitrogen::Info =
    RegisterClass<TMonthlyReportNitrogen>("TMonthlyReportNitrogen");
const ClassInfo& TMonthlyReportPasture::Info =
    RegisterClass<TMonthlyReportPasture>("TMonthlyReportPasture");
const ClassInfo& TMonthlyReportLand::Info = RegisterClass<TMonthlyReportLand>("TMonthlyReportLand");

namespace {

// Reads a series without trusting the index: a negative index, or one at or past the end, gives 0.
// GetNet relies on this when its two series are empty or differ in length.
float landItemOr0(const TUndoSingleList& series, int i) {
    return i >= 0 && i < series.Count() ? series.GetItem(i) : 0.0f;
}

// Replaces the whole content of a series. Without the Clear, a second Fill would append its values
// after the old ones and the indexes would no longer match the thirds.
void landSeries(TUndoSingleList& series, const std::vector<float>& values) {
    series.Clear();
    for (const float value : values) series.Add(value);
}

}  // namespace

// TMonthlyReportCrop ---------------------------------------------------------------------------

TMonthlyReportCrop::TMonthlyReportCrop(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FArea(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportCrop::~TMonthlyReportCrop() = default;

// The table is built on the first call and then shared by all instances. Its entries name members,
// not the data of one object, and it extends the table of the base class.
const ChildTable& TMonthlyReportCrop::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportCrop::FName>},
                                   {"Area", 1, &ChildOf<&TMonthlyReportCrop::FArea>}});
    return table;
}

// An empty series also counts as empty, and so does one holding only zeros or negative values.
// Fill applies the same "above 0" test before it adds a row, so a row it makes has at least one
// such value.
bool TMonthlyReportCrop::Empty() const {
    for (int i = 0; i < FArea->Count(); ++i)
        if (FArea->GetItem(i) > 0.0f) return false;
    return true;
}

// The name comes before the areas, and ReadStream must take them in that same order, since nothing
// written here marks which field follows.
void TMonthlyReportCrop::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FArea->WriteStream(s);
}

void TMonthlyReportCrop::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FArea->ReadStream(s);
}

// TMonthlyReportCropList -----------------------------------------------------------------------

TMonthlyReportCropList::TMonthlyReportCropList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

// The cast is unchecked, so the item class given to the constructor has to be TMonthlyReportCrop
// or a class derived from it. The same holds for GetCrop.
TMonthlyReportCrop* TMonthlyReportCropList::AddCrop() {
    return static_cast<TMonthlyReportCrop*>(AddItem());
}

TMonthlyReportCrop* TMonthlyReportCropList::GetCrop(int i) const {
    return static_cast<TMonthlyReportCrop*>(GetItem(i));
}

// TMonthlyReportArea ---------------------------------------------------------------------------

TMonthlyReportArea::TMonthlyReportArea(TUndoObject* parent)
    : TUndoObject(parent),
      FTotal(std::make_unique<TUndoSingleList>(this)),
      FGraze(std::make_unique<TUndoSingleList>(this)),
      FCrops(std::make_unique<TMonthlyReportCropList>(this)) {}

TMonthlyReportArea::~TMonthlyReportArea() = default;

const ChildTable& TMonthlyReportArea::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Total", 0, &ChildOf<&TMonthlyReportArea::FTotal>},
                                   {"Graze", 1, &ChildOf<&TMonthlyReportArea::FGraze>},
                                   {"Crops", 2, &ChildOf<&TMonthlyReportArea::FCrops>}});
    return table;
}

// With a total of 120 and grazing of 95 the net is 25; with 90 and 95 the difference of -5 is
// raised to 0.
float TMonthlyReportArea::GetNet(int i) const {
    return std::max(0.0f, landItemOr0(*FTotal, i) - landItemOr0(*FGraze, i));
}

// Crop rows start at 4 and the total comes straight after them. With two crops, rows 4 and 5 carry
// the crop names, row 6 is "Total Crop", and any other number past that gives an empty caption.
// GetRow and GetRowStatus split the rows in the same way, so a change to the layout must be made
// in all three and in RowCount.
std::string TMonthlyReportArea::GetRowCaption(int row) const {
    const int crops = Crops().Count();
    if (row == 0) return "Area (ha - end of period)";
    if (row == 1) return "Total";
    if (row == 2) return "Grazing";
    if (row == 3) return "Crops (ha - end of period)";
    if (row >= 4 && row < 4 + crops) return Crops().GetCrop(row - 4)->Name();
    if (row == 4 + crops) return "Total Crop";
    return {};
}

// Both header rows return the part itself, which needs the const_cast because the method is const.
// The crop total has no series of its own and gives null; its status is what tells it from a row
// past the end. The objects stay owned by this part, and a crop's series should not be kept across
// Clear or Fill, which empty the crop list.
TUndoObject* TMonthlyReportArea::GetRow(int row) const {
    const int crops = Crops().Count();
    if (row == 0 || row == 3) return const_cast<TMonthlyReportArea*>(this);
    if (row == 1) return FTotal.get();
    if (row == 2) return FGraze.get();
    if (row >= 4 && row < 4 + crops) return &Crops().GetCrop(row - 4)->Area();
    return nullptr;
}

// The crop total gets its own status because GetRow gives no series for it. Numbers outside the
// layout fall through to lrsHeader, so that status alone does not prove that a row exists.
TLandRowStatus TMonthlyReportArea::GetRowStatus(int row) const {
    const int crops = Crops().Count();
    if (row == 1 || row == 2 || (row >= 4 && row < 4 + crops)) return TLandRowStatus::lrsData;
    if (row == 4 + crops) return TLandRowStatus::lrsTotCrop;
    return TLandRowStatus::lrsHeader;
}

// The read order below must stay equal to this one. Reordering either side alone would load one
// series into another.
void TMonthlyReportArea::WriteStream(MemoryStream& s) {
    FTotal->WriteStream(s);
    FGraze->WriteStream(s);
    FCrops->WriteStream(s);
}

void TMonthlyReportArea::ReadStream(MemoryStream& s) {
    FTotal->ReadStream(s);
    FGraze->ReadStream(s);
    FCrops->ReadStream(s);
}

// TMonthlyReportNitrogen -----------------------------------------------------------------------

TMonthlyReportNitrogen::TMonthlyReportNitrogen(TUndoObject* parent)
    : TUndoObject(parent),
      FArea(std::make_unique<TUndoSingleList>(this)),
      FRate(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportNitrogen::~TMonthlyReportNitrogen() = default;

const ChildTable& TMonthlyReportNitrogen::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Area", 0, &ChildOf<&TMonthlyReportNitrogen::FArea>},
                                   {"Rate", 1, &ChildOf<&TMonthlyReportNitrogen::FRate>}});
    return table;
}

std::string TMonthlyReportNitrogen::GetRowCaption(int row) const {
    static const char* const captions[] = {"Nitrogen (total for period)", "Area Applied(ha)",
                                           "Rate (kg N/ha)"};
    // The bounds test must come before the array access; any other row number gives an empty
    // caption.
    return row >= 0 && row < 3 ? captions[row] : "";
}

// Row numbers follow the captions: 0 is the header and returns the part, 1 and 2 return the stored
// series.
TUndoObject* TMonthlyReportNitrogen::GetRow(int row) const {
    if (row == 0) return const_cast<TMonthlyReportNitrogen*>(this);
    if (row == 1) return FArea.get();
    if (row == 2) return FRate.get();
    return nullptr;
}

TLandRowStatus TMonthlyReportNitrogen::GetRowStatus(int row) const {
    return row == 1 || row == 2 ? TLandRowStatus::lrsData : TLandRowStatus::lrsHeader;
}

// Area goes first, then rate; ReadStream depends on that order.
void TMonthlyReportNitrogen::WriteStream(MemoryStream& s) {
    FArea->WriteStream(s);
    FRate->WriteStream(s);
}

void TMonthlyReportNitrogen::ReadStream(MemoryStream& s) {
    FArea->ReadStream(s);
    FRate->ReadStream(s);
}

// TMonthlyReportPasture ------------------------------------------------------------------------

TMonthlyReportPasture::TMonthlyReportPasture(TUndoObject* parent)
    : TUndoObject(parent),
      FCover(std::make_unique<TUndoSingleList>(this)),
      FGrowth(std::make_unique<TUndoSingleList>(this)),
      FDemand(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportPasture::~TMonthlyReportPasture() = default;

const ChildTable& TMonthlyReportPasture::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Cover", 0, &ChildOf<&TMonthlyReportPasture::FCover>},
                                   {"Growth", 1, &ChildOf<&TMonthlyReportPasture::FGrowth>},
                                   {"Demand", 2, &ChildOf<&TMonthlyReportPasture::FDemand>}});
    return table;
}

std::string TMonthlyReportPasture::GetRowCaption(int row) const {
    static const char* const captions[] = {"Pasture", "End of period pasture cover (kg DM/ha)",
                                           "Average pasture growth (kg DM/ha/d)",
                                           "Average pasture demand (kg DM/ha/d)"};
    // The limit of 4 equals the number of captions and the part's RowCount. A new row needs all of
    // them changed, along with GetRow and GetRowStatus.
    return row >= 0 && row < 4 ? captions[row] : "";
}

TUndoObject* TMonthlyReportPasture::GetRow(int row) const {
    if (row == 0) return const_cast<TMonthlyReportPasture*>(this);
    if (row == 1) return FCover.get();
    if (row == 2) return FGrowth.get();
    if (row == 3) return FDemand.get();
    return nullptr;
}

TLandRowStatus TMonthlyReportPasture::GetRowStatus(int row) const {
    return row >= 1 && row <= 3 ? TLandRowStatus::lrsData : TLandRowStatus::lrsHeader;
}

// Cover, growth, demand is also the order in which ReadStream takes them back.
void TMonthlyReportPasture::WriteStream(MemoryStream& s) {
    FCover->WriteStream(s);
    FGrowth->WriteStream(s);
    FDemand->WriteStream(s);
}

void TMonthlyReportPasture::ReadStream(MemoryStream& s) {
    FCover->ReadStream(s);
    FGrowth->ReadStream(s);
    FDemand->ReadStream(s);
}

// TMonthlyReportLand ---------------------------------------------------------------------------

TMonthlyReportLand::TMonthlyReportLand(TUndoObject* parent)
    : TUndoObject(parent),
      FArea(std::make_unique<TMonthlyReportArea>(this)),
      FNitrogen(std::make_unique<TMonthlyReportNitrogen>(this)),
      FPasture(std::make_unique<TMonthlyReportPasture>(this)) {}

TMonthlyReportLand::~TMonthlyReportLand() = default;

const ChildTable& TMonthlyReportLand::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Area", 0, &ChildOf<&TMonthlyReportLand::FArea>},
                                   {"Nitrogen", 1, &ChildOf<&TMonthlyReportLand::FNitrogen>},
                                   {"Pasture", 2, &ChildOf<&TMonthlyReportLand::FPasture>}});
    return table;
}

void TMonthlyReportLand::Clear() {
    FArea->Crops().Clear();
}

void TMonthlyReportLand::Fill(TPlan& plan) {
    TMonthlyReport* report = ReportOf(*this);
    // Without an owning report there are no thirds to fill by, so the method leaves every series
    // and the crop rows as they were.
    if (!report) return;
    const std::vector<TReportThird> thirds = report->Thirds();
    TMonthlyReportArea& area = *FArea;
    // Crop rows are appended below, so the old ones have to go first or each refill would repeat
    // them.
    area.Crops().Clear();

    std::vector<float> total, graze;
    for (const TReportThird& third : thirds) {
        // A third for which the plan has no land period still adds a 0. Skipping it would move all
        // later values one column to the left.
        TLandPeriodSet* set = plan.LandPeriods().AllUnits().GetMonthByCode(third.Code, third.Sub);
        total.push_back(set ? set->Data().Area().Farm() : 0.0f);
        graze.push_back(set ? set->Data().Area().Pasture() : 0.0f);
    }
    landSeries(area.Total(), total);
    landSeries(area.Graze(), graze);

    TPastoralBlockList& blocks = plan.Blocks().PastoralList();
    for (int b = 0; b < blocks.Count(); ++b) {
        TCropList& crops = blocks.GetBlock(b)->Crops();
        for (int c = 0; c < crops.Count(); ++c) {
            // Each crop of each block gets its own row. Crops with the same name in two blocks are
            // not merged.
            TCrop* crop = crops.GetCrop(c);
            std::vector<float> cropArea;
            bool any = false;
            for (const TReportThird& third : thirds) {
                // Only the last day of the third decides, and the full crop area is then used. A
                // crop that ends a day earlier counts 0 for that third, even if it covered all the
                // other days.
                const bool covers = crop->IncludesDate(SubMonthEndDateInt(third.Code, third.Sub));
                cropArea.push_back(covers ? crop->Area() : 0.0f);
                // The test is on the area, so a crop that covers the day with an area of 0 does
                // not earn a row either.
                any = any || cropArea.back() > 0.0f;
            }
            // A crop that is in no third's last day is left out.
            if (!any) continue;
            TMonthlyReportCrop& row = *area.Crops().AddCrop();
            row.SetName(crop->Name());
            landSeries(row.Area(), cropArea);
        }
    }

    std::vector<float> nitrogenArea, nitrogenRate;
    for (const TReportThird& third : thirds) {
        const std::int32_t first = SubMonthStartDateInt(third.Code, third.Sub);
        const std::int32_t last = SubMonthEndDateInt(third.Code, third.Sub);
        float applied = 0.0f;
        float amount = 0.0f;
        for (int b = 0; b < blocks.Count(); ++b) {
            TNitrogenList& nitrogen = blocks.GetBlock(b)->Nitrogen();
            for (int n = 0; n < nitrogen.Count(); ++n) {
                const TNitrogen* event = nitrogen.GetNitrogen(n);
                // Dropping the time of day keeps an event on the last day inside its third. If a
                // third runs from day 100 to 109, an event at 109.75 becomes 109 and counts;
                // untruncated it would lie after 109 and before 110, in no third at all.
                const auto day = static_cast<std::int32_t>(Trunc(event->Date1()));
                if (day < first || day > last) continue;
                // Areas are added per event, so two applications of 10 ha in one third give 20 ha,
                // even on the same ground.
                applied += event->Area();
                amount += event->Amount();
            }
        }
        nitrogenArea.push_back(applied);
        // Dividing the sums weights the rate by area. Events of 10 ha with amount 300 and 30 ha
        // with amount 600 give 900 / 40 = 22.5, not the plain mean of 30 and 20. With no area
        // applied, the rate is 0 instead of a division by zero.
        nitrogenRate.push_back(applied > 0.0f ? amount / applied : 0.0f);
    }
    landSeries(FNitrogen->Area(), nitrogenArea);
    landSeries(FNitrogen->Rate(), nitrogenRate);

    std::vector<float> cover, growth, demand;
    for (const TReportThird& third : thirds) {
        // The model and stock periods are looked up separately, so one may be absent while the
        // other still supplies its value. An absent one shows as 0, just like a true zero.
        TModelPeriodSet* model =
            plan.ModelPeriods().AllUnits().GetMonthByCode(third.Code, third.Sub);
        cover.push_back(model ? model->Data().Pasture().FinishCover() : 0.0f);
        growth.push_back(model ? model->Data().Pasture().Growth().Net2().DailyPerGrazeHa() : 0.0f);
        TStockPeriodSet* stock =
            plan.StockPeriods().AllUnits().GetMonthByCode(third.Code, third.Sub);
        demand.push_back(
            stock ? stock->Data().OnFarm().All().Demand().Pasture().Removed().DM().DailyPerGrazeHa()
                  : 0.0f);
    }
    landSeries(FPasture->Cover(), cover);
    landSeries(FPasture->Growth(), growth);
    landSeries(FPasture->Demand(), demand);
}

int TMonthlyReportLand::RowCount() const {
    return FArea->RowCount() + FNitrogen->RowCount() + FPasture->RowCount();
}

// With two crops the area part has 7 rows, so row 11 becomes 11 - 7 = 4, then 4 - 3 = 1, the
// pasture cover. A negative row goes to the area part, which returns an empty caption.
std::string TMonthlyReportLand::GetRowCaption(int row) const {
    const int area = FArea->RowCount();
    if (row < area) return FArea->GetRowCaption(row);
    row -= area;
    if (row < FNitrogen->RowCount()) return FNitrogen->GetRowCaption(row);
    return FPasture->GetRowCaption(row - FNitrogen->RowCount());
}

TUndoObject* TMonthlyReportLand::GetRow(int row) const {
    if (row < 0) return nullptr;
    const int area = FArea->RowCount();
    if (row < area) return FArea->GetRow(row);
    row -= area;
    if (row < FNitrogen->RowCount()) return FNitrogen->GetRow(row);
    return FPasture->GetRow(row - FNitrogen->RowCount());
}

// The parts must be passed in the same order as in GetRowCaption and GetRow, or a row's status
// would not belong to its caption and series.
TLandRowStatus TMonthlyReportLand::GetRowStatus(int row) const {
    if (row < 0) return TLandRowStatus::lrsHeader;
    const int area = FArea->RowCount();
    if (row < area) return FArea->GetRowStatus(row);
    row -= area;
    if (row < FNitrogen->RowCount()) return FNitrogen->GetRowStatus(row);
    return FPasture->GetRowStatus(row - FNitrogen->RowCount());
}

int TMonthlyReportLand::ColCount() const {
    const TMonthlyReport* report = ReportOf(*this);
    // An object outside any report has no column count to ask for, so it answers with a fixed 4.
    return report ? report->ColCount() : 4;
}

void TMonthlyReportLand::WriteStream(MemoryStream& s) {
    FArea->WriteStream(s);
    FNitrogen->WriteStream(s);
    FPasture->WriteStream(s);
}

// Takes the parts in the order WriteStream wrote them; each part reads its own lists.
void TMonthlyReportLand::ReadStream(MemoryStream& s) {
    FArea->ReadStream(s);
    FNitrogen->ReadStream(s);
    FPasture->ReadStream(s);
}

}  // namespace verdane
