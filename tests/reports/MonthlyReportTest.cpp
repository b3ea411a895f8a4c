/*
 * Checks that a monthly report and the plan's store of reports keep their contents through the
 * tagged, JSON, legacy and farm-file forms, and that captions, month errors and archiving behave
 * as users see them. One helper fills a report with values in all its sections, and the form tests
 * compare the bytes written from the original with those written after reading back. The farm
 * fixture supplies a plan whose store holds one current report and a list of archived ones. The
 * legacy test builds its streams by hand, field by field, so the write order in its helpers has to
 * match what the plan's reader expects.
 */
#include "reports/MonthlyReport.h"

#include "../farm/FarmTestSupport.h"
#include "../platform/ScratchFolder.h"
#include "Common/Calendar.h"
#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/Plan.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/MemoryStream.h"
#include "reports/MonthlyReportData.h"
#include "reports/MonthlyReportEvents.h"
#include "reports/MonthlyReportFeeding.h"
#include "reports/MonthlyReportGeneral.h"
#include "reports/MonthlyReportLand.h"
#include "reports/MonthlyReportLivestock.h"
#include "reports/MonthlyReportStockRec.h"
#include "reports/MonthlyReportSupp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

TEST(ReportsRegistry, TheMonthlyReportsXMLTagIsItsNameWithoutT) {
    EXPECT_EQ(TMonthlyReport::Info.XMLTag, "MonthlyReport");
}

// Appends to whatever the list already holds, so calling it twice on one list gives a longer
// series instead of replacing the first.
void series(TUndoSingleList& list, std::initializer_list<float> values) {
    for (float v : values) list.Add(v);
}

// Something in every stored value of every section.
void fillEverySection(TMonthlyReport& report) {
    report.SetName("June 2020");
    report.SetCode1(202006);
    report.SetCode2(202006);
    report.SetNotes("Dry start.\r\nRain later.");
    TMonthlyReportAllEvents& events = report.Events();
    // The six lists get the same event apart from the comment, which carries the list's own
    // caption. Lists with different captions therefore differ in their bytes, and a form that
    // swapped two of them would fail the comparison.
    for (TMonthlyReportEventList* list :
         {&events.Births(), &events.Deaths(), &events.Purchases(), &events.Sales(),
          &events.TransfersIn(), &events.TransfersOut()}) {
        TMonthlyReportEvent& e = *list->AddEvent();
        e.SetMob("Cows");
        e.SetComment("Comment " + list->Caption);
        e.SetDate1(44000);
        e.SetDate2(44010);
        e.SetDest("Works");
        e.SetNumber(7);
        // 812.5 and 480.25 are exact in binary floating point, so the tests can compare them with
        // plain equality, even against a JSON double.
        e.SetValue(812.5f);
        e.SetWeight(480.25f);
    }
    TMonthlyReportStockRecRow& row = *report.StockRec().AddRow();
    row.SetCaption("Cows");
    // The eight figures differ from one another, so two fields exchanged by a reader or writer
    // change the bytes.
    row.SetOpen(260);
    row.SetBorn(3);
    row.SetClose(250);
    row.SetBuy(1);
    row.SetSell(9);
    row.SetTransferOut(2);
    row.SetTransferIn(4);
    row.SetDie(5);
    TMonthlyReportSuppRow& supp = *report.Supps().AddRow();
    supp.SetCaption("Pasture Silage");
    supp.SetUnits("bales");
    // These amounts balance: 40 + 3 bought + 2 produced - 1 sold - 31.5 consumed = 12.5 at the
    // close.
    supp.SetOpen(40);
    supp.SetClose(12.5f);
    supp.SetBuy(3);
    supp.SetSell(1);
    supp.SetProduce(2);
    supp.SetConsume(31.5f);
    TMonthlyReportFeedMob& block = *report.Feeding().AddMob();
    block.SetName("Cows Milkers");
    TMonthlyReportFeed& feed = *block.Feeds().AddFeed();
    feed.SetName("Pasture");
    series(feed.Intake(), {10.5f, 11, 12});
    TMonthlyReportLand& land = report.Land();
    series(land.Area().Total(), {100, 100, 100});
    series(land.Area().Graze(), {82, 82, 90});
    TMonthlyReportCrop& crop = *land.Area().Crops().AddCrop();
    crop.SetName("Silage");
    series(crop.Area(), {18, 18, 0});
    series(land.Nitrogen().Area(), {0, 100, 0});
    series(land.Nitrogen().Rate(), {0, 20, 0});
    series(land.Pasture().Cover(), {2100, 2050, 2000});
    series(land.Pasture().Growth(), {18, 17, 19});
    series(land.Pasture().Demand(), {20, 21, 22});
    TMonthlyReportLivestock& stock = report.Livestock();
    // The three series add up to 260 head in each month, for example 10 + 0 + 250 in the third,
    // and so do the two location series below (20 + 240).
    series(stock.Numbers().TAD(), {0, 0, 10});
    series(stock.Numbers().OAD(), {0, 5, 0});
    series(stock.Numbers().Dry(), {260, 255, 250});
    series(stock.Location().OffFarm(), {0, 0, 20});
    series(stock.Location().OnFarm(), {260, 260, 240});
    series(stock.Production().PerDay(), {0, 1.5f, 30});
    series(stock.Production().PerCow(), {0, 0.3f, 1.2f});
    series(stock.Production().PerHa(), {0, 0.01f, 0.3f});
    TMonthlyReportBCSMob& bcs = *stock.Production().BCS().AddMob();
    bcs.SetName("Cows");
    series(bcs.BCS(), {4.5f, 4.6f, 4.4f});
    // The order of these two calls matters: the JSON check expects "Author" at index 1 of the
    // general section.
    report.General().SetByKey("Farm Name", "Hill Farm");
    report.General().SetByKey("Author", "consultant");
}

