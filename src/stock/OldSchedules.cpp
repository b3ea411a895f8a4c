/*
 * Builds the seven schedules with their fixed species and fills them in file order. Where an older
 * file lacks a schedule, it is copied from one already read, so every schedule has prices for the
 * later conversion.
 */
#include "stock/OldSchedules.h"

#include "Common/FileVersion.h"
#include "stock/OldSchedule.h"

namespace verdane {

TOldSchedules::TOldSchedules(TUndoObject* parent)
    : TFarmObject(parent),
      FBull(std::make_unique<TOldSchedule>(this, TSpecies::spBeef)),
      FCow(std::make_unique<TOldSchedule>(this, TSpecies::spBeef)),
      FDeer(std::make_unique<TOldSchedule>(this, TSpecies::spDeer)),
      FHeifer(std::make_unique<TOldSchedule>(this, TSpecies::spBeef)),
      FLamb(std::make_unique<TOldSchedule>(this, TSpecies::spSheep)),
      FSheep(std::make_unique<TOldSchedule>(this, TSpecies::spSheep)),
      FSteer(std::make_unique<TOldSchedule>(this, TSpecies::spBeef)) {}

TOldSchedules::~TOldSchedules() = default;

void TOldSchedules::ReadStream(MemoryStream& s) {
    const std::int16_t v = ReadFileVersion();
    // The cow must come first, since the bull may be copied from it at once.
    FCow->ReadStream(s);
    if (v >= 5552)
        FBull->ReadStream(s);
    else
        FBull->CopyFrom(*FCow);
    FDeer->ReadStream(s);
    FLamb->ReadStream(s);
    if (v >= 6131) {
        FHeifer->ReadStream(s);
        FSheep->ReadStream(s);
        FSteer->ReadStream(s);
    } else {
        // Heifer and steer follow the cow, not the bull; sheep follow the lamb.
        FHeifer->CopyFrom(*FCow);
        FSheep->CopyFrom(*FLamb);
        FSteer->CopyFrom(*FCow);
    }
}

}  // namespace verdane
