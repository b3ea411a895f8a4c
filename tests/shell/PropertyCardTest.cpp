#include "shell/PropertyCard.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// The card list sizes a card to its visible fields: a hidden field takes no room.
TEST(PropertyCard, IsSizedToItsVisibleFieldsAndPlacedByTheCardList) {
    PropertyField heading(PropertyFieldKind::Heading, {}, {8, 4, 108, 20});
    heading.Text = "Breed";
    PropertyField wide(PropertyFieldKind::List, "Breed", {8, 24, 208, 45}, 100);
    PropertyField low(PropertyFieldKind::Number, "Mature Wt Adj.", {8, 48, 158, 69}, 100);
    PropertyCard card("pnlBreed");
    for (PropertyField* field : {&heading, &wide, &low}) card.addField(*field);
    EXPECT_EQ(card.Heading(), "Breed");

    TCardList cards;
    cards.Add(card);
    EXPECT_EQ(card.bounds(), (TRect{0, 0, 216, 77}));
    wide.Visible = false;
    cards.Clear();
    cards.Add(card);
    EXPECT_EQ(card.bounds(), (TRect{0, 0, 166, 77}));

    // Arranged: at the margin, on a host left without bevels, in the colour given.
    PropertyCardHost host;
    host.setBevels(TPanelBevel::bvRaised, TPanelBevel::bvLowered);
    cards.Margin = 10;
    cards.Arrange(host);
    cards.SetColors(clWindow);
    EXPECT_EQ(card.bounds().Left, 10);
    EXPECT_EQ(card.bounds().Top, 10);
    EXPECT_EQ(host.BevelOuter(), TPanelBevel::bvNone);
    EXPECT_EQ(card.Panel().Color(), clWindow);
    EXPECT_EQ(cards.RequiredWidth(), 10 + 166 + 10);

    // An invisible card is left out.
    card.setVisible(false);
    cards.Clear();
    cards.Add(card);
    EXPECT_EQ(cards.Count(), 0);
}

TEST(PropertyField, MovesToAnotherTopKeepingItsHeight) {
    PropertyField field(PropertyFieldKind::List, "Calving Year", {8, 24, 200, 45}, 100);
    field.setTop(44);
    EXPECT_EQ(field.Bounds, (TRect{8, 44, 200, 65}));
}

}  // namespace
}  // namespace verdane::test
