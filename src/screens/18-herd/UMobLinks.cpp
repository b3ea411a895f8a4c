/*
 * Models mobs as points on a circle joined by arrows for transfers, ageing and weaning. The list
 * is filled from an enterprise, a species group or a plan; BuildLinks then turns the mobs' events
 * and records into links, EstablishLoops marks the links that lead into a cycle, PositionMobs sets
 * the coordinates and DrawMobs paints them. Each step reads what the earlier ones stored in the
 * items, so the order matters. Links point at items of the same list and are of use only while
 * those items exist.
 */
#include "screens/18-herd/UMobLinks.h"

#include "dairy/Dairy.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Plan.h"
#include "farm/RemoteMob.h"
#include "farm/SpeciesGroupList.h"
#include "herd/CalvingOut.h"
#include "herd/EventList.h"
#include "herd/EventSet.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/MobList.h"
#include "herd/TransferOut.h"
#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Canvas.h"
#include "platform/rtl/Rounding.h"
#include "stock/StockTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace verdane {

TColor TLink::Color() const {
    switch (Mode) {
        case TLinkMode::lmAge:
            return RGB(0, 0, 255);
        case TLinkMode::lmWean:
            return RGB(255, 0, 0);
        case TLinkMode::lmTransfer:
            return RGB(0, 128, 0);
    }
    // Reached only by a value outside the three modes, which is coloured like a transfer.
    return RGB(0, 128, 0);
}

TLinkList::TLinkList() = default;
TLinkList::~TLinkList() {
    Clear();
}

TLink* TLinkList::Add() {
    return FList.emplace_back(std::make_unique<TLink>()).get();
}

void TLinkList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

bool TLinkList::LinkExists(const TLinkMob* ADest, TLinkMode AMode) const {
    return std::any_of(FList.begin(), FList.end(), [&](const std::unique_ptr<TLink>& link) {
        return link->Dest == ADest && link->Mode == AMode;
    });
}

TLinkMob::TLinkMob() : FLinks(std::make_unique<TLinkList>()) {}
TLinkMob::~TLinkMob() = default;

TLinkMobList::TLinkMobList() = default;
TLinkMobList::~TLinkMobList() {
    Clear();
}

TLinkMob* TLinkMobList::Add() {
    // Each item has its own allocation, so the Dest pointers held by links stay good while the
    // list grows.
    return FList.emplace_back(std::make_unique<TLinkMob>()).get();
}

void TLinkMobList::Clear() {
    while (!FList.empty()) FList.pop_back();
}

bool TLinkMobList::AnyLoop() const {
    for (const auto& mob : FList)
        for (int l = 0; l < mob->Links().Count(); ++l)
            if (mob->Links().GetLink(l)->Loop) return true;
    return false;
}

void TLinkMobList::addMob(TMob& mob, int species) {
    TLinkMob* item = Add();
    item->Name = mob.Name();
    item->Mob = &mob;
    item->Species = species;
}

void TLinkMobList::AddMobsFromEnterprise(TEnterprise& AEnterprise, int) {
    const TAuxMobList& visible = AEnterprise.Mobs().Visible();
    for (int m = 0; m < visible.Count(); ++m)
        if (TMob* mob = visible.GetMob(m)) addMob(*mob, static_cast<int>(AEnterprise.Species()));
}

void TLinkMobList::AddMobsFromGroup(TSpeciesGroup& AGroup, int) {
    for (int e = 0; e < AGroup.Count(); ++e) {
        TEnterprise* enterprise = AGroup.GetEnterprise(e);
        if (!enterprise) continue;
        const TAuxMobList& visible = enterprise->Mobs().Visible();
        for (int m = 0; m < visible.Count(); ++m)
            if (TMob* mob = visible.GetMob(m)) addMob(*mob, static_cast<int>(AGroup.Species()));
    }
}

void TLinkMobList::AddMobsFromPlan(TPlan& APlan, int ASpecies, int AUnit) {
    TEnterpriseList& enterprises = APlan.Enterprises();
    for (int e = 0; e < enterprises.Count(); ++e) {
        TEnterprise* enterprise = enterprises.GetEnterprise(e);
        if (enterprise && static_cast<int>(enterprise->Species()) == ASpecies)
            AddMobsFromEnterprise(*enterprise, AUnit);
    }
}

