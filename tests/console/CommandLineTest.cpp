/*
 * Checks how TConsoleParams turns a list of command line arguments into an output action, files,
 * operands, formats and fault messages. Most tests are tables: runRows fills a fresh
 * TConsoleParams from the arguments of a Row, and expectParse compares the whole result with the
 * row's Expected, so a field a row leaves out is checked as well. The remaining tests cover switch
 * recognition, the choice between console and window start as told by ConsoleAction, link
 * arguments, TParamItem on its own and the exact help text. No state passes from one test to
 * another.
 */
#include "console/CommandLine.h"

#include "console/HelpText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace verdane {
namespace {

using Args = std::vector<std::string>;
using O = TCSOutput;
using I = TColumnDumpInterval;
using F = TColumnDumpFormat;

// What a parse should give; a field left out keeps the value of a fresh TConsoleParams.
// An item is described by its text, or nullopt when it is inactive.
struct Expected {
    // csNone is the result when there is neither a source file nor a winning action that can do
    // without one. A source file with no active action gives csOpenFile. The action chosen stays
    // set even when usageError is filled, so output alone does not tell a faulty command line from
    // a good one.
    O output = O::csNone;
    // Taken from position 1. Most switches tested there empty it again, but "/M" and "-KM" leave
    // their own text behind as the source.
    std::optional<std::string> inFile{};
    // Taken from position 2. A known switch standing there empties it, while an unknown one stays
    // as the output file and is reported in unknownSwitch too.
    std::optional<std::string> outFile{};
    // Changed only by a switch that carries an interval letter. "/CTC a -C b" therefore still ends
    // as ten-daily, since the plain "-C" names no interval.
    I interval = I::ciMonthly;
    // A later switch may put this back to text: "-C", "/KT" and "/M" do so, whereas "/T" leaves
    // the format set before it. "/MJ /T" thus ends as JSON, but "/TJ /M" as text.
    F format = F::cfText;
    // The operand switches without their slash or dash, in upper case, joined by commas in the
    // order given: "/b1 /E2 /e*m3" becomes "B1,E2,E*M3".
    std::string operands{};
    // The "/U" switches, collected in the same way but apart from the operands, so "/B1 /B3 /U2"
    // gives operands "B1,B3" and farmlets "U2".
    std::string farmlets{};
    // Set by "/R" or by the short form of three plain arguments. An empty name after "/R" leaves
    // it inactive.
    std::optional<std::string> report{};
    // The column list as typed, its case kept. A second column switch replaces the list of the
    // first, so "/CTC a -C b" leaves "b".
    std::optional<std::string> colDump{};
    // The filter of the column help. An empty string here means that help was asked for without a
    // filter, which differs from nullopt, where no help was asked for.
    std::optional<std::string> colHelp{};
    // Set by "/Q", and also by the short report form without any switch.
    bool dataBandOnly = false;
    bool zipped = false;
    bool append = false;
    bool timer = false;
    // True for "/C?" and false for "/C?X". A fresh object has false as well, so only colHelp tells
    // whether the help was requested.
    bool compactHelp = false;
    // The actions found active, whichever wins.
    bool json = false, meta = false, name = false, vdn = false, version = false, help = false,
         tree = false, kpi = false;
    // Kept as typed, with its slash or dash and its case. Only the first one is held: after "/Q1
    // /Z" it is "/Q1".
    std::string unknownSwitch{};
    // The message of the command line's first fault.
    std::string usageError{};
};

// One line of a test table. The rows build expected with designated initializers, which C++
// accepts only in the order of declaration, so moving a field of Expected means reordering it in
// the rows that set it.
struct Row {
    // Shown by SCOPED_TRACE when a check fails, as all rows of a table run through the same lines
    // of expectParse.
    const char* name;
    // The arguments without the program name: the first element is position 1, where the source
    // file stands.
    Args arguments;
    Expected expected;
};

// Gives nullopt for an inactive item instead of its empty text, so that a row can tell an argument
// that was not given from one that was.
std::optional<std::string> itemText(const TParamItem& item) {
    if (item.Inactive()) return std::nullopt;
    return item.Name();
}

// Compares every field by EXPECT, not ASSERT, so one failing row shows all its differences at
// once. A new field of Expected has no effect until it is compared here.
void expectParse(const TConsoleParams& p, const Expected& e) {
    // The enumerations are compared as int so that a failure prints plain numbers.
    EXPECT_EQ(static_cast<int>(p.Output()), static_cast<int>(e.output));
    EXPECT_EQ(itemText(p.InFile()), e.inFile);
    EXPECT_EQ(itemText(p.OutFile()), e.outFile);
    EXPECT_EQ(static_cast<int>(p.Interval()), static_cast<int>(e.interval));
    EXPECT_EQ(static_cast<int>(p.Format()), static_cast<int>(e.format));
    EXPECT_EQ(p.Operands(), e.operands);
    EXPECT_EQ(p.Farmlets(), e.farmlets);
    EXPECT_EQ(itemText(p.Report()), e.report);
    EXPECT_EQ(itemText(p.ColDump()), e.colDump);
    // Asks Active() directly because this item may be active with an empty name: "/C?" as the last
    // argument must give "" and not nullopt.
    EXPECT_EQ(p.ColHelp().Active() ? std::optional(p.ColHelp().Name()) : std::nullopt, e.colHelp);
    EXPECT_EQ(p.DataBandOnly().Active(), e.dataBandOnly);
    EXPECT_EQ(p.Zipped().Active(), e.zipped);
    EXPECT_EQ(p.Append().Active(), e.append);
    EXPECT_EQ(p.Timer(), e.timer);
    EXPECT_EQ(p.CompactHelp(), e.compactHelp);
    EXPECT_EQ(p.JSON().Active(), e.json);
    EXPECT_EQ(p.Meta().Active(), e.meta);
    EXPECT_EQ(p.Name().Active(), e.name);
    EXPECT_EQ(p.Vdn().Active(), e.vdn);
    EXPECT_EQ(p.Version().Active(), e.version);
    EXPECT_EQ(p.Help().Active(), e.help);
    EXPECT_EQ(p.Tree().Active(), e.tree);
    EXPECT_EQ(p.KPI().Active(), e.kpi);
    EXPECT_EQ(p.UnknownSwitch(), e.unknownSwitch);
    // The message is compared word for word, with the switch quoted as the user typed it, so a
    // change of wording in the parser shows up in many rows.
    EXPECT_EQ(p.UsageError(), e.usageError);
}

// Runs all rows even when one fails, each under its own name in the failure message.
void runRows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so that nothing a previous row set, such as an interval or an
        // operand, can reach the next one.
        TConsoleParams params;
        params.Fill(row.arguments);
        expectParse(params, row.expected);
    }
}

