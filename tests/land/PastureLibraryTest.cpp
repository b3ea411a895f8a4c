/*
 * Drives the pasture library through real fills and reads the outcome back through its regions and
 * sites. Regions arrive by one of four ways: the built-in table, lines of text, a file on disk, or
 * FillRegions, which chooses between a help folder file and the table. The later tests start from
 * the built-in table and mark or select sites, which the library must keep in step across two
 * lists, the regions and the history. Clearing the regions frees their sites, so a reference taken
 * from them is good only until the next fill, country change or Clear.
 */
#include "land/PastureLibrary.h"

#include "../platform/ScratchFolder.h"
#include "Common/VerdanePalette.h"
#include "LandTestSupport.h"
#include "PeakMemory.h"
#include "farm/FarmData.h"
#include "land/HelpModuleFolder.h"
#include "land/PGRegionList.h"
#include "land/PastureSite.h"
#include "land/PastureSiteList.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

using Rates = std::array<int, 12>;

// Puts a comma before every rate, the first included, so the result is appended straight after the
// note field. With country, region, site and note ahead of it, the twelve rates make a line of
// sixteen fields.
std::string rateFields(const Rates& rates) {
    std::string text;
    for (int rate : rates) text += "," + std::to_string(rate);
    return text;
}

// Reads third 0, which stands for the whole month, from January to December. The cast drops any
// fraction, so this suits only tables of whole rates.
std::vector<int> monthsOf(TPastureSite& site) {
    std::vector<int> months;
    for (int m = 1; m <= 12; ++m) months.push_back(static_cast<int>(site.GetByMonth(m, 0)));
    return months;
}

class PastureLibraryTest : public ::testing::Test {
protected:
    TPastureLibrary library{nullptr};
    // Must stay below library: members are initialised in declaration order, and this reference is
    // taken from the library's own list.
    TPGRegionList& regions = library.Regions();
};

