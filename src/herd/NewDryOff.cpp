/*
 * Builds on the disposal event, whose rules choose the cows, and adds the milking state they move
 * to. Choosing a state presets the inherited rule and source, which can still be changed
 * afterwards. Loading bypasses those presets so that the stored choices survive, then checks the
 * source once everything has been read.
 */
#include "herd/NewDryOff.h"

#include "Common/ClassRegistry.h"
#include "Common/FileVersion.h"

namespace verdane {

const ClassInfo& TNewDryOff::Info = RegisterClass<TNewDryOff>("TNewDryOff", 'T');

namespace {

// From this version a dry-off stores its new state.
constexpr std::int16_t NewStateVersion = 6362;

bool dryOffSource(TSaleSource source) {
    switch (source) {
        case TSaleSource::dpsLact:
        case TSaleSource::dpsOAD:
        case TSaleSource::dpsTAD:
        case TSaleSource::dpsPreg:
        case TSaleSource::dpsEmpty:
            return true;
        default:
            return false;
    }
}

}  // namespace

TNewDryOff::TNewDryOff(TUndoObject* parent)
    : TDisposeEvent(parent), FFutureExpansion(this), FNewState(this) {
    SetSource(TSaleSource::dpsLact);
    SetRuleType(TSaleRuleType::rtBelowCS);
    Sell().SetVerb(TSaleVerb::svAll);
}

const ChildTable& TNewDryOff::Children() {
    static const ChildTable table(
        TDisposeEvent::Children(),
        {{"FutureExpansion", 15, &ChildOf<&TNewDryOff::FFutureExpansion>, false},
         {"NewState", 16, &ChildOf<&TNewDryOff::FNewState>}});
    return table;
}

std::string TNewDryOff::Caption() const {
    const char* verb = "Dry Off ";
    if (NewState() == TDryOffState::dosOAD)
        verb = "Reduce ";
    else if (NewState() == TDryOffState::dosTAD)
        verb = "Restore ";
    return verb + std::to_string(Sold());
}

void TNewDryOff::SetNewState(TDryOffState state) {
    // Setting the same state again returns early, so a rule or source changed since is not reset.
    if (state == NewState()) return;
    FNewState.SetValue(static_cast<std::uint8_t>(state));
    switch (state) {
        // Only the rule is reset. An event switched from once-a-day back to dry still draws from
        // the twice-a-day cows.
        case TDryOffState::dosDry:
            SetRuleType(TSaleRuleType::rtBelowCS);
            break;
        case TDryOffState::dosOAD:
            // Once-a-day milking is taken from the twice-a-day cows, lowest condition first.
            SetRuleType(TSaleRuleType::rtBelowCS);
            SetSource(TSaleSource::dpsTAD);
            break;
        case TDryOffState::dosTAD:
            // Twice a day is restored to the once-a-day cows, highest condition first.
            SetRuleType(TSaleRuleType::rtAboveCS);
            SetSource(TSaleSource::dpsOAD);
            break;
    }
}

void TNewDryOff::WriteStream(MemoryStream& s) {
    TDisposeEvent::WriteStream(s);
    // Cleared before each write, so the reserved value goes out as false whatever was read.
    FFutureExpansion.SetValue(false);
    FFutureExpansion.WriteStream(s);
    FNewState.WriteStream(s);
}

void TNewDryOff::ReadStream(MemoryStream& s) {
    TDisposeEvent::ReadStream(s);
    FFutureExpansion.ReadStream(s);
    // Older bodies have no such byte, and reading one would take it from the data that follows.
    // The value is set directly because SetNewState could overwrite the rule just loaded.
    if (ReadFileVersion() >= NewStateVersion)
        FNewState.ReadStream(s);
    else
        FNewState.SetValue(static_cast<std::uint8_t>(TDryOffState::dosDry));
    if (!dryOffSource(Source())) SetSource(TSaleSource::dpsLact);
}

}  // namespace verdane
