#pragma once

#include "console/ConsoleOperandList.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace verdane {

class OperandSource;
class TConsoleParams;
class TFarm;
class TFarmData;

// Whether the content of a file is a farm file the loader reads: the tagged binary form, JSON,
// the older unzipped form with its signature or file-type code, or a zip archive whose first
// entry is one of these.
bool IsFarmFileContent(const std::vector<std::uint8_t>& content);

// Raises Error when the output file is the source file, an existing farm file, a file that
// cannot be read (so cannot be checked) or one the user may not write, so that no console action
// writes over a farm or a protected file.
void CheckOutputFile(const std::string& source, const std::string& output);

// Opens the source farm file into `root` as OpenFarmFile does; a failure raises Error naming the
// file and the reason: missing, a folder, not readable, empty, not a farm file, of a file version
// this program does not read, cut short.
TFarm& OpenSourceFile(TFarmData& root, const std::string& path);

// The one line a console run that runs out of memory ends with, wherever it ran out.
inline constexpr const char* ConsoleOutOfMemoryLine =
    "Out of memory: the action needs more memory than this process may use.";

// Carries out the console action of the parsed command line. A farm action opens the source
// file read-only into `root`, where the farm stays, split into one farm per plan when it holds
// several (the loaded farm keeps its first plan); nothing is saved. Output is written as it is
// made, never held whole: into the output file's temporary file, put in place only when all is
// written, so that a failure leaves no output file (or the old one), or into `out` when none is
// named. Every failure, of a write or an allocation too, is one line on `err` and status 1. The
// loader's warnings go to `err`; the timer report goes to `out`.
class TVerdaneConsole {
public:
    explicit TVerdaneConsole(TFarmData& root) : m_root(root) {}

    // The process exit status: 0 when the action was done, 1 on a failure (its message on
    // `err`), 2 for an action that this build does not carry out yet.
    int Execute(const TConsoleParams& params, std::ostream& out, std::ostream& err);

private:
    // The column keys of a new farm with the default libraries.
    void columnHelp(const TConsoleParams& params, std::ostream& to);
    // A farm action's output, but for a page, once the operands are built over `lists`.
    void farmOutput(const TConsoleParams& params, TFarm& farm, const OperandSource& lists,
                    std::ostream& to);
    // A page of the first operand (the report action for any name but the cover reports),
    // written by the page registry into the output file or `standardOutput`.
    void writePage(const TConsoleParams& params, std::ostream& standardOutput);

    TFarmData& m_root;
    TConsoleOperandList m_operands;
};

}  // namespace verdane
