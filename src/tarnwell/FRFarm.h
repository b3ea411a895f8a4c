#pragma once

#include "tarnwell/FRPaddock.h"
#include "tarnwell/OwningList.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace tarnwell {

class TFREventList;
class TFRFarm;

// A day of a farm with readings; written as one CSV file.
class TFREvent {
public:
    TFREvent(TFREventList& parent, std::int32_t date) : m_parent(parent), m_date(date) {}

    std::int32_t Date() const { return m_date; }
    TFREventList& Parent() const { return m_parent; }

    // "<folder>/<farm or Farm> dd mmm yy.csv", or with 1, 2, ... after the year, the first name
    // no file has. Day and month are English whatever the user's settings.
    std::string GetCSVFileName(const std::string& folder) const;
    // One line per paddock (in the list's current order) with readings on the day: the name
    // (quoted as comma text when it holds a comma, a double quote or blanks at its ends), ",",
    // the mean as "0.0" with a full stop; lines end CR LF. Nothing is written without lines; a
    // written file never replaces one. Answers the file's path, empty when none was written.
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

    // One paddock per entry of the folder.
    void ReadData(const std::string& folder);
    // Sorts the paddocks, lists the days and writes one file per day into `folder`. Answers the
    // paths written.
    std::vector<std::string> WriteCSVFiles(const std::string& folder);

private:
    std::string m_name;
    TFRPaddockList m_paddocks;
    TFREventList m_events;
};

}  // namespace tarnwell