// Returns the whole tagged form as a byte string, so that one equality check covers everything
// that form holds.
std::string taggedOf(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream2(s);
    return s.AsString();
}

// The fixed-order counterpart of taggedOf, for comparisons where that form cannot carry all of a
// report.
std::string legacyOf(TUndoObject& object) {
    MemoryStream s;
    object.WriteStream(s);
    return s.AsString();
}

// The tagged bytes of the original are the yardstick: whichever form a report was read from, it is
// written out as tagged again and compared with them.
TEST(MonthlyReportForms, AReportWithEverySectionRoundTripsInEveryForm) {
    TMonthlyReport report(nullptr);
    fillEverySection(report);

    const std::string tagged = taggedOf(report);
    // Size has to foretell exactly how many bytes WriteStream2 produces.
    EXPECT_EQ(tagged.size(), report.Size());
    TMonthlyReport fromTagged(nullptr);
    // With parentheses in place of the braces this line would declare a function taking a
    // string_view, not a stream.
    MemoryStream taggedStream{std::string_view(tagged)};
    fromTagged.ReadStream2(taggedStream);
    EXPECT_EQ(taggedOf(fromTagged), tagged);
    // Equal bytes would also result if reader and writer both dropped a field, so one value is
    // looked up directly.
    EXPECT_EQ(fromTagged.StockRec().GetRow(0)->Die(), 5);

    const std::string json = report.ToJSON();
    const nlohmann::json parsed = nlohmann::json::parse(json);
    // The keys put the first letter in lower case and leave the rest alone, which is why they read
    // "off-Farm" and "bCS".
    EXPECT_EQ(parsed["code1"], 202006);
    EXPECT_EQ(parsed["events"]["transfersOut"][0]["weight"], 480.25);
    EXPECT_EQ(parsed["livestock"]["location"]["off-Farm"][2], 20);
    EXPECT_EQ(parsed["livestock"]["production"]["bCS"][0]["name"], "Cows");
    EXPECT_EQ(parsed["general"][1]["key"], "Author");
    TMonthlyReport fromJSON(nullptr);
    MemoryStream jsonStream{std::string_view(json)};
    fromJSON.ReadJSON(jsonStream);
    // Fractions such as 0.3f and 0.01f must come back from the JSON text as the same float, or the
    // tagged bytes would differ.
    EXPECT_EQ(taggedOf(fromJSON), tagged);

    // The XML is searched for its element names and not read back. Rows are named after their
    // class without the T, while sections and lists carry their property names.
    const std::string xml = report.ToXML("MonthlyReport");
    for (const char* piece :
         {"<MonthlyReportStockRecRow>", "<MonthlyReportSuppRow>", "<MonthlyReportFeedMob>",
          "<MonthlyReportFeed>", "<MonthlyReportCrop>", "<MonthlyReportBCSMob>",
          "<MonthlyReportMemo>", "<MonthlyReportEvent>", "<transfersOut>", "<off-Farm>"})
        EXPECT_NE(xml.find(piece), std::string::npos) << piece;

    // The legacy form keeps all but the location part.
    const std::string legacy = legacyOf(report);
    TMonthlyReport fromLegacy(nullptr);
    MemoryStream legacyStream{std::string_view(legacy)};
    fromLegacy.ReadStream(legacyStream);
    // The reader must consume exactly what the writer produced; a leftover would mean that the two
    // disagree on a field.
    EXPECT_EQ(legacyStream.Remaining(), 0u);
    EXPECT_EQ(legacyOf(fromLegacy), legacy);
    EXPECT_EQ(fromLegacy.Livestock().Location().OnFarm().Count(), 0);
    // Putting the three location months back by hand has to make the tagged bytes equal again,
    // which proves that nothing else was lost in the legacy form.
    fromLegacy.Livestock().Location().OnFarm().Add(260);
    fromLegacy.Livestock().Location().OnFarm().Add(260);
    fromLegacy.Livestock().Location().OnFarm().Add(240);
    fromLegacy.Livestock().Location().OffFarm().Add(0);
    fromLegacy.Livestock().Location().OffFarm().Add(0);
    fromLegacy.Livestock().Location().OffFarm().Add(20);
    EXPECT_EQ(taggedOf(fromLegacy), tagged);
}