// Pins the state that the defaults of Expected stand for. If a starting value of TConsoleParams
// changes, the default in Expected has to change with it, as all tables rely on the two being
// equal for the fields they leave out.
TEST(ConsoleParams, CreatedEmpty) {
    TConsoleParams params;
    expectParse(params, {});
    // Without arguments there is nothing to do on the console, and so no console action.
    EXPECT_EQ(params.ConsoleAction(), false);
    EXPECT_EQ(params.Link(), std::nullopt);
}

// Goes through the switches one by one. Letters count in either case: "/ctg" is C for columns, T
// for ten-daily rows and G for a graph. The order of the letters matters, interval before format,
// so "-CC" is unknown because its second letter names no interval, while "/CMC" is a monthly dump
// as CSV.
TEST(ConsoleParams, SwitchTable) {
    // Except in the help row and the one with an empty column list, both files come first, so the
    // switches stand past position 2 and clear neither. A switch whose next argument is missing or
    // empty still leaves its format behind: "/CMC" at the end gives CSV, but no column list, and
    // the output falls back to csOpenFile with a usage error. Operand text is limited to 99
    // characters: "B" and 120 digits make 121, of which "B" and 98 digits remain.
    runRows({
        {"help", {"f.vdnd", "-?"}, {.output = O::csHelp, .inFile = "f.vdnd", .help = true}},
        {"append",
         {"f.vdnd", "o.txt", "/A", "/N"},
         {.output = O::csName,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .append = true,
          .name = true}},
        {"blocks, enterprise, mob, species, farm",
         {"f.vdnd", "o.txt", "/b1", "/E2", "/e*m3", "/S*", "/F"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .operands = "B1,E2,E*M3,S*,F"}},
        {"operand text is cut at 99 characters",
         {"f.vdnd", "o.txt", "-B" + std::string(120, '1')},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .operands = "B" + std::string(98, '1')}},
        {"farm units",
         {"f.vdnd", "o.txt", "/u2", "/U*", "/U0"},
         {.output = O::csOpenFile, .inFile = "f.vdnd", .outFile = "o.txt", .farmlets = "U2,U*,U0"}},
        {"column help with filter",
         {"f.vdnd", "o.txt", "/C?", "milk"},
         {.output = O::csColHelp,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .colHelp = "milk",
          .compactHelp = true}},
        {"expanded column help without filter",
         {"f.vdnd", "o.txt", "/c?x"},
         {.output = O::csColHelp,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .colHelp = "",
          .compactHelp = false}},
        {"annual text dump",
         {"f.vdnd", "o.txt", "/CA", "a.b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciAnnually,
          .colDump = "a.b"}},
        {"daily JSON dump",
         {"f.vdnd", "o.txt", "/CDJ", "a.b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciDaily,
          .format = F::cfJSON,
          .colDump = "a.b"}},
        {"ten-daily graph",
         {"f.vdnd", "o.txt", "/ctg", "a.b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciTenDaily,
          .format = F::cfGraph,
          .colDump = "a.b"}},
        {"column list keeps its case",
         {"f.vdnd", "o.txt", "/CMC", "Pasture.Cover"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .format = F::cfCSV,
          .colDump = "Pasture.Cover"}},
        {"column dump without interval keeps the interval",
         {"f.vdnd", "o.txt", "/CTC", "a", "-C", "b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciTenDaily,
          .colDump = "b"}},
        {"a letter that is no interval",
         {"f.vdnd", "o.txt", "/CT", "a", "-CC", "b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciTenDaily,
          .colDump = "a",
          .unknownSwitch = "-CC",
          .usageError = "Unknown switch -CC."}},
        {"column dump without a column list",
         {"f.vdnd", "o.txt", "/CMC"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .format = F::cfCSV,
          .usageError = "The switch /CMC needs a list of column keys after it."}},
        {"column dump with an empty column list",
         {"f.vdnd", "/CMC", ""},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .format = F::cfCSV,
          .usageError = "The switch /CMC needs a list of column keys; \"\" is empty."}},
        {"JSON",
         {"f.vdnd", "o.txt", "/J"},
         {.output = O::csJSON, .inFile = "f.vdnd", .outFile = "o.txt", .json = true}},
        {"zipped JSON",
         {"f.vdnd", "o.txt", "/jz"},
         {.output = O::csJSON,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .zipped = true,
          .json = true}},
        {"JSON with another third letter",
         {"f.vdnd", "o.txt", "-JX"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .unknownSwitch = "-JX",
          .usageError = "Unknown switch -JX."}},
        {"monthly KPIs",
         {"f.vdnd", "o.txt", "/KM"},
         {.output = O::csKPI, .inFile = "f.vdnd", .outFile = "o.txt", .kpi = true}},
        {"ten-daily KPIs as JSON",
         {"f.vdnd", "o.txt", "/KTJ"},
         {.output = O::csKPI,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciTenDaily,
          .format = F::cfJSON,
          .kpi = true}},
        {"KPI switch resets the format",
         {"f.vdnd", "o.txt", "/CTC", "a", "/KT"},
         {.output = O::csKPI,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .interval = I::ciTenDaily,
          .colDump = "a",
          .kpi = true}},
        {"metadata",
         {"f.vdnd", "o.txt", "/M"},
         {.output = O::csMeta, .inFile = "f.vdnd", .outFile = "o.txt", .meta = true}},
        {"metadata as JSON",
         {"f.vdnd", "o.txt", "/mj"},
         {.output = O::csMeta,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .format = F::cfJSON,
          .meta = true}},
        {"names",
         {"f.vdnd", "o.txt", "/N"},
         {.output = O::csName, .inFile = "f.vdnd", .outFile = "o.txt", .name = true}},
        {"data band only",
         {"f.vdnd", "o.txt", "/Q", "/R", "Cover "},
         {.output = O::csReport,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .report = "Cover ",
          .dataBandOnly = true}},
        {"report name",
         {"f.vdnd", "o.txt", "/R", "cover3"},
         {.output = O::csReport, .inFile = "f.vdnd", .outFile = "o.txt", .report = "cover3"}},
        {"report switch last",
         {"f.vdnd", "o.txt", "/R"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .usageError = "The switch /R needs a report name after it."}},
        {"tree",
         {"f.vdnd", "o.txt", "/T"},
         {.output = O::csTree, .inFile = "f.vdnd", .outFile = "o.txt", .tree = true}},
        {"tree as JSON",
         {"f.vdnd", "o.txt", "/tj"},
         {.output = O::csTree,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .format = F::cfJSON,
          .tree = true}},
        {"version",
         {"f.vdnd", "o.txt", "/V"},
         {.output = O::csVersion, .inFile = "f.vdnd", .outFile = "o.txt", .version = true}},
        {"timer",
         {"f.vdnd", "o.txt", "/T", "/W"},
         {.output = O::csTree,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .timer = true,
          .tree = true}},
        {"farm binary",
         {"f.vdnd", "o.vdnd", "/x"},
         {.output = O::csVdn, .inFile = "f.vdnd", .outFile = "o.vdnd", .vdn = true}},
        {"switch letter not in the table",
         {"f.vdnd", "o.txt", "-Z"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .unknownSwitch = "-Z",
          .usageError = "Unknown switch -Z."}},
        {"lone dash",
         {"f.vdnd", "o.txt", "-"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .unknownSwitch = "-",
          .usageError = "Unknown switch -."}},
    });
}

