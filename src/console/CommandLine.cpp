/*
 * Turns the command line into one chosen output with its settings, or into a usage message. Fill
 * first takes the leading two arguments as source and output file, readSwitches then clears those
 * names according to where switches stand, and chooseOutput picks from the items still active, so
 * the three steps must keep this order. The first usage message is kept, yet reading goes on and
 * later switches still take effect. A link of the program's scheme ends the reading before any of
 * this.
 */
#include "console/CommandLine.h"

#include "Common/URLProtocol.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/Strings.h"

#include <algorithm>
#include <iterator>

namespace verdane {

namespace {

// The character at a 0-based index, NUL past the end.
char charAt(const std::string& text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

// Which positional items a switch in position 1 or 2 clears.
enum class Positions : std::uint8_t {
    SourceThenOutput,  // position 1 the source, position 2 the output file
    BothThenOutput,    // position 1 both, position 2 the output file
    OutputOnly,        // position 2 the output file, never the source
};

// Longer selections are cut to this many characters, counting the switch letter but not the dash.
constexpr std::size_t MaxSelectionLength = 99;

// The end of the decimal digits or the lone "*" that start at `from`; npos when there are neither.
std::size_t numberOrStar(const std::string& text, std::size_t from) {
    // A star stands alone: in "B*1" the digit is left over, so the caller's test for the end of
    // the form fails.
    if (from < text.size() && text[from] == '*') return from + 1;
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end > from ? end : std::string::npos;
}

}  // namespace

void TParamItem::SetName(const std::string& text) {
    m_text = text;
    // An empty text leaves the item inactive, so an empty first argument counts as no source file.
    m_active = !text.empty();
}

void TParamItem::Clear() {
    m_active = false;
    m_text.clear();
}

bool IsConsoleSwitch(std::string_view argument) {
    if (argument.empty() || (argument.front() != '-' && argument.front() != '/')) return false;
    // A second slash marks a path: "/home/farm" is no switch, while "/farm" is one, and so is a
    // lone "-".
    return argument.find('/', 1) == std::string_view::npos;
}

bool IsKnownConsoleSwitch(std::string_view argument) {
    if (!IsConsoleSwitch(argument)) return false;
    // Matched by hand, not by a regular expression, so that an argument of any length is safe.
    const std::string form = UpperCase(argument.substr(1));
    static constexpr std::string_view Fixed[] = {"?",   "A",  "F",   "N",  "Q",   "R", "V",  "W",
                                                 "X",   "J",  "JZ",  "M",  "MJ",  "T", "TJ", "KM",
                                                 "KMJ", "KT", "KTJ", "C?", "C?X", "C"};
    if (std::find(std::begin(Fixed), std::end(Fixed), form) != std::end(Fixed)) return true;
    const auto oneOf = [](char c, std::string_view letters) {
        return letters.find(c) != std::string_view::npos;
    };
    const char kind = charAt(form, 0);
    // The interval letter must come before the format letter: "CMJ" passes, "CJ" does not. A bare
    // "C" and the help forms were matched above.
    if (kind == 'C')
        return oneOf(charAt(form, 1), "ADMT") &&
               (form.size() == 2 || (form.size() == 3 && oneOf(form[2], "CGJ")));
    // A missing number comes back as npos, which never equals the size, so "B" is refused. "B12"
    // ends at 3 and passes; "B12X" ends at 3 of 4 and is refused.
    if (kind == 'B' || kind == 'S' || kind == 'U') return numberOrStar(form, 1) == form.size();
    if (kind == 'E') {
        std::size_t end = numberOrStar(form, 1);
        // "E3M2" stops at the M, index 2, and reads on from 3 to the end at 4. "E3M" fails because
        // nothing follows the M. An npos from the first number fails the size test before
        // form[end] is read.
        if (end < form.size() && form[end] == 'M') end = numberOrStar(form, end + 1);
        return end == form.size();
    }
    return false;
}

void TConsoleParams::Fill(const std::vector<std::string>& arguments, std::string_view linkScheme) {
    if (!linkScheme.empty()) {
        m_link = URLProtocolLink(arguments, linkScheme);
        // With a link, no source, switch or output is taken from the arguments; an empty scheme
        // skips the search for one.
        if (m_link) return;
    }
    // Taken before the switches are known, so a name set here may really be a switch; readSwitches
    // has to come later, because it clears names by position.
    if (!arguments.empty()) m_inFile.SetName(arguments[0]);
    if (arguments.size() > 1) m_outFile.SetName(arguments[1]);
    // The short report form: source, output file and a report name.
    if (arguments.size() == 3 && !IsConsoleSwitch(arguments[1]) && !IsConsoleSwitch(arguments[2])) {
        m_report.SetName(arguments[2] == "Cover " ? std::string("Cover") : arguments[2]);
        m_dataBandOnly.Activate();
    }
    readSwitches(arguments);
    chooseOutput();
}

void TConsoleParams::usage(std::string message) {
    // Later messages are dropped, and a message of any kind makes ConsoleAction true.
    if (m_usageError.empty()) m_usageError = std::move(message);
}

void TConsoleParams::readSwitches(const std::vector<std::string>& arguments) {
    std::vector<std::string> operands;
    std::vector<std::string> farmlets;
    // The arguments read as switches or as a switch's next argument.
    std::vector<bool> read(arguments.size(), false);
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (!IsConsoleSwitch(arguments[index])) continue;
        read[index] = true;
        if (!IsKnownConsoleSwitch(arguments[index])) {
            if (m_unknownSwitch.empty()) m_unknownSwitch = arguments[index];
            usage("Unknown switch " + arguments[index] + ".");
            continue;
        }
        // Upper case serves the matching and the stored selections; messages and m_actionSwitch
        // keep the switch as typed.
        const std::string text = UpperCase(arguments[index]);
        const char third = charAt(text, 2);
        const char fourth = charAt(text, 3);
        // The next argument is read, not consumed: it is examined again in its own turn.
        const std::string* next = index + 1 < arguments.size() ? &arguments[index + 1] : nullptr;
        // A switch that reads the next argument, which must be there and not be empty.
        const auto needs = [&](const char* what) {
            // The mark keeps the last loop from reporting the argument as stray. It does not stop
            // this loop: in "-R -Q" the "-Q" becomes the report name and also acts as a switch.
            if (next) read[index + 1] = true;
            if (!next)
                usage("The switch " + arguments[index] + " needs " + what + " after it.");
            else if (next->empty())
                usage("The switch " + arguments[index] + " needs " + what + "; \"\" is empty.");
        };
        Positions positions = Positions::SourceThenOutput;
        switch (charAt(text, 1)) {
            case '?':
                m_help.Activate();
                break;
            case 'A':
                m_append.Activate();
                break;
            case 'B':
            case 'E':
            case 'F':
            case 'S':
                // The four kinds share one list in the order typed: "-b1 -f" gathers "B1" and "F".
                // The list is joined again at each switch, so m_operands is complete after the
                // last one.
                operands.push_back(text.substr(1, MaxSelectionLength));
                m_operands = JoinCommaText(operands);
                positions = Positions::BothThenOutput;
                break;
            case 'U':
                farmlets.push_back(text.substr(1, MaxSelectionLength));
                m_farmlets = JoinCommaText(farmlets);
                positions = Positions::BothThenOutput;
                break;
            case 'C':
                if (third == '?') {
                    if (next) read[index + 1] = true;
                    // The filter is optional. Without one the name is empty and SetName leaves the
                    // item inactive, so Activate has to follow.
                    m_colHelp.SetName(next ? *next : std::string());
                    m_colHelp.Activate();
                    m_compactHelp = fourth != 'X';
                } else {
                    needs("a list of column keys");
                    if (next) m_colDump.SetName(*next);
                    m_actionSwitch[static_cast<int>(TCSOutput::csColumnDump)] = arguments[index];
                    // Without an interval letter the interval already set stays, while the format
                    // below starts again from text: "-CDJ" is daily JSON, and a later "-C" turns
                    // that into daily text.
                    switch (third) {
                        case 'A':
                            m_interval = TColumnDumpInterval::ciAnnually;
                            break;
                        case 'D':
                            m_interval = TColumnDumpInterval::ciDaily;
                            break;
                        case 'M':
                            m_interval = TColumnDumpInterval::ciMonthly;
                            break;
                        case 'T':
                            m_interval = TColumnDumpInterval::ciTenDaily;
                            break;
                        default:
                            break;
                    }
                    m_format = TColumnDumpFormat::cfText;
                    switch (fourth) {
                        case 'C':
                            m_format = TColumnDumpFormat::cfCSV;
                            break;
                        case 'G':
                            m_format = TColumnDumpFormat::cfGraph;
                            break;
                        case 'J':
                            m_format = TColumnDumpFormat::cfJSON;
                            break;
                        default:
                            break;
                    }
                }
                positions = Positions::BothThenOutput;
                break;
            case 'J':
                m_json.Activate();
                m_actionSwitch[static_cast<int>(TCSOutput::csJSON)] = arguments[index];
                if (third == 'Z') m_zipped.Activate();
                break;
            case 'K':
                if (third == 'M' || third == 'T') {
                    m_interval = third == 'M' ? TColumnDumpInterval::ciMonthly
                                              : TColumnDumpInterval::ciTenDaily;
                    m_kpi.Activate();
                    m_actionSwitch[static_cast<int>(TCSOutput::csKPI)] = arguments[index];
                }
                m_format = fourth == 'J' ? TColumnDumpFormat::cfJSON : TColumnDumpFormat::cfText;
                positions = Positions::OutputOnly;
                break;
            case 'M':
                m_meta.Activate();
                m_actionSwitch[static_cast<int>(TCSOutput::csMeta)] = arguments[index];
                m_format = third == 'J' ? TColumnDumpFormat::cfJSON : TColumnDumpFormat::cfText;
                positions = Positions::OutputOnly;
                break;
            case 'N':
                m_name.Activate();
                m_actionSwitch[static_cast<int>(TCSOutput::csName)] = arguments[index];
                break;
            case 'Q':
                m_dataBandOnly.Activate();
                break;
            case 'R':
                needs("a report name");
                if (next) m_report.SetName(*next);
                m_actionSwitch[static_cast<int>(TCSOutput::csReport)] = arguments[index];
                positions = Positions::BothThenOutput;
                break;
            case 'T':
                m_tree.Activate();
                m_actionSwitch[static_cast<int>(TCSOutput::csTree)] = arguments[index];
                if (third == 'J') m_format = TColumnDumpFormat::cfJSON;
                break;
            case 'V':
                m_version.Activate();
                break;
            case 'W':
                m_timer = true;
                break;
            // Writes the farm in the program's own zipped binary form.
            case 'X':
                m_vdn.Activate();
                m_actionSwitch[static_cast<int>(TCSOutput::csVdn)] = arguments[index];
                break;
            default:
                continue;  // not a switch of the table: clears nothing
        }
        // Position matters for the first two arguments alone. "-C keys" clears both names, as
        // "keys" belongs to the switch; "-J out" clears the source and leaves "out" as the output
        // file; "farm -J" clears the output name.
        if (index == 0) {
            if (positions != Positions::OutputOnly) m_inFile.Clear();
            if (positions == Positions::BothThenOutput) m_outFile.Clear();
        } else if (index == 1) {
            m_outFile.Clear();
        }
    }
    // Every other argument is the source, the output file or the short form's report name.
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // The first argument is either a switch or the source, so it is never stray.
        if (read[index] || index == 0) continue;
        // The second argument is accepted while it is still the output file. In "-B1 out" the
        // switch has cleared that name, so "out" is reported.
        if (index == 1 && (m_outFile.Active() || arguments[index].empty())) continue;
        if (index == 2 && arguments.size() == 3 && !IsConsoleSwitch(arguments[1]) &&
            !IsConsoleSwitch(arguments[2]))
            continue;
        usage("The argument \"" + arguments[index] +
              "\" is neither a switch nor the source or output file.");
    }
}

