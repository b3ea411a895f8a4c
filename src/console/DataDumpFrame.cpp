/*
 * Keeps one map from screen class name to maker, which the Data Dump searches and the screens
 * fill; replacing or removing an entry hands back the old maker so that a caller can restore it.
 */
#include "console/DataDumpFrame.h"

#include <map>

namespace verdane {

namespace {

// Made on first use: screens register from their libraries' static initialisers.
std::map<std::string, TDataDumpFrameClass>& dataDumpFrames() {
    static std::map<std::string, TDataDumpFrameClass> frames;
    return frames;
}

}  // namespace

TDataDumpFrameClass FindDataDumpFrame(const std::string& className) {
    const auto found = dataDumpFrames().find(className);
    return found != dataDumpFrames().end() ? found->second : TDataDumpFrameClass();
}

TDataDumpFrameClass RegisterDataDumpFrame(const std::string& className, TDataDumpFrameClass maker) {
    auto& frames = dataDumpFrames();
    // Taken as a copy before the map changes, since the assignment or the erase below destroys the
    // stored maker.
    TDataDumpFrameClass previous = FindDataDumpFrame(className);
    if (maker)
        frames[className] = std::move(maker);
    else
        frames.erase(className);
    return previous;
}

}  // namespace verdane
