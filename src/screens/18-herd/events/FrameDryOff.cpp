/*
 * Adapts the disposal detail to a change of milking and registers the class with the event detail
 * registry. Refresh lets the base fill the rule lists from the event, then lays over them the
 * captions, sources and read-only states that follow the event's new state. The source handler
 * writes through the event pointer the last Refresh found and refreshes again, so the screen shows
 * what the event holds.
 */
#include "screens/18-herd/events/FrameDryOff.h"

#include "Common/VerdanePersist.h"
#include "herd/NewDryOff.h"
#include "herd/SaleRule.h"
#include "platform/rtl/Rounding.h"
#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"

#include <array>

namespace verdane {

const TFrameDisplayClass& TFrameDryOff::Class() {
    return DeclareFrameDisplayClass<TFrameDryOff>("TFrameDryOff", TFrameDispose::Class());
}

namespace {

const EventDetailRegistration dryOffDetail(23, TFrameDryOff::Class());

// The sources a dry-off offers, in the order of its list.
constexpr std::array<TSaleSource, 5> DryOffSources = {TSaleSource::dpsLact, TSaleSource::dpsOAD,
                                                      TSaleSource::dpsTAD, TSaleSource::dpsPreg,
                                                      TSaleSource::dpsEmpty};

struct TDryOffCaptions {
    const char* Draft;
    const char* Number;
    const char* Sell;
    int SellWidth;
};

// The default branch serves the drying-off state and any state without a case of its own.
TDryOffCaptions captionsOf(TDryOffState state) {
    switch (state) {
        case TDryOffState::dosOAD:
            return {"Reduce", "Number Reduced", "Reduce", 63};
        case TDryOffState::dosTAD:
            return {"Restore", "Number Restored", "Restore", 63};
        default:
            return {"Dry Off", "Number Dried Off", "Dry", 73};
    }
}

}  // namespace

TFrameDryOff::TFrameDryOff() {
    FIncoming = false;
}

void TFrameDryOff::Refresh() {
    TFrameDispose::Refresh();
    setBevelVisible(false);
    // Null when the base holds no disposal or one of another kind; the lists then stay as the base
    // filled them and edtSourceValidate does nothing.
    FSale = dynamic_cast<TNewDryOff*>(FDispose);
    if (!FSale) return;
    TNewDryOff& dryOff = *FSale;
    const TDryOffState state = dryOff.NewState();

    const TDryOffCaptions captions = captionsOf(state);
    draftList().Caption = captions.Draft;
    m_sold.Caption = captions.Number;
    sellList().Caption = captions.Sell;
    // The widths are for a text size of 8: at 10, 63 becomes 78.75 and rounds to 79.
    sellList().Width = static_cast<int>(
        Round(static_cast<double>(captions.SellWidth) * VerdanePersist().ScreenText() / 8));

    m_help.Visible = state != TDryOffState::dosDry;
    if (state == TDryOffState::dosOAD)
        m_help.Text = "Cows will be reduced to once-daily milking.";
    else if (state == TDryOffState::dosTAD)
        m_help.Text = "Cows will be restored to twice-daily milking.";
    else
        m_help.Text.clear();

    TDetailList& source = sourceList();
    source.Items = {"Milkers", "Milkers (OAD)", "Milkers (TAD)", "In calf", "Empties"};
    // Item 0 stands when the event's source is not among those offered. The captions must keep the
    // order of DryOffSources: dpsPreg is found at 3, "In calf".
    source.ItemIndex = 0;
    for (std::size_t i = 0; i < DryOffSources.size(); ++i)
        if (DryOffSources[i] == dryOff.Source()) source.ItemIndex = static_cast<int>(i);

    const bool locked = Locked();
    setListReadOnly(source, locked || state != TDryOffState::dosDry);
    setListReadOnly(draftList(), locked);
    setListReadOnly(sellList(), locked);
    setAmountReadOnly(TRuleField::Sell, locked);
}

void TFrameDryOff::edtSourceValidate(int itemIndex) {
    if (!FSale) return;
    // Tested while the index is still signed, since -1 cast to size_t would be a huge subscript.
    const bool offered = itemIndex >= 0 && itemIndex < static_cast<int>(DryOffSources.size());
    FSale->SetSource(offered ? DryOffSources[static_cast<std::size_t>(itemIndex)]
                             : TSaleSource::dpsLact);
    showStored();
}

}  // namespace verdane
