#pragma once

#include "console/DDReport.h"

#include <string>
#include <vector>

namespace verdane {

class TPlan;
class TStoreObject;

// The Data Dump: one plan's main results as one comma-separated file of twelve captioned
// sections, five from the tables of screens (reached through the Data Dump frame registry) and
// seven from the TDDReport builders. Each section's screen or builder is made and freed inside
// the section. Used once per file: FillCSV, then WriteCSVToFile.
class TDataDump {
public:
    // Runs the plan's all-units land and stock results and its financial results, then fills
    // the twelve sections, numbers with "." as decimal whatever the user's settings. Raises
    // Error, before running anything, when a screen section is not registered; any other
    // failure of a section ends the fill with its error.
    void FillCSV(TPlan& APlan);
    // Writes every line with CR LF after it, the last too, replacing the file whole: a failure
    // leaves the old file or none. Raises FileError.
    void WriteCSVToFile(const std::string& FileName) const;

    // Appends a section from the table of the screen registered as AClass, given AObject,
    // with StripCols leading fields removed from every line. Raises Error when no screen of
    // that class is registered.
    void FillFromFrame(const std::string& AClass, TStoreObject* AObject,
                       const std::string& ACaption, int StripCols);
    // Appends a section from a new builder of AClass on APlan.
    void FillFromDDreport(TDDReportClass AClass, TPlan& APlan, const std::string& ACaption);

    const std::vector<std::string>& CSV() const { return FCSV; }

    // Handed to every screen before it is filled; the builders work by month.
    bool TenDaily = false;

private:
    // Drops blank lines, strips leading fields and appends the caption, the lines and an
    // empty line.
    void finishSection(const std::string& ACaption, int StripCols);

    std::vector<std::string> FCSV;
    std::vector<std::string> FCSVTmp;
};

}  // namespace verdane
