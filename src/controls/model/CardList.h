#pragma once

#include "controls/model/ControlTypes.h"
#include "platform/canvas/Canvas.h"

#include <memory>
#include <vector>

namespace verdane {

class CardHost;

// What the card list needs of a card, a panel holding a group of field controls.
class CardPanel {
public:
    virtual ~CardPanel() = default;
    virtual bool isVisible() const = 0;
    // In the parent's coordinates.
    virtual TRect bounds() const = 0;
    virtual void SetBounds(const TRect& bounds) = 0;
    // The bounds of the card's visible child controls, in the card's coordinates.
    virtual std::vector<TRect> visibleChildBounds() const = 0;
    virtual void setColor(TColor color) = 0;
    virtual void setBevels(TPanelBevel outer, TPanelBevel inner) = 0;
    // Alignment none, anchored left and top.
    virtual void detachFromAlignment() = 0;
    virtual void setParent(CardHost& host) = 0;
};

// The panel the cards are arranged on.
class CardHost {
public:
    virtual ~CardHost() = default;
    virtual void setBevels(TPanelBevel outer, TPanelBevel inner) = 0;
};

class TColumnList;

// Cards (not owned) arranged on a host in balanced columns: a column count from the cards'
// overall shape (chosen once, then kept), every card into the first column, cards moved right
// while that evens neighbouring columns, cards stretched so that every column is as tall as the
// tallest, then placed. Owns the columns of its last arrangement.
class TCardList {
public:
    TCardList();
    ~TCardList();
    TCardList(const TCardList&) = delete;
    TCardList& operator=(const TCardList&) = delete;

    int Margin = 5;
    // 0: the next Arrange chooses it.
    int ColCount = 0;

    int Count() const { return static_cast<int>(m_cards.size()); }
    bool Any() const { return !m_cards.empty(); }
    CardPanel* Last() const { return m_cards.empty() ? nullptr : m_cards.back(); }
    CardPanel& GetCard(int index) const { return *m_cards.at(static_cast<std::size_t>(index)); }
    int MaxWidth() const;
    int TotalHeight() const;
    // Summed widths over summed heights in single precision; 1 when either sum is 0 or below.
    float AspectRatio() const;
    int RequiredHeight() const;
    int RequiredWidth() const;
    TColumnList& Columns();

    // An invisible panel is ignored; a visible one is detached from alignment and sized to its
    // visible children plus 8 (10 x 10 at least).
    void Add(CardPanel& panel);
    void AddAtTop(CardPanel& panel);
    void DeleteLast();
    void Clear();
    void SetColors(TColor color);
    void SetBorders(bool isBordered);
    void StandardiseWidths();
    void Arrange(CardHost& AHost);

private:
    std::vector<CardPanel*> m_cards;
    std::unique_ptr<TColumnList> m_columns;
};

// The columns of one arrangement, owned; clearing frees the columns, not the cards.
class TColumnList {
public:
    TCardList& Add();
    void Clear() { m_columns.clear(); }
    TCardList& GetColumn(int index) const { return *m_columns.at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(m_columns.size()); }
    bool Any() const { return !m_columns.empty(); }
    TCardList* Last() const { return m_columns.empty() ? nullptr : m_columns.back().get(); }

private:
    std::vector<std::unique_ptr<TCardList>> m_columns;
};

}  // namespace verdane
