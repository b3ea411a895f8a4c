#include "reports/MonthlyReportLivestock.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"

namespace verdane {

const ClassInfo& TMonthlyReportNumbers::Info =
    RegisterClass<TMonthlyReportNumbers>("TMonthlyReportNumbers");
const ClassInfo& TMonthlyReportLocation::Info =
    RegisterClass<TMonthlyReportLocation>("TMonthlyReportLocation");
const ClassInfo& TMonthlyReportBCSMob::Info =
    RegisterClass<TMonthlyReportBCSMob>("TMonthlyReportBCSMob");
const ClassInfo& TMonthlyReportBCSMobList::Info =
    RegisterClass<TMonthlyReportBCSMobList>("TMonthlyReportBCSMobList");
const ClassInfo& TMonthlyReportProduction::Info =
    RegisterClass<TMonthlyReportProduction>("TMonthlyReportProduction");
const ClassInfo& TMonthlyReportLivestock::Info =
    RegisterClass<TMonthlyReportLivestock>("TMonthlyReportLivestock");

namespace {

// The last legacy version whose production part holds one condition-score series.
constexpr std::int16_t SingleBCSSeriesVersion = 6505;

float stockItemOr0(const TUndoSingleList& series, int i) {
    return i >= 0 && i < series.Count() ? series.GetItem(i) : 0.0f;
}

}  // namespace

// TMonthlyReportNumbers ------------------------------------------------------------------------

TMonthlyReportNumbers::TMonthlyReportNumbers(TUndoObject* parent)
    : TUndoObject(parent),
      FTAD(std::make_unique<TUndoSingleList>(this)),
      FOAD(std::make_unique<TUndoSingleList>(this)),
      FDry(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportNumbers::~TMonthlyReportNumbers() = default;

const ChildTable& TMonthlyReportNumbers::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"TAD", 0, &ChildOf<&TMonthlyReportNumbers::FTAD>},
                                   {"OAD", 1, &ChildOf<&TMonthlyReportNumbers::FOAD>},
                                   {"Dry", 2, &ChildOf<&TMonthlyReportNumbers::FDry>}});
    return table;
}

float TMonthlyReportNumbers::GetTot(int i) const {
    return stockItemOr0(*FTAD, i) + stockItemOr0(*FOAD, i) + stockItemOr0(*FDry, i);
}

void TMonthlyReportNumbers::WriteStream(MemoryStream& s) {
    FTAD->WriteStream(s);
    FOAD->WriteStream(s);
    FDry->WriteStream(s);
}

void TMonthlyReportNumbers::ReadStream(MemoryStream& s) {
    FTAD->ReadStream(s);
    FOAD->ReadStream(s);
    FDry->ReadStream(s);
}

// TMonthlyReportLocation -----------------------------------------------------------------------

TMonthlyReportLocation::TMonthlyReportLocation(TUndoObject* parent)
    : TUndoObject(parent),
      FOffFarm(std::make_unique<TUndoSingleList>(this)),
      FOnFarm(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportLocation::~TMonthlyReportLocation() = default;

const ChildTable& TMonthlyReportLocation::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Off-Farm", 0, &ChildOf<&TMonthlyReportLocation::FOffFarm>},
                                   {"On-Farm", 1, &ChildOf<&TMonthlyReportLocation::FOnFarm>}});
    return table;
}

void TMonthlyReportLocation::WriteStream(MemoryStream& s) {
    FOffFarm->WriteStream(s);
    FOnFarm->WriteStream(s);
}

void TMonthlyReportLocation::ReadStream(MemoryStream& s) {
    FOffFarm->ReadStream(s);
    FOnFarm->ReadStream(s);
}

// TMonthlyReportBCSMob -------------------------------------------------------------------------

TMonthlyReportBCSMob::TMonthlyReportBCSMob(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FBCS(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportBCSMob::~TMonthlyReportBCSMob() = default;

const ChildTable& TMonthlyReportBCSMob::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportBCSMob::FName>},
                                   {"BCS", 1, &ChildOf<&TMonthlyReportBCSMob::FBCS>}});
    return table;
}

