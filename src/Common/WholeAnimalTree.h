#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace verdane {

// The whole animals of a row of bins, as a tree of partial sums: the bin where the running total
// first reaches a drawn animal is found, and a changed bin counted anew, in log(bins) steps, so
// that a correction of one animal per bin costs bins x log(bins), not bins^2. Each node holds the
// total of its bins and the highest running total within them, so negative heights are passed
// over as a scan from the first bin would pass them.
class TWholeAnimalTree {
public:
    explicit TWholeAnimalTree(const std::vector<float>& heights);

    // Round(sum of heights) for every height a single holds exactly.
    std::int64_t Animals() const { return m_size == 0 ? 0 : m_total[1]; }

    // The position of the first bin where the running total reaches `animal` (from 1); none when
    // no bin does.
    std::optional<std::size_t> Find(std::int64_t animal) const;

    // Counts the bin at `position` anew with its new height.
    void Set(std::size_t position, float height);

    // Whole animals of one bin. Beyond 2^40 animals (far past what a single counts exactly) a bin
    // counts as 2^40, so that no running total can overflow.
    static std::int64_t Whole(float height);

private:
    void build(const std::vector<float>& heights, std::size_t node, std::size_t low,
               std::size_t high);
    void update(std::size_t node, std::size_t low, std::size_t high, std::size_t at,
                std::int64_t whole);
    void combine(std::size_t node);

    std::size_t m_size;
    std::vector<std::int64_t> m_total;
    std::vector<std::int64_t> m_highest;
};

}  // namespace verdane
