/*
 * Checks the list of dairy sharing schemes: its default scheme, the names given to new schemes,
 * and reading and writing the list alone or inside a whole farm. The farm tests share a pair of
 * helpers: fillSchemes builds two schemes and points the plan at the second, and expectSchemes
 * checks the farm that was read back. The legacy farm test swaps in empty bodies for all fields
 * except the few it needs. The last test feeds cut and oversized lists to the legacy reader.
 */
#include "finance/DairyShareList.h"

#include "../farm/FarmTestSupport.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmFile.h"
#include "farm/Plan.h"
#include "finance/ShareItem.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/MemoryStream.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using verdane::testing::ScratchFolder;

// Counts the changes that reach it.
class ChangeCounter : public TUndoObject {
public:
    ChangeCounter() : TUndoObject(nullptr) {}
    // Counts without passing the call on, so a list built with this object as its owner reports
    // its changes here.
    void Change() override { ++changes; }
    int changes = 0;
};

// Reading a scheme writes nothing; the default one is made only when asked for.
TEST(DairyShareList, AnEmptyListGainsNoSharingOnlyWhenTheDefaultIsEnsured) {
    TDairyShareList list(nullptr);
    // Asking an empty list for scheme 0 throws and adds nothing, which the count below confirms.
    EXPECT_THROW(list.GetShare(0), Error);
    EXPECT_EQ(list.Count(), 0);
    list.EnsureDefaultScheme();
    TDairyShare* scheme = list.GetShare(0);
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->Name(), "No Sharing");
    EXPECT_FALSE(scheme->Any());
    // A second call finds a scheme already there, so the count stays 1 and the earlier pointer is
    // still the one returned.
    list.EnsureDefaultScheme();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetShare(0), scheme);
    EXPECT_THROW(list.GetShare(1), Error);
}

TEST(DairyShareList, NewSchemesTakeTheBareBaseNameFirstAndReportTheChange) {
    ChangeCounter owner;
    TDairyShareList list(&owner);
    list.AddDefaultScheme();
    // Taken after the default scheme is added, so the comparison below measures only the two
    // AddItem calls.
    const int before = owner.changes;
    auto* first = static_cast<TDairyShare*>(list.AddItem());
    auto* second = static_cast<TDairyShare*>(list.AddItem());
    EXPECT_GT(owner.changes, before);
    EXPECT_EQ(first->Name(), "Sharing Scheme");
    EXPECT_EQ(second->Name(), "Sharing Scheme 2");
    // Renaming the first scheme frees the bare base name. The next new scheme takes it again
    // instead of becoming number 3.
    first->SetName("Half");
    EXPECT_EQ(list.AddItem()->Parent(), &list);
    EXPECT_EQ(list.GetShare(3)->Name(), "Sharing Scheme");
    EXPECT_EQ(list.Count(), 4);
}

TEST(DairyShareList, ReadSchemesKeepTheirStoredNames) {
    TDairyShareList source(nullptr);
    // Neither this name nor the empty one below is what adding to a fresh list would give, so a
    // reader that renamed its items would be caught.
    source.AddItem()->SetName("Sharing Scheme 7");
    source.AddItem()->SetName("");
    MemoryStream legacy;
    source.WriteStream(legacy);
    MemoryStream tagged;
    source.WriteStream2(tagged);
    const std::string json = source.ToJSON();
    const struct {
        const char* name;
        std::function<void(TDairyShareList&)> read;
    } forms[] = {
        {"legacy",
         [&](TDairyShareList& l) {
             MemoryStream s(legacy.Bytes());
             l.ReadStream(s);
         }},
        {"tagged",
         [&](TDairyShareList& l) {
             MemoryStream s(tagged.Bytes());
             l.ReadStream2(s);
         }},
        {"JSON",
         [&](TDairyShareList& l) {
             MemoryStream s(json);
             l.ReadJSON(s);
         }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        TDairyShareList list(nullptr);
        // The list starts with one scheme. A count of 2 after the read shows that reading replaces
        // the contents, as appending would give 3.
        list.AddDefaultScheme();
        form.read(list);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(list.GetShare(0)->Name(), "Sharing Scheme 7");
        EXPECT_EQ(list.GetShare(1)->Name(), "");
    }
}

// A farm with the default scheme and a second one that its plan shares by.
void fillSchemes(TFarm& farm) {
    TDairyShareList& schemes = farm.DairyShares();
    // The default goes in first, so "No Sharing" is index 0 and "Half" is index 1. expectSchemes
    // relies on that order.
    schemes.AddDefaultScheme();
    auto* half = static_cast<TDairyShare*>(schemes.AddItem());
    half->SetName("Half");
    half->MilkIncome().SetMilker(50.0f);
    half->HealthCost().SetMilker(20.0f);
    // Set from the farmer's side: 75 for the farmer leaves 25 for the milker, which is the figure
    // expectSchemes looks for.
    half->Taxation().SetFarmer(75.0f);
    half->SetIsCurrent(true);
    farm.Plan()->SetSharing(half);
}

void expectSchemes(TFarm& farm) {
    TDairyShareList& schemes = farm.DairyShares();
    ASSERT_EQ(schemes.Count(), 2);
    EXPECT_EQ(schemes.GetShare(0)->Name(), "No Sharing");
    EXPECT_FALSE(schemes.GetShare(0)->Any());
    TDairyShare* half = schemes.GetShare(1);
    EXPECT_EQ(half->Name(), "Half");
    EXPECT_EQ(half->MilkIncome().Milker(), 50.0f);
    EXPECT_EQ(half->HealthCost().Milker(), 20.0f);
    EXPECT_EQ(half->Wages().Milker(), 0.0f);
    EXPECT_EQ(half->Taxation().Milker(), 25.0f);
    EXPECT_TRUE(half->IsCurrent());
    // The plan has to point at the scheme in this farm's own list, not merely at one with equal
    // values.
    EXPECT_EQ(farm.Plan()->Sharing(), half);
}

TEST(DairyShareList, AFarmWithTwoSchemesRoundTripsThroughTheFileForms) {
    ScratchSettings settings;
    ScratchFolder folder;
    const struct {
        const char* fileName;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"Hill.vdnd", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"Hill.json", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"Hill.zjson", [](TFarm& f, const std::string& p) { f.SaveToZippedJSONFile(p, ""); }},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.fileName);
        TFarm source(nullptr);
        source.SetName("Hill");
        fillSchemes(source);
        const std::string path = folder / form.fileName;
        form.save(source, path);
        // Declared before the farm reference and in the same scope, so the root is still alive for
        // each check on the opened farm.
        TFarmData root(nullptr);
        // The opener is given only the path and is not told which form was saved.
        TFarm& farm = OpenFarmFile(root, path);
        expectSchemes(farm);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(farm.DairyShares().GetShare(i)->LifetimeID().GUID().AsString(),
                      source.DairyShares().GetShare(i)->LifetimeID().GUID().AsString());
    }
}

