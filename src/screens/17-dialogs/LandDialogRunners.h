#pragma once

#include <functional>

namespace verdane {

class TfrmAssignPaddocks;
class TfrmCoverCalc2;
class TfrmNewPaddock;
class TfrmPaddockSelect;
class TfrmPastureGrowthLibrary;
class TfrmPastureHeight;
class TfrmPGRLibrary;

// How the paddock, pasture and cover dialogs reach their windows. Each plain half's ShowModal
// does its own showing steps and then hands itself to the runner of its kind, which shows the
// window over it modally and returns when the window has closed. The window program registers
// one runner per dialog; without one a dialog is not shown and counts as closed by its close box.
struct TLandDialogRunners {
    std::function<void(TfrmPaddockSelect&)> PaddockSelect{};
    std::function<void(TfrmNewPaddock&)> NewPaddock{};
    std::function<void(TfrmAssignPaddocks&)> AssignPaddocks{};
    std::function<void(TfrmPGRLibrary&)> PGRLibrary{};
    std::function<void(TfrmPastureGrowthLibrary&)> PastureGrowthLibrary{};
    std::function<void(TfrmCoverCalc2&)> CoverCalc2{};
    std::function<void(TfrmPastureHeight&)> PastureHeight{};
};

// The process's runners, empty at start.
TLandDialogRunners& LandDialogRunners();

// Replaces the runners for a scope (tests); the ones before return when it ends.
class LandDialogRunnersScope {
public:
    explicit LandDialogRunnersScope(TLandDialogRunners runners);
    ~LandDialogRunnersScope();
    LandDialogRunnersScope(const LandDialogRunnersScope&) = delete;
    LandDialogRunnersScope& operator=(const LandDialogRunnersScope&) = delete;

private:
    TLandDialogRunners m_previous;
};

}  // namespace verdane
