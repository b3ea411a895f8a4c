#include "reports/MonthlyReportLand.h"

#include "Common/ClassRegistry.h"

#include <algorithm>

namespace verdane {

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

float landItemOr0(const TUndoSingleList& series, int i) {
    return i >= 0 && i < series.Count() ? series.GetItem(i) : 0.0f;
}

}  // namespace

// TMonthlyReportCrop ---------------------------------------------------------------------------

TMonthlyReportCrop::TMonthlyReportCrop(TUndoObject* parent)
    : TUndoObject(parent), FName(this), FArea(std::make_unique<TUndoSingleList>(this)) {}

TMonthlyReportCrop::~TMonthlyReportCrop() = default;

const ChildTable& TMonthlyReportCrop::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Name", 0, &ChildOf<&TMonthlyReportCrop::FName>},
                                   {"Area", 1, &ChildOf<&TMonthlyReportCrop::FArea>}});
    return table;
}

bool TMonthlyReportCrop::Empty() const {
    for (int i = 0; i < FArea->Count(); ++i)
        if (FArea->GetItem(i) > 0.0f) return false;
    return true;
}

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

float TMonthlyReportArea::GetNet(int i) const {
    return std::max(0.0f, landItemOr0(*FTotal, i) - landItemOr0(*FGraze, i));
}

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

void TMonthlyReportLand::WriteStream(MemoryStream& s) {
    FArea->WriteStream(s);
    FNitrogen->WriteStream(s);
    FPasture->WriteStream(s);
}

void TMonthlyReportLand::ReadStream(MemoryStream& s) {
    FArea->ReadStream(s);
    FNitrogen->ReadStream(s);
    FPasture->ReadStream(s);
}

}  // namespace verdane