// The regions, sites and notes of the built-in table, and the five rows it gives, as printed.
TEST_F(PastureLibraryTest, TheBuiltInDairyTableHoldsEveryRegionSiteAndNote) {
    struct Site {
        const char* name;
        const char* note;
    };
    // Regions and sites are compared by index, so their order here is part of the expectation. It
    // is not alphabetical throughout: Takaka comes before Rotomanu.
    const struct {
        const char* region;
        std::vector<Site> sites;
    } table[] = {
        {"Northland",
         {{"Ararua", "Ryegrass (+130 kg N)"},
          {"Dargaville", "Kikuyu (+130 kg N)"},
          {"Dargaville (Kikuyu)", "Ryegrass/kikuyu (+130 kg N)"},
          {"Hoteo North", ""},
          {"Hoteo North (Irrigated)", "Irrigated"},
          {"Kerikeri", ""},
          {"Kerikeri (Irrigated)", "Irrigated"},
          {"Maungaturoto", ""},
          {"Puketona", "New grass"},
          {"Puketona (Kikuyu)", "Kikuyu dominant"},
          {"Ruakaka", ""},
          {"Ruawai", ""},
          {"Te Hana", ""},
          {"Te Hana (Irrigated)", "Irrigated"},
          {"Waipu (Flats)", "Flats"},
          {"Waipu (Hill)", "Hill"}}},
        {"Bay of Plenty",
         {{"Edgecumbe", ""},
          {"Galatea", ""},
          {"Maketu", ""},
          {"Nukuhou North", ""},
          {"Opotiki", ""},
          {"Paengaroa", ""},
          {"Papamoa", ""},
          {"Pongakawa", ""},
          {"Reporoa", "Pumice soil (+100 kg N)"},
          {"Rerewhakaaitu", "Rotomahana mud (+101 kg N)"},
          {"Tirohanga", "Pumice soil (+ 102 kg N)"},
          {"Waihau Bay", ""}}},
        {"Waikato",
         {{"Atiamuri", ""},
          {"Horsham Downs", ""},
          {"Matamata - Paratu Rd", "(+170 kg N)"},
          {"Maungateparu", ""},
          {"Ngatea", ""},
          {"Ohaupo", ""},
          {"Otorohanga", ""},
          {"Pokeno", ""},
          {"Pukekohe", ""},
          {"Taupiri", ""},
          {"Tirau", ""}}},
        {"Lower North Island",
         {{"Carterton", ""},
          {"Dannevirke (Brenmoor)", ""},
          {"Eketahuna", ""},
          {"Foxton", ""},
          {"Oaonui", ""},
          {"Rongotea", ""}}},
        {"South Island",
         {{"Collingwood", ""},
          {"Grey Valley", ""},
          {"Harihari", ""},
          {"Inangahua", ""},
          {"Karamea", ""},
          {"Kokatahi", ""},
          {"Lincoln (Light sandy loam)", "Irrigated new grass (+200kg N)"},
          {"Lincoln (heavy clay)", "Irrigated new grass (+200kg N)"},
          {"Motueka", ""},
          {"Murchison", ""},
          {"Nelson", ""},
          {"Pakahi", ""},
          {"Takaka", "(+60kg N)"},
          {"Rotomanu", ""},
          {"Taramakau", ""},
          {"Waitaha", ""},
          {"Westport", ""},
          {"Whataroa", ""},
          {"Woodlands", "Dry stock on new grass"}}},
    };
    // The given rows; each region's other sites carry its given row.
    const std::map<std::string, std::pair<std::string, std::vector<int>>> given = {
        {"Northland", {"Ararua", {40, 33, 27, 30, 37, 34, 29, 29, 39, 47, 40, 38}}},
        {"Bay of Plenty", {"Reporoa", {40, 30, 25, 20, 15, 10, 10, 20, 35, 50, 60, 50}}},
        {"Waikato", {"Ohaupo", {51, 46, 38, 31, 26, 18, 15, 30, 60, 65, 51, 53}}},
        {"Lower North Island", {"Foxton", {54, 28, 22, 26, 17, 22, 16, 16, 29, 65, 66, 54}}},
        {"South Island",
         {"Lincoln (Light sandy loam)", {66, 32, 40, 27, 23, 10, 15, 30, 42, 94, 117, 80}}},
    };

    regions.FillDairy();
    // An ASSERT, because the loop below indexes both the list and the table by r and must not run
    // past either.
    ASSERT_EQ(regions.Count(), 5);
    int sites = 0;
    for (int r = 0; r < 5; ++r) {
        TPGRegion& region = *regions.GetRegion(r);
        SCOPED_TRACE(table[r].region);
        EXPECT_EQ(region.Name(), table[r].region);
        ASSERT_EQ(region.Count(), static_cast<int>(table[r].sites.size()));
        // Shows that the site whose row was printed really is in its region. Without it a misspelt
        // name in the given map would go unnoticed, as the rates are looked up by region alone.
        bool isGivenSeen = false;
        for (int s = 0; s < region.Count(); ++s) {
            TPastureSite& site = *region.GetSite(s);
            SCOPED_TRACE(table[r].sites[static_cast<std::size_t>(s)].name);
            EXPECT_EQ(site.Name(), table[r].sites[static_cast<std::size_t>(s)].name);
            EXPECT_EQ(site.Caption(), site.Name());
            EXPECT_EQ(site.Note(), table[r].sites[static_cast<std::size_t>(s)].note);
            // The built-in table gives time step 2, while sites read from lines or a file have 0.
            // A later test uses this difference to tell where a site came from.
            EXPECT_EQ(site.TimeStep(), 2);
            EXPECT_EQ(site.Region(), &region);
            EXPECT_EQ(monthsOf(site), given.at(region.Name()).second);
            for (int m = 1; m <= 12; ++m) EXPECT_TRUE(site.HasData(m, 0));
            isGivenSeen = isGivenSeen || site.Name() == given.at(region.Name()).first;
            ++sites;
        }
        EXPECT_TRUE(isGivenSeen);
    }
    // 16 + 12 + 11 + 6 + 19 sites over the five regions.
    EXPECT_EQ(sites, 64);
}

