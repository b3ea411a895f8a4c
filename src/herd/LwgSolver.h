#pragma once

#include <vector>

namespace verdane {

class THist;

// Moves a live-weight distribution on in time at a constant daily gain: the drift-diffusion
// equation dP/dt = -alpha dP/dx + beta d2P/dx2 with alpha the gain and beta (gain / 30)^2, solved
// on a grid of bins by an explicit two-stage scheme whose step halves when a point changes too
// much and doubles back when it changes little. Grid point k stands for bin minbin - 1 + k; the
// low end reflects (ghost point -1 mirrors point 1), the high ghost point keeps what was loaded.
// The grid has 500 points unless a wider one is asked for; its arrays are sized once. Lives for
// one THist::Evolve. The gain must be positive.
class TLwgSolver {
public:
    static constexpr int DefaultGridPoints = 500;

    TLwgSolver(double ADays, double ALwg, double ABinSize, int gridPoints = DefaultGridPoints);
    virtual ~TLwgSolver() = default;
    TLwgSolver(const TLwgSolver&) = delete;
    TLwgSolver& operator=(const TLwgSolver&) = delete;

    // One time step, retried with half the step while some point changes by more than Err.
    virtual void Step();
    void SetCoefficients();
    void GrowStep();
    void HalveStep();
    void Normalise();
    double Flux(double x, double p) const { return p; }

    // Takes the distribution as probabilities (its Count is set to 1).
    void LoadHist(THist& hist);
    void Run();
    // Clears the distribution and stores every point above 0, then sets its Count to 1.
    void StoreHist(THist& hist) const;

    int NumGridPoints() const { return m_numGridPoints; }
    double Ti() const { return ti; }
    double Dt() const { return dt; }
    double Dt0() const { return dt0; }
    double Probability(int point) const { return at(P, point); }

private:
    static double& at(std::vector<double>& grid, int point) {
        return grid[static_cast<std::size_t>(point + 1)];
    }
    static double at(const std::vector<double>& grid, int point) {
        return grid[static_cast<std::size_t>(point + 1)];
    }
    void restartFromP();

    int m_numGridPoints;
    std::vector<double> SpatialGrid;
    double dx = 1;
    double xmin = 0;
    double ti = 0;
    double dt = 0.25;
    double dt0 = 0.25;
    int NumIters = 1;
    std::vector<double> P;
    std::vector<double> PON;
    double FDays = 0;
    double FLwg = 0;
    std::vector<double> Temp;
    bool TimeStepTooBig = false;
    double dmax = 0;
    double Err = 5;
    double Emi = 0.5;
    double alpha = 0;
    double beta = 0;
    int minbin = 0;
};

}  // namespace verdane
