#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TDestMobRule;
class TMob;
class TMobEvent;
class TReportCell;
class TReportCellEdit;

// The mob-name dialog's plain half, "Mob Name(s)": the grid of the mob's names over the run's
// months and what ShowModal does around it, so that every transfer and calf destination that
// names the mob still names it after the renaming. The mob belongs to its farm; the lists of the
// other ends are filled and emptied within one ShowModal.
class TfrmRenameMob {
public:
    TfrmRenameMob();
    ~TfrmRenameMob();
    TfrmRenameMob(const TfrmRenameMob&) = delete;
    TfrmRenameMob& operator=(const TfrmRenameMob&) = delete;

    static constexpr std::string_view Caption = "Mob Name(s)";
    // A month that keeps the name in force before it shows this.
    static constexpr std::string_view Ditto = "\"";

    TMob* Mob() const { return FMob; }
    // Not owned; sizes the grid to the run's months.
    void SetMob(TMob* mob);
    // One group: the two header rows and a row per month of the run.
    RAdudIvaruv& FairReport1() const { return *FFairReport1; }

    // The eight steps, with the farm's change notification suspended throughout: the other ends
    // of the mob's transfers and the calf rules naming it are remembered, the user is warned
    // about farms that are not loaded (any answer but OK ends here, with nothing changed),
    // `showGrid` runs the grid modally, an edit still open is committed, and the remembered
    // rules and transfer ends take the mob's names before every transfer is resolved again.
    void ShowModal(const std::function<void()>& showGrid);

    // The warning about the farms holding the other ends of transfers that are not loaded.
    static std::string UnloadedFarmsWarning(const std::vector<std::string>& farms);

private:
    void collectTransferEnds();
    void collectCalfRules();
    void GetHeaderCell(TReportCell& cell) const;
    void GetDataCell(TReportCell& cell) const;
    void afterEdit(TReportCellEdit& cell);
    std::int32_t monthCodeOfRow(int row) const;

    TMob* FMob = nullptr;
    std::unique_ptr<RAdudIvaruv> FFairReport1;
    std::vector<TMobEvent*> FRemoteEvents;
    std::vector<TDestMobRule*> FCalfRules;
    std::vector<std::string> FUnloadedFarms;
};

}  // namespace verdane
