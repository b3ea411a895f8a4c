#pragma once

#include "platform/canvas/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class Canvas;
class TEnterprise;
class TImageList;
class TLinkMob;
class TMob;
class TPlan;
class TSpeciesGroup;

enum class TLinkMode : std::uint8_t { lmAge = 0, lmWean = 1, lmTransfer = 2 };

// One arrow of the links diagram, from the link mob owning its list to Dest (a link mob of the
// same list, not owned).
class TLink {
public:
    TLinkMob* Dest = nullptr;
    TLinkMode Mode = TLinkMode::lmAge;
    // On a feedback path: a cycle of unbounded links, or a walk of them that runs into one.
    bool Loop = false;
    // A transfer of a fixed number; the loop search ignores it.
    bool Bounded = false;

    TColor Color() const;
};

// The links starting at one mob, owned, in the order added.
class TLinkList {
public:
    TLinkList();
    ~TLinkList();
    TLinkList(const TLinkList&) = delete;
    TLinkList& operator=(const TLinkList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    TLink* GetLink(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    // A new blank link at the end.
    TLink* Add();
    void Clear();
    bool LinkExists(const TLinkMob* ADest, TLinkMode AMode) const;

private:
    std::vector<std::unique_ptr<TLink>> FList;
};

// A mob as a point of the diagram: the model mob (not owned), its name when the list was built,
// its links out and where it is drawn.
class TLinkMob {
public:
    TLinkMob();
    ~TLinkMob();
    TLinkMob(const TLinkMob&) = delete;
    TLinkMob& operator=(const TLinkMob&) = delete;

    std::string Name;
    TLinkList& Links() const { return *FLinks; }
    TMob* Mob = nullptr;
    int X = 0;
    int Y = 0;
    float Angle = 0;
    // The name is written left of the point.
    bool IsLeft = false;
    // The species code of the enterprise or group it came from; also its icon's index.
    int Species = 0;

private:
    std::unique_ptr<TLinkList> FLinks;
};

// The mobs of a page and the links between them, owned; rebuilt from nothing on each refresh,
// positioned and drawn on each paint around (CX, CY) at Radius.
class TLinkMobList {
public:
    TLinkMobList();
    ~TLinkMobList();
    TLinkMobList(const TLinkMobList&) = delete;
    TLinkMobList& operator=(const TLinkMobList&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    TLinkMob* GetMob(int i) const { return FList.at(static_cast<std::size_t>(i)).get(); }
    TLinkMob* Add();
    void Clear();
    bool AnyLoop() const;

    int CX = 0;
    int CY = 0;
    int Radius = 0;

    // The visible mobs, in list order; AUnit does not filter.
    void AddMobsFromEnterprise(TEnterprise& AEnterprise, int AUnit);
    void AddMobsFromGroup(TSpeciesGroup& AGroup, int AUnit);
    // The enterprises of that species code only.
    void AddMobsFromPlan(TPlan& APlan, int ASpecies, int AUnit);

    // Transfers out of the display range, ageing from the aged-from mob, weaning to the calving
    // records' best destinations (one link per destination); destinations off the page give
    // none.
    void BuildLinks();
    // Marks Loop on every unbounded link from which a cycle of unbounded links can be reached
    // (its own cycle included): the strongly connected components, then reachability over
    // them, in time linear in mobs and links.
    void EstablishLoops();
    void PositionMobs();
    // Preview is not used.
    void DrawMobs(Canvas& ACanvas, const TImageList* Images, bool Preview);

private:
    void addMob(TMob& mob, int species);
    void addLinks(TLinkMob& source, const TMob* dest, TLinkMode mode, bool isBounded);

    std::vector<std::unique_ptr<TLinkMob>> FList;
};

// One arrow from (x1, y1) to (x2, y2) in the colour, with a filled triangular head of length
// and half-width s. The head is a filled polygon, so it needs no pixels read back.
void DrawMobLinkArrow(Canvas& ACanvas, int x1, int y1, int x2, int y2, int s, TColor AColor);

}  // namespace verdane
