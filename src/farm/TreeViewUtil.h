#pragma once

namespace verdane {

// The measured column widths of one farm-tree row, owned by the plan or farm unit whose row it
// measures. Not built yet: it measures nothing; Touch marks the widths stale.
class TTreeViewUtil {
public:
    bool Intact() const { return FIntact; }
    void Touch() { FIntact = false; }

private:
    bool FIntact = false;
};

}  // namespace verdane