TEST(DairyShareList, TheXMLFormOfAFarmHoldsTheSchemesUnderTheirStoredNames) {
    TFarm farm(nullptr);
    fillSchemes(farm);
    const std::string xml = farm.ToXML("Farm");
    // Each search starts where the previous one ended, so the tags found lie after the right list
    // and scheme and not in an earlier part of the farm.
    const std::size_t list = xml.find("<dairyShares>");
    ASSERT_NE(list, std::string::npos);
    const std::size_t half = xml.find("<name>Half</name>", list);
    ASSERT_NE(half, std::string::npos);
    const std::size_t wages = xml.find("<wages>", half);
    ASSERT_NE(wages, std::string::npos);
    // Equal positions mean that the first milker tag after the wages tag holds 20, the health
    // cost's figure. The wages share is 0, and no milker tag for it comes before that.
    EXPECT_EQ(xml.find("<milker>20</milker>", wages), xml.find("<milker>", wages));
    EXPECT_NE(xml.find("<isCurrent>true</isCurrent>", half), std::string::npos);
}

// Stands in for every legacy body but those named: a stood-in body is empty both ways.
class RealBodiesOnly : public LegacyBodies {
public:
    explicit RealBodiesOnly(std::set<std::string> real) : m_real(std::move(real)) {}
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        // A field not named here consumes no bytes, just as Write produces none for it. Reading
        // and writing must use the same set of names, or the stream falls out of step.
        if (m_real.count(std::string(field))) child.ReadStream(s);
    }
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (m_real.count(std::string(field))) child.WriteStream(s);
    }

private:
    std::set<std::string> m_real;
};

TEST(DairyShareList, AFarmWithTwoSchemesRoundTripsThroughTheLegacyForm) {
    // expectSchemes needs the schemes and the plan's link to one of them, so these bodies are read
    // and written for real.
    RealBodiesOnly bodies({"FDairyShares", "FPlans", "FSharing"});
    // Declared after bodies, so the override ends before the object it refers to is destroyed.
    const LegacyBodiesOverride scope(bodies);
    TFarm source(nullptr);
    fillSchemes(source);
    source.Plans().UpdateNames();
    MemoryStream first;
    source.WriteStream(first);
    TFarm copy(nullptr);
    MemoryStream in(first.Bytes());
    copy.ReadStream(in);
    // The whole stream has to be consumed. With so many empty bodies, a leftover byte would point
    // to a mismatch in a real one.
    EXPECT_EQ(in.Position(), in.Size());
    expectSchemes(copy);
    // The legacy form holds no identities.
    EXPECT_EQ(copy.DairyShares().GetShare(1)->LifetimeID().Status(), TIDStatus::idsUnassigned);
    // The copy is written again under the same override, so equal bytes mean that nothing the
    // legacy form holds was lost in reading.
    MemoryStream second;
    copy.WriteStream(second);
    EXPECT_EQ(second.Bytes(), first.Bytes());
}

TEST(DairyShareList, HostileListsGiveTheFileError) {
    TDairyShareList source(nullptr);
    source.AddDefaultScheme();
    source.AddItem()->SetName("Half");
    MemoryStream legacy;
    source.WriteStream(legacy);
    const std::vector<std::uint8_t> bytes = legacy.Bytes();
    // Covers each length from an empty stream up to one byte short of the full list.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        MemoryStream cut(std::vector<std::uint8_t>(
            bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
        TDairyShareList list(nullptr);
        EXPECT_THROW(list.ReadStream(cut), FileError);
        if (::testing::Test::HasFailure()) return;
    }
    // A count far beyond the bytes left.
    MemoryStream huge;
    // The count claims 2147483647 schemes while only four more bytes follow. The read has to fail
    // with the file error and leave the list empty.
    huge.WriteInt32(0x7FFFFFFF);
    huge.WriteInt32(0);
    MemoryStream hugeIn(huge.Bytes());
    TDairyShareList list(nullptr);
    EXPECT_THROW(list.ReadStream(hugeIn), FileError);
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace verdane::test