// Covers very short command lines, the short report form and what happens when the source is
// missing. The short form needs exactly three plain arguments; the third is the report, and only
// the data band is written. With a fourth argument the form no longer applies, and "Cover" is
// reported as an argument that belongs nowhere.
TEST(ConsoleParams, EdgeCases) {
    // The short form turns "Cover " with one trailing blank into "Cover", but leaves "Cover  "
    // with two as it is, and "/R" keeps even the single blank. A dump without a source, "/CM a.b",
    // still stores its column list although the output is csNone. A switch in position 2 behaves
    // by whether it is known: "/CMC" empties the output file, while "-KX" stays there and is
    // reported.
    runRows({
        {"no arguments", {}, {}},
        {"one file name", {"f.vdnd"}, {.output = O::csOpenFile, .inFile = "f.vdnd"}},
        {"empty first argument", {""}, {}},
        {"short report form",
         {"f.vdnd", "o.csv", "Cover"},
         {.output = O::csReport,
          .inFile = "f.vdnd",
          .outFile = "o.csv",
          .report = "Cover",
          .dataBandOnly = true}},
        {"short report form drops the trailing blank of Cover",
         {"f.vdnd", "o.csv", "Cover "},
         {.output = O::csReport,
          .inFile = "f.vdnd",
          .outFile = "o.csv",
          .report = "Cover",
          .dataBandOnly = true}},
        {"short report form keeps other blanks",
         {"f.vdnd", "o.csv", "Cover  "},
         {.output = O::csReport,
          .inFile = "f.vdnd",
          .outFile = "o.csv",
          .report = "Cover  ",
          .dataBandOnly = true}},
        {"four plain arguments are no report",
         {"f.vdnd", "o.csv", "Cover", "x"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.csv",
          .usageError =
              "The argument \"Cover\" is neither a switch nor the source or output file."}},
        {"farm, output file and version",
         {"f.vdnd", "o.txt", "/V"},
         {.output = O::csVersion, .inFile = "f.vdnd", .outFile = "o.txt", .version = true}},
        {"version alone", {"/V"}, {.output = O::csVersion, .version = true}},
        {"help alone", {"-?"}, {.output = O::csHelp, .help = true}},
        {"column dump in position 2",
         {"f.vdnd", "/CMC", "a.b"},
         {.output = O::csColumnDump, .inFile = "f.vdnd", .format = F::cfCSV, .colDump = "a.b"}},
        {"column dump with output file",
         {"f.vdnd", "o.txt", "/CM", "a.b"},
         {.output = O::csColumnDump, .inFile = "f.vdnd", .outFile = "o.txt", .colDump = "a.b"}},
        {"column dump without source",
         {"/CM", "a.b"},
         {.colDump = "a.b",
          .usageError = "The switch /CM needs a source file: name the farm file first."}},
        {"column dump without interval letter",
         {"f.vdnd", "/C", "a.b"},
         {.output = O::csColumnDump, .inFile = "f.vdnd", .colDump = "a.b"}},
        {"tree keeps the JSON format of metadata",
         {"f.vdnd", "/MJ", "/T"},
         {.output = O::csTree,
          .inFile = "f.vdnd",
          .format = F::cfJSON,
          .meta = true,
          .tree = true}},
        {"tree wins over the column dump",
         {"f.vdnd", "/T", "/CMC", "a.b"},
         {.output = O::csTree,
          .inFile = "f.vdnd",
          .format = F::cfCSV,
          .colDump = "a.b",
          .tree = true}},
        {"KPI with another third letter",
         {"f.vdnd", "-KX"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "-KX",
          .unknownSwitch = "-KX",
          .usageError = "Unknown switch -KX."}},
        {"metadata first keeps its text as source",
         {"/M", "f.vdnd"},
         {.output = O::csMeta, .inFile = "/M", .outFile = "f.vdnd", .meta = true}},
        {"KPI first keeps its text as source",
         {"-KM", "f.vdnd"},
         {.output = O::csKPI, .inFile = "-KM", .outFile = "f.vdnd", .kpi = true}},
        {"an unknown dash switch is no output file",
         {"f.vdnd", "-Z", "/CM", "a.b"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "-Z",
          .colDump = "a.b",
          .unknownSwitch = "-Z",
          .usageError = "Unknown switch -Z."}},
        {"blocks and a farm unit",
         {"f.vdnd", "/B1", "/B3", "/U2"},
         {.output = O::csOpenFile, .inFile = "f.vdnd", .operands = "B1,B3", .farmlets = "U2"}},
    });
}

