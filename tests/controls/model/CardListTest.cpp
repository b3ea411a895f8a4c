/*
 * Checks how a card list sizes cards from their children, splits them into columns and places them
 * on a host with 5-pixel gaps. The fakes store what the list sets, so a test adds cards, calls
 * Arrange and reads the rectangles back. The tests own the cards and hosts; the list refers to the
 * cards, which must therefore outlive their use in it. Sizes are fixed by Add, and Arrange then
 * moves, widens or stretches the cards.
 */
#include "controls/model/CardList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace verdane {
namespace {

struct FakeCardHost : CardHost {
    void setBevels(TPanelBevel outer, TPanelBevel inner) override {
        this->outer = outer;
        this->inner = inner;
    }
    // Starts raised, so that a host reset to bvNone can be told from one that was never touched.
    TPanelBevel outer = TPanelBevel::bvRaised;
    TPanelBevel inner = TPanelBevel::bvRaised;
};

struct FakeCard : CardPanel {
    explicit FakeCard(std::vector<TRect> children, bool visible = true)
        : children(std::move(children)), visible(visible) {}
    bool isVisible() const override { return visible; }
    TRect bounds() const override { return rect; }
    void SetBounds(const TRect& bounds) override { rect = bounds; }
    std::vector<TRect> visibleChildBounds() const override { return children; }
    void setColor(TColor c) override { color = c; }
    void setBevels(TPanelBevel o, TPanelBevel i) override {
        outer = o;
        inner = i;
    }
    void detachFromAlignment() override { isDetached = true; }
    void setParent(CardHost& h) override { host = &h; }

    std::vector<TRect> children;
    bool visible;
    // Starts away from the origin and far larger than the test cards need, so it shows that Add
    // keeps the corner and replaces the size.
    TRect rect{20, 30, 500, 500};
    TColor color = clBlack;
    TPanelBevel outer = TPanelBevel::bvNone;
    TPanelBevel inner = TPanelBevel::bvNone;
    bool isDetached = false;
    CardHost* host = nullptr;
};

// A card with one visible child of the size, at the origin: the card comes out 8 larger.
std::unique_ptr<FakeCard> card(int childWidth, int childHeight) {
    // A child of 92 x 42 therefore gives a card of 100 x 50, the size most of the expected
    // rectangles build on.
    return std::make_unique<FakeCard>(std::vector<TRect>{{0, 0, childWidth, childHeight}});
}

TEST(CardList, AddSizesAVisibleCardToItsChildren) {
    TCardList list;
    // The farthest right edge is 54 and the lowest bottom edge is 40. Adding 8 to each gives 62 x
    // 48; the children's left and top offsets do not count.
    FakeCard grown({{4, 6, 54, 26}, {10, 30, 20, 40}});
    list.Add(grown);
    EXPECT_TRUE(grown.isDetached);
    EXPECT_EQ(grown.rect, (TRect{20, 30, 20 + 62, 30 + 48}));
    // Without children there is nothing to measure, and the card becomes 10 x 10.
    FakeCard empty({});
    list.Add(empty);
    EXPECT_EQ(empty.rect.Width(), 10);
    EXPECT_EQ(empty.rect.Height(), 10);
    // A hidden card is refused by Add: it is neither counted nor detached from its alignment.
    FakeCard hidden({{0, 0, 50, 50}}, false);
    list.Add(hidden);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(hidden.isDetached);
    EXPECT_EQ(list.Last(), &empty);
    EXPECT_EQ(list.MaxWidth(), 62);
    // A gap lies above each card and one more below the last, so 48 and 10 add up to 73.
    EXPECT_EQ(list.TotalHeight(), 5 + 48 + 5 + 10 + 5);
    // The 58 is the two heights, 48 + 10, without the gaps that TotalHeight includes.
    EXPECT_FLOAT_EQ(list.AspectRatio(), 72.0f / 58.0f);
    list.DeleteLast();
    EXPECT_EQ(list.Count(), 1);
    // The card taken out by DeleteLast still exists and can be added again, now at the front.
    list.AddAtTop(empty);
    EXPECT_EQ(&list.GetCard(0), &empty);
    list.StandardiseWidths();
    EXPECT_EQ(empty.rect.Width(), 62);
    list.SetColors(RGB(1, 2, 3));
    EXPECT_EQ(grown.color, RGB(1, 2, 3));
    list.SetBorders(true);
    EXPECT_EQ(grown.outer, TPanelBevel::bvLowered);
    EXPECT_EQ(grown.inner, TPanelBevel::bvRaised);
    list.SetBorders(false);
    EXPECT_EQ(empty.outer, TPanelBevel::bvNone);
    TCardList none;
    // An empty list has no height to divide by, so the ratio falls back to 1.
    EXPECT_FLOAT_EQ(none.AspectRatio(), 1.0f);
    EXPECT_FALSE(none.Any());
    EXPECT_EQ(none.Last(), nullptr);
}

TEST(CardList, FourEqualCardsMakeTwoBalancedColumns) {
    std::vector<std::unique_ptr<FakeCard>> cards;
    TCardList list;
    for (int i = 0; i < 4; ++i) {
        cards.push_back(card(92, 42));
        list.Add(*cards.back());
    }
    FakeCardHost host;
    list.Arrange(host);
    // ColCount was not set beforehand, so this is the number Arrange chose.
    EXPECT_EQ(list.ColCount, 2);
    // Each card is 100 x 50. The second in a column starts at 55 + 5 = 60, and the second column
    // at 105 + 5 = 110. A closing gap of 5 gives the required 115 and 215.
    const std::vector<TRect> expected = {
        {5, 5, 105, 55}, {5, 60, 105, 110}, {110, 5, 210, 55}, {110, 60, 210, 110}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->rect, expected[i]);
        EXPECT_EQ(cards[i]->host, &host);
    }
    EXPECT_EQ(list.RequiredHeight(), 115);
    EXPECT_EQ(list.RequiredWidth(), 215);
    EXPECT_EQ(host.outer, TPanelBevel::bvNone);
    EXPECT_EQ(host.inner, TPanelBevel::bvNone);
    // A second arrangement keeps the count and the places.
    list.Arrange(host);
    EXPECT_EQ(list.ColCount, 2);
    EXPECT_EQ(cards[3]->rect, expected[3]);
}

