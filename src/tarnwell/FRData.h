#pragma once

#include "tarnwell/OwningList.h"

#include <exception>
#include <iosfwd>
#include <string>

namespace tarnwell {

class TFRFarm;

// The two folders Tarnwell works with.
struct TFRFolders {
    std::string AppRoot;        // the CSV files go to AppRoot + "/FeedReader"
    std::string FeedReaderSrc;  // the feed-reader software's archives
    // The product identity's folders.
    static TFRFolders FromProductIdentity();
    std::string OutputFolder() const { return AppRoot + "/FeedReader"; }
};

// The root of a conversion: the farms of every archive read, in the order they were found.
// Owns them.
class TFRData {
public:
    explicit TFRData(TFRFolders folders);
    ~TFRData();

    const TFRFolders& Folders() const { return m_folders; }
    int Count() const { return m_farms.Count(); }
    TFRFarm& GetFarm(int index) const { return m_farms.Get(index); }
    TFRFarm& Add(std::unique_ptr<TFRFarm> farm);
    void Clear();

    // Every "*.tar.gz" of the source folder in name order, each read, converted and its farms'
    // CSV files written inside a guard of its own, and its farms freed before the next archive
    // is opened. An archive that fails (unreadable, damaged, a paddock number out of range, a
    // file that cannot be written) is reported on `errors` as one MessageLine and the others are
    // converted; answers the number of archives that failed. Before the first archive, the
    // temporary folders of earlier runs that were killed are removed. Raises TTerminated when
    // a signal asks the run to end.
    int ImportAll(std::ostream& errors);
    // Unpacks the archive into a temporary folder of its own, reads the farms under
    // "var/farm" and appends them, all or none; the folder is deleted in every outcome.
    void ImportArchive(const std::string& path);

private:
    // The farms held, all sorted before any is written.
    void writeFarms();

    TFRFolders m_folders;
    OwningList<TFRFarm> m_farms;
};

// The class of an exception without its namespaces, for the message line.
std::string ExceptionClassName(const std::exception& e);

// The text with every backslash and control character escaped ("\\", "\n", "\r", "\t", "\xHH"),
// so that a name holding a line break cannot split a message line.
std::string EscapedForLine(const std::string& text);

// "<class>: <message>" on one line, the message escaped.
std::string MessageLine(const std::exception& e);

// The whole program: converts, writes one line per failure on `errors`, and answers the exit
// status: 0 when every archive was converted, 1 when one failed, 128 + the signal when SIGTERM,
// SIGINT or SIGHUP ended the run (its temporary folders removed).
int RunTarnwell(const TFRFolders& folders, std::ostream& errors);

}  // namespace tarnwell
