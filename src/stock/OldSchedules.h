#pragma once

#include "Common/FarmObject.h"

#include <memory>

namespace verdane {

class TOldSchedule;

// The seven works schedules of a price set of files before 6208.
class TOldSchedules : public TFarmObject {
public:
    explicit TOldSchedules(TUndoObject* parent);
    ~TOldSchedules() override;

    TOldSchedule& Bull() const { return *FBull; }
    TOldSchedule& Cow() const { return *FCow; }
    TOldSchedule& Deer() const { return *FDeer; }
    TOldSchedule& Heifer() const { return *FHeifer; }
    TOldSchedule& Lamb() const { return *FLamb; }
    TOldSchedule& Sheep() const { return *FSheep; }
    TOldSchedule& Steer() const { return *FSteer; }

    // Legacy body: cow; bull from 5552, else a copy of the cow; deer; lamb; heifer, sheep and
    // steer from 6131, else copies of the cow, lamb and cow.
    void ReadStream(MemoryStream& s) override;

private:
    std::unique_ptr<TOldSchedule> FBull;
    std::unique_ptr<TOldSchedule> FCow;
    std::unique_ptr<TOldSchedule> FDeer;
    std::unique_ptr<TOldSchedule> FHeifer;
    std::unique_ptr<TOldSchedule> FLamb;
    std::unique_ptr<TOldSchedule> FSheep;
    std::unique_ptr<TOldSchedule> FSteer;
};

}  // namespace verdane
