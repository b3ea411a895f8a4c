#pragma once

#include "tarnwell/FRPaddock.h"
#include "tarnwell/OwningList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace tarnwell {

class TFREventList;
class TFRFarm;
struct TFREntryName;

// Bytes of a farm's name a CSV file name keeps: with the day, a number and ".csv" the name stays
// well inside the 255 bytes a file system allows.
constexpr std::size_t CSVFileFarmPartLimit = 200;

// The farm's name as its CSV files are named: "Farm" for an empty name; every control character
// (a line feed, a carriage return, a tab, ...) replaced by "_", and a name longer than
// CSVFileFarmPartLimit bytes cut at the last character boundary within it.
std::string CSVFileFarmPart(const std::string& farmName);

// A day of a farm with readings; written as one CSV file.
class TFREvent {
public:
    TFREvent(TFREventList& parent, std::int32_t date) : m_parent(parent), m_date(date) {}

    std::int32_t Date() const { return m_date; }
    TFREventList& Parent() const { return m_parent; }

    // "<folder>/<CSVFileFarmPart> dd mmm yy.csv", or with 1, 2, ... after the year, the first
    // name no file has. Day and month are English whatever the user's settings.
    std::string GetCSVFileName(const std::string& folder) const;
    // One line per paddock (in the list's current order) with readings on the day: the name,
    // ",", the mean as "0.0" with a full stop; lines end CR LF. A name is quoted (RFC 4180, a
    // quote doubled, line breaks kept inside the quotes) when it holds a comma, a double quote,
    // a CR or an LF, begins or ends with a blank or a tab, or begins with bytes of a byte-order
    // mark, so that the import reads it back as it is and no name decides the file's encoding.
    // When the file name cannot carry the farm's name (see CSVFileFarmPart), a first line holds
    // the full name as one quoted field, which the import skips. Nothing is written without
    // paddock lines; a written file never replaces one and is never seen part-written. Answers
    // the file's path, empty when none was written.
    std::string WriteCSVFile(const std::string& folder) const;

private:
    TFREventList& m_parent;
    std::int32_t m_date;
};

// The days of a farm in the order they were first met. Owns its events.
class TFREventList {
public:
    explicit TFREventList(TFRFarm& parent) : m_parent(parent) {}

    TFRFarm& Parent() const { return m_parent; }
    int Count() const { return m_events.Count(); }
    TFREvent& GetEvent(int index) const { return m_events.Get(index); }
    TFREvent& Add(std::int32_t date);
    void Clear();
    TFREvent& FindOrCreateByDate(std::int32_t date);

private:
    TFRFarm& m_parent;
    OwningList<TFREvent> m_events;
    std::unordered_map<std::int32_t, int> m_byDate;
};

// A farm folder of an archive: its paddocks and the days they hold readings on.
class TFRFarm {
public:
    explicit TFRFarm(std::string name) : m_name(std::move(name)), m_events(*this) {}

    const std::string& Name() const { return m_name; }
    TFRPaddockList& Paddocks() { return m_paddocks; }
    const TFRPaddockList& Paddocks() const { return m_paddocks; }
    TFREventList& Events() { return m_events; }
    void Clear();

    // One paddock per entry of the folder; a failure names the entry as `name` (the folder's)
    // does.
    void ReadData(const std::string& folder, const TFREntryName& name);
    // Sorts the paddocks, lists the days and writes one file per day into `folder` (see
    // TFREvent::WriteCSVFile), in time proportional to the days and readings. Answers the paths
    // written. Raises TTerminated when a signal asks the run to end.
    std::vector<std::string> WriteCSVFiles(const std::string& folder);

private:
    std::string m_name;
    TFRPaddockList m_paddocks;
    TFREventList m_events;
};

}  // namespace tarnwell
