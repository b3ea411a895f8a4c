/*
 * Keeps nine undoable values, stores them in three forms and passes questions about role, area and
 * lock on to a linked model. The three reads share one path: readWhole runs the form's reader over
 * a scratch record, goes back, runs it over this record and then sets the calendar from the
 * monitoring flag. The legacy form is written and read field by field in a fixed order, while the
 * other two go through the base class. The link is a bare pointer that may be null, so it is
 * tested before each use.
 */
#include "farm/CloudInfo.h"

#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/CloudModelAccess.h"
#include "farm/Farm.h"
#include "platform/rtl/MemoryStream.h"

#include <cstddef>

namespace verdane {

const ClassInfo& TCloudInfo::Info = RegisterClass<TCloudInfo>("TCloudInfo");

namespace {

// Files up to this version keep no price date in the legacy body.
constexpr std::int16_t CloudInfoNoPricesVersion = 6502;

}  // namespace

TCloudInfo::TCloudInfo(TUndoObject* parent)
    : TUndoObject(parent),
      FFarmID(this),
      FModelID(this),
      FMonthCode(this),
      FStatus(this),
      FIsMonitoring(this),
      FIsCloud(this),
      FPricesUpdated(this),
      FPaddocksUpdated(this),
      FCoversUpdated(this) {}

const ChildTable& TCloudInfo::Children() {
    static const ChildTable table(TUndoObject::Children(),
                                  {{"FarmID", 0, &ChildOf<&TCloudInfo::FFarmID>},
                                   {"ModelID", 1, &ChildOf<&TCloudInfo::FModelID>},
                                   {"MonthCode", 2, &ChildOf<&TCloudInfo::FMonthCode>},
                                   {"Status", 3, &ChildOf<&TCloudInfo::FStatus>},
                                   {"IsMonitoring", 4, &ChildOf<&TCloudInfo::FIsMonitoring>},
                                   {"IsCloud", 5, &ChildOf<&TCloudInfo::FIsCloud>},
                                   {"PricesUpdated", 6, &ChildOf<&TCloudInfo::FPricesUpdated>},
                                   {"PaddocksUpdated", 7, &ChildOf<&TCloudInfo::FPaddocksUpdated>},
                                   {"CoversUpdated", 8, &ChildOf<&TCloudInfo::FCoversUpdated>}});
    return table;
}

void TCloudInfo::SetIsMonitoring(bool on) {
    if (on == FIsMonitoring.Value()) return;
    FIsMonitoring.SetValue(on);
    applyMonitoring();
}

// A record whose parent is not a farm, such as the scratch record with its null parent, leaves
// every calendar alone.
void TCloudInfo::applyMonitoring() {
    if (auto* farm = dynamic_cast<TFarm*>(Parent()))
        if (TCalendar* cal = farm->FarmCal()) cal->SetMonitoring(FIsMonitoring.Value());
}

TCloudModel* TCloudInfo::Model() const {
    return FModel ? FModel->CloudModel() : nullptr;
}

float TCloudInfo::FarmArea() const {
    return FModel ? FModel->FarmArea() : 0.0f;
}

int TCloudInfo::Role() const {
    return FModel ? FModel->UserRole() : 0;
}

std::string TCloudInfo::RoleName() const {
    switch (Role()) {
        case 1:
            return "Farmer";
        case 2:
            return "Consultant";
        case 3:
            return "Associate";
        case 4:
            // The escapes are the UTF-8 bytes of the degree sign; the space after them ends the
            // second escape, which would otherwise take in a following hex digit.
            return "2\xC2\xB0 Farmer";
        case 5:
            return "2\xC2\xB0 Consultant";
        case 6:
            return "Limited User";
        default:
            return {};
    }
}

void TCloudInfo::Unlock() {
    if (FModel) FModel->Unlock();
}

void TCloudInfo::WriteStream(MemoryStream& s) {
    FFarmID.WriteStream(s);
    FModelID.WriteStream(s);
    FMonthCode.WriteStream(s);
    FStatus.WriteStream(s);
    FIsMonitoring.WriteStream(s);
    FIsCloud.WriteStream(s);
    FPricesUpdated.WriteStream(s);
}

// The order must match WriteStream. A file of version 6502 ends after IsCloud and leaves the price
// date as it was, while one of 6503 reads it; the paddock and cover dates are not touched in
// either case.
void TCloudInfo::readLegacyBody(MemoryStream& s) {
    FFarmID.ReadStream(s);
    FModelID.ReadStream(s);
    FMonthCode.ReadStream(s);
    FStatus.ReadStream(s);
    FIsMonitoring.ReadStream(s);
    FIsCloud.ReadStream(s);
    if (ReadFileVersion() > CloudInfoNoPricesVersion) FPricesUpdated.ReadStream(s);
}

template <class Read>
auto TCloudInfo::readWhole(MemoryStream& s, Read read) {
    // The bytes are read into a scratch record first, so that a read that fails partway leaves
    // this record, and the calendar that follows its flag, as they were; read whole, they are
    // read again into this one.
    const std::size_t start = s.Position();
    {
        TCloudInfo scratch(nullptr);
        read(scratch);
    }
    s.Seek(start);
    const auto result = read(*this);
    // The readers fill the flag without going through SetIsMonitoring, so the calendar has to be
    // set here, even when the flag comes back unchanged.
    applyMonitoring();
    return result;
}

void TCloudInfo::ReadStream(MemoryStream& s) {
    readWhole(s, [&s](TCloudInfo& into) {
        // readWhole keeps its reader's answer in a variable, which a void call could not fill;
        // hence the value returned here and then dropped.
        into.readLegacyBody(s);
        return true;
    });
}

void TCloudInfo::ReadStream2(MemoryStream& s) {
    readWhole(s, [&s](TCloudInfo& into) {
        // The qualified name calls the base reader directly; a plain virtual call would come back
        // to this override without end.
        into.TUndoObject::ReadStream2(s);
        return true;
    });
}

char TCloudInfo::ReadJSON(MemoryStream& s) {
    return readWhole(s, [&s](TCloudInfo& into) { return into.TUndoObject::ReadJSON(s); });
}

}  // namespace verdane
