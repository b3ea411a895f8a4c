#pragma once

#include "platform/canvas/Color.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

// A plain list of captions, colours and tags that screens draw into report cells themselves.
class TLegendItem {
public:
    std::string Caption;
    TColor Color = clWhite;
    int Tag = 0;
};

class TLegend {
public:
    TLegendItem* Add(const std::string& ACaption, TColor AColor);
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    bool Any() const { return !FList.empty(); }
    TLegendItem* GetItem(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<TLegendItem>> FList;
};

}  // namespace verdane
