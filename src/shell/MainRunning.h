#pragma once

#include <string>
#include <utility>
#include <vector>

namespace verdane {

class TFarm;
class TFarmData;
class TPlan;
class TSelection;
class TUndoLog;

// The plan that plan-level commands act on: none with no farm open. With something selected,
// the working plan of a selected farm holding one plan, else the selection's plan; with nothing
// selected, the current farm's plan when it holds exactly one, else none rather than a guess.
TPlan* CurrentPlan(TFarmData& root, const TSelection& sel);

// The reporting period moved in the calendar box. Nothing with no farm open (false). Otherwise
// the period sets are rebuilt, the aggregate plan's only when all farms are selected, else the
// current farm's plans'; then every plan of the current farm hears that the display range
// changed. True when the window is to refresh.
bool ReportingPeriodMoved(TFarmData& root, const TSelection& sel);

// The fields added to a crash report, in order: "FarmName" (the current farm's name) while a
// farm is open, then "Last Action" (the last ratified undo-log entry, empty when none) and the
// three newest action-log lines "Last Log Entry1" to "Last Log Entry3".
using CrashReportField = std::pair<std::string, std::string>;
std::vector<CrashReportField> CrashReportFields(TFarmData& root, const TUndoLog& log);
// The fields of the process root and undo log as the details of the exception hook's message
// box, ready to copy: one "name: value" line each; empty without a process root.
std::string CrashReportDetails();

// Switches the farm between long-term and short-term running as one undoable edit: an undo-log
// entry "Convert" / "to Short Term" (or "to Long Term") and a snapshot of the farm, then the
// mode; transfers between farms are resolved, every plan of the farm invalidated and its working
// plan expanded. Answers the message to show.
std::string ConvertFarmTerm(TFarmData& root, TFarm& farm, TUndoLog& log);

}  // namespace verdane
