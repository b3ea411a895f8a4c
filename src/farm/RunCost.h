#pragma once

#include <cstddef>
#include <cstdint>

namespace verdane {

class TFarm;

// What a farm's model run may ask of memory at most, reckoned when it is opened from what it
// holds, and what a file may ask: a farm read from a body of N bytes either runs within
// RunBytesAllowed(N) (256 MiB, and 64 MiB for each kilobyte of the body) or is refused at open.
// The run's cost grows with the months of the run range times what holds results by the month,
// by these stated costs, each above what the model was measured to take:
namespace RunCost {
inline constexpr std::int64_t KiB = 1024;
inline constexpr std::int64_t MiB = 1024 * KiB;
// By the month of the run: a plan's own results (its stock, land, model, money and milk
// periods); a mob of dairy cows that may hold animals (the cow model steps a day at a time early
// in lactation); any other mob that may hold animals; a pastoral block's pasture model; an
// enterprise's stock and money results.
inline constexpr std::int64_t PlanMonthBytes = 128 * KiB;
inline constexpr std::int64_t CowMobMonthBytes = 256 * KiB;
inline constexpr std::int64_t MobMonthBytes = 64 * KiB;
inline constexpr std::int64_t BlockMonthBytes = 32 * KiB;
inline constexpr std::int64_t EnterpriseMonthBytes = 8 * KiB;
// Once: a mob whose run holds nothing (no animals and none to come: it makes no periods); a
// stored event, which may cut a period of its mob in two; the program and the farm as read.
inline constexpr std::int64_t IdleMobBytes = 64 * KiB;
inline constexpr std::int64_t EventBytes = 32 * KiB;
inline constexpr std::int64_t BaseBytes = 64 * MiB;
}  // namespace RunCost

// The most a run of the farm is reckoned to take, by the costs above. A mob counts as one that
// may hold animals unless it holds none and can be given none by its own inputs; each transfer
// out and each calf destination rule of the farm may give animals to one more mob.
std::int64_t EstimatedRunBytes(TFarm& farm);
// 256 MiB, and 64 MiB for each kilobyte of the body read.
std::int64_t RunBytesAllowed(std::size_t bodyBytes);
// Raises FileError when the farm's run is reckoned to take more than its body of `bodyBytes`
// allows: "The run of this farm (240 months, 12 mobs that may hold animals, 3 blocks, 1
// enterprise) would take up to 1,900 MB, more than its file of 820 bytes allows (307 MB)."
void CheckRunCost(TFarm& farm, std::size_t bodyBytes);

}  // namespace verdane