void TMonthlyReportBCSMob::WriteStream(MemoryStream& s) {
    FName.WriteStream(s);
    FBCS->WriteStream(s);
}

void TMonthlyReportBCSMob::ReadStream(MemoryStream& s) {
    FName.ReadStream(s);
    FBCS->ReadStream(s);
}

// TMonthlyReportBCSMobList ---------------------------------------------------------------------

TMonthlyReportBCSMobList::TMonthlyReportBCSMobList(TUndoObject* parent, const ClassInfo* itemClass)
    : TUndoList(parent, itemClass) {}

TMonthlyReportBCSMob* TMonthlyReportBCSMobList::AddMob() {
    return static_cast<TMonthlyReportBCSMob*>(AddItem());
}

TMonthlyReportBCSMob* TMonthlyReportBCSMobList::GetMob(int i) const {
    return static_cast<TMonthlyReportBCSMob*>(GetItem(i));
}

// TMonthlyReportProduction ---------------------------------------------------------------------

TMonthlyReportProduction::TMonthlyReportProduction(TUndoObject* parent)
    : TUndoObject(parent),
      FPerDay(std::make_unique<TUndoSingleList>(this)),
      FPerCow(std::make_unique<TUndoSingleList>(this)),
      FPerHa(std::make_unique<TUndoSingleList>(this)),
      FBCS(std::make_unique<TMonthlyReportBCSMobList>(this)) {}

TMonthlyReportProduction::~TMonthlyReportProduction() = default;

const ChildTable& TMonthlyReportProduction::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"PerDay", 0, &ChildOf<&TMonthlyReportProduction::FPerDay>},
                                   {"PerCow", 1, &ChildOf<&TMonthlyReportProduction::FPerCow>},
                                   {"PerHa", 2, &ChildOf<&TMonthlyReportProduction::FPerHa>},
                                   {"BCS", 3, &ChildOf<&TMonthlyReportProduction::FBCS>}});
    return table;
}

void TMonthlyReportProduction::WriteStream(MemoryStream& s) {
    FPerDay->WriteStream(s);
    FPerCow->WriteStream(s);
    FPerHa->WriteStream(s);
    FBCS->WriteStream(s);
}

void TMonthlyReportProduction::ReadStream(MemoryStream& s) {
    FPerDay->ReadStream(s);
    FPerCow->ReadStream(s);
    FPerHa->ReadStream(s);
    if (ReadFileVersion() > SingleBCSSeriesVersion) {
        FBCS->ReadStream(s);
        return;
    }
    FBCS->Clear();
    FBCS->AddMob()->BCS().ReadStream(s);
}

// TMonthlyReportLivestock ----------------------------------------------------------------------

TMonthlyReportLivestock::TMonthlyReportLivestock(TUndoObject* parent)
    : TUndoObject(parent),
      FNumbers(std::make_unique<TMonthlyReportNumbers>(this)),
      FProduction(std::make_unique<TMonthlyReportProduction>(this)),
      FLocation(std::make_unique<TMonthlyReportLocation>(this)) {}

TMonthlyReportLivestock::~TMonthlyReportLivestock() = default;

const ChildTable& TMonthlyReportLivestock::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Numbers", 0, &ChildOf<&TMonthlyReportLivestock::FNumbers>},
                                   {"Production", 1, &ChildOf<&TMonthlyReportLivestock::FProduction>},
                                   {"Location", 2, &ChildOf<&TMonthlyReportLivestock::FLocation>}});
    return table;
}

void TMonthlyReportLivestock::WriteStream(MemoryStream& s) {
    FNumbers->WriteStream(s);
    FProduction->WriteStream(s);
}

void TMonthlyReportLivestock::ReadStream(MemoryStream& s) {
    FNumbers->ReadStream(s);
    FProduction->ReadStream(s);
}

}  // namespace verdane