// The first two arguments are first taken as source and output file, and a known switch found in
// one of these places may then give the place back. How much is cleared depends on the switch: in
// position 1, "/V" and "/T" clear the source only, "/CM", "/C?", "/R", "/B1" and "-U1" clear both.
// In position 2 only the output file is cleared, and from position 3 on nothing is.
TEST(ConsoleParams, Positions) {
    // A cleared place is not filled by a later argument: in "/R cover3 f.vdnd o.txt" the farm file
    // does not move up to be the source but is the first fault. In "/CM a.b o.txt" the short form
    // has already taken "o.txt" as the report, and clearing both files does not undo that. The
    // argument after "/R" is also read in its own turn, so "/R /N" sets the report "/N" and asks
    // for the names, which win.
    runRows({
        {"version first clears the source only",
         {"/V", "o.txt"},
         {.output = O::csVersion, .outFile = "o.txt", .version = true}},
        {"tree first clears the source, so no tree",
         {"/T", "o.txt"},
         {.outFile = "o.txt",
          .tree = true,
          .usageError = "The switch /T needs a source file: name the farm file first."}},
        {"column dump first clears both, after the short report form",
         {"/CM", "a.b", "o.txt"},
         {.report = "o.txt",
          .colDump = "a.b",
          .dataBandOnly = true,
          .usageError = "The switch /CM needs a source file: name the farm file first."}},
        {"column help first clears both",
         {"/C?", "o.txt"},
         {.output = O::csColHelp, .colHelp = "o.txt", .compactHelp = true}},
        {"report first clears both",
         {"/R", "cover3", "f.vdnd", "o.txt"},
         {.report = "cover3",
          .usageError =
              "The argument \"f.vdnd\" is neither a switch nor the source or output file."}},
        {"block first clears both",
         {"/B1", "f.vdnd"},
         {.operands = "B1",
          .usageError =
              "The argument \"f.vdnd\" is neither a switch nor the source or output file."}},
        {"farm unit first clears both",
         {"-U1", "f.vdnd"},
         {.farmlets = "U1",
          .usageError =
              "The argument \"f.vdnd\" is neither a switch nor the source or output file."}},
        {"metadata second clears the output file",
         {"f.vdnd", "/M"},
         {.output = O::csMeta, .inFile = "f.vdnd", .meta = true}},
        {"KPI second clears the output file",
         {"f.vdnd", "/KMJ"},
         {.output = O::csKPI, .inFile = "f.vdnd", .format = F::cfJSON, .kpi = true}},
        {"block second clears the output file",
         {"f.vdnd", "/B2"},
         {.output = O::csOpenFile, .inFile = "f.vdnd", .operands = "B2"}},
        {"switches past position 2 clear nothing",
         {"f.vdnd", "o.txt", "/B2", "/CM", "x"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .operands = "B2",
          .colDump = "x"}},
        {"a next argument is also a switch",
         {"f.vdnd", "o.txt", "/R", "/N"},
         {.output = O::csName,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .report = "/N",
          .name = true}},
        {"an empty next argument",
         {"f.vdnd", "o.txt", "/R", ""},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o.txt",
          .usageError = "The switch /R needs a report name; \"\" is empty."}},
        {"a third file name",
         {"a.vdnd", "out1", "out2", "/T"},
         {.output = O::csTree,
          .inFile = "a.vdnd",
          .outFile = "out1",
          .tree = true,
          .usageError =
              "The argument \"out2\" is neither a switch nor the source or output file."}},
        {"a file name after the switches",
         {"a.vdnd", "/N", "out.txt"},
         {.output = O::csName,
          .inFile = "a.vdnd",
          .name = true,
          .usageError =
              "The argument \"out.txt\" is neither a switch nor the source or output file."}},
    });
}

