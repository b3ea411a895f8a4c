#pragma once

#include "herd/Hist.h"

#include <cstdint>
#include <string>
#include <vector>

namespace verdane::test {

// "index=height" of every stored bin, zero bins included, in index order.
inline std::string binsOf(const THist& hist) {
    std::string out;
    for (std::int64_t i = hist.MinBin(); i <= hist.MaxBin(); ++i) {
        if (!out.empty()) out += ' ';
        const float h = hist.Data(static_cast<std::int32_t>(i));
        std::string text = std::to_string(h);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        out += std::to_string(i) + "=" + text;
    }
    return out;
}

// Sets the heights from bin `first` on, one SetData each.
inline void fill(THist& hist, std::int32_t first, const std::vector<float>& heights) {
    for (std::size_t k = 0; k < heights.size(); ++k)
        hist.SetData(first + static_cast<std::int32_t>(k), heights[k]);
}

}  // namespace verdane::test
