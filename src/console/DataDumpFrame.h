#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TStoreObject;

// A screen as the Data Dump reads it: made without a window, given the object to show and read
// back as the comma text of its table. The console cannot reach the screens, so each screen's
// plain half registers a maker under its class name.
class TDataDumpFrame {
public:
    virtual ~TDataDumpFrame() = default;
    // By ten-day thirds rather than months; set before SelObject.
    virtual void SetTenDaily(bool value) = 0;
    // Stores the object and refreshes the screen, filling its table.
    virtual void SetSelObject(TStoreObject* object) = 0;
    // The screen's own selector value.
    virtual void SetTag1(int value) = 0;
    // Appends the table's lines (for a report screen, its grid's GetCSV1).
    virtual void GetCSV1(std::vector<std::string>& ACSV) = 0;
};

using TDataDumpFrameClass = std::function<std::unique_ptr<TDataDumpFrame>()>;

// The maker registered under a screen class name ("TFrameProfitability"); empty when none.
TDataDumpFrameClass FindDataDumpFrame(const std::string& className);
// Registers `maker` under the name (an empty maker unregisters) and answers the one it replaces.
TDataDumpFrameClass RegisterDataDumpFrame(const std::string& className, TDataDumpFrameClass maker);

// Registers a maker for a scope and puts the previous one back (tests).
class DataDumpFrameScope {
public:
    DataDumpFrameScope(std::string className, TDataDumpFrameClass maker)
        : m_className(std::move(className)),
          m_previous(RegisterDataDumpFrame(m_className, std::move(maker))) {}
    ~DataDumpFrameScope() { RegisterDataDumpFrame(m_className, std::move(m_previous)); }
    DataDumpFrameScope(const DataDumpFrameScope&) = delete;
    DataDumpFrameScope& operator=(const DataDumpFrameScope&) = delete;

private:
    std::string m_className;
    TDataDumpFrameClass m_previous;
};

}  // namespace verdane
