#pragma once

#include "platform/canvas/Canvas.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace verdane {

class TPaddock;
enum class TPaddockStatus : std::uint8_t;

// One bar of a day view: a paddock with its cover and status on the view's day, and the pixels
// it was last drawn in. Owned by its bar list; the paddock is not owned. The selection is the
// paddock's own, so every view of the plan shows it.
class TWedgeDayPaddock {
public:
    TWedgeDayPaddock(TPaddock& paddock, float cover, TPaddockStatus status);

    TPaddock& Paddock() const { return *FPaddock; }
    float Area() const;
    float Cover() const { return FCover; }
    TPaddockStatus Status() const { return FStatus; }
    // The status with pasture plus nitrogen counted as pasture.
    TPaddockStatus Status1() const;
    bool IsPasture() const;
    bool Selected() const;
    void SetSelected(bool selected);
    // Set at each draw; used for hit tests.
    TRect Bar;

private:
    TPaddock* FPaddock;
    float FCover;
    TPaddockStatus FStatus;
};

// The bars of a day view in display order, with the anchor of range selections.
class TWedgeDayPaddockList {
public:
    TWedgeDayPaddock& Add(TPaddock& paddock, float cover, TPaddockStatus status);
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    TWedgeDayPaddock& Paddocks(int i) const { return *FList.at(static_cast<std::size_t>(i)); }
    // -1 for none.
    int FLastBar = -1;

    float Area() const;
    // The area of the pasture bars (with or without nitrogen).
    float PastArea() const;
    // Area-weighted mean cover of the pasture bars; 0 when their area is 0.
    float Cover() const;
    bool AnyNitrogen() const;
    bool AnyConservation() const;
    bool AnyCrop() const;
    // The index of the bar, -1 when not listed.
    int IndexOf(const TPaddock* paddock) const;

    // By Status1 ascending, then cover descending, ties in the order held before.
    void SortByCover();
    // By the paddocks' names in natural order, ties in the order held before.
    void SortByName();

private:
    std::vector<std::unique_ptr<TWedgeDayPaddock>> FList;
};

}  // namespace verdane