// A farm whose working plan holds the filled report as its current one and an archived copy.
class MonthlyReportFarm : public ::testing::Test {
protected:
    // Run and display range both cover the twelve months from June 2020 to May 2021.
    MonthlyReportFarm() {
        for (TMonthRange* range : {m_farm.FarmCal()->Run(), m_farm.FarmCal()->Display()}) {
            range->SetStart1Code(202006);
            range->SetCount(12);
        }
    }
    TMonthlyReportData& store() { return m_farm.Plan()->MonthlyReports(); }

    // Must stay declared before m_farm, whose initialiser calls AddFarm on it; members are
    // initialised in the order of declaration.
    TFarmData m_root{nullptr};
    TFarm& m_farm = *m_root.AddFarm();
};

TEST_F(MonthlyReportFarm, TheStoreSurvivesASaveAndOpenInEveryForm) {
    fillEverySection(store().Current());
    fillEverySection(*static_cast<TMonthlyReport*>(store().Reports().AddItem()));
    // The helper named both reports "June 2020". Clearing this one leaves a nameless current
    // report beside a named archived one.
    store().Current().SetName("");
    const std::string expected = taggedOf(store());
    const verdane::testing::ScratchFolder folder;
    const struct {
        const char* name;
        std::function<void(TFarm&, const std::string&)> save;
    } forms[] = {
        {"zipped tagged", [](TFarm& f, const std::string& p) { f.SaveToZipFile2(p); }},
        {"JSON", [](TFarm& f, const std::string& p) { f.SaveToJSONFile(p, ""); }},
        {"fixed order", [](TFarm& f, const std::string& p) { f.SaveToFile(p); }},
    };
    // The form's name serves as trace text, as file name and as the switch for the branch below,
    // so changing "fixed order" in the table means changing it there too.
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        // The three files share one extension, so LoadFromFile gets no hint of the form from it.
        const std::string path = folder / (std::string(form.name) + ".vdnd");
        form.save(m_farm, path);
        TFarm opened(nullptr);
        opened.LoadFromFile(path);
        TMonthlyReportData& read = opened.Plan()->MonthlyReports();
        // An assertion that stops the test, because the next line dereferences the first report.
        ASSERT_EQ(read.Reports().Count(), 1);
        TMonthlyReport& archived = *read.Reports().GetReport(0);
        if (std::string(form.name) == "fixed order") {
            // The location is not in that form, and the plan's reader forgets the current months.
            EXPECT_EQ(legacyOf(archived), legacyOf(*store().Reports().GetReport(0)));
            EXPECT_EQ(archived.Livestock().Location().OnFarm().Count(), 0);
            EXPECT_EQ(read.Current().Code1(), 0);
            EXPECT_EQ(read.Current().Code2(), 0);
            EXPECT_EQ(read.Current().Events().Sales().GetEvent(0)->Value(), 812.5f);
        } else {
            EXPECT_EQ(taggedOf(archived), taggedOf(*store().Reports().GetReport(0)));
            EXPECT_EQ(taggedOf(read), expected);
        }
        // Being the current report has to hold after opening in all three forms, also where the
        // months came back as 0.
        EXPECT_TRUE(read.Current().IsCurrent());
        EXPECT_FALSE(read.Reports().GetReport(0)->IsCurrent());
    }
}