// Sets each action against its neighbour in rank: tree, names, column help, help, version, farm
// binary, JSON, KPI, metadata, column dump, report, from strongest to weakest. The order of the
// switches does not decide, for the winner comes first in some rows and last in others. The
// closing lines of the help text give the same ranking, so the two must change together.
TEST(ConsoleParams, Precedence) {
    // The loser stays active in its own field; only output names the winner. The last rows add the
    // source file: the winner is chosen first and then checked for a source, so "/T /V" gives
    // csNone with an error about "/T", although the version alone would need no farm. In "/J /V"
    // the version outranks JSON, and the missing farm does not matter.
    runRows({
        {"column dump over report",
         {"f.vdnd", "o", "/R", "r", "/CM", "c"},
         {.output = O::csColumnDump,
          .inFile = "f.vdnd",
          .outFile = "o",
          .report = "r",
          .colDump = "c"}},
        {"metadata over column dump",
         {"f.vdnd", "o", "/M", "/CM", "c"},
         {.output = O::csMeta, .inFile = "f.vdnd", .outFile = "o", .colDump = "c", .meta = true}},
        {"KPI over metadata",
         {"f.vdnd", "o", "/KM", "/M"},
         {.output = O::csKPI, .inFile = "f.vdnd", .outFile = "o", .meta = true, .kpi = true}},
        {"JSON over KPI",
         {"f.vdnd", "o", "/KM", "/J"},
         {.output = O::csJSON, .inFile = "f.vdnd", .outFile = "o", .json = true, .kpi = true}},
        {"farm binary over JSON",
         {"f.vdnd", "o", "/X", "/J"},
         {.output = O::csVdn, .inFile = "f.vdnd", .outFile = "o", .json = true, .vdn = true}},
        {"version over farm binary",
         {"f.vdnd", "o", "/X", "/V"},
         {.output = O::csVersion,
          .inFile = "f.vdnd",
          .outFile = "o",
          .vdn = true,
          .version = true}},
        {"help over version",
         {"f.vdnd", "o", "/?", "/V"},
         {.output = O::csHelp, .inFile = "f.vdnd", .outFile = "o", .version = true, .help = true}},
        {"column help over help",
         {"f.vdnd", "o", "/?", "/C?"},
         {.output = O::csColHelp,
          .inFile = "f.vdnd",
          .outFile = "o",
          .colHelp = "",
          .compactHelp = true,
          .help = true}},
        {"names over column help",
         {"f.vdnd", "o", "/N", "/C?", "x"},
         {.output = O::csName,
          .inFile = "f.vdnd",
          .outFile = "o",
          .colHelp = "x",
          .compactHelp = true,
          .name = true}},
        {"tree over names",
         {"f.vdnd", "o", "/N", "/T"},
         {.output = O::csTree, .inFile = "f.vdnd", .outFile = "o", .name = true, .tree = true}},
        {"last format switch decides",
         {"f.vdnd", "o", "/TJ", "/M"},
         {.output = O::csTree, .inFile = "f.vdnd", .outFile = "o", .meta = true, .tree = true}},
        {"version needs no farm",
         {"/J", "/V"},
         {.output = O::csVersion, .json = true, .version = true}},
        {"a stronger action that needs a farm hides the version",
         {"/T", "/V"},
         {.version = true,
          .tree = true,
          .usageError = "The switch /T needs a source file: name the farm file first."}},
        {"JSON needs a farm",
         {"/J"},
         {.json = true,
          .usageError = "The switch /J needs a source file: name the farm file first."}},
        {"names need a farm",
         {"-N"},
         {.name = true,
          .usageError = "The switch -N needs a source file: name the farm file first."}},
    });
}

// Absolute paths hold "/" at the start and may spell a switch letter after it.
TEST(ConsoleParams, PathsAreNotSwitches) {
    // A further slash is what marks a path: "/tmp/x.vdnd", "//Users" and "-out/x.txt" are files,
    // "/Tree" and "-Tree" are unknown switches. There is no matching by prefix, so "/Tree" does
    // not count as "/T". A file whose name begins with a dash can still be given through its
    // folder, as "./-h". The short report form takes "/data/Tree" as its third argument, for its
    // second slash makes it plain text.
    runRows({
        {"absolute source with tree",
         {"/tmp/x.vdnd", "/T"},
         {.output = O::csTree, .inFile = "/tmp/x.vdnd", .tree = true}},
        {"absolute output file",
         {"/tmp/x.vdnd", "/tmp/out.txt", "/N"},
         {.output = O::csName, .inFile = "/tmp/x.vdnd", .outFile = "/tmp/out.txt", .name = true}},
        {"a file at the root named with a doubled slash",
         {"f.vdnd", "//Users", "/N"},
         {.output = O::csName, .inFile = "f.vdnd", .outFile = "//Users", .name = true}},
        {"short report form with absolute paths",
         {"/data/f.vdnd", "/tmp/o.csv", "Cover"},
         {.output = O::csReport,
          .inFile = "/data/f.vdnd",
          .outFile = "/tmp/o.csv",
          .report = "Cover",
          .dataBandOnly = true}},
        {"dash forms are exact too",
         {"f.vdnd", "o", "-Tree"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o",
          .unknownSwitch = "-Tree",
          .usageError = "Unknown switch -Tree."}},
        {"a dash argument with a further slash is a file name",
         {"f.vdnd", "-out/x.txt", "-n"},
         {.output = O::csName, .inFile = "f.vdnd", .outFile = "-out/x.txt", .name = true}},
        {"a file starting with a dash named from its folder",
         {"f.vdnd", "./-h", "/T"},
         {.output = O::csTree, .inFile = "f.vdnd", .outFile = "./-h", .tree = true}},
        {"slash forms are exact",
         {"f.vdnd", "o", "/Tree", "/N"},
         {.output = O::csName,
          .inFile = "f.vdnd",
          .outFile = "o",
          .name = true,
          .unknownSwitch = "/Tree",
          .usageError = "Unknown switch /Tree."}},
        {"a path in third place is a report name",
         {"f.vdnd", "o", "/data/Tree"},
         {.output = O::csReport,
          .inFile = "f.vdnd",
          .outFile = "o",
          .report = "/data/Tree",
          .dataBandOnly = true}},
    });
}

