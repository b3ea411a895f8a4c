#include "herd/LwgSolver.h"

#include "herd/Hist.h"
#include "platform/rtl/Error.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace verdane {

TLwgSolver::TLwgSolver(double ADays, double ALwg, double ABinSize, int gridPoints)
    : m_numGridPoints(gridPoints),
      SpatialGrid(static_cast<std::size_t>(gridPoints) + 3),
      dx(ABinSize),
      P(SpatialGrid.size()),
      PON(SpatialGrid.size()),
      FDays(ADays),
      FLwg(ALwg),
      Temp(SpatialGrid.size()) {
    for (int i = -1; i <= m_numGridPoints + 1; ++i) at(SpatialGrid, i) = i;
}

void TLwgSolver::SetCoefficients() {
    alpha = FLwg;
    beta = (FLwg / 30) * (FLwg / 30);
    const double limit = std::min(dx / alpha, dx * dx / (2 * beta));
    if (dt > limit) {
        dt = limit;
        dt0 = limit;
    }
}

void TLwgSolver::GrowStep() {
    if (dmax < Emi && dt < dt0) dt = 2 * dt;
}

void TLwgSolver::restartFromP() {
    for (int k = 0; k <= m_numGridPoints; ++k) at(PON, k) = at(P, k);
    at(PON, -1) = at(P, 1);
}

void TLwgSolver::HalveStep() {
    dt = dt / 2;
    restartFromP();
    TimeStepTooBig = false;
}

void TLwgSolver::Normalise() {
    double sum = 0;
    for (int k = 0; k <= m_numGridPoints; ++k) sum += at(P, k);
    if (sum > 0)
        for (int k = 0; k <= m_numGridPoints; ++k) at(P, k) /= sum;
    at(P, -1) = at(P, 1);
}

void TLwgSolver::Step() {
    TimeStepTooBig = false;
    dmax = 0;
    Err = 5;
    Emi = 0.5;
    ti += dt;
    const int n = m_numGridPoints;
    do {
        if (TimeStepTooBig) HalveStep();
        const double A = alpha / 2 * dt / dx;
        const double B = beta * dt / (dx * dx);
        for (int iteration = 0; iteration < NumIters; ++iteration) {
            for (int k = 0; k <= n; ++k) {
                const double x = at(SpatialGrid, k);
                at(Temp, k) = at(P, k) - A * (Flux(x, at(P, k + 1)) - Flux(x, at(P, k - 1)));
            }
            at(Temp, -1) = at(Temp, 1);
            for (int k = 0; k <= n && !TimeStepTooBig; ++k) {
                const double x = at(SpatialGrid, k);
                const double left = k >= 1 ? at(P, k - 1) : at(Temp, -1);
                double& next = at(PON, k);
                next = at(P, k) - A * (Flux(x, at(Temp, k + 1)) - Flux(x, at(Temp, k - 1))) +
                       B * (at(P, k + 1) - 2 * at(P, k) + left);
                if (next < 0.0001) next = 0;
                if (at(P, k) > 0.00001) {
                    const double change = std::fabs(next - at(P, k)) / at(P, k);
                    if (change > Err)
                        TimeStepTooBig = true;
                    else if (change > dmax)
                        dmax = change;
                }
            }
            at(PON, -1) = at(PON, 1);
        }
    } while (TimeStepTooBig);
    for (int k = 0; k <= n; ++k) at(P, k) = at(PON, k);
    at(P, -1) = at(P, 1);
    Normalise();
}

void TLwgSolver::LoadHist(THist& hist) {
    hist.SetCount(1);
    minbin = hist.MinBin();
    for (std::int64_t i = hist.MinBin(); i <= hist.MaxBin(); ++i) {
        const std::int64_t point = i - minbin + 1;
        if (point > m_numGridPoints + 1)
            throw Error("A distribution is wider than the grid of its solver");
        at(P, static_cast<int>(point)) = hist.Data(static_cast<std::int32_t>(i));
    }
    Normalise();
    restartFromP();
}