// One column comes first and three follow for each month walked: 1 month gives 4, 3 months give 10
// and 4 months give 13. A single month is captioned by its long name, a range within a year by
// short names, and a range across years by two-digit years. With the months reversed, as in August
// to June, the walk yields just the first month, hence 4 columns again.
TEST(MonthlyReport, CaptionsColumnsAndMonthWalk) {
    const struct {
        std::int32_t code1, code2;
        const char* caption;
        int columns;
        std::vector<std::int32_t> months;
    } cases[] = {
        {202006, 202006, "June 2020", 4, {202006}},
        {202006, 202008, "Jun - Aug 2020", 10, {202006, 202007, 202008}},
        {201911, 202002, "Nov 19 - Feb 20", 13, {201911, 201912, 202001, 202002}},
        {202008, 202006, "Aug - Jun 2020", 4, {202008}},
    };
    // The same report serves all the cases, so a caption or column count kept from the previous
    // months would show as a failure.
    TMonthlyReport report(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        report.SetCode1(c.code1);
        report.SetCode2(c.code2);
        EXPECT_EQ(report.Caption(), c.caption);
        EXPECT_EQ(report.ColCount(), c.columns);
        EXPECT_EQ(report.MonthCodes(), c.months);
    }
    FormatSettings german;
    german.ShortMonthNames = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                              "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    german.LongMonthNames = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                             "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    // Has to be a named variable: a temporary would be gone at the end of this statement, before
    // the captions are asked for.
    const FormatSettingsGuard guard(german);
    report.SetCode1(202005);
    report.SetCode2(202005);
    EXPECT_EQ(report.Caption(), "Mai 2020");
    // A range uses the short names of the settings in force, "Okt" and "Mär", where a single month
    // would use the long ones.
    report.SetCode1(201910);
    report.SetCode2(202003);
    EXPECT_EQ(report.Caption(), "Okt 19 - Mär 20");
}

TEST(MonthlyReport, NoMonthChosenIsTheReportsErrorNotADateError) {
    TMonthlyReport report(nullptr);
    TFarm farm(nullptr);
    // A 0 stands for a month not chosen. Either one alone must be refused just like both together.
    for (const auto& [code1, code2] :
         {std::pair{0, 0}, std::pair{202006, 0}, std::pair{0, 202006}}) {
        SCOPED_TRACE(std::to_string(code1) + " " + std::to_string(code2));
        report.SetCode1(code1);
        report.SetCode2(code2);
        // The lambdas are wrapped explicitly because each has a type of its own, and an
        // initializer list needs one common element type.
        for (const std::function<void()>& use :
             {std::function<void()>([&] { (void)report.Caption(); }),
              std::function<void()>([&] { (void)report.Header2(); }),
              std::function<void()>([&] { report.Fill(*farm.Plan()); })}) {
            // Handlers are tried in order, so the one for ConvertError has to come before the one
            // for Error. Were a ConvertError also an Error, the general handler would otherwise
            // take it and hide which of the two was thrown.
            try {
                use();
                ADD_FAILURE() << "no error";
            } catch (const ConvertError&) {
                ADD_FAILURE() << "the date error";
            } catch (const Error& e) {
                EXPECT_EQ(std::string(e.what()), "Choose the report's months first.");
            }
        }
    }
    // By now Fill has thrown in all three rounds, so a suppression left behind by any of them
    // would still be in force.
    EXPECT_FALSE(report.Suppressed()) << "released after the failure";
}