TEST(CardList, AShortColumnIsStretchedToTheTallest) {
    std::vector<std::unique_ptr<FakeCard>> cards;
    TCardList list;
    // The cards come out 50, 50 and 80 high. The first column needs 5 + 50 + 5 + 50 + 5 = 115 and
    // the second 5 + 80 + 5 = 90, so the second is the one to stretch.
    for (const int height : {42, 42, 72}) {
        cards.push_back(card(92, height));
        list.Add(*cards.back());
    }
    FakeCardHost host;
    list.Arrange(host);
    ASSERT_EQ(list.ColCount, 2);
    EXPECT_EQ(cards[0]->rect, (TRect{5, 5, 105, 55}));
    EXPECT_EQ(cards[1]->rect, (TRect{5, 60, 105, 110}));
    // 80 x 115 / 90 = 102.2 gives 102, then the last card's correction: 115 + 102 - 112.
    EXPECT_EQ(cards[2]->rect, (TRect{110, 5, 210, 110}));
    EXPECT_EQ(list.Columns().GetColumn(1).Count(), 1);
}

TEST(CardList, EdgeArrangements) {
    {
        TCardList empty;
        FakeCardHost host;
        empty.Arrange(host);
        EXPECT_EQ(empty.ColCount, 0);
        EXPECT_EQ(empty.Columns().Count(), 0);
        // With no cards Arrange leaves the host alone, so its bevel is still the raised one it
        // started with.
        EXPECT_EQ(host.outer, TPanelBevel::bvRaised);
    }
    {
        // One column: no balancing, the cards only placed, each at the column's width.
        TCardList list;
        list.ColCount = 1;
        auto narrow = card(42, 42);
        auto wide = card(92, 22);
        list.Add(*narrow);
        list.Add(*wide);
        FakeCardHost host;
        list.Arrange(host);
        // The cards are 50 and 100 wide before this, so the narrow one is widened to 100 while
        // both keep their heights.
        EXPECT_EQ(narrow->rect, (TRect{5, 5, 105, 55}));
        EXPECT_EQ(wide->rect, (TRect{5, 60, 105, 90}));
        EXPECT_EQ(list.RequiredWidth(), 110);
    }
    {
        // Two equal cards in two columns: one each, and nothing moves back.
        TCardList list;
        list.ColCount = 2;
        auto first = card(92, 42);
        auto second = card(92, 42);
        list.Add(*first);
        list.Add(*second);
        FakeCardHost host;
        list.Arrange(host);
        EXPECT_EQ(first->rect.Left, 5);
        EXPECT_EQ(second->rect.Left, 110);
        EXPECT_EQ(first->rect.Bottom, second->rect.Bottom);
    }
    {
        // A very wide set chooses no column and moves nothing.
        TCardList list;
        auto wide = card(4000, 2);
        list.Add(*wide);
        // Taken after Add, which has already resized the card; any difference later would come
        // from Arrange.
        const TRect before = wide->rect;
        FakeCardHost host;
        list.Arrange(host);
        EXPECT_EQ(list.ColCount, 0);
        EXPECT_EQ(wide->rect, before);
    }
    {
        TCardList list;
        auto one = card(10, 10);
        list.Add(*one);
        // The host is a temporary that ends with this statement, so Clear has to work without it.
        list.Arrange(*std::make_unique<FakeCardHost>());
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.Columns().Count(), 0);
    }
}

}  // namespace
}  // namespace verdane
