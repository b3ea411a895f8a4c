/*
 * Exercises reading the user's supplement names from text, the category and type of a single
 * supplement, and the list built from the feeds a plan buys. UpdateFromVerdane fills that list
 * from the plan and compares feed names with those in the user's file in the documents folder. The
 * rows then become child objects of the supplements object, through WriteToFields or when the
 * whole file is saved.
 */
#include "overseer/OverseerSupps.h"

#include "OverseerTestFarm.h"
#include "dairy/SuppPeriodList.h"
#include "dairy/SuppPeriodSet.h"
#include "dairy/Supplement.h"
#include "dairy/SupplementList.h"
#include "model/FeedMeasure.h"
#include "overseer/OverseerFile.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

TEST(OverseerUserSupps, NamesFollowTheFirstSuppNameMarkWithoutQuotes) {
    TOverseerUserSuppList list;
    list.LoadFromText(
        "[Supplements]\r\n"
        "  SuppName = 'Kiwi Mix'\r\n"
        "  Other = 1\r\n"
        "SuppName =   Palm Blend  \r\n"
        "x SuppName = 'A' SuppName = B\r\n");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Supp(0).FName, "Kiwi Mix");
    EXPECT_EQ(list.Supp(1).FName, "Palm Blend");
    // Everything after the first mark belongs to the name, so text before it is ignored and a
    // second mark on the same line stays in, with only the quotes taken out.
    EXPECT_EQ(list.Supp(2).FName, "A SuppName = B");
    EXPECT_EQ(list.IndexByName("Palm Blend"), 1);
    // The lookup is case-sensitive and gives -1 when nothing matches.
    EXPECT_EQ(list.IndexByName("palm blend"), -1);
    // A file that cannot be opened empties the list; the three names read before must not linger.
    list.LoadFromFile("/nonexistent/o5custdb.dat");
    EXPECT_EQ(list.Count(), 0);
}

TEST(OverseerSupp, ANewCategoryResetsTheType) {
    TOverseerSupp supp;
    supp.SetSuppCat(2);
    supp.FSuppType = 5;
    // Setting the category it already has is no change, so type 5 survives. Moving to category 3
    // puts the type back to 1, because a type has meaning only within its category.
    supp.SetSuppCat(2);
    EXPECT_EQ(supp.FSuppType, 5);
    supp.SetSuppCat(3);
    EXPECT_EQ(supp.FSuppType, 1);
    EXPECT_EQ(TOverseerSupps::CatName(7), "Process Byproducts");
    EXPECT_EQ(TOverseerSupps::AnimalTypeName(6), "Dairy Replacements");
}

class OverseerSuppFill : public OverseerFarm {
protected:
    // Asking again for the same feed finds the entry made the first time, so amounts set through
    // one call can be read back through a later one.
    TSupplement& supplementOf(TFeed& feed) { return *plan().Supps().FindOrCreateByFeed(feed); }
};

