#include "dairy/ZevareSolver.h"

#include "dairy/ZevareSettings.h"

#include <algorithm>
#include <cmath>

namespace verdane {

namespace {

// Every comparison with NaN is false: a start point or step that is not finite is the lower bound.
double withinAllowances(double x) {
    const TZevareSettings& settings = ZevareSettings();
    if (!std::isfinite(x)) return settings.MinAllow;
    if (x > settings.MaxAllow) x = settings.MaxAllow;
    if (x < settings.MinAllow) x = settings.MinAllow;
    return x;
}

// A step of the ME target that moved less than this was held back by the diet limits.
constexpr double BlockedStep = 0.099;

// The ME target's steps of 0.1 MJ cover at most 1000 MJ, far beyond any cow: a target that no
// yield can reach (a negative one read from a file) ends there instead of stepping for ever.
constexpr int MostSteps = 10000;

// "Within" of the milk-solids procedure.
bool solidsWithin(const TZevareData& data) {
    return std::fabs(static_cast<double>(data.YieldSolids()) - data.TargetMS()) < 0.005;
}

// Puts the record back to solving for milk solids when it ends, also when a run raises.
class SolveForRestore {
public:
    explicit SolveForRestore(TZevareData& data) : m_data(data) {}
    ~SolveForRestore() { m_data.SetSolveFor(TZevareSolveFor::sfMS); }
    SolveForRestore(const SolveForRestore&) = delete;
    SolveForRestore& operator=(const SolveForRestore&) = delete;

private:
    TZevareData& m_data;
};

}  // namespace

void TZevareSolver::Reset() {
    ZevareSettings().LastAllow = 0.0f;
}

float TZevareSolver::StartPoint() {
    const TZevareSettings& settings = ZevareSettings();
    if (settings.SolverMethod != 1 || ZevareFastTrack()) return 0.0f;
    return static_cast<float>(withinAllowances(settings.LastAllow));
}

void TZevareSolver::prepare(float x) {
    ++ZevareSettings().ZevareRuns;
    TZevareData& record = FZevare.Data();
    record.Assign(FData);
    record.SetPastAllow(x);
    const bool forME = FData.SolveFor() == TZevareSolveFor::sfME;
    FZevare.SetSolvingForME(forME);
    if (forME) FZevare.SetTargetME(FData.TargetME());
}

TZevareSolver::Difference TZevareSolver::Evaluate(float x) {
    prepare(x);
    FZevare.SetSolverFailed(false);
    FZevare.Run();
    const TZevareData& record = FZevare.Data();
    const TZevareSettings& settings = ZevareSettings();
    // A positive difference means too much allowance.
    if (FData.SolveFor() == TZevareSolveFor::sfME) {
        const double difference = static_cast<double>(record.MERawTotal()) - FData.TargetME();
        return {difference, std::fabs(difference) < settings.SolverPrecision};
    }
    const double difference = static_cast<double>(record.YieldSolids()) - FData.TargetMS();
    return {difference, std::fabs(difference) < settings.SolverPrecisionMS};
}

void TZevareSolver::EvaluateAtBound(float x) {
    prepare(x);
    FZevare.SetSolverFailed(true);
    FZevare.Run();
}

double TZevareSolver::upperBound(double threshold) const {
    const double maxAllow = ZevareSettings().MaxAllow;
    const double suppFS = FData.Diet().SuppFS();
    const double hi = suppFS > threshold ? 3.94 / (0.01067 * suppFS) : maxAllow;
    return std::min(hi, maxAllow);
}

void TZevareSolver::SolveBisection() {
    double lo = ZevareSettings().MinAllow;
    double hi = upperBound(0.0000000001);
    double x = (lo + hi) / 2.0;
    for (int evaluation = 0; evaluation < 30; ++evaluation) {
        const Difference result = Evaluate(static_cast<float>(x));
        if (result.converged) return;
        if (result.value > 0.0) {
            hi = x;
            x = (x + lo) / 2.0;
        } else {
            lo = x;
            x = (x + hi) / 2.0;
        }
    }
}

void TZevareSolver::SolveFalsePosition() {
    TZevareSettings& settings = ZevareSettings();
    const double hi = upperBound(0.000000001);
    settings.LastAllow = static_cast<float>(withinAllowances(settings.LastAllow));
    const double start = settings.LastAllow;
    const Difference g = Evaluate(settings.LastAllow);
    if (g.converged) return;
    double x0 = settings.MinAllow;
    double x1 = hi;
    if (g.value < 0.0) {
        x0 = start;
    } else {
        x1 = start;
    }
    const Difference first = Evaluate(static_cast<float>(x0));
    if (first.converged || first.value >= 0.0) return;
    const Difference second = Evaluate(static_cast<float>(x1));
    if (second.converged || second.value <= 0.0) return;
    double f0 = first.value;
    double f1 = second.value;
    int side = 0;
    for (int round = 0; round < 20; ++round) {
        if (f0 == f1) return;
        const double x = withinAllowances((f0 * x1 - f1 * x0) / (f0 - f1));
        if (std::fabs(x1 - x0) < 0.01) return;
        const Difference fx = Evaluate(static_cast<float>(x));
        if (fx.converged) return;
        if (fx.value * f1 > 0.0) {
            x1 = x;
            f1 = fx.value;
            if (side == -1) f0 /= 2.0;
            side = -1;
        } else if (f0 * fx.value > 0.0) {
            x0 = x;
            f0 = fx.value;
            if (side == 1) f1 /= 2.0;
            side = 1;
        } else {
            return;
        }
    }
}

void TZevareSolver::Solve() {
    TZevareSettings& settings = ZevareSettings();
    if (FData.SolveFor() == TZevareSolveFor::sfME) {
        FData.SetDietMETo(FData.TargetME());
        FData.SetTargetME(FData.Diet().MEEaten());
    }
    if (settings.SolverMethod == 0) {
        SolveBisection();
    } else if (settings.SolverMethod == 1) {
        SolveFalsePosition();
    }
    const float p = FZevare.Data().PastAllow();
    if (p <= settings.MinAllow || p >= settings.MaxAllow) EvaluateAtBound(p);
    settings.LastAllow = static_cast<float>(withinAllowances(FZevare.Data().PastAllow()));
}

void TZevareSolver::SolveOnceADay() {
    FData.SetOnceADay(false);
    Solve();
    FData.SetOnceADay(true);
    Evaluate(ZevareSettings().LastAllow);
}

void TZevareSolver::Run() {
    if (ZevareFastTrack()) {
        FData.SetFirstRun(false);
        Evaluate(FData.PastAllow());
        FData.Assign(FZevare.Data());
        return;
    }
    if (!FData.Any()) return;
    FData.SetFirstRun(false);
    if (FData.OnceADay()) {
        SolveOnceADay();
    } else {
        Solve();
    }
    FData.Assign(FZevare.Data());
}

void TZevareSolver::Run1() {
    if (FData.SolveFor() != TZevareSolveFor::sfMS) {
        Run();
        return;
    }
    if (FData.TargetMS() <= 0.0f) {
        // A cow meets such a target eating nothing: the ME solve at no intake, where the whole
        // demand comes from her body. Stepping the ME target down towards it would take thousands
        // of runs.
        FData.SetSolveFor(TZevareSolveFor::sfME);
        FData.SetTargetME(0.0f);
        Run();
        return;
    }
    {
        const SolveForRestore restore(FData);
        FData.SetSolveFor(TZevareSolveFor::sfME);
        Run();
    }
    if (solidsWithin(FData)) {
        FData.SetYieldSolids(FData.TargetMS());
        return;
    }
    Run();
    if (solidsWithin(FData)) {
        FData.SetYieldSolids(FData.TargetMS());
        return;
    }
    FData.SetSolveFor(TZevareSolveFor::sfME);
    if (FData.TargetMS() > 0.0f && FData.YieldSolids() > 0.0f) {
        FData.SetTargetME(static_cast<float>(static_cast<double>(FData.TargetME()) *
                                             FData.TargetMS() / FData.YieldSolids()));
        Run();
    }
    // Step the ME target by 0.1 towards the milk-solids target; stop where the diet limits keep
    // it from moving by the step. The test allows for the single-precision rounding of a free
    // step, which would otherwise stop the search at random.
    const bool above = FData.YieldSolids() > FData.TargetMS();
    const float step = above ? -0.1f : 0.1f;
    for (int steps = 0; steps < MostSteps && (above ? FData.YieldSolids() > FData.TargetMS()
                                                    : FData.YieldSolids() < FData.TargetMS());
         ++steps) {
        const float before = FData.TargetME();
        FData.SetTargetME(static_cast<float>(static_cast<double>(before) + step));
        Run();
        if (std::fabs(static_cast<double>(FData.TargetME()) - before) < BlockedStep) return;
    }
    if (solidsWithin(FData)) FData.SetYieldSolids(FData.TargetMS());
}

}  // namespace verdane
