// The automatic search of TFrameCalibrateMilk: the pasture offered to the calibrated mob's
// milkers that brings its model milk solids within 20 kg of its actual, by bisection between no
// pasture and the most the mob could eat.

#include "dairy/Dairy.h"
#include "dairy/DairyIntake.h"
#include "dairy/MobMilk.h"
#include "grid/cFairReport.h"
#include "herd/MobPeriodList.h"
#include "herd/MobPeriodListSet.h"
#include "herd/MobPeriodSet.h"
#include "platform/notify/Notify.h"
#include "platform/notify/WaitCursor.h"
#include "screens/20-dairy/FrameCalibrateMilk.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace verdane {

namespace {

// The search's bounds: the ends closer than this stop the bisection, a model this close to the
// actual ends it, and it takes at most this many steps.
constexpr float AutoEndsApart = 10.0f;
constexpr float AutoMatch = 20.0f;
constexpr int AutoMaxSteps = 12;
// The highest pasture offered is at least this, and this much above the potential intake.
constexpr float AutoLeastMaximum = 20.0f;
constexpr float AutoAbovePotential = 5.0f;

}  // namespace

void TFrameCalibrateMilk::setBusy(bool busy) {
    m_isBusy = busy;
    FBtnAuto.SetCaption(busy ? "Busy" : "Auto");
    FBtnAuto.SetEnabled(!busy && m_isAutoAllowed);
    for (TPanelButton* button : {&FBtnMob, &FBtnHelp, &FBtnOK, &FBtnCancel})
        button->SetEnabled(!busy);
    FMonthBar.SetEnabled(!busy);
    FairReport().ReadOnly = busy;
    if (OnBusyChanged) OnBusyChanged(busy);
    toolBarChanged();
}

void TFrameCalibrateMilk::processMessages() {
    if (OnProcessMessages) OnProcessMessages();
}

float TFrameCalibrateMilk::ModelAtMaximum(std::int32_t code, std::int32_t subCode) {
    TLactMob& entry = *FLactMobs.GetMob(FSelIndex);
    TDairy& mob = *entry.Mob();
    TMobPeriodSet* periods = mob.MobPeriods().AllUnits().GetMonthByCode(code, subCode);
    const float potential = periods != nullptr ? periods->AvgPotDailyDMForLWGPerHead() : 0.0f;
    const float maximum = std::max(AutoLeastMaximum, potential + AutoAbovePotential);
    TDairyFeedGroup& pasture = mob.Intake().Past();
    pasture.SetDMRemoved(TDairyState::dsLact, code, subCode, maximum);
    const float model = mob.Milk().GetModelMS(code, subCode);
    // The diet may hold less than was offered: the search scales what it holds.
    entry.SetMaxIntake(pasture.GetDMRemoved(TDairyState::dsLact, code, subCode));
    return model;
}

float TFrameCalibrateMilk::ModelAtFraction(std::int32_t code, std::int32_t subCode,
                                           float fraction) {
    TLactMob& entry = *FLactMobs.GetMob(FSelIndex);
    TDairy& mob = *entry.Mob();
    mob.Intake().Past().SetDMRemoved(TDairyState::dsLact, code, subCode,
                                     entry.MaxIntake() * fraction);
    return mob.Milk().GetModelMS(code, subCode);
}

void TFrameCalibrateMilk::btnAutoClick() {
    TDairy* mob = CalibratedMob();
    if (m_isBusy || mob == nullptr || FPlan == nullptr || Locked()) return;
    FinishEditing();
    if (!periodUsesActualMilk()) {
        NotifyHandler::Message("No Actual MS");
        return;
    }
    const std::int32_t code = Month().Code();
    const std::int32_t sub = Month().SubCode();
    if (sub != 0) {
        CalibratePeriod(code, sub);
        return;
    }
    for (std::int32_t third = 1; third <= 3; ++third)
        if (!mob->Milk().GetCalibrated(code, third)) CalibratePeriod(code, third);
}

// While the search runs the editor is busy: the window may repaint between the steps but takes
// no input, and neither Cancel nor a close can pull the farm or the editor from under it.
void TFrameCalibrateMilk::CalibratePeriod(std::int32_t code, std::int32_t subCode) {
    TDairy* mob = CalibratedMob();
    if (mob == nullptr || FPlan == nullptr) return;
    for (int i = 0; i < FLactMobs.Count(); ++i)
        FLactMobs.GetMob(i)->Mob()->Milk().PreCalibrate(code);
    TMobMilk& milk = mob->Milk();
    float actual = milk.GetActualMS(code, subCode);

    // The busy state, the cursor and the progress label return however the search ends.
    struct BusyScope {
        TFrameCalibrateMilk& editor;
        WaitCursor cursor;
        explicit BusyScope(TFrameCalibrateMilk& e) : editor(e) {
            editor.m_progressText.clear();
            editor.m_isProgressVisible = true;
            editor.setBusy(true);
        }
        ~BusyScope() {
            editor.m_isProgressVisible = false;
            editor.setBusy(false);
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;
    };
    {
        BusyScope busy(*this);
        const auto progress = [this] {
            m_progressText += ".";
            toolBarChanged();
        };
        progress();
        processMessages();

        float highModel = ModelAtMaximum(code, subCode);
        if (actual <= highModel) {
            float highFraction = 1;
            progress();
            float lowModel = ModelAtFraction(code, subCode, 0);
            if (lowModel <= actual) {
                float lowFraction = 0;
                progress();
                int steps = 0;
                while (std::fabs(highModel - lowModel) > AutoEndsApart && steps < AutoMaxSteps) {
                    ++steps;
                    progress();
                    const float middle = (highFraction + lowFraction) / 2;
                    const float model = ModelAtFraction(code, subCode, middle);
                    actual = milk.GetActualMS(code, subCode);
                    if (std::fabs(model - actual) < AutoMatch) {
                        repaintPlot();
                        break;
                    }
                    if (actual > model) {
                        lowFraction = middle;
                        lowModel = model;
                    } else {
                        highFraction = middle;
                        highModel = model;
                    }
                    repaintPlot();
                    processMessages();
                }
            }
        }
    }
    Refresh();
}

}  // namespace verdane
