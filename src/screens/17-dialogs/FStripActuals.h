#pragma once

namespace verdane {

class TPlan;

// "Strip Actuals": which kinds of actual records (covers, milk production, calving spread) to
// remove from a plan so that it runs on modelled values again. OK strips the ticked kinds, each
// as its own undo-log entry with a snapshot; Cancel changes nothing.
class TfrmStripActuals {
public:
    static constexpr const char* Caption = "Strip Actuals";
    static constexpr int ClientWidth = 179;
    static constexpr int ClientHeight = 183;

    TPlan* Plan = nullptr;
    bool cbxCovers = true;
    bool cbxMilk = true;
    bool cbxCalving = true;

    void btnOKClick();
};

}  // namespace verdane
