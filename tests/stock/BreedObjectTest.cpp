/*
 * Checks that a breed holder answers its catalogue data from one stored ordinal, and that the
 * shared breed list and the species helpers agree with it. A holder takes its breed through
 * SetBreed, which notifies the handler and the owner, or through a stream or JSON reader, which
 * leaves the handler alone. The list keeps one holder per breed in ordinal order and searches them
 * by name, species or breed. Expected values come from a fixture of 37 rows and from literals in
 * the tests.
 */
#include "stock/BreedObject.h"

#include "Common/FileVersion.h"
#include "StockFixture.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"
#include "stock/BreedList.h"
#include "stock/StockCatalogues.h"

#include <gtest/gtest.h>

namespace verdane::test {
namespace {

// Counts the changes that reach it from below.
class Counter : public TUndoObject {
public:
    using TUndoObject::TUndoObject;
    // Passes the call on after counting, so a Counter used as an owner does not cut off what the
    // base class does with a change.
    void Change() override {
        ++changes;
        TUndoObject::Change();
    }
    int changes = 0;
};

TEST(BreedObject, EveryBreedAnswersItsCatalogueRow) {
    const auto rows = readFixture("breeds.txt");
    // Without this stop an empty or shortened fixture would let the loop below pass with little or
    // nothing checked.
    ASSERT_EQ(rows.size(), 37u);
    // One holder serves all rows, so an answer kept from the previous breed would show up as a
    // mismatch.
    TBreedObject holder(nullptr);
    for (const FixtureRow& row : rows) {
        SCOPED_TRACE(row.at(0));
        holder.SetBreed(static_cast<TBreedType>(toInt(row.at(1))));
        EXPECT_EQ(static_cast<int>(holder.Breed()), toInt(row.at(1)));
        EXPECT_EQ(holder.Name(), row.at(2));
        EXPECT_EQ(holder.ShortName(), row.at(3));
        EXPECT_EQ(holder.Species(), toSpecies(row.at(4)));
        EXPECT_EQ(holder.MatureWtFemale(), toFloat(row.at(5)));
        // The male weight may differ by 0.001 from the fixture, whereas the female weight must
        // match exactly.
        EXPECT_NEAR(holder.MatureWtMale(), toFloat(row.at(6)), 1e-3);
        EXPECT_EQ(holder.FecundityFactor(), toFloat(row.at(7)));
        EXPECT_EQ(holder.OverseerBreed(), toInt(row.at(8)));
        EXPECT_EQ(holder.Brazil(), yes(row.at(9)));
    }
}

// The neuter weight follows the species: both sheep rows give the same share of the male weight
// (92 / 104 = 63.25 / 71.5), the cattle rows give 0.8 of it, and the deer row gives 0.
TEST(BreedObject, MatureWeightsBySpecies) {
    struct Row {
        const char* name;
        TBreedType breed;
        float male;
        float neuter;
    } rows[] = {
        {"Romney", TBreedType::brRomney, 104.0f, 92.0f},
        {"beef Friesian", TBreedType::brFriesian, 1300.0f, 1040.0f},
        {"dairy Friesian", TBreedType::brFriesian1, 1300.0f, 1040.0f},
        {"Red Deer has no neuter", TBreedType::brRedDeer, 260.0f, 0.0f},
        {"Cheviot", TBreedType::brCheviot, 71.5f, 63.25f},
    };
    TBreedObject holder(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        holder.SetBreed(row.breed);
        EXPECT_FLOAT_EQ(holder.MatureWtMale(), row.male);
        EXPECT_FLOAT_EQ(holder.MatureWtNeuter(), row.neuter);
    }
}

TEST(BreedObject, ValueOutsideTheEnumerationHasEmptyDefaults) {
    TBreedObject holder(nullptr);
    MemoryStream s;
    // Breed ordinals run from 0 to 36, so 37 is the first byte without a catalogue row. ReadStream
    // accepts it without throwing, and the getters have to cope; the fecundity factor falls back
    // to 1, which leaves a product unchanged.
    s.WriteUInt8(37);
    s.Seek(0);
    holder.ReadStream(s);
    EXPECT_EQ(holder.Name(), "");
    EXPECT_EQ(holder.ShortName(), "");
    EXPECT_EQ(holder.MatureWtFemale(), 0.0f);
    EXPECT_EQ(holder.MatureWtMale(), 0.0f);
    EXPECT_EQ(holder.FecundityFactor(), 1.0f);
    EXPECT_EQ(holder.OverseerBreed(), 0);
    EXPECT_FALSE(holder.Brazil());
}

TEST(BreedObject, SettingANewBreedFiresOnChangeOnceAfterStoring) {
    Counter owner(nullptr);
    TBreedObject holder(&owner);
    EXPECT_EQ(holder.Breed(), TBreedType::brRomney);
    int fired = 0;
    TBreedType seen{};
    holder.SetOnChange([&](TBreedObject& sender) {
        ++fired;
        // Reading the breed back through the sender shows that the new value is stored before the
        // handler runs.
        seen = sender.Breed();
        EXPECT_EQ(&sender, &holder);
    });
    // The snapshot must precede the change, because Undo(0) below returns to it.
    holder.SaveSnapshot();
    // The holder already has this breed, so neither the handler nor the owner may hear of it.
    holder.SetBreed(TBreedType::brRomney);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(owner.changes, 0);
    holder.SetBreed(TBreedType::brJersey1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(seen, TBreedType::brJersey1);
    EXPECT_EQ(owner.changes, 1);
    holder.Undo(0);
    EXPECT_EQ(holder.Breed(), TBreedType::brRomney);
}

TEST(BreedObject, StoredFormsCarryTheOrdinalAndNeverFireOnChange) {
    TBreedObject source(nullptr);
    source.SetBreed(TBreedType::brKiwiX);
    int fired = 0;

    MemoryStream legacy;
    source.WriteStream(legacy);
    // The legacy form is the bare ordinal in one byte: brKiwiX is 31, or 0x1F.
    EXPECT_EQ(legacy.AsString(), std::string(1, '\x1F'));

    MemoryStream tagged;
    // The expected text below is built with an explicit length of 4, because it holds a zero byte
    // at which a plain C string would end.
    source.WriteStream2(tagged);
    // One child: size 1, ID 0, the ordinal.
    EXPECT_EQ(tagged.AsString(), std::string("\x01\x01\x00\x1F", 4));

    const std::string json = source.ToJSON();
    EXPECT_EQ(json, "{\r\n  \"breed\": 31\r\n}\r\n");
    EXPECT_NE(source.ToXML("Breed").find("<breed>31</breed>"), std::string::npos);

    for (int form = 0; form < 3; ++form) {
        SCOPED_TRACE(form);
        TBreedObject back(nullptr);
        // The handler is attached before reading, so a reader that went through the notifying
        // setter would be counted. All three forms share the counter.
        back.SetOnChange([&](TBreedObject&) { ++fired; });
        if (form == 0) {
            // Writing left the position at the end of the stream, so it is rewound before reading.
            legacy.Seek(0);
            back.ReadStream(legacy);
        } else if (form == 1) {
            tagged.Seek(0);
            back.ReadStream2(tagged);
        } else {
            MemoryStream text(json);
            back.ReadJSON(text);
        }
        EXPECT_EQ(back.Breed(), TBreedType::brKiwiX);
    }
    EXPECT_EQ(fired, 0);
}

// A caption alone is ambiguous: "Friesian" is breed 15 for beef and 29 for dairy, and no sheep at
// all. The match is case sensitive, so "friesian" finds nothing.
TEST(BreedList, FindsByNameWithinTheSpecies) {
    struct Row {
        const char* caption;
        TSpecies species;
        int expected;  // -1 for none
    } rows[] = {
        {"Friesian", TSpecies::spBeef, 15},  {"Friesian", TSpecies::spDairy, 29},
        {"Friesian", TSpecies::spSheep, -1}, {"Jersey", TSpecies::spBeef, 25},
        {"Jersey", TSpecies::spDairy, 30},   {"Red x Wapiti", TSpecies::spDeer, 27},
        {"friesian", TSpecies::spDairy, -1}, {"Girolando", TSpecies::spDairy, 36},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        const TBreedObject* found = BreedList().FindByName(row.caption, row.species);
        EXPECT_EQ(found ? static_cast<int>(found->Breed()) : -1, row.expected);
    }
}

TEST(BreedList, FillListGivesTheSpeciesBreedsWithoutGirolando) {
    // The old entry shows that FillList replaces the contents of the list instead of adding to
    // them.
    std::vector<std::string> list{"stale"};
    BreedList().FillList(TSpecies::spDairy, true, list, TBreedType::brKiwiX);
    EXPECT_EQ(list, (std::vector<std::string>{"Friesian", "Jersey", "Kiwi X", "Friesian X(F12J4)",
                                              "Jersey X (J12F4)", "Ayrshire", "Other Dairy"}));
    BreedList().FillList(TSpecies::spDeer, false, list, TBreedType::brRomney);
    EXPECT_EQ(list, (std::vector<std::string>{"Red Deer", "Red x Wapiti", "Wapiti"}));
    BreedList().FillList(TSpecies::spSheep, false, list, TBreedType::brRomney);
    EXPECT_EQ(list.size(), 13u);
    BreedList().FillList(TSpecies::spBeef, false, list, TBreedType::brRomney);
    // The four lists hold 7 + 3 + 13 + 13 = 36 names; Girolando is the one breed of the 37 left
    // out, though FindByName still finds it.
    EXPECT_EQ(list.size(), 13u);
}

TEST(BreedList, HoldsOneParentlessHolderPerBreedInOrder) {
    ASSERT_EQ(BreedList().Count(), 37);
    for (int i = 0; i < BreedList().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(BreedList().GetItem(i)->Breed()), i);
        EXPECT_EQ(BreedList().GetItem(i)->Parent(), nullptr);
        // Pointers are compared, so both lookups must return the very same holder, not an equal
        // copy.
        EXPECT_EQ(BreedList().FindByBreed(static_cast<TBreedType>(i)), BreedList().GetItem(i));
    }
    // One past the last breed, the two lookups differ: FindByBreed returns null and GetItem
    // throws.
    EXPECT_EQ(BreedList().FindByBreed(static_cast<TBreedType>(37)), nullptr);
    EXPECT_THROW(BreedList().GetItem(37), Error);
}

TEST(BreedList, ShareCaptionsButNotSpeciesCodesOrBrazilFlag) {
    const TBreedObject& beef = *BreedList().FindByBreed(TBreedType::brJersey);
    const TBreedObject& dairy = *BreedList().FindByBreed(TBreedType::brJersey1);
    EXPECT_EQ(beef.Name(), dairy.Name());
    EXPECT_EQ(beef.ShortName(), dairy.ShortName());
    EXPECT_EQ(beef.MatureWtFemale(), dairy.MatureWtFemale());
    EXPECT_NE(beef.Species(), dairy.Species());
    EXPECT_NE(beef.OverseerBreed(), dairy.OverseerBreed());
    EXPECT_NE(beef.Brazil(), dairy.Brazil());
}

TEST(Species, Captions) {
    EXPECT_EQ(SpeciesToString(TSpecies::spSheep), "Sheep");
    EXPECT_EQ(SpeciesToString(TSpecies::spBeef), "Beef");
    EXPECT_EQ(SpeciesToString(TSpecies::spDeer), "Deer");
    EXPECT_EQ(SpeciesToString(TSpecies::spDairy), "Dairy");
    // The four species take 0 to 3; a value beyond them gives an empty caption instead of an
    // error.
    EXPECT_EQ(SpeciesToString(static_cast<TSpecies>(4)), "");
    TSpeciesSet set{TSpecies::spBeef, TSpecies::spDairy};
    EXPECT_TRUE(set.Contains(TSpecies::spDairy));
    EXPECT_FALSE(set.Contains(TSpecies::spSheep));
    set.Exclude(TSpecies::spDairy);
    EXPECT_EQ(set, TSpeciesSet{TSpecies::spBeef});
    EXPECT_TRUE(TSpeciesSet{}.Empty());
}

}  // namespace
}  // namespace verdane::test
