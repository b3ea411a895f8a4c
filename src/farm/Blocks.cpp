/*
 * Ties the three block groups to the one display order the farm tree shows. Changes arriving from
 * below pass through Change, which refreshes that order at once, or leaves it to LoadEnded while
 * the farm is loading. Reading fills the order from the stored sort indexes when the read is over,
 * and each writer first puts the current positions back into those indexes. Two flags keep Change
 * from refreshing during a read or from within a refresh.
 */
#include "farm/Blocks.h"

#include "Common/ClassRegistry.h"
#include "farm/ForestryBlock.h"
#include "farm/OtherBlock.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"
#include "model/PeriodList.h"
#include "model/RunningFillsKept.h"

namespace verdane {

const ClassInfo& TBlocks::Info = RegisterClass<TBlocks>("TBlocks");

namespace {

// Sets a flag for a scope and clears it in every outcome.
class FlagGuard {
public:
    // The flag is cleared at the end, not put back to its earlier value, so guards on the same
    // flag must not be nested.
    explicit FlagGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
};

}  // namespace

TBlocks::TBlocks(TUndoObject* parent)
    : TUndoObject(parent),
      m_resultsTouches(TPeriodList::NextTouchCount()),
      m_visibleTouches(TPeriodList::NextTouchCount()) {
    FPastoral = std::make_unique<TPastoralBlockGroup>(this);
    FForestry = std::make_unique<TForestryBlockGroup>(this);
    FUndeveloped = std::make_unique<TUndevelopedBlockGroup>(this);
    // Made after the groups, which it walks through this object; the destructor releases the
    // members in the reverse order.
    FDisplay = std::make_unique<TBlockDisplayList>(this);
    // True from the member initialiser until here, so a change reported during construction does
    // not refresh a half-built object.
    FLoading = false;
}

TBlocks::~TBlocks() {
    FDisplay.reset();
    FUndeveloped.reset();
    FForestry.reset();
    FPastoral.reset();
}

const ChildTable& TBlocks::Children() {
    // Built once for the class; each getter takes the object as its argument, so the table serves
    // every instance.
    static const ChildTable table(TUndoObject::Children(),
                                  {{"Pastoral", 0,
                                    [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TBlocks&>(o).FPastoral->List();
                                    }},
                                   {"Forestry", 1,
                                    [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TBlocks&>(o).FForestry->List();
                                    }},
                                   {"Other", 2, [](TUndoObject& o) -> TUndoObject* {
                                        return &static_cast<TBlocks&>(o).FUndeveloped->List();
                                    }}});
    return table;
}

TPastoralBlockList& TBlocks::PastoralList() const {
    return FPastoral->List();
}

float TBlocks::GetAreaTotal(std::int32_t unit) const {
    return FPastoral->GetArea(unit) + FForestry->GetArea(unit) + FUndeveloped->GetArea(unit);
}

float TBlocks::GetAreaFarm(std::int32_t unit) const {
    return FPastoral->GetArea(unit);
}

std::string TBlocks::GetAreaAsString(std::int32_t unit) const {
    return FormatHectares(GetAreaTotal(unit));
}

TBlockGroup* TBlocks::GetByIndex(int index) const {
    switch (index) {
        case 0:
            return FPastoral.get();
        case 1:
            return FForestry.get();
        case 2:
            return FUndeveloped.get();
        default:
            return nullptr;
    }
}

void TBlocks::Clear() {
    FPastoral->Clear();
    FForestry->Clear();
    FUndeveloped->Clear();
    // Filling from the emptied groups drops the pointers to the blocks just cleared.
    FDisplay->Fill();
}

void TBlocks::Reposition(int fromIndex, int toIndex) {
    if (fromIndex == toIndex) return;
    // A block added since the last fill may still hold a sort index another block has; the
    // positions are written back first so that exactly the two blocks swap.
    FDisplay->Update();
    for (int g = 0; g < 3; ++g) {
        TBlockGroup& group = *GetByIndex(g);
        for (int i = 0; i < group.Count(); ++i) {
            TBlock* block = group.GetBlock(i);
            // The else matters: a block just given toIndex must not be sent back by the second
            // test. With A, B, C at 0, 1, 2, swapping 0 and 2 gives A 2 and C 0, and Fill then
            // shows C, B, A.
            if (block->SortIndex() == fromIndex)
                block->SetSortIndex(toIndex);
            else if (block->SortIndex() == toIndex)
                block->SetSortIndex(fromIndex);
        }
    }
    FDisplay->Fill();
}

void TBlocks::RearrangeBlocks() {
    TPastoralBlockList& pastoral = PastoralList();
    int i = 0;
    while (i < pastoral.Count()) {
        TPastoralBlock* old = pastoral.GetBlock(i);
        TBlock* moved = nullptr;
        if (old->OldBlockType() == 1)
            moved = static_cast<TBlock*>(FForestry->List().AddItem());
        else if (old->OldBlockType() == 2)
            moved = static_cast<TBlock*>(FUndeveloped->List().AddItem());
        if (!moved) {
            // Only a block that stays advances the index, because a deletion moves the next block
            // into position i. For old types 0, 1, 2 the first stays, then the second and the
            // third are both handled at i = 1.
            ++i;
            continue;
        }
        // Name and area are copied while the old block is still in its list.
        moved->SetName(old->Name());
        moved->SetArea(old->Area());
        pastoral.DeleteItem(i);
    }
}

void TBlocks::TouchAll() {
    if (RunningFillsKept::Active())
        PastoralList().TouchAll();
    else
        m_resultsTouches = TPeriodList::NextTouchCount();
}

void TBlocks::TouchVisible() {
    m_visibleTouches = TPeriodList::NextTouchCount();
}

void TBlocks::RefreshSets() {
    PastoralList().RefreshSets();
}

void TBlocks::Change() {
    // FDisplay is tested too, as changes can arrive before it is made or after the destructor has
    // released it.
    if (!FLoading && !m_isRefreshing && FDisplay && !Suppressed() && !Suspended()) {
        if (!m_plan) m_plan = dynamic_cast<const TPlan*>(Parent());
        if (m_plan && m_plan->FarmLoading()) {
            // Many changes during a load leave just this one mark, so LoadEnded refreshes once for
            // all of them.
            m_refreshPending = true;
        } else {
            // Refresh may set sort indexes, and those changes come back to this method; the flag
            // stops them from starting another refresh.
            FlagGuard refreshing(m_isRefreshing);
            FDisplay->Refresh();
        }
    }
    // Runs in every case, so the base class handles the change even when the display order is left
    // alone.
    TUndoObject::Change();
}

void TBlocks::LoadEnded() {
    if (!m_refreshPending) return;
    m_refreshPending = false;
    FlagGuard refreshing(m_isRefreshing);
    FDisplay->Refresh();
}

void TBlocks::Undo(double backTo) {
    // The base goes first, so that the groups already hold the blocks as the undo leaves them when
    // the display is compared with them.
    TUndoObject::Undo(backTo);
    FlagGuard refreshing(m_isRefreshing);
    FDisplay->Refresh();
}

void TBlocks::ReadStream2(MemoryStream& s) {
    {
        // The inner scope lowers the flag before Fill runs, and also when the read throws.
        FlagGuard loading(FLoading);
        TUndoObject::ReadStream2(s);
    }
    FDisplay->Fill();
}

char TBlocks::ReadJSON(MemoryStream& s) {
    char end;
    {
        FlagGuard loading(FLoading);
        end = TUndoObject::ReadJSON(s);
    }
    FDisplay->Fill();
    return end;
}

void TBlocks::WriteStream2(MemoryStream& s) {
    // The display order is not stored itself, so without this step the file would carry outdated
    // sort indexes and the next read would restore an older order.
    FDisplay->Update();
    TUndoObject::WriteStream2(s);
}

void TBlocks::WriteJSON(std::string& out, std::string_view tag, int indent, std::string_view comma,
                        std::string_view code) {
    FDisplay->Update();
    TUndoObject::WriteJSON(out, tag, indent, comma, code);
}

void TBlocks::WriteXML(std::string& out, std::string_view tag, int indent,
                       std::string_view header) {
    FDisplay->Update();
    TUndoObject::WriteXML(out, tag, indent, header);
}

}  // namespace verdane
