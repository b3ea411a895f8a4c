#pragma once

#include <array>
#include <exception>
#include <string>

namespace verdane {

class CloudStateAccess;
class TUndoLog;

// The action log: a plain-text diary with one line per user command, ratified edit, cloud request
// and exception reaching the window's handler. One file a day, GetIniDir() + "/Logs/" + yyyy +
// "/" + yyyymmdd + "D.txt", opened, appended to and closed for every line, so that a second
// session can append between two lines of the first. The last three lines are kept in memory
// for crash reports. Owned by the root of open farms; the session digits are chosen when it is
// created.
class TActionLog {
public:
    TActionLog();

    // One line: "dd mmm yy hh:nn", the user's identifier, the session digits, "[Offline] " when
    // the attached cloud state is offline, then x. A log folder that cannot be made or a file
    // that cannot be opened or written drops the line silently; other failures propagate.
    void LogToFile(const std::string& x);
    // The undo log's ratify handler: logs the entry's caption.
    void LogUndoItem(TUndoLog& sender, const std::string& AText);
    // The window's exception handler: logs the message, then shows it through notify.
    void LogException(const std::string& message);
    void LogException(const std::exception& E);
    // Logged as above; the message shows the details too (an error report's fields).
    void LogException(const std::exception& E, const std::string& details);
    // The i-th newest line written (1 the newest, up to 3); empty when there is none.
    std::string GetRecentLogItem(int i) const;

    // A blank and four digits, the same for every line of the process's root.
    const std::string& SessionID() const { return FSessionID; }
    // The root's cloud state (not owned), attached at the window's start-up; nullptr before, and
    // lines written then carry no offline mark.
    CloudStateAccess* Cloud() const { return FCloud; }
    void SetCloud(CloudStateAccess* cloud) { FCloud = cloud; }

private:
    std::string FSessionID;
    std::array<std::string, 3> FRecentLogItems;
    CloudStateAccess* FCloud = nullptr;
};

}  // namespace verdane
