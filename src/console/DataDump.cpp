/*
 * Builds one comma-separated text from a table of sections and writes it to a file. FillCSV checks
 * that the screens the table names can be made, runs the plan's results, then takes the sections
 * in table order. A section's lines are gathered in FCSVTmp by a screen or a builder, and
 * finishSection tidies them and moves them to the end of FCSV. WriteCSVToFile writes whatever FCSV
 * holds, so it comes after the fill.
 */
#include "console/DataDump.h"

#include "console/DataDumpFrame.h"
#include "farm/Plan.h"
#include "finance/PlanFinancialPeriodList.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "land/LandPeriodListSet.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatSettings.h"

#include <algorithm>

namespace verdane {

namespace {

// A section: a screen class name, or a builder class, with its caption and the leading fields
// to strip.
struct DataDumpSection {
    const char* caption;
    // Each row sets either frame or builder and leaves the other null. FillCSV tests only frame,
    // so a row with neither would reach FillFromDDreport with an empty builder.
    const char* frame;
    TDDReportClass builder;
    // Read for screen rows only; FillFromDDreport strips nothing.
    int stripCols;
};

// The order of the rows is the order of the sections in the file.
const DataDumpSection dataDumpSections[] = {
    {"Profitability", "TFrameProfitability", nullptr, 1},
    {"Physical Summary", "TFrameDairySumm", nullptr, 1},
    {"Pasture Cover", nullptr, &CreateDDReport<TDDPastureCover>, 0},
    {"Pasture Growth Rates", nullptr, &CreateDDReport<TDDPastureGrowth>, 0},
    {"Net Growth", "TFrameNetGrowth1", nullptr, 0},
    {"Nitrogen", nullptr, &CreateDDReport<TDDNitrogen>, 0},
    {"Supplements", nullptr, &CreateDDReport<TDDSupplements>, 0},
    {"Supply Demand", "TFrameSupplyDemand2", nullptr, 0},
    {"Stock Reconciliation", nullptr, &CreateDDReport<TDDStockRec>, 0},
    {"Milk Production", "TFrameMilkReport", nullptr, 1},
    {"Milkers", nullptr, &CreateDDReport<TDDMilkers>, 0},
    {"Feeding", nullptr, &CreateDDReport<TDDFeeding>, 0},
};

std::string missingFrameMessage(const std::string& caption) {
    return "The Data Dump needs the " + caption + " table, which this build does not have yet.";
}

// Numbers are written with "." as decimal and "," as grouping, so that removing the commas of
// a field removes only the grouping; month names stay the user's.
FormatSettings dataDumpFormat() {
    FormatSettings settings = CurrentFormat();
    settings.DecimalSeparator = '.';
    settings.ThousandSeparator = ',';
    return settings;
}

// An empty line counts as blank too, since all_of holds for no characters. A line with a quoted
// empty field does not, because of its quotes.
bool isBlankDumpLine(const std::string& line) {
    return std::all_of(line.begin(), line.end(), [](char c) { return c == ',' || c == ' '; });
}

// The position of the comma after the line's first field, a quoted field (RFC 4180, quotes
// inside doubled) read whole; npos for a line of one field.
std::size_t firstFieldEnd(const std::string& line) {
    if (line.empty() || line[0] != '"') return line.find(',');
    // For "a,""b""",5 the doubled quotes at 3 and 6 are stepped over in pairs, the quote at 8
    // closes the field and the answer is 9, not the comma at 2 inside the quotes.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != '"') continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
        }
        return line.find(',', i + 1);
    }
    // The quote is never closed, so the whole line counts as one field and finishSection leaves it
    // as it is.
    return std::string::npos;
}

std::string upperCaseAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void TDataDump::FillCSV(TPlan& APlan) {
    FCSV.clear();
    // All screens are looked up before the runs, so a missing one costs no calculation and leaves
    // FCSV empty.
    for (const DataDumpSection& section : dataDumpSections)
        if (section.frame != nullptr && !FindDataDumpFrame(section.frame))
            throw Error(missingFrameMessage(section.caption));
    // Held until the function returns, so that the runs and all the sections work under the same
    // number format.
    const FormatSettingsGuard format(dataDumpFormat());
    APlan.LandPeriods().AllUnits().ForceRun(false);
    APlan.StockPeriods().AllUnits().ForceRun(false);
    APlan.FinancialPeriods().ForceRun(false);
    for (const DataDumpSection& section : dataDumpSections) {
        if (section.frame != nullptr)
            FillFromFrame(section.frame, &APlan, section.caption, section.stripCols);
        else
            FillFromDDreport(section.builder, APlan, section.caption);
    }
}

void TDataDump::FillFromFrame(const std::string& AClass, TStoreObject* AObject,
                              const std::string& ACaption, int StripCols) {
    const TDataDumpFrameClass maker = FindDataDumpFrame(AClass);
    if (!maker) throw Error(missingFrameMessage(ACaption));
    std::unique_ptr<TDataDumpFrame> frame = maker();
    // A registered maker may still answer null, which is reported like a missing screen.
    if (!frame) throw Error(missingFrameMessage(ACaption));
    FCSVTmp.clear();
    // Setting the object is what fills the table, so the interval has to be known before it and
    // the lines can be read only after it.
    frame->SetTenDaily(TenDaily);
    frame->SetSelObject(AObject);
    frame->SetTag1(0);
    frame->GetCSV1(FCSVTmp);
    frame.reset();
    finishSection(ACaption, StripCols);
}

void TDataDump::FillFromDDreport(TDDReportClass AClass, TPlan& APlan, const std::string& ACaption) {
    std::unique_ptr<TDDReport> report = AClass();
    FCSVTmp.clear();
    report->Plan = &APlan;
    report->GetCSV(FCSVTmp);
    report.reset();
    finishSection(ACaption, 0);
}

void TDataDump::finishSection(const std::string& ACaption, int StripCols) {
    // Blank lines go before the stripping, so a line that only becomes blank by losing its first
    // field is kept.
    std::erase_if(FCSVTmp, isBlankDumpLine);
    // One field goes per pass: with StripCols 1, "Milk,Jan,5" becomes "Jan,5". A line without a
    // further comma keeps its last field.
    for (int pass = 0; pass < StripCols; ++pass)
        for (std::string& line : FCSVTmp)
            if (const std::size_t comma = firstFieldEnd(line); comma != std::string::npos)
                line.erase(0, comma + 1);
    if (!ACaption.empty()) FCSV.push_back("*** " + upperCaseAscii(ACaption) + " ***");
    FCSV.insert(FCSV.end(), FCSVTmp.begin(), FCSVTmp.end());
    FCSV.emplace_back();
    FCSVTmp.clear();
}

void TDataDump::WriteCSVToFile(const std::string& FileName) const {
    std::string text;
    for (const std::string& line : FCSV) text += line + "\r\n";
    WriteFileAtomically(FileName, text);
}

}  // namespace verdane