TEST_F(PastureLibraryTest, LibraryLinesNeedSixteenFieldsAndTheRequestedCountry) {
    const Rates rates = {40, 33, 27, 30, 37, 34, 29, 29, 39, 47, 40, 38};
    // The first line loses its twelfth rate by being cut at the last comma, which leaves 15
    // fields. The second has a comma inside its quoted note, which must not count as a separator.
    // The fifth has 18 fields, and the two beyond the rates are ignored.
    const std::vector<std::string> lines = {
        "0,North,Short,note" + rateFields(rates).substr(0, rateFields(rates).rfind(',')),  // 15
        "0,North,Ararua,\"Ryegrass, +130 kg N\"" + rateFields(rates),                      // 16
        "1,Victoria,Ellinbank,\"\"" + rateFields(rates),
        "",
        "0,\"Bay of Plenty\",\"Waihau Bay\",hill" + rateFields(rates) + ",extra,fields",
        "0,North,Ararua,again" + rateFields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
    };
    // For country 0 the short line, the Victoria line and the empty line are passed over without
    // an error. The remaining three name two regions, which stand in the order they first appear.
    regions.FillFromLines(lines, 0);
    ASSERT_EQ(regions.Count(), 2);
    TPGRegion& north = *regions.GetRegion(0);
    EXPECT_EQ(north.Name(), "North");
    ASSERT_EQ(north.Count(), 1);  // the second Ararua line updates the first site
    TPastureSite& ararua = *north.GetSite(0);
    EXPECT_EQ(ararua.Name(), "Ararua");
    EXPECT_EQ(ararua.Caption(), "Ararua");
    // The repeated line replaces the note as well as all twelve rates.
    EXPECT_EQ(ararua.Note(), "again");
    EXPECT_EQ(monthsOf(ararua), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(ararua.TimeStep(), 0);
    TPGRegion& bay = *regions.GetRegion(1);
    EXPECT_EQ(bay.Name(), "Bay of Plenty");
    EXPECT_EQ(bay.GetSite(0)->Name(), "Waihau Bay");
    EXPECT_EQ(bay.GetSite(0)->Note(), "hill");
    EXPECT_EQ(monthsOf(*bay.GetSite(0)), std::vector<int>(rates.begin(), rates.end()));

    // The same lines now yield only the Victoria region. North and Bay of Plenty are gone, so
    // ararua and the other references taken above must not be used after this call.
    regions.FillFromLines(lines, 1);  // clears first
    ASSERT_EQ(regions.Count(), 1);
    EXPECT_EQ(regions.GetRegion(0)->Name(), "Victoria");
    EXPECT_EQ(regions.GetRegion(0)->GetSite(0)->Name(), "Ellinbank");
}

// A field that is not a whole number ends the read with an error, and that goes for the country
// too: "NZ" is refused and not merely taken as another country.
TEST_F(PastureLibraryTest, ABadNumberNamesItsLineAndKeepsTheSitesBefore) {
    const Rates rates = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    const struct {
        const char* name;
        std::string line;
        const char* field;
    } rows[] = {
        {"rate", "0,North,Kerikeri,\"\",10,10,10,10,10,ten,10,10,10,10,10,10", "\"ten\""},
        {"decimal rate", "0,North,Kerikeri,\"\",10,10,10,10,10,10,10,10,10,10,10,10.5", "\"10.5\""},
        {"country", "NZ,North,Kerikeri,\"\"" + rateFields(rates), "\"NZ\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> lines = {"0,North,Ararua,\"\"" + rateFields(rates), "",
                                                row.line,
                                                "0,North,Ruawai,\"\"" + rateFields(rates)};
        try {
            regions.FillFromLines(lines, 0);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Line 3 "), std::string::npos) << message;
            EXPECT_NE(message.find("pgr.lib"), std::string::npos) << message;
            EXPECT_NE(message.find(row.field), std::string::npos) << message;
        }
        // Ararua was added before the bad line and stays, while Ruawai comes after it and is not
        // reached. The count is 1 on each pass because every fill clears what the last one left.
        ASSERT_EQ(regions.Count(), 1);
        ASSERT_EQ(regions.GetRegion(0)->Count(), 1);
        EXPECT_EQ(regions.GetRegion(0)->GetSite(0)->Name(), "Ararua");
    }
}

TEST_F(PastureLibraryTest, AFileIsReadInItsEncoding) {
    verdane::testing::ScratchFolder folder;
    const std::string rates = rateFields({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    // Both files spell the same name. Without a mark the single byte E9 is read as Windows-1252;
    // with the mark EF BB BF the pair C3 A9 is read as UTF-8. The literal is broken after BF
    // because a hex escape takes in every hex digit that follows and would swallow the 0 of the
    // country.
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"Windows-1252", "0,North,\"Te Hana \xE9t\xE9\",\"\"" + rates + "\r\n"},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "0,North,\"Te Hana \xC3\xA9t\xC3\xA9\",\"\"" +
             rates + "\n\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        // Each pass writes the same file name again, so the second read also shows that the list
        // is filled afresh.
        regions.FillFromFile(folder.write("pgr.lib", file.bytes), 0);
        ASSERT_EQ(regions.Count(), 1);
        // Names are held as UTF-8 whatever the file used, so both cases expect the same bytes.
        EXPECT_EQ(regions.GetRegion(0)->GetSite(0)->Name(), "Te Hana \xC3\xA9t\xC3\xA9");
    }
}

// A library of many small regions costs at most 64 times its file (plus 64 MiB), as any file
// does: a site takes some kilobytes, so sites beyond the first MaxLibrarySites are refused.
TEST_F(PastureLibraryTest, ALibraryOfManyRegionsCostsAtMostSixtyFourTimesItsFile) {
    using verdane::testing::MiB;
    verdane::testing::ScratchFolder folder;
    // Twice the limit, so that the refusal comes halfway through the file. Each line opens a
    // region of its own with a single site.
    constexpr int Regions = 2 * TPGRegionList::MaxLibrarySites;
    std::string text;
    for (int r = 0; r < Regions; ++r)
        text += "0,R" + std::to_string(r) + ",S,,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    const std::string file = folder.write("pgr.lib", text);
    std::int64_t growth = 0;
    {
        // The text and the file are made before the probe, so that the growth is taken over the
        // read alone.
        const verdane::testing::PeakMemoryProbe probe;
        try {
            regions.FillFromFile(file, 0);
            ADD_FAILURE() << "every site was read";
        } catch (const Error& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Line 10001 of ", 0), 0u) << error.what();
        }
        // Taken before the block ends, as the probe lives only inside it. Where the probe does not
        // work the growth counts as 0.
        growth = probe.Works() ? probe.Growth() : 0;
    }
    // Refusing a site does not undo the read: everything up to the limit stays in the list.
    ASSERT_EQ(regions.Count(), TPGRegionList::MaxLibrarySites);
    EXPECT_EQ(regions.GetRegion(regions.Count() - 1)->GetSite(0)->Name(), "S");
    const auto size = static_cast<std::int64_t>(text.size());
    std::cout << Regions << " regions, " << size << " B: peak growth " << growth / MiB
              << " MiB, bound " << (64 * size + 64 * MiB) / MiB << " MiB\n";
    if (verdane::testing::PeakMemoryMeasured) {
        EXPECT_LE(growth, 64 * size + 64 * MiB);
    }
    // One region of many sites is refused alike; a site named again is the same site.
    std::string one;
    // The loop runs once more than the limit, and the modulo makes the last line name S0 again.
    // That line updates a site already there, so the fill reaches its end without an error and the
    // count stays at the limit.
    for (int s = 0; s <= TPGRegionList::MaxLibrarySites; ++s)
        one += "0,R,S" + std::to_string(s % TPGRegionList::MaxLibrarySites) +
               ",,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    regions.FillFromFile(folder.write("pgr.lib", one), 0);
    ASSERT_EQ(regions.Count(), 1);
    EXPECT_EQ(regions.GetRegion(0)->Count(), TPGRegionList::MaxLibrarySites);
}

TEST_F(PastureLibraryTest, FillRegionsReadsTheHelpFolderFileOnceElseTheBuiltInTable) {
    verdane::testing::ScratchFolder folder;
    const std::string rates = rateFields({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});

    library.FillRegions();  // nothing registered
    EXPECT_EQ(regions.Count(), 5);
    EXPECT_TRUE(regions.Loaded());
    {
        // The folder answers lookups only while this object lives, so the closing brace of the
        // block is itself a step of the test.
        HelpModuleFolder help([&] { return std::optional<std::string>(folder.path()); });
        library.SetCountry(1);  // a new country clears the list
        EXPECT_FALSE(regions.Loaded());
        EXPECT_EQ(regions.Count(), 0);
        library.FillRegions();  // no file in the folder: built-in, whatever the country
        EXPECT_EQ(regions.Count(), 5);

        // The file appears only after the list was loaded, so the next FillRegions must leave the
        // five built-in regions alone. SetCountry has an effect only when the country changes.
        folder.write("pgr.lib",
                     "1,Victoria,Ellinbank,\"\"" + rates + "\n0,North,Ararua,\"\"" + rates + "\n");
        library.FillRegions();  // loaded already
        EXPECT_EQ(regions.Count(), 5);
        library.SetCountry(1);  // the same country keeps it
        EXPECT_EQ(regions.Count(), 5);
        library.SetCountry(0);
        library.FillRegions();
        // Clearing by the new country lets the file be read at last. Only its North line belongs
        // to country 0, and time step 0 confirms that the site is not a built-in one.
        ASSERT_EQ(regions.Count(), 1);
        EXPECT_EQ(regions.GetRegion(0)->Name(), "North");
        EXPECT_EQ(regions.GetRegion(0)->GetSite(0)->TimeStep(), 0);

        folder.write("pgr.lib", "2,North,Ararua,\"\",1,2,3,x,5,6,7,8,9,10,11,12\n");
        library.SetCountry(2);
        // A file that is there but damaged raises its error to the caller; the built-in table
        // takes over only when there is no file to read.
        EXPECT_THROW(library.FillRegions(), Error);
        EXPECT_FALSE(regions.Loaded());  // the next opening tries again
    }
    // The failed read left the list unloaded, so this call tries again, and with no folder to ask
    // it gets the built-in table.
    library.FillRegions();  // the folder's lookup has ended
    EXPECT_EQ(regions.Count(), 5);
}

TEST_F(PastureLibraryTest, MarkedSitesComeInOrderInComparisonColours) {
    EXPECT_FALSE(library.AnyMarked());
    EXPECT_EQ(library.YAxisRange(), 50);
    regions.FillDairy();
    TPGRegion& history = library.History().Add("Home farm");
    TPastureSite& season = history.Add("2019-20");
    // October's 131 is the highest value marked below, and it sets the axis: 131 truncated to tens
    // is 130, and ten more gives 140.
    season.SetByMonth(10, 0, 131.0f);

    TPastureSite& foxton = *regions.GetRegion(3)->GetSite(3);
    TPastureSite& ararua = *regions.GetRegion(0)->GetSite(0);
    // Marked in the reverse of the expected order. The marked sites come by region and then site,
    // with the history after the regions, and not by the time of marking.
    season.SetMarked(true);
    foxton.SetMarked(true);
    ararua.SetMarked(true);
    ASSERT_EQ(library.MarkedCount(), 3);
    EXPECT_EQ(library.GetMarkedSite(0), &ararua);
    EXPECT_EQ(library.GetMarkedSite(1), &foxton);
    EXPECT_EQ(library.GetMarkedSite(2), &season);
    // The colour follows the place among the marked sites, so marking an earlier site moves the
    // colours of those behind it.
    EXPECT_EQ(ararua.Color(), ComparisonColor(0));
    EXPECT_EQ(season.Color(), ComparisonColor(2));
    EXPECT_EQ(library.YAxisRange(), 140);
    EXPECT_THROW(library.GetMarkedSite(3), Error);

    ararua.SetMarked(false);
    ASSERT_EQ(library.MarkedCount(), 2);
    EXPECT_EQ(library.GetMarkedSite(0), &foxton);
    // With Ararua gone, Foxton moves from place 1 to 0 and is recoloured to match.
    EXPECT_EQ(foxton.Color(), ComparisonColor(0));

    library.UnmarkAll();
    EXPECT_FALSE(library.AnyMarked());
    foxton.SetMarked(true);
    EXPECT_EQ(library.MarkedCount(), 1);
    // Frees the sites that foxton and ararua refer to, so neither may be touched from here on.
    regions.Clear();  // frees the marked site: the list forgets it
    EXPECT_EQ(library.MarkedCount(), 0);
    EXPECT_EQ(library.YAxisRange(), 50);
}

TEST_F(PastureLibraryTest, SelectionsFallBackToTheFirstAndFollowTheSelectedList) {
    // With no region there is nothing to fall back to, and both selections are null.
    EXPECT_EQ(library.SelRegion(), nullptr);
    EXPECT_EQ(library.SelSite(), nullptr);
    regions.FillDairy();
    EXPECT_EQ(library.SelRegion(), regions.GetRegion(0));
    EXPECT_EQ(library.SelSite(), regions.GetRegion(0)->GetSite(0));

    TPGRegion& waikato = *regions.GetRegion(2);
    waikato.Select();
    waikato.GetSite(5)->Select();
    // List 0 is the regions and list 1 the history. Selecting a region in either list also makes
    // that list the selected one.
    EXPECT_EQ(library.SelList(), 0);
    EXPECT_EQ(library.SelSite()->Name(), "Ohaupo");
    EXPECT_TRUE(waikato.Contains(waikato.GetSite(5)));
    EXPECT_FALSE(waikato.Contains(regions.GetRegion(0)->GetSite(0)));

    TPGRegion& home = library.History().Add("Home farm");
    home.Select();
    EXPECT_EQ(library.SelList(), 1);
    EXPECT_EQ(library.SelRegion(), &home);
    // A region without sites gives a null site, even though the region itself is selected. As soon
    // as a site is added the selection falls back to it.
    EXPECT_EQ(library.SelSite(), nullptr);
    TPastureSite& season = home.FindOrCreateByName("2019-20");
    EXPECT_EQ(&home.FindOrCreateByName("2019-20"), &season);
    EXPECT_EQ(library.SelSite(), &season);

    regions.GetRegion(0)->Select();
    EXPECT_EQ(library.SelRegion()->Name(), "Northland");
    waikato.Clear();
    EXPECT_FALSE(waikato.Any());
    EXPECT_EQ(waikato.SelSite(), nullptr);
}

// The root's library is one per run and its marks touch no farm.
TEST(PastureLibraryRoot, TheRootOwnsOneLibraryWhoseMarksTouchNoFarm) {
    // Declared before root so that it is destroyed after it.
    ScratchSettings settings;
    TFarmData root(nullptr);
    TPastureLibrary& library = root.PastureLibrary();
    EXPECT_EQ(library.Parent(), &root);
    library.FillRegions();
    ASSERT_EQ(library.Regions().Count(), 5);
    // Site 8 of region 1, counted from 0, is Reporoa in Bay of Plenty.
    library.Regions().GetRegion(1)->GetSite(8)->SetMarked(true);
    EXPECT_EQ(library.MarkedCount(), 1);
    EXPECT_EQ(library.GetMarkedSite(0)->Name(), "Reporoa");
}

}  // namespace
}  // namespace verdane::test