// A mistyped "/" switch is never a file at the root nor a report name: the first is kept as
// the unknown switch, and nothing else of it is read.
TEST(ConsoleParams, MistypedSlashSwitchesAreUnknown) {
    // Reading goes on after an unknown switch: in "/K /Q" the "/Q" still takes effect, and in "/N
    // /Q1 /Z" the names are still the output. The argument after an unknown switch is not taken as
    // its text, so "/CXC a.b" leaves the column list inactive. The message is about the switch,
    // not about the left-over "a.b", since the first fault is kept. In "f.vdnd o /TJX" there are
    // three arguments, but no report, as the third is not plain.
    runRows({
        {"blocks without a number",
         {"f.vdnd", "/Bx"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "/Bx",
          .unknownSwitch = "/Bx",
          .usageError = "Unknown switch /Bx."}},
        {"tree with a third letter, where a report name would stand",
         {"f.vdnd", "o", "/TJX"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o",
          .unknownSwitch = "/TJX",
          .usageError = "Unknown switch /TJX."}},
        {"column dump of no interval",
         {"f.vdnd", "/CXC", "a.b"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "/CXC",
          .unknownSwitch = "/CXC",
          .usageError = "Unknown switch /CXC."}},
        {"KPI without its interval",
         {"f.vdnd", "o", "/K", "/Q"},
         {.output = O::csOpenFile,
          .inFile = "f.vdnd",
          .outFile = "o",
          .dataBandOnly = true,
          .unknownSwitch = "/K",
          .usageError = "Unknown switch /K."}},
        {"the first of two is kept",
         {"f.vdnd", "/N", "/Q1", "/Z"},
         {.output = O::csName,
          .inFile = "f.vdnd",
          .name = true,
          .unknownSwitch = "/Q1",
          .usageError = "Unknown switch /Q1."}},
    });
}

// Dash switches follow the slash rule: a mistyped one is never an output file nor ignored.
TEST(ConsoleParams, MistypedDashSwitchesAreUnknown) {
    // "--" has no special meaning: it is an unknown switch, and the "/N" behind it is still read
    // as a switch. An unknown dash switch in position 2 leaves its text in the output file, as the
    // slash form does, so the usage error is what tells that it is no file. The last row shows
    // that known dash switches work in any case and that operand text is stored in upper case:
    // "-e2m*" gives "E2M*".
    runRows({
        {"help letter of another program",
         {"a.vdnd", "-h", "/T"},
         {.output = O::csTree,
          .inFile = "a.vdnd",
          .outFile = "-h",
          .tree = true,
          .unknownSwitch = "-h",
          .usageError = "Unknown switch -h."}},
        {"a long option",
         {"a.vdnd", "--tree"},
         {.output = O::csOpenFile,
          .inFile = "a.vdnd",
          .outFile = "--tree",
          .unknownSwitch = "--tree",
          .usageError = "Unknown switch --tree."}},
        {"the end of options",
         {"a.vdnd", "--", "/N"},
         {.output = O::csName,
          .inFile = "a.vdnd",
          .outFile = "--",
          .name = true,
          .unknownSwitch = "--",
          .usageError = "Unknown switch --."}},
        {"KPI without its interval",
         {"a.vdnd", "o.txt", "-K"},
         {.output = O::csOpenFile,
          .inFile = "a.vdnd",
          .outFile = "o.txt",
          .unknownSwitch = "-K",
          .usageError = "Unknown switch -K."}},
        {"a known dash switch in any case",
         {"a.vdnd", "-cmc", "x", "-e2m*"},
         {.output = O::csColumnDump,
          .inFile = "a.vdnd",
          .format = F::cfCSV,
          .operands = "E2M*",
          .colDump = "x"}},
    });
}