TEST_F(MonthlyReportFarm, ArchivingNamesEachCopyByItsCaptionAndStartsTheCurrentReportAfresh) {
    TPlan& plan = *m_farm.Plan();
    TMonthlyReport& current = store().Current();
    EXPECT_TRUE(current.IsCurrent());
    EXPECT_FALSE(current.CanDelete());
    current.SetCode1(202006);
    current.SetCode2(202006);
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) {
        // Archive starts the current report afresh, so it is filled again in each round before
        // anything is added.
        current.Fill(plan);
        current.SetNotes("Notes " + std::to_string(k));
        current.General().SetByKey("Feed", "Plenty");
        // A key of blanks must leave no memo behind; it does not appear among the keys compared at
        // the end.
        current.General().SetByKey("   ", "Blank key");
        current.Events().Sales().AddEvent()->SetNumber(3);
        TMonthlyReport& archived = store().Archive(plan);
        names.push_back(archived.Name());
        EXPECT_TRUE(archived.CanDelete());
        EXPECT_FALSE(archived.IsCurrent());
        EXPECT_EQ(archived.Notes(), "Notes " + std::to_string(k));
        // Exactly one sale in every round shows that the sale added in the round before was not
        // carried over.
        EXPECT_EQ(archived.Events().Sales().Count(), 1);
        // The author is read from the current report after archiving, so the test needs no fixed
        // name, and that memo must have outlived the fresh start.
        EXPECT_EQ(archived.Header2(),
                  "Archived Report: June 2020 (" + current.General().ByKey("Author") + ")");
    }
    // The months are the same in each round, so the captions collide: the first copy takes the
    // plain caption and the later ones get a number, starting at 2.
    EXPECT_EQ(names, (std::vector<std::string>{"June 2020", "June 2020 2", "June 2020 3"}));
    EXPECT_EQ(current.Events().Sales().Count(), 0);
    EXPECT_EQ(current.Notes(), "");
    std::vector<std::string> keys;
    for (int i = 0; i < current.General().Count(); ++i) {
        keys.push_back(current.General().GetMemo(i)->Key());
        // Memos after Farm Name, Month and Author keep their key but lose their text, so "Feed" is
        // still offered next month while "Plenty" is gone.
        if (i >= 3) {
            EXPECT_EQ(current.General().GetMemo(i)->Content(), "");
        }
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Farm Name", "Month", "Author", "Feed"}));
    EXPECT_EQ(current.General().ByKey("Month"), "June 2020");
}

// The plan's fixed-order body up to the report store: the name and 23 fields, each a 32-bit
// zero in these streams.
class StoreAlone : public LegacyBodies {
public:
    // Hands the report store to the real reader and takes one 32-bit integer for any other field.
    // A value other than 0 means the stream is out of step, and throwing here reports it at that
    // field and not somewhere later.
    void Read(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field == "FMonthlyReports") return LegacyBodies::Read(field, child, s);
        if (s.ReadInt32() != 0) throw FileError("not a stand-in body");
    }
    // Mirrors Read: a field that writes something other than one zero here would make the reader
    // above throw.
    void Write(std::string_view field, TUndoObject& child, MemoryStream& s) override {
        if (field == "FMonthlyReports") return LegacyBodies::Write(field, child, s);
        s.WriteInt32(0);
    }
};

// A string is a 32-bit count of bytes followed by those bytes, with no terminator. The count is in
// bytes, not characters.
void text(MemoryStream& s, const std::string& value) {
    s.WriteInt32(static_cast<std::int32_t>(value.size()));
    s.Write(value);
}

void emptyLists(MemoryStream& s, int n) {
    for (int i = 0; i < n; ++i) s.WriteInt32(0);
}

// A report as files of the version hold it: one birth, one crop, a memo from 6504 and the
// condition scores as one series to 6505.
void legacyReport(MemoryStream& s, std::int16_t version, const std::string& name,
                  std::int32_t code) {
    text(s, name);
    // Before 6504 the author is a string of its own right after the name. From 6504 on, the memo
    // list further down takes its place.
    if (version < 6504) text(s, "Old author");
    // Written twice, for the first and the last month, so the report covers a single month.
    s.WriteInt32(code);
    s.WriteInt32(code);
    s.WriteInt32(1);  // births
    // The event's fields follow in fixed order: a string, two dates as doubles, two strings, the
    // number and two singles. The test relies on the 12 landing in Number, which shifts if
    // anything before it changes.
    text(s, "");
    s.WriteDouble(44000);
    s.WriteDouble(44029);
    text(s, "");
    text(s, "Calves");
    s.WriteInt32(12);
    s.WriteSingle(0);
    s.WriteSingle(0);
    emptyLists(s, 5);  // deaths ... transfers out
    emptyLists(s, 3);  // stock reconciliation, supplements, feeding
    emptyLists(s, 2);  // total, grazing
    s.WriteInt32(1);   // crops
    text(s, "Silage");
    s.WriteInt32(1);
    s.WriteSingle(18);
    emptyLists(s, 5);  // nitrogen area and rate, cover, growth, demand
    emptyLists(s, 6);  // TAD, OAD, dry, per day, per cow, per ha
    // Up to 6505 the scores are one count with its values. After that comes a count of mobs, each
    // with a name and a series of its own.
    if (version <= 6505) {
        s.WriteInt32(1);
        s.WriteSingle(4.5f);
    } else {
        s.WriteInt32(1);
        text(s, "Cows");
        s.WriteInt32(1);
        s.WriteSingle(4.5f);
    }
    if (version >= 6504) {
        s.WriteInt32(1);
        text(s, "Feed");
        text(s, "Short");
    }
    text(s, "Notes of " + name);
}