TEST_F(OverseerSuppFill, BoughtFeedsAreListedInTonnesOfDryMatterAndClassified) {
    // The fixture points the documents folder at this scratch folder, so the file has to be
    // written here, and before the list is filled.
    scratch.write("Documents/o5custdb.dat", "SuppName = 'Kiwi Mix'\r\n");
    TFeed& own =
        *farm.Feeds().AddFeed("Kiwi Mix", TFeedClass::fcBought, "tonnes", 1000.0f, 88.0f, 12.0f,
                              80.0f, 80.0f, 20.0f, 0.0f, 300.0f, 0.0f, 0.0f, 0.0f, 0);
    // Apart from the case of its name this feed is the same as the one above, so a different
    // classification can come only from the name match.
    TFeed& lower =
        *farm.Feeds().AddFeed("kiwi mix", TFeedClass::fcBought, "tonnes", 1000.0f, 88.0f, 12.0f,
                              80.0f, 80.0f, 20.0f, 0.0f, 300.0f, 0.0f, 0.0f, 0.0f, 0);
    supplementOf(own).SetBought(201309, 0, 20.0f);
    supplementOf(lower).SetBought(201310, 0, 10.0f);
    TOverseerFile file;
    TOverseerSupps& supps = file.Supps();
    supps.UpdateFromVerdane(plan());
    const TOverseerSupp* mine = nullptr;
    const TOverseerSupp* other = nullptr;
    for (int i = 0; i < supps.SuppCount(); ++i) {
        if (supps.Supp(i).FName == "Kiwi Mix") mine = &supps.Supp(i);
        if (supps.Supp(i).FName == "kiwi mix") other = &supps.Supp(i);
    }
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(other, nullptr);
    // User supplements go into category 8, and the first name in the user's file is type 1.
    EXPECT_EQ(mine->SuppCat(), 8);
    EXPECT_EQ(mine->FSuppType, 1);
    // Differing in case only, the feed is not the user's supplement.
    EXPECT_EQ(other->SuppCat(), lower.OverseerCategory());
    EXPECT_EQ(other->FSuppType, lower.OverseerType());
    const float bought = supplementOf(own).Periods().Display().BoughtInclAuto();
    EXPECT_FLOAT_EQ(mine->FBought, own.UnitsToMeasure(bought, 0, TFeedMeasure::fmTDM));
    // 20 tonnes bought at 88 % dry matter are 17.6 tonnes of dry matter, the amount written out
    // below.
    EXPECT_FLOAT_EQ(mine->FBought, 20.0f * 0.88f);
    EXPECT_EQ(mine->FAnimalType, plan().OverseerAnimalTypeFedTo(&own));
    EXPECT_EQ(supps.TypeName(8, 1), "Kiwi Mix");

    supps.WriteToFields();
    // The supplements object has no fields of its own here; its content is one child object for
    // each supplement.
    EXPECT_EQ(supps.FieldCount(), 0);
    ASSERT_EQ(supps.ChildCount(), supps.SuppCount());
    const TOverseerObject* item = nullptr;
    // The row is sought by its category, so the test does not depend on its position among the
    // children.
    for (int i = 0; i < supps.ChildCount(); ++i)
        if (supps.GetChild(i).GetFieldByName("SuppCat")->FNew.FValue == "8")
            item = &supps.GetChild(i);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FCaption, "TFarmSuppItemV5");
    ASSERT_EQ(item->FieldCount(), 6);
    const char* names[] = {"SuppCat",   "SuppType",     "Amount",
                           "DryWeight", "suppindestin", "AnimalType"};
    for (int f = 0; f < 6; ++f) EXPECT_EQ(item->GetField(f).FName, names[f]);
    EXPECT_EQ(item->GetField(2).FNew.FValue, "17.6");
    EXPECT_EQ(item->GetField(3).FNew.FValue, "True");
}

TEST_F(OverseerSuppFill, MilkIsNeverListedAndNoSupplementWritesAnEmptyObject) {
    // The calves' milk is bought like any feed; it is left out.
    bool milkBought = false;
    TSupplementList& supplements = plan().Supps();
    for (int i = 0; i < supplements.Count(); ++i) {
        TSupplement& s = *supplements.GetSupp(i);
        if (s.Feed() && s.Feed()->IsMilk() && s.Periods().Display().BoughtInclAuto() > 0.0f)
            milkBought = true;
    }
    // If the plan bought no milk, the check that none is listed would prove nothing.
    ASSERT_TRUE(milkBought);
    TOverseerFile file;
    // This text ends its lines with a bare line feed, which loads as well; the saved text expected
    // below uses carriage return and line feed.
    const std::string text =
        "object TFarmV5\n  object TFarmSuppV5\n    Old = 1\n    object TFarmSuppItemV5\n"
        "      SuppCat = 3\n    end\n  end\nend\n";
    file.LoadFromBytes(std::vector<std::uint8_t>(text.begin(), text.end()));
    file.Supps().UpdateFromVerdane(plan());
    ASSERT_GT(file.Supps().SuppCount(), 0);
    for (int i = 0; i < file.Supps().SuppCount(); ++i)
        EXPECT_FALSE(file.Supps().Supp(i).FSupp->Feed()->IsMilk()) << file.Supps().Supp(i).FName;
    // With nothing but milk bought the list is empty: the object is written without content,
    // the template's own items and fields gone.
    file.Supps().ClearSupps();
    // Saving alone must write the object from the emptied list; the test makes no WriteToFields
    // call in between.
    const std::string saved = file.SaveToBytes();
    EXPECT_NE(saved.find("  object TFarmSuppV5\r\n  end\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Old = 1"), std::string::npos);
    EXPECT_EQ(saved.find("TFarmSuppItemV5"), std::string::npos);
}

}  // namespace
}  // namespace verdane::test
