#pragma once

#include "console/ConsoleOperandList.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace verdane {

class TConsoleParams;
class TFarm;
class TFarmData;

// Whether the content of a file is a farm file the loader reads: the tagged binary form, JSON,
// the older unzipped form with its signature or file-type code, or a zip archive whose first
// entry is one of these.
bool IsFarmFileContent(const std::vector<std::uint8_t>& content);

// Raises Error when the output file is the source file, or an existing farm file, so that no
// console action writes over a farm.
void CheckOutputFile(const std::string& source, const std::string& output);

// Carries out the console action of the parsed command line. A farm action opens the source
// file read-only into `root`, where the farm stays, split into one farm per plan when it holds
// several (the loaded farm keeps its first plan); nothing is saved. Output goes to the output
// file, written whole at the end so that a failure leaves none behind, or to `out` when none is
// named. Errors and the loader's warnings go to `err`; the timer report goes to `out`.
class TVerdaneConsole {
public:
    explicit TVerdaneConsole(TFarmData& root) : m_root(root) {}

    // The process exit status: 0 when the action was done, 1 on a failure (its message on
    // `err`), 2 for an action that this build does not carry out yet.
    int Execute(const TConsoleParams& params, std::ostream& out, std::ostream& err);

private:
    // The column keys of a new farm with the default libraries.
    std::string columnHelp(const TConsoleParams& params);
    // The bytes of a farm action's output.
    std::string farmOutput(const TConsoleParams& params, TFarm& farm);

    TFarmData& m_root;
    TConsoleOperandList m_operands;
};

}  // namespace verdane
