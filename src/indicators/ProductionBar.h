#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

// One bar of the production plot: which product it stands for, its colour and caption.
class TProductionBar {
public:
    std::int32_t Index = 0;
    std::uint32_t Color = 0;
    std::string Caption;
};

// Owns its bars, in the order added.
class TProductionBarList {
public:
    TProductionBarList() = default;
    ~TProductionBarList() { Clear(); }
    TProductionBarList(const TProductionBarList&) = delete;
    TProductionBarList& operator=(const TProductionBarList&) = delete;

    // A bar of zero fields and no caption, appended.
    TProductionBar& Add();
    // Frees the bars from the last to the first.
    void Clear();
    // nullptr outside the list.
    TProductionBar* GetBar(int index) const;
    int Count() const { return static_cast<int>(FList.size()); }

private:
    std::vector<std::unique_ptr<TProductionBar>> FList;
};

}  // namespace verdane