void TLinkMobList::addLinks(TLinkMob& source, const TMob* dest, TLinkMode mode, bool isBounded) {
    if (!dest) return;
    // The loop does not stop at the first match: a mob listed twice gets a link to each of its
    // items, and a mob that is not listed gets none.
    for (const auto& target : FList) {
        if (target->Mob != dest) continue;
        // Several calving records can name the same calf mob, so weaning links are kept to one per
        // pair. Transfers are not merged: two of them to one mob give two links, each with its own
        // Bounded value.
        if (mode == TLinkMode::lmWean && source.Links().LinkExists(target.get(), mode)) continue;
        TLink* link = source.Links().Add();
        link->Dest = target.get();
        link->Mode = mode;
        link->Bounded = isBounded;
    }
}

// Adds to whatever links are there, so a second call on the same items would double the transfer
// and age links.
void TLinkMobList::BuildLinks() {
    for (const auto& item : FList) {
        if (!item->Mob) continue;
        const TEventSet& events = item->Mob->Events().Display();
        for (TMobEvent* event : events.Events()) {
            if (!event || event->EventType() != TMobEventType::etTransferOut) continue;
            auto* transfer = dynamic_cast<TTransferOut*>(event);
            if (!transfer) continue;
            addLinks(*item, dynamic_cast<TMob*>(transfer->Dest().Mob().Target()),
                     TLinkMode::lmTransfer, transfer->Bounded());
        }
    }
    // An aged mob names its source in OtherMob, but a link is held by the mob it starts from. The
    // link therefore goes into the source's item and points back to this one.
    for (const auto& item : FList) {
        if (!item->Mob || item->Mob->OpenState() != TOpenState::osAged) continue;
        const TMob* from = item->Mob->OtherMob();
        if (!from) continue;
        for (const auto& younger : FList) {
            if (younger->Mob != from) continue;
            TLink* link = younger->Links().Add();
            link->Dest = item.get();
            link->Mode = TLinkMode::lmAge;
        }
    }
    for (const auto& item : FList) {
        auto* dairy = dynamic_cast<TDairy*>(item->Mob);
        // The class alone does not decide: the species must be spDairy too.
        if (!dairy || dairy->Species() != TSpecies::spDairy) continue;
        TCalvingOut& years = dairy->CalvingOut();
        for (int y = 0; y < years.Count(); ++y) {
            TCalvingYear* year = years.GetYear(y);
            if (!year) continue;
            TCalvingRecordList& records = year->Records();
            // Weaning links are passed as unbounded, so EstablishLoops follows them.
            for (int r = 0; r < records.Count(); ++r)
                if (TCalvingRecord* record = records.GetRecord(r))
                    addLinks(*item, record->OtherMobBest(), TLinkMode::lmWean, false);
        }
    }
}

