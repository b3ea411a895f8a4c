#pragma once

#include "Common/UndoObject.h"
#include "farm/BlockDisplayList.h"
#include "farm/PastoralBlockList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace verdane {

struct ClassInfo;
class TBlockGroup;
class TForestryBlockGroup;
class TPastoralBlockGroup;
class TPastoralBlockList;
class TPlan;
class TUndevelopedBlockGroup;

// A plan's blocks in their pastoral, forestry and other groups, with the farm tree's display
// order of all of them. Owned by the plan; owns the three groups (which own their lists) and the
// display list. Its stored children are the groups' lists; it has no legacy body (the plan's
// legacy form carries the pastoral list itself).
class TBlocks : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TBlocks(TUndoObject* parent);
    ~TBlocks() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    TPastoralBlockGroup& Pastoral() const { return *FPastoral; }
    TForestryBlockGroup& Forestry() const { return *FForestry; }
    TUndevelopedBlockGroup& Undeveloped() const { return *FUndeveloped; }
    TPastoralBlockList& PastoralList() const;
    // The farm tree's order of every block; position i is the i-th block the tree shows.
    TBlockDisplayList& Display() const { return *FDisplay; }

    // By farm unit; a negative unit stands for the whole farm.
    float GetAreaTotal(std::int32_t unit) const;
    float GetAreaFarm(std::int32_t unit) const;
    std::string GetAreaAsString(std::int32_t unit) const;
    // 0 pastoral, 1 forestry, 2 other; nullptr for any other index.
    TBlockGroup* GetByIndex(int index) const;

    void Clear();
    // Swaps the blocks at two display positions; no other block moves.
    void Reposition(int fromIndex, int toIndex);
    // Turns pastoral blocks of old files marked as forestry or other into blocks of those kinds.
    void RearrangeBlocks();
    // Touches every pastoral block's results lists. They follow ResultsTouchCount, which this
    // moves on, so a touch costs the same however many blocks there are; while a
    // RunningFillsKept guard is active each block is touched as it stands instead.
    void TouchAll();
    std::uint64_t ResultsTouchCount() const { return m_resultsTouches; }
    // Makes every block's visible crops and nitrogen applications stale: their lists are built
    // again once this count has moved since they were last built.
    void TouchVisible();
    std::uint64_t VisibleTouchCount() const { return m_visibleTouches; }
    void RefreshSets();

    // Refreshes the display order, unless the farm is being read: then LoadEnded does it once.
    void Change() override;
    void LoadEnded();
    void Undo(double backTo) override;
    void ReadStream2(MemoryStream& s) override;
    char ReadJSON(MemoryStream& s) override;
    void WriteStream2(MemoryStream& s) override;
    void WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                   std::string_view code) override;
    void WriteXML(std::string& out, std::string_view tag, int indent,
                  std::string_view header) override;

private:
    std::unique_ptr<TPastoralBlockGroup> FPastoral;
    std::unique_ptr<TForestryBlockGroup> FForestry;
    std::unique_ptr<TUndevelopedBlockGroup> FUndeveloped;
    std::unique_ptr<TBlockDisplayList> FDisplay;
    bool FLoading = true;
    bool m_isRefreshing = false;
    bool m_refreshPending = false;
    const TPlan* m_plan = nullptr;  // the parent, found on the first change
    std::uint64_t m_resultsTouches;
    std::uint64_t m_visibleTouches;
};

}  // namespace verdane