// Walks the file versions in which the layout changes: 6502 has no store, 6503 has the archived
// list, 6504 swaps the author for memos, 6505 puts the current report in front of the list, and
// 6506 splits the condition scores by mob.
TEST(MonthlyReportLegacy, EachVersionGateOfTheStoreAndItsReports) {
    // Declared before the override, which is given this object, so that it is still alive when the
    // override ends.
    StoreAlone bodies;
    const LegacyBodiesOverride scope(bodies);
    for (const std::int16_t version : {6502, 6503, 6504, 6505, 6506}) {
        SCOPED_TRACE(version);
        MemoryStream s;
        emptyLists(s, 24);
        if (version >= 6503) {
            if (version >= 6505) legacyReport(s, version, "", 202011);
            s.WriteInt32(1);
            legacyReport(s, version, "June 2020", 202006);
        }
        s.Seek(0);
        TFarm farm(nullptr);
        TPlan& plan = *farm.Plan();
        TMonthlyReportData& store = plan.MonthlyReports();
        // An archived report and months are put in before reading, so the checks below prove that
        // reading replaces them and does not merely leave an empty store empty.
        store.Reports().AddItem();
        store.Current().SetCode1(202101);
        store.Current().SetCode2(202101);
        ReadingFileScope reading;
        // The version must be set before ReadStream, since it decides which fields the reader
        // looks for.
        reading.SetVersion(version);
        plan.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        // Holds also from 6505 on, where the stream carried 202011 for the current report: the
        // months are dropped after reading.
        EXPECT_EQ(store.Current().Code1(), 0);
        EXPECT_EQ(store.Current().Code2(), 0);
        if (version < 6503) {
            EXPECT_EQ(store.Reports().Count(), 0);
            continue;
        }
        ASSERT_EQ(store.Reports().Count(), 1);
        TMonthlyReport& archived = *store.Reports().GetReport(0);
        EXPECT_EQ(archived.Name(), "June 2020");
        EXPECT_EQ(archived.Code1(), 202006);
        EXPECT_EQ(archived.AuthorNotUsed(), version < 6504 ? "Old author" : "");
        EXPECT_EQ(archived.General().Count(), version < 6504 ? 0 : 1);
        EXPECT_EQ(archived.Notes(), "Notes of June 2020");
        EXPECT_EQ(archived.Events().Births().GetEvent(0)->Number(), 12);
        EXPECT_EQ(archived.Land().Area().Crops().GetCrop(0)->Name(), "Silage");
        TMonthlyReportBCSMobList& bcs = archived.Livestock().Production().BCS();
        ASSERT_EQ(bcs.Count(), 1);
        // An old single series turns into one mob without a name, so its scores are kept.
        EXPECT_EQ(bcs.GetMob(0)->Name(), version <= 6505 ? "" : "Cows");
        EXPECT_EQ(bcs.GetMob(0)->BCS().GetItem(0), 4.5f);
        if (version >= 6505) {
            // The current report was written with an empty name, so the helper's text ends after
            // "Notes of ".
            EXPECT_EQ(store.Current().Notes(), "Notes of ");
            EXPECT_EQ(store.Current().Events().Births().Count(), 1);
        } else {
            EXPECT_EQ(store.Current().Notes(), "") << "a fresh current report";
        }
    }
}

}  // namespace
}  // namespace verdane::test