// Marks an unbounded link when its destination can reach a cycle, even if the link itself lies
// outside it. With links A to B, B to C, C to B and C to D, where D has none, the first three are
// marked and C to D is not. Loop is only ever set here, not cleared.
void TLinkMobList::EstablishLoops() {
    // Tarjan's components over the unbounded links, iteratively so that no file can exhaust the
    // stack. Components are completed sinks first, so a component's successors are settled
    // before it: it reaches a cycle when it holds one or a successor reaches one.
    const int count = Count();
    std::unordered_map<const TLinkMob*, int> indexOf;
    indexOf.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) indexOf.emplace(FList[static_cast<std::size_t>(i)].get(), i);
    // Gives -1 for a destination that is not in this list; the walks below skip it as they skip a
    // bounded link.
    auto destIndex = [&](const TLink& link) {
        const auto found = indexOf.find(link.Dest);
        return found == indexOf.end() ? -1 : found->second;
    };

    // order is the number given at the first visit, -1 before it. low is the smallest such number
    // found so far among the mobs on the stack that this one leads to. component stays -1 until
    // settle assigns it.
    std::vector<int> order(static_cast<std::size_t>(count), -1);
    std::vector<int> low(static_cast<std::size_t>(count), 0);
    std::vector<int> component(static_cast<std::size_t>(count), -1);
    std::vector<bool> isOnStack(static_cast<std::size_t>(count), false);
    std::vector<bool> reachesCycle;
    std::vector<int> stack;
    // Stands in for a recursive call: nextLink is where the mob's links are taken up again after a
    // destination has been walked.
    struct Frame {
        int mob;
        int nextLink;
    };
    std::vector<Frame> walk;
    int counter = 0;

    // Takes one finished component off the stack, from the top down to its root, and works out
    // whether it reaches a cycle.
    auto settle = [&](int root) {
        const int id = static_cast<int>(reachesCycle.size());
        std::vector<int> members;
        int member = -1;
        do {
            member = stack.back();
            stack.pop_back();
            isOnStack[static_cast<std::size_t>(member)] = false;
            component[static_cast<std::size_t>(member)] = id;
            members.push_back(member);
        } while (member != root);
        // Two or more mobs in one component can all reach each other, which is a cycle in itself.
        bool reaches = members.size() > 1;
        for (int m : members) {
            const TLinkList& links = GetMob(m)->Links();
            for (int l = 0; l < links.Count(); ++l) {
                const TLink& link = *links.GetLink(l);
                const int dest = link.Bounded ? -1 : destIndex(link);
                if (dest < 0) continue;
                const int target = component[static_cast<std::size_t>(dest)];
                // Within the component only a mob's link to itself still needs finding, as the
                // size test covers longer cycles. A link that leaves the component takes the
                // stored answer of the one it enters, which was settled earlier.
                if (target == id ? dest == m : reachesCycle[static_cast<std::size_t>(target)])
                    reaches = true;
            }
        }
        // Lands at index id, the size read at the start, so component numbers index this vector
        // directly.
        reachesCycle.push_back(reaches);
    };

    // Each unvisited mob starts a walk, so separate groups are covered too. For A to B, B to C, C
    // to B from A, the orders are 0, 1, 2. C's low falls to 1 and so B settles with C as component
    // 0; A settles alone as component 1 and reaches the cycle through B.
    for (int start = 0; start < count; ++start) {
        if (order[static_cast<std::size_t>(start)] >= 0) continue;
        walk.push_back({start, 0});
        order[static_cast<std::size_t>(start)] = low[static_cast<std::size_t>(start)] = counter++;
        stack.push_back(start);
        isOnStack[static_cast<std::size_t>(start)] = true;
        while (!walk.empty()) {
            // This reference ends when walk grows or shrinks, so the index is copied out first and
            // nextLink is advanced before a new frame is pushed.
            Frame& frame = walk.back();
            const auto at = static_cast<std::size_t>(frame.mob);
            const TLinkList& links = GetMob(frame.mob)->Links();
            if (frame.nextLink < links.Count()) {
                const TLink& link = *links.GetLink(frame.nextLink++);
                const int dest = link.Bounded ? -1 : destIndex(link);
                if (dest < 0) continue;
                const auto to = static_cast<std::size_t>(dest);
                if (order[to] < 0) {
                    order[to] = low[to] = counter++;
                    stack.push_back(dest);
                    isOnStack[to] = true;
                    walk.push_back({dest, 0});
                } else if (isOnStack[to]) {
                    // Only mobs still on the stack count. Taking the number of a settled one could
                    // lower low too far and hide the root of this component.
                    low[at] = std::min(low[at], order[to]);
                }
                continue;
            }
            const int done = frame.mob;
            walk.pop_back();
            // Nothing below this mob led further back on the stack, so it is the root and
            // everything above it there belongs to its component.
            if (low[at] == order[at]) settle(done);
            if (!walk.empty()) {
                const auto parent = static_cast<std::size_t>(walk.back().mob);
                // Hands the child's result to the mob it was reached from, as the return from a
                // recursive call would.
                low[parent] = std::min(low[parent], low[at]);
            }
        }
    }

    // The links are marked last, when every mob has its component and every component its answer.
    for (const auto& item : FList) {
        const TLinkList& links = item->Links();
        for (int l = 0; l < links.Count(); ++l) {
            TLink& link = *links.GetLink(l);
            const int dest = link.Bounded ? -1 : destIndex(link);
            if (dest >= 0 &&
                reachesCycle[static_cast<std::size_t>(component[static_cast<std::size_t>(dest)])])
                link.Loop = true;
        }
    }
}

