#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// One named or unnamed command-line item. Reading Name gives the text only while the item is
// active; writing a non-empty text activates it, an empty one deactivates it.
class TParamItem {
public:
    bool Active() const { return m_active; }
    bool Inactive() const { return !m_active; }
    std::string Name() const { return m_active ? m_text : std::string(); }
    void SetName(const std::string& text);
    // Activates the item and keeps its text.
    void Activate() { m_active = true; }
    void Clear();

private:
    bool m_active = false;
    std::string m_text;
};

// The console action chosen by the command line.
enum class TCSOutput : std::uint8_t {
    csNone = 0,
    csOpenFile = 1,
    csVersion = 2,
    csHelp = 3,
    csColHelp = 4,
    csJSON = 5,
    csMeta = 6,
    csVdn = 7,
    csReport = 8,
    csName = 9,
    csColumnDump = 10,
    csTree = 11,
    csKPI = 12,
};

// The row interval of a column dump or KPI dump.
enum class TColumnDumpInterval : std::uint8_t {
    ciMonthly = 0,
    ciTenDaily = 1,
    ciDaily = 2,
    ciAnnually = 3,
};

// The output form of the console dumps.
enum class TColumnDumpFormat : std::uint8_t {
    cfText = 0,
    cfCSV = 1,
    cfJSON = 2,
    cfGraph = 3,
};

// Whether a command-line argument is a switch: one starting with "-" or "/" that holds no
// further "/", so that paths like "/tmp/x.vdnd" stay file names; a file at the root is named
// "//x.vdnd", a file starting with "-" "./-x".
bool IsConsoleSwitch(std::string_view argument);
// Whether a switch spells one of the table (such as "/V", "-cmc", "/E2M*").
bool IsKnownConsoleSwitch(std::string_view argument);

// The parsed command line: the console action, the source and output files, the operand and
// farm-unit selections and the interval and format of a dump. Fill is called once; it raises
// nothing: a command line it cannot carry out (a switch it does not know, a switch without its
// next argument, an argument of no place, an action that needs a farm without a source file)
// keeps the first such fault as UsageError, which makes it a console action that fails.
class TConsoleParams {
public:
    TConsoleParams() = default;

    // Parses the arguments (without the program path). When a link scheme is given and the
    // arguments are exactly one link of that scheme, only Link is set: a link is never read as
    // a file name or switches.
    void Fill(const std::vector<std::string>& arguments, std::string_view linkScheme = {});

    // True for every action but csNone and csOpenFile, and for an unknown switch: the window is
    // not shown.
    bool ConsoleAction() const;
    // The first switch given that is not one of the table, as given; empty when none.
    const std::string& UnknownSwitch() const { return m_unknownSwitch; }
    // The message of the first fault of the command line; empty when there is none.
    const std::string& UsageError() const { return m_usageError; }

    const TParamItem& InFile() const { return m_inFile; }
    const TParamItem& OutFile() const { return m_outFile; }
    const TParamItem& JSON() const { return m_json; }
    const TParamItem& Meta() const { return m_meta; }
    const TParamItem& Name() const { return m_name; }
    const TParamItem& Vdn() const { return m_vdn; }
    const TParamItem& Report() const { return m_report; }
    const TParamItem& Version() const { return m_version; }
    const TParamItem& Help() const { return m_help; }
    const TParamItem& Zipped() const { return m_zipped; }
    const TParamItem& DataBandOnly() const { return m_dataBandOnly; }
    const TParamItem& ColDump() const { return m_colDump; }
    const TParamItem& Append() const { return m_append; }
    const TParamItem& ColHelp() const { return m_colHelp; }
    const TParamItem& Tree() const { return m_tree; }
    const TParamItem& KPI() const { return m_kpi; }

    TCSOutput Output() const { return m_output; }
    TColumnDumpInterval Interval() const { return m_interval; }
    void SetInterval(TColumnDumpInterval interval) { m_interval = interval; }
    TColumnDumpFormat Format() const { return m_format; }
    void SetFormat(TColumnDumpFormat format) { m_format = format; }
    // Comma texts of the operand and farm-unit switches, in the order given.
    const std::string& Operands() const { return m_operands; }
    const std::string& Farmlets() const { return m_farmlets; }
    bool Timer() const { return m_timer; }
    bool CompactHelp() const { return m_compactHelp; }
    // The link the program was started with, if any.
    const std::optional<std::string>& Link() const { return m_link; }

private:
    void readSwitches(const std::vector<std::string>& arguments);
    void chooseOutput();
    // Keeps the message when it is the first fault.
    void usage(std::string message);

    TParamItem m_inFile;
    TParamItem m_outFile;
    TParamItem m_json;
    TParamItem m_meta;
    TParamItem m_name;
    TParamItem m_vdn;
    TParamItem m_report;
    TParamItem m_version;
    TParamItem m_help;
    TParamItem m_zipped;
    TParamItem m_dataBandOnly;
    TParamItem m_colDump;
    TParamItem m_append;
    TParamItem m_colHelp;
    TParamItem m_tree;
    TParamItem m_kpi;
    TCSOutput m_output = TCSOutput::csNone;
    TColumnDumpInterval m_interval = TColumnDumpInterval::ciMonthly;
    TColumnDumpFormat m_format = TColumnDumpFormat::cfText;
    std::string m_operands;
    std::string m_farmlets;
    bool m_timer = false;
    bool m_compactHelp = false;
    std::optional<std::string> m_link;
    std::string m_unknownSwitch;
    std::string m_usageError;
    // The switch that last activated each action, by the action's ordinal.
    std::string m_actionSwitch[13];
};

}  // namespace verdane