void TConsoleParams::chooseOutput() {
    // A later item overrides an earlier one.
    const std::pair<const TParamItem*, TCSOutput> order[] = {
        {&m_report, TCSOutput::csReport},   {&m_colDump, TCSOutput::csColumnDump},
        {&m_meta, TCSOutput::csMeta},       {&m_kpi, TCSOutput::csKPI},
        {&m_json, TCSOutput::csJSON},       {&m_vdn, TCSOutput::csVdn},
        {&m_version, TCSOutput::csVersion}, {&m_help, TCSOutput::csHelp},
        {&m_colHelp, TCSOutput::csColHelp}, {&m_name, TCSOutput::csName},
        {&m_tree, TCSOutput::csTree},
    };
    m_output = TCSOutput::csNone;
    // The loop does not stop at a match, so the last active item stays: a report together with a
    // column dump gives the column dump.
    for (const auto& [item, output] : order)
        if (item->Active()) m_output = output;
    const bool needsFarm = m_output != TCSOutput::csVersion && m_output != TCSOutput::csHelp &&
                           m_output != TCSOutput::csColHelp;
    if (m_inFile.Inactive() && needsFarm && m_output != TCSOutput::csNone) {
        // The short report form has no switch to quote, so its empty entry makes the message speak
        // of "The report"; a lone "-J" is quoted as typed.
        const std::string& given = m_actionSwitch[static_cast<int>(m_output)];
        usage((given.empty() ? std::string("The report") : "The switch " + given) +
              " needs a source file: name the farm file first.");
        // The output is withdrawn, but ConsoleAction still answers true because of the usage
        // message.
        m_output = TCSOutput::csNone;
    }
    if (m_output == TCSOutput::csNone && m_inFile.Active()) m_output = TCSOutput::csOpenFile;
}

// Opening a file is no console action, so a lone farm name answers false, while an unknown switch
// answers true even when no output was chosen.
bool TConsoleParams::ConsoleAction() const {
    return !m_usageError.empty() ||
           (m_output != TCSOutput::csNone && m_output != TCSOutput::csOpenFile);
}

}  // namespace verdane
