#pragma once

#include <string>

namespace verdane {

class TUndoLog;

// The action log: one line per user command and per ratified edit. Owned by the root of open
// farms. Not built yet: it writes no file, so the lines it is given go nowhere.
class TActionLog {
public:
    // Writes a ratified undo-log entry's caption as one line.
    void LogUndoItem(TUndoLog& log, const std::string& caption);
};

}  // namespace verdane
