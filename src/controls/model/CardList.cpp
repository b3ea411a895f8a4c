#include "controls/model/CardList.h"

#include "platform/rtl/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace verdane {

namespace {

void setCardHeight(CardPanel& card, int height) {
    TRect b = card.bounds();
    b.Bottom = b.Top + height;
    card.SetBounds(b);
}

}  // namespace

TCardList::TCardList() = default;
TCardList::~TCardList() = default;

TCardList& TColumnList::Add() {
    m_columns.push_back(std::make_unique<TCardList>());
    return *m_columns.back();
}

TColumnList& TCardList::Columns() {
    if (!m_columns) m_columns = std::make_unique<TColumnList>();
    return *m_columns;
}

int TCardList::MaxWidth() const {
    int widest = 0;
    for (const CardPanel* card : m_cards) widest = std::max(widest, card->bounds().Width());
    return widest;
}

int TCardList::TotalHeight() const {
    int total = Margin;
    for (const CardPanel* card : m_cards) total += card->bounds().Height() + Margin;
    return total;
}

float TCardList::AspectRatio() const {
    float widths = 0;
    float heights = 0;
    for (const CardPanel* card : m_cards) {
        widths += static_cast<float>(card->bounds().Width());
        heights += static_cast<float>(card->bounds().Height());
    }
    if (widths <= 0 || heights <= 0) return 1.0f;
    return widths / heights;
}

int TCardList::RequiredHeight() const {
    int highest = 0;
    if (!m_columns) return highest;
    for (int i = 0; i < m_columns->Count(); ++i)
        highest = std::max(highest, m_columns->GetColumn(i).TotalHeight());
    return highest;
}

int TCardList::RequiredWidth() const {
    int width = Margin;
    if (!m_columns) return width;
    for (int i = 0; i < m_columns->Count(); ++i)
        width += m_columns->GetColumn(i).MaxWidth() + Margin;
    return width;
}

void TCardList::Add(CardPanel& panel) {
    if (!panel.isVisible()) return;
    m_cards.push_back(&panel);
    panel.detachFromAlignment();
    const TRect start = panel.bounds();
    int width = 10;
    int height = 10;
    for (const TRect& child : panel.visibleChildBounds()) {
        height = std::max(height, child.Top + child.Height() + 8);
        width = std::max(width, child.Left + child.Width() + 8);
    }
    panel.SetBounds({start.Left, start.Top, start.Left + width, start.Top + height});
}

void TCardList::AddAtTop(CardPanel& panel) {
    m_cards.insert(m_cards.begin(), &panel);
}

void TCardList::DeleteLast() {
    if (!m_cards.empty()) m_cards.pop_back();
}

void TCardList::Clear() {
    m_cards.clear();
    if (m_columns) m_columns->Clear();
}

void TCardList::SetColors(TColor color) {
    for (CardPanel* card : m_cards) card->setColor(color);
}

void TCardList::SetBorders(bool isBordered) {
    for (CardPanel* card : m_cards) {
        if (isBordered)
            card->setBevels(TPanelBevel::bvLowered, TPanelBevel::bvRaised);
        else
            card->setBevels(TPanelBevel::bvNone, TPanelBevel::bvNone);
    }
}

void TCardList::StandardiseWidths() {
    const int width = MaxWidth();
    for (CardPanel* card : m_cards) {
        TRect b = card->bounds();
        b.Right = b.Left + width;
        card->SetBounds(b);
    }
}

void TCardList::Arrange(CardHost& AHost) {
    // 1
    TColumnList& columns = Columns();
    columns.Clear();
    if (ColCount == 0) {
        const float shape = std::sqrt(static_cast<float>(Count()) * 1.6f / AspectRatio());
        ColCount = static_cast<int>(Round(shape));
    }
    for (int i = 0; i < ColCount; ++i) columns.Add().Margin = Margin;
    if (ColCount == 0) return;
    // 2
    TCardList& first = columns.GetColumn(0);
    for (CardPanel* card : m_cards) first.Add(*card);
    // 3: cards move right while that evens a pair of neighbouring columns.
    if (columns.Count() >= 2) {
        bool isMoved = true;
        while (isMoved) {
            isMoved = false;
            for (int i = 0; i < columns.Count() - 1; ++i) {
                TCardList& column = columns.GetColumn(i);
                TCardList& next = columns.GetColumn(i + 1);
                if (!column.Any()) continue;
                const int d = column.Last()->bounds().Height() + Margin - 1;
                const int oldDifference = std::abs(next.TotalHeight() - column.TotalHeight());
                const int newDifference =
                    std::abs((next.TotalHeight() + d) - (column.TotalHeight() - d));
                if (newDifference < oldDifference) {
                    next.AddAtTop(*column.Last());
                    column.DeleteLast();
                    isMoved = true;
                }
            }
        }
    }
    // 4
    const int h = RequiredHeight();
    for (int i = 0; i < columns.Count(); ++i) {
        TCardList& column = columns.GetColumn(i);
        if (!column.Any()) continue;
        const int t = column.TotalHeight();
        if (t > 0 && t < h) {
            const float factor = static_cast<float>(h) / static_cast<float>(t);
            for (CardPanel* card : column.m_cards)
                setCardHeight(
                    *card,
                    static_cast<int>(Round(static_cast<float>(card->bounds().Height()) * factor)));
        }
        CardPanel& last = *column.Last();
        setCardHeight(last, h + last.bounds().Height() - column.TotalHeight());
    }
    // 5
    int x = Margin;
    for (int i = 0; i < columns.Count(); ++i) {
        TCardList& column = columns.GetColumn(i);
        const int width = column.MaxWidth();
        int y = Margin;
        for (CardPanel* card : column.m_cards) {
            card->setParent(AHost);
            const int height = card->bounds().Height();
            card->SetBounds({x, y, x + width, y + height});
            y += height + Margin;
        }
        x += width + Margin;
    }
    // 6
    AHost.setBevels(TPanelBevel::bvNone, TPanelBevel::bvNone);
}

}  // namespace verdane
