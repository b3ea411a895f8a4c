/*
 * Builds the text of the console help page as a list of lines, putting the product and program
 * names into an otherwise fixed text. Nothing is printed or parsed here: the caller gets the lines
 * and supplies the line breaks. The options are described only as text, so a change to how the
 * command line is read has to be carried over to this page by hand.
 */
#include "console/HelpText.h"

#include "Common/ProductInfo.h"

namespace verdane {

// Builds a new list on every call and keeps no state, so a caller may change its copy freely. The
// position of a line in the list is its position on the page, and an empty string stands for an
// empty line, as with the two at the top that set the page off from what was printed before.
std::vector<std::string> HelpTextLines() {
    // Used once, in the sentence that says what the program does; the usage line and the /V entry
    // take the program name instead.
    const std::string productName = TProductInfo::Name();
    // Held as a std::string because the lines below join it to literals with +, which two plain
    // character pointers do not allow.
    const std::string programName = ConsoleProgramName;
    // One element is one line of the page. Some long lines are written as two literals with no
    // comma between them, which the compiler joins, as in the /JZ entry; a comma added there would
    // break the line in two on the page, and a comma left out after any other element would run
    // two lines together. The spaces inside the literals set the columns, with the options
    // indented by two and their descriptions lined up. The closing paragraph gives the order in
    // which competing actions are chosen, so it has to change whenever that order does.
    return {
        "",
        "",
        "Performs " + productName + " console functions.",
        "",
        programName + " sourcefile [outfile] [/CA columns] [/CAC columns] [/CAJ columns]",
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
        "  /V           Report the version of " + programName + ".",
        "  /W           Show the seconds elapsed during the operation.",
        "  /X           Output vdnd binary.",
        "  /?           This help page.",
        "",
        "  Of several actions only one is done, the first given here: /T, /N, /C?, /?, /V, /X,",
        "  /J, /K, /M, the column reports, /R.",
    };
}

}  // namespace verdane
