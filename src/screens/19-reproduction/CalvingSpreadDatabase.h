#pragma once

#include <functional>
#include <optional>
#include <string>

namespace verdane {

class PopupMenuModel;
class TDairyMating;
class TMatingSpread;
class TMatingSpreadList;

// The farm's stored calving spreads ("Calving Spread database") as the mating screens copy
// patterns to and from them: the name question, the proposed name, the save, the load and the
// load menu. A stored pattern counts days from the planned start of calving, so it lands on the
// planned start of whichever mating takes it.

inline constexpr const char* SaveCalvingSpreadTitle = "Save Calving Spread to Database";
inline constexpr const char* SaveCalvingSpreadPrompt = "Enter a name for this calving pattern";

// Asks the user for the name of a pattern to store. The window program registers its input
// dialog; tests register their answers. Without one nothing is asked and nothing is saved.
class CalvingSpreadNameQuestion {
public:
    virtual ~CalvingSpreadNameQuestion() = default;
    // The name as typed, or nothing for Cancel.
    virtual std::optional<std::string> Ask(const std::string& title, const std::string& prompt,
                                           const std::string& proposed) = 0;
};
CalvingSpreadNameQuestion* RegisteredCalvingSpreadNameQuestion();
// Registers the question for its lifetime and puts back the one it replaced.
class CalvingSpreadNameQuestionScope {
public:
    explicit CalvingSpreadNameQuestionScope(CalvingSpreadNameQuestion& question);
    ~CalvingSpreadNameQuestionScope();
    CalvingSpreadNameQuestionScope(const CalvingSpreadNameQuestionScope&) = delete;
    CalvingSpreadNameQuestionScope& operator=(const CalvingSpreadNameQuestionScope&) = delete;

private:
    CalvingSpreadNameQuestion* m_previous;
};

// The list of the farm the mating belongs to; null outside a farm.
TMatingSpreadList* StoredCalvingSpreads(const TDairyMating& mating);

// "Calving Spread 1", else the first free number after it; never the bare "Calving Spread".
std::string ProposedCalvingSpreadName(const TMatingSpreadList& spreads);

// Asks for a name, proposing ProposedCalvingSpreadName, and on OK stores a copy of the pattern
// under the name as typed: a new identity, never a system spread. No undo-log entry. The new
// stored spread; null on Cancel or without a registered question.
TMatingSpread* SaveCalvingSpread(TMatingSpreadList& spreads, TMatingSpread& pattern);

// Copies the stored spread into the mating's spread, which keeps its own name and identity.
// The whole pattern is overwritten, so an undo-log entry ("Load", "Calving Pattern", the mob's
// name) and a snapshot of the plan come first.
void LoadCalvingSpread(TDairyMating& mating, TMatingSpread& stored);

// Fills menu with one entry per stored spread, in list order, captioned with its name; choosing
// one runs choose with that spread.
void FillStoredSpreadsMenu(PopupMenuModel& menu, TMatingSpreadList& spreads,
                           const std::function<void(TMatingSpread& stored)>& choose);

}  // namespace verdane