void TLwgSolver::Run() {
    ti = 0;
    do {
        SetCoefficients();
        Step();
        GrowStep();
    } while (ti < FDays);
}

void TLwgSolver::StoreHist(THist& hist) const {
    hist.Clear();
    for (int k = 0; k <= m_numGridPoints; ++k)
        if (at(P, k) > 0)
            hist.SetData(static_cast<std::int32_t>(std::int64_t(k) + minbin - 1),
                         static_cast<float>(at(P, k)));
    hist.SetCount(1);
}

namespace {

// Grid-point updates one growth call may take: far above any herd's need (a year's growth over
// thousands of bins of 1 kg takes a few million), well below a stall.
constexpr double MaxSolverWork = 2e8;

// The grid for a run of `bins` bins: the standard one up to its width, else the run plus the bins
// the drift crosses and a margin for the spread, so that nothing is written outside the grid.
std::int64_t gridPointsFor(std::int64_t bins, double days, double gain, double width) {
    if (bins <= TLwgSolver::DefaultGridPoints) return TLwgSolver::DefaultGridPoints;
    const double time = std::max(days, 0.25);
    const double drift = time * gain / width;
    const double spread = 4 * gain / 30 * std::sqrt(2 * time) / width;
    const double points = double(bins) + std::ceil(drift) + std::ceil(spread) + 2;
    return points > double(THist::MaxBinSpan) ? THist::MaxBinSpan + 1
                                              : static_cast<std::int64_t>(points);
}

}  // namespace

void THist::Evolve(float Days, float Lwg) {
    if (Count() == 0 || Days == 0 || Lwg == 0) return;
    // An endless time or gain would never end the solver's loop.
    if (!std::isfinite(Days) || !std::isfinite(Lwg))
        throw Error("The days and gain of a distribution's growth must be finite");
    // The bin width is the solver's grid spacing; one of 0 or less would never let time pass.
    if (!(FUnitsPerBin > 0) || !std::isfinite(FUnitsPerBin))
        throw Error("A distribution's bin width must be above 0");
    const double width = FUnitsPerBin;
    const double gain = std::fabs(double(Lwg));
    const std::int64_t points = gridPointsFor(BinRange(), Days, gain, width);
    // The stored run spans the grid's points 0..points at most.
    if (points + 1 > MaxBinSpan) throw Error("A distribution cannot span more than 100,000 bins");
    // The solver's step is at most min(dx / gain, dx^2 / 2 beta) days and each step passes over
    // the whole grid: bins narrow against the gain would keep one growth call busy for hours.
    const double beta = (gain / 30) * (gain / 30);
    const double stepLimit = std::min(width / gain, width * width / (2 * beta));
    const double work = std::ceil(std::fabs(double(Days)) / stepLimit) * double(points + 1);
    if (!(work <= MaxSolverWork))
        throw Error("A distribution's bins are too narrow for its growth to be worked out");
    const bool wasDiscrete = FDiscrete;
    SetDiscrete(false);
    const float count = Count();
    const float mean = Mean();
    {
        auto solver = std::make_unique<TLwgSolver>(Days, gain, width, static_cast<int>(points));
        if (Lwg > 0) {
            solver->LoadHist(*this);
            solver->Run();
            solver->StoreHist(*this);
        } else {
            // A loss evolves as the mirror image of a gain: the solver's step limit needs a
            // positive drift.
            THist mirrored;
            mirrored.FUnitsPerBin = FUnitsPerBin;
            for (std::int64_t i = MaxBin(); i >= MinBin(); --i)
                mirrored.store(-i, Data(static_cast<std::int32_t>(i)));
            solver->LoadHist(mirrored);
            solver->Run();
            solver->StoreHist(mirrored);
            Clear();
            for (std::int64_t i = mirrored.MaxBin(); i >= mirrored.MinBin(); --i)
                store(-i, mirrored.Data(static_cast<std::int32_t>(i)));
        }
    }
    SetCount(count);
    SetMean(static_cast<float>(double(mean) + double(Days) * Lwg));
    SetDiscrete(wasDiscrete);
}

}  // namespace verdane