// Spreads the mobs evenly round the centre, anticlockwise from the right. Four mobs come to lie
// right, top, left and bottom; Y is subtracted because canvas rows grow downwards.
void TLinkMobList::PositionMobs() {
    if (FList.empty()) return;
    const float step = static_cast<float>(2.0 * std::numbers::pi / Count());
    float angle = 0;
    for (const auto& item : FList) {
        item->Angle = angle;
        item->X = static_cast<int>(Round(CX + std::cos(angle) * Radius));
        item->Y = static_cast<int>(Round(CY - std::sin(angle) * Radius));
        item->IsLeft = angle >= std::numbers::pi / 2 && angle < 3 * std::numbers::pi / 2;
        angle = angle + step;
    }
}

// The head is a filled triangle with its tip at the end point, s long and 2s wide at the base.
// From (0, 0) to (100, 0) with s = 5 the base centre is (95, 0) and the offset (0, -5), giving
// corners (95, -5) and (95, 5).
void DrawMobLinkArrow(Canvas& ACanvas, int x1, int y1, int x2, int y2, int s, TColor AColor) {
    ACanvas.pen().Color = AColor;
    ACanvas.brush().Style = BrushStyle::Solid;
    ACanvas.moveTo(x1, y1);
    ACanvas.lineTo(x2, y2);
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Equal end points, as for a mob linked to itself, have no direction to aim a head in, and the
    // divisions below need a length above 0.
    if (length == 0) return;
    const int baseX = x2 - static_cast<int>(Round(s * dx / length));
    const int baseY = y2 - static_cast<int>(Round(s * dy / length));
    const int offsetX = static_cast<int>(Round(s * dy / length));
    const int offsetY = static_cast<int>(Round(-s * dx / length));
    ACanvas.brush().Color = AColor;
    ACanvas.polygon(
        {{x2, y2}, {baseX + offsetX, baseY + offsetY}, {baseX - offsetX, baseY - offsetY}});
}

void TLinkMobList::DrawMobs(Canvas& ACanvas, const TImageList* Images, bool) {
    ACanvas.brush().Color = clWhite;
    ACanvas.brush().Style = BrushStyle::Solid;
    int h = 0;
    for (const auto& item : FList) {
        const int w = ACanvas.textWidth(item->Name);
        h = ACanvas.textHeight(item->Name);
        // Names stand outside the circle. At X 200 a left-hand name 50 wide starts at 138 and ends
        // at 188, 12 short of the point.
        const int left = item->IsLeft ? item->X - w - 12 : item->X + 12;
        ACanvas.textOut(left, item->Y - h / 2, item->Name);
    }
    // Species serves as the image index. Without Images the names and arrows are still drawn.
    if (Images)
        for (const auto& item : FList)
            ACanvas.drawTransparent(item->X - 8, item->Y - 8, Images->GetBitmap(item->Species));
    const int headSize = static_cast<int>(Round(0.35 * h));
    for (const auto& item : FList) {
        const TLinkList& links = item->Links();
        for (int l = 0; l < links.Count(); ++l) {
            const TLink& link = *links.GetLink(l);
            if (!link.Dest) continue;
            int x1 = item->X;
            int y1 = item->Y;
            int x2 = link.Dest->X;
            int y2 = link.Dest->Y;
            // A tenth is cut from both ends to keep the arrow off the mobs' own points: from X 100
            // to 300 it runs from 120 to 280.
            const int d = (x2 - x1) / 10;
            const int e = (y2 - y1) / 10;
            x1 += d;
            y1 += e;
            x2 -= d;
            y2 -= e;
            ACanvas.pen().Width = link.Loop ? static_cast<int>(Round(h / 7.0)) : 1;
            DrawMobLinkArrow(ACanvas, x1, y1, x2, y2, headSize, link.Color());
        }
    }
    // Puts the width back for later drawing; the pen and brush colours stay as the last arrow set
    // them.
    ACanvas.pen().Width = 1;
}

}  // namespace verdane