// Compares two questions about one argument. IsKnownConsoleSwitch asks whether it is exactly a
// form of the switch table, and IsConsoleSwitch whether it is to be treated as a switch at all,
// mistyped ones included. The second is the wider one: "/Z" is not known but still a switch, and
// so can be reported instead of being taken for a file.
TEST(ConsoleParams, IsConsoleSwitch) {
    struct Case {
        const char* argument;
        // Whether the argument is a known form, not whether it is treated as a switch; the wider
        // answer is worked out in the loop. The forms are matched as a whole, so "/B12" and "/B*"
        // are known, but "/B", "/B*1" and "/B1*" are not.
        bool isSwitch;
    } cases[] = {
        {"/V", true},     {"/v", true},     {"-anything", false}, {"-", false},
        {"/?", true},     {"/C?", true},    {"/C?X", true},       {"/C", true},
        {"/CA", true},    {"/CMG", true},   {"/CTJ", true},       {"/CG", false},
        {"/CMX", false},  {"/B12", true},   {"/B*", true},        {"/B", false},
        {"/BX", false},   {"/E3", true},    {"/E*M*", true},      {"/E2M10", true},
        {"/E2M", false},  {"/S4", true},    {"/U0", true},        {"/U*", true},
        {"/F", true},     {"/FARM", false}, {"/J", true},         {"/JZ", true},
        {"/KM", true},    {"/KTJ", true},   {"/K", false},        {"/KX", false},
        {"/MJ", true},    {"/N", true},     {"/Q", true},         {"/R", true},
        {"/T", true},     {"/TJ", true},    {"/W", true},         {"/X", true},
        {"/A", true},     {"/Z", false},    {"/", false},         {"/tmp/x", false},
        {"/V/", false},   {"", false},      {"f.vdnd", false},    {"/tmp", false},
        {"/B*1", false},  {"/B1*", false},  {"/E*2", false},      {"/E1M2X", false},
        {"/EM1", false},  {"/E1X2", false}, {"/CAJX", false},     {"/C?Y", false},
        {"/KMJZ", false}, {"/S", false},    {"/U-1", false},      {"/X1", false},
        {"-V", true},     {"-cmc", true},   {"--tree", false},    {"-h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.argument);
        // For the empty argument the first character is the terminating null, so it counts as
        // neither form.
        const bool isSwitchForm = c.argument[0] == '/' || c.argument[0] == '-';
        EXPECT_EQ(IsKnownConsoleSwitch(c.argument), isSwitchForm && c.isSwitch);
        // The search starts at index 1 to pass over the leading slash. "/tmp" has no other one,
        // "/tmp/x" has one at index 4 and "/V/" at index 2. A doubled slash at the start is found
        // at index 1, which makes "//Users" a path.
        const bool noFurtherSlash =
            isSwitchForm && std::string_view(c.argument).find('/', 1) == std::string_view::npos;
        // For "/tmp" this is false || true, a switch although an unknown one; for "/tmp/x" it is
        // false || false, a file.
        EXPECT_EQ(IsConsoleSwitch(c.argument), c.isSwitch || noFurtherSlash)
            << "every slash or dash argument without a further slash is a switch";
    }
    // Begins with a dash, but the slash at index 4 makes it a path.
    EXPECT_EQ(IsConsoleSwitch("-out/x.txt"), false);
    // The first character is a dot, so the dash after the slash does not count.
    EXPECT_EQ(IsConsoleSwitch("./-h"), false);
    // Arguments as long as a command line allows.
    const std::string digits(130000, '1');
    // The number of digits has no limit here, unlike the operand text, which is cut only when it
    // is stored. A matcher that called itself once for each character could run out of stack on
    // such an argument.
    EXPECT_EQ(IsKnownConsoleSwitch("/B" + digits), true);
    EXPECT_EQ(IsKnownConsoleSwitch("/E" + digits + "M" + digits), true);
    // Both runs of digits fit the pattern and only the final "X" does not, so this checks that a
    // match must reach the end of the argument, and that failing on a long one works as well.
    EXPECT_EQ(IsKnownConsoleSwitch("/E" + digits + "M" + digits + "X"), false);
}

// ConsoleAction cannot be read off Output alone. "f.vdnd" and "f.vdnd /Bx" both give csOpenFile,
// yet only the second is a console action, because a usage error has to be reported on the
// console. "/T" without a source gives csNone and is one too.
TEST(ConsoleParams, ConsoleAction) {
    struct Case {
        const char* name;
        Args arguments;
        bool consoleAction;
    } cases[] = {
        {"none", {}, false},
        {"open file", {"f.vdnd"}, false},
        {"version", {"/V"}, true},
        {"tree", {"f.vdnd", "/T"}, true},
        {"an unknown switch", {"f.vdnd", "/Bx"}, true},
        {"an unknown dash switch", {"f.vdnd", "-h"}, true},
        {"a switch without its next argument", {"f.vdnd", "/CM"}, true},
        {"an action without a source file", {"/T"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConsoleParams params;
        params.Fill(c.arguments);
        EXPECT_EQ(params.ConsoleAction(), c.consoleAction);
    }
}

// An argument is a link only if it stands alone, begins with the scheme and a colon, and holds no
// blank. The scheme matches in any case, and the link is handed on as typed. If one of these
// conditions fails, the same text is an ordinary source file.
TEST(ConsoleParams, Links) {
    struct Case {
        const char* name;
        Args arguments;
        // Either this or inFile is filled in these cases, not both: a link leaves the source
        // inactive and the output at csNone.
        std::optional<std::string> link;
        O output;
        std::optional<std::string> inFile;
    } cases[] = {
        {"one link", {"verdane:open?farm=1"}, "verdane:open?farm=1", O::csNone, std::nullopt},
        {"scheme in another case", {"VERDANE:x"}, "VERDANE:x", O::csNone, std::nullopt},
        {"link with a switch is a file name",
         {"verdane:x", "/T"},
         std::nullopt,
         O::csTree,
         "verdane:x"},
        {"another scheme", {"other:x"}, std::nullopt, O::csOpenFile, "other:x"},
        {"link with a blank", {"verdane:a b"}, std::nullopt, O::csOpenFile, "verdane:a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConsoleParams params;
        // The scheme is passed without its colon. It is the same for all cases, so "other:x" shows
        // that a different scheme is read as a file name.
        params.Fill(c.arguments, "verdane");
        EXPECT_EQ(params.Link(), c.link);
        EXPECT_EQ(static_cast<int>(params.Output()), static_cast<int>(c.output));
        EXPECT_EQ(itemText(params.InFile()), c.inFile);
    }
}

// Links are read only when the caller names a scheme. Without the second argument of Fill the text
// that is a link in the test above becomes the source file.
TEST(ConsoleParams, NoSchemeReadsNoLink) {
    TConsoleParams params;
    params.Fill({"verdane:x"});
    EXPECT_EQ(params.Link(), std::nullopt);
    EXPECT_EQ(itemText(params.InFile()), std::optional<std::string>("verdane:x"));
}

// Follows one item through its states, each step building on the one before, so the order of the
// calls matters. SetName makes the item active or inactive by whether the text is empty, and
// Activate is the way to an active item without a name.
TEST(ParamItem, NameFollowsActive) {
    TParamItem item;
    EXPECT_EQ(item.Active(), false);
    item.SetName("abc");
    EXPECT_EQ(item.Name(), "abc");
    EXPECT_EQ(item.Inactive(), false);
    // An empty name switches off an item that was active, which agrees with an empty argument
    // after "/R" leaving the report inactive.
    item.SetName("");
    EXPECT_EQ(item.Active(), false);
    // Set again so that Clear has a name to remove; after the empty SetName the next check would
    // pass even if Clear did nothing.
    item.SetName("abc");
    item.Clear();
    EXPECT_EQ(item.Name(), "");
    // Does not bring back the name "abc" that was cleared. An active item with an empty name is
    // the state of the column help without a filter.
    item.Activate();
    EXPECT_EQ(item.Active(), true);
    EXPECT_EQ(item.Name(), "");
}

// Holds the help text to the letter, blanks and spelling included, so any change to the text has
// to be made in this table too.
TEST(HelpText, ExactLines) {
    // Neighbouring literals without a comma between them form one entry, which is how the long
    // help lines are split. A comma lost at the end of an entry would join two help lines in the
    // same way and shift all those after it.
    const std::vector<std::string> expected = {
        "",
        "",
        "Performs Verdane Dairy console functions.",
        "",
        "VerdaneDairy sourcefile [outfile] [/CA columns] [/CAC columns] [/CAJ columns]",
        "                           [/CD colunms] [/CDC columns] [/CDJ colunms]",
        "                           [/CM columns] [/CMC columns] [/CMJ columns] [/CMG columns]",
        "                           [/CT columns] [/CTC columns] [/CTJ columns] [/CTG colunms]",
        "                           [/C? [filter]]",
        "",
        "                           [/Bn | /B* | /En | /E* | /EnMn | /EnM* | E*Mn | E*M* ] [/Un | "
        "/U*]",
        "",
        "                           [/J[Z]] [/N] [/R reportname] [/S] [/T[J]] [/V] [/X] [/?]",
        "",
        "  sourcefile   Specifies the file (vdnd or JSON) to read",
        "  outfile      If defined, output is written to this file.",
        "",
        "COLUMN REPORTS",
        "  /CA          Report the specified columns in annual rows.",
        "  /CAC         Report the specified columns in annual rows (CSV format).",
        "  /CAJ         Report the specified columns in annual rows (JSON format).",
        "  /CD          Report the specified columns in daily rows.",
        "  /CDC         Report the specified columns in daily rows (CSV format).",
        "  /CDJ         Report the specified columns in daily rows (JSON format).",
        "  /CM          Report the specified columns in monthly rows.",
        "  /CMC         Report the specified columns in monthly rows (CSV format).",
        "  /CMJ         Report the specified columns in monthly rows (JSON format).",
        "  /CMG         Report the specified columns as a monthly graph.",
        "  /CT          Report the specified columns in ten-daily rows.",
        "  /CTC         Report the specified columns in ten-daily rows (CSV format).",
        "  /CTJ         Report the specified columns in ten-daily rows (JSON format).",
        "  /CTG         Report the specified columns as a ten-daily graph.",
        "  /C?          List available columns for reporting, with optional filter, in compact "
        "notation.",
        "  /C?X         List available columns for reporting, with optional filter, in expanded "
        "notation",
        "",
        "OPERAND SELECTION",
        "  You can select one or more operands (farm, blocks, species, enterprises or mobs) and/or "
        "one or more farmlets to report on.",
        "  /Bn          Select the nth block (first block is B1).",
        "  /B*          Select all blocks consecutively.",
        "  /En          Select the nth enterprise (first enterprise is E1).",
        "  /E*          Select all enterprises consecutively.",
        "  /EnMm        Select the mth mob in the nth enterprise (first mob is E1M1).",
        "  /E*Mn        Select the nth mob in every enterprise.",
        "  /EnM*        Select every mob within the nth enterprise consecutively.",
        "  /E*M*        Select every mob in every enterprise consecutively.",
        "  /Sn          Select a species: Sheep (S1), Beef (S2), Deer(S3) or Dairy(S4).",
        "  /S*          Select all available species consecutively.",
        "  /F           Select the whole farm (default).",
        "",
        "  /Un          Select the nth farmlet (first farmlet is U1).",
        "  /U*          Select all farmlets consecutively.",
        "  /U0          Select the whole farm (default).",
        "",
        "KEY PERFORMANCE INDICATORS",
        "  /KM          Output complete set of monthly KPIs",
        "  /KMJ         Output complete set of monthly KPIs in JSON format",
        "  /KT          Output complete set of ten-daily KPIs",
        "  /KTJ         Output complete set of ten-daily KPIs in JSON format",
        "",
        "OTHER",
        "  /J           Output JSON version of Verdane file (inputs) for the selected operand.",
        "  /JZ          Output zipped JSON version of Verdane file (inputs) for the selected "
        "operand.",
        "  /M           Show metadata (date range etc.) for the file.",
        "  /MJ          Show metadata (date range etc.) for the file (JSON format).",
        "  /N           Output name of selected operand (farm, block, enterprise or mob).",
        "  /R           Output the selected report as CSV.",
        "  /T           Show a tree outline of the selected operand.",
        "  /TJ          Show a tree outline of the selected operand (JSON format).",
        "  /V           Report the version of VerdaneDairy.",
        "  /W           Show the seconds elapsed during the operation.",
        "  /X           Output vdnd binary.",
        "  /?           This help page.",
        "",
        "  Of several actions only one is done, the first given here: /T, /N, /C?, /?, /V, /X,",
        "  /J, /K, /M, the column reports, /R.",
    };
    const std::vector<std::string> lines = HelpTextLines();
    // A fatal check, because the loop uses the same index for both lists and would read past the
    // end of expected if there were more lines than entries. The count is written out by itself,
    // so a new help line needs both an entry in the table and a new number here.
    ASSERT_EQ(lines.size(), 75u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(lines[i], expected[i]);
    }
}

}  // namespace
}  // namespace verdane
