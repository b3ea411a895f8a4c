/*
 * Checks the growth-rate library from raw bytes up to derived figures: splitting text into lines,
 * turning lines into sites under their regions, and the strings and axis range a site works out
 * from its twelve rates. Three cases feed LoadFromLines directly and one goes through a scratch
 * file. Loads append, and a bad line stops the load with an Error while the sites read before it
 * stay.
 */
#include "land/PGRLibrary.h"

#include "../platform/ScratchFolder.h"
#include "land/TextLines.h"
#include "platform/rtl/Error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {
namespace {

// rates must hold twelve values, since the index is unchecked; month m takes element m - 1.
TPGRSite siteWith(std::vector<float> rates, std::string comment = {}) {
    TPGRSite site;
    site.Name = "Ohaupo";
    site.Comment = std::move(comment);
    for (int m = 1; m <= 12; ++m) site.SetPGR(m, rates[static_cast<std::size_t>(m - 1)]);
    return site;
}

TEST(PGRSite, TotalsRangesAndNames) {
    const TPGRSite flat = siteWith(std::vector<float>(12, 10.0f));
    // Ten a day over 365 days is 3650 kg, shown as 3.65 tonnes.
    EXPECT_EQ(flat.TotalAsString(), "3.65 t/ha/yr");
    EXPECT_EQ(flat.MaxPGR(), 10.0f);
    // The range is at least 80 and otherwise a multiple of ten above the peak: 95 gives 100, but
    // 100 itself gives 110.
    const struct {
        float highest;
        int range;
    } rows[] = {{10, 80}, {45, 80}, {75, 80}, {79.9f, 80}, {95, 100}, {100, 110}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.highest);
        std::vector<float> rates(12, 5.0f);
        rates[10] = row.highest;
        EXPECT_EQ(siteWith(rates).YAxisRange(), row.range);
    }
    EXPECT_EQ(flat.NamePlusComment(), "Loaded from library site Ohaupo.");
    EXPECT_EQ(siteWith(std::vector<float>(12, 1.0f), "Ryegrass").NamePlusComment(),
              "Loaded from library site Ohaupo (Ryegrass).");
}

TEST(PGRLibrary, LinesAppendRegionsAndSites) {
    TPGRLibrary library;
    // Fields are region, site, twelve rates and an optional comment. Quotes protect the comma in
    // the second line's comment, and the third line's sixteenth field, "extra", is dropped. The
    // empty line and the line of spaces add nothing.
    library.LoadFromLines({
        "Waikato,Ohaupo,51,46,38,31,26,18,15,30,60,65,51,53",
        "Waikato,Ohaupo,1,2,3,4,5,6,7,8,9,10,11,12,\"Dry year, late\"",
        "\"South Island\",\"Lincoln (heavy clay)\",66,32,40,27,23,10,15,30,42,94,117,80,Note,extra",
        "",
        "   ",
    });
    ASSERT_EQ(library.Count(), 2);
    TPGRRegion& waikato = library.GetRegion(0);
    EXPECT_EQ(waikato.Name, "Waikato");
    ASSERT_EQ(waikato.Count(), 2);  // same site name twice gives two sites
    EXPECT_EQ(waikato.GetSite(0).Name, "Ohaupo");
    EXPECT_EQ(waikato.GetSite(0).Comment, "");  // exactly 14 fields
    EXPECT_EQ(waikato.GetSite(0).GetPGR(12), 53.0f);
    EXPECT_EQ(waikato.GetSite(1).Comment, "Dry year, late");
    TPGRRegion* south = library.FindByName("South Island");
    ASSERT_NE(south, nullptr);
    EXPECT_EQ(south->GetSite(0).Name, "Lincoln (heavy clay)");
    EXPECT_EQ(south->GetSite(0).GetPGR(11), 117.0f);
    EXPECT_EQ(south->GetSite(0).Comment, "Note");
    EXPECT_EQ(library.FindByName("south island"), nullptr);

    // Loading appends.
    library.LoadFromLines({"Northland,Ruakaka,1,1,1,1,1,1,1,1,1,1,1,1"});
    EXPECT_EQ(library.Count(), 3);
}

TEST(PGRLibrary, AnUnquotedBlankSplitsTheSiteNameAndShiftsTheRates) {
    TPGRLibrary library;
    EXPECT_THROW(
        try {
            // The blank ends a field, so the line has 15 fields and is not too short. "Flats"
            // lands where January's rate belongs, and the rate check stops it.
            library.LoadFromLines({"Northland,Waipu Flats,1,2,3,4,5,6,7,8,9,10,11,12"});
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Line 1 of the growth-rate library has the rate \"Flats\", which is not a "
                      "whole number.");
            // Rethrown so that EXPECT_THROW still sees the Error after its text has been checked.
            throw;
        },
        Error);
    EXPECT_EQ(library.Count(), 0);
}

TEST(PGRLibrary, ABadLineNamesItselfAndKeepsWhatCameBefore) {
    const struct {
        const char* name;
        const char* line;
        const char* message;
    } rows[] = {
        {"short", "Waikato,Tirau,1,2,3",
         "Line 3 of the growth-rate library has 5 fields; a site needs 14: region, site and "
         "twelve monthly rates."},
        {"decimal rate", "Waikato,Tirau,1,2,3,4,5,6,7,8,9,10,11,12.5",
         "Line 3 of the growth-rate library has the rate \"12.5\", which is not a whole "
         "number."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TPGRLibrary library;
        try {
            // The bad line is the third because blank lines are numbered too. The line after it is
            // valid, so one site at the end shows that loading stopped at the error.
            library.LoadFromLines({"Waikato,Ohaupo,1,2,3,4,5,6,7,8,9,10,11,12", "", row.line,
                                   "Waikato,Pokeno,1,2,3,4,5,6,7,8,9,10,11,12"});
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
        ASSERT_EQ(library.Count(), 1);
        EXPECT_EQ(library.GetRegion(0).Count(), 1);
    }
}

TEST(PGRLibrary, AFileWithATrailingBlankLineLoads) {
    verdane::testing::ScratchFolder folder;
    folder.write("pgr.txt", "Waikato,Ohaupo,51,46,38,31,26,18,15,30,60,65,51,53\r\n\r\n");
    TPGRLibrary library;
    library.LoadFromFile(folder / "pgr.txt");
    ASSERT_EQ(library.Count(), 1);
    EXPECT_EQ(library.GetRegion(0).GetSite(0).GetPGR(1), 51.0f);
}

TEST(TextLines, TheByteOrderMarkSelectsTheEncoding) {
    // Bytes without a mark are read as Windows-1252, so E9 becomes the UTF-8 pair C3 A9. LF, CRLF
    // and a lone CR each end a line, and a final line end adds no empty line. The UTF-16 rows pass
    // their length because their zero bytes would otherwise end the string.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } rows[] = {
        {"Windows-1252", "Caf\xE9\r\nb\n", {"Caf\xC3\xA9", "b"}},
        {"UTF-8 mark",
         "\xEF\xBB\xBF"
         "Caf\xC3\xA9\rx",
         {"Caf\xC3\xA9", "x"}},
        {"UTF-16 LE",
         std::string("\xFF\xFE"
                     "a\0\xE9\0\n\0b\0",
                     10),
         {"a\xC3\xA9", "b"}},
        {"UTF-16 BE", std::string("\xFE\xFF\0a\0\n\0b", 8), {"a", "b"}},
        {"empty", "", {}},
        {"blank lines kept", "a\n\nb", {"a", "", "b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFileLines(row.bytes), row.lines);
    }
}

}  // namespace
}  // namespace verdane::test
