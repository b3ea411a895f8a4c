#pragma once

#include "platform/canvas/Color.h"
#include "screens/22-farm/setup/PropertyCards.h"
#include "shell/FrameProperties.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TFarm;
class TFarmContext;
class TPlan;

// The property screen of a farm: ten cards (name, areas, calendar, location, financial choices,
// the initial pasture conditions of a short-term farm, and the science, DSM, diagnostic and feed
// wedge switches) over a bottom strip with the version that saved the farm and its inclusion in
// compare reports. It is where the run of a whole farm moves in time: a new start month extends
// the run and drops its first months, a new start year moves every plan by whole years. Every
// field shows a model property and writes it back through the model's setter; the screen keeps
// no model data. Refresh reads the selected farm (not owned) again and never writes to it.
class TFrameFarmProperties : public TFrameProperties {
public:
    TFrameFarmProperties();
    ~TFrameFarmProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TFarm* Farm() const { return FFarm; }
    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    bool LongTerm() const { return FLongTerm; }
    bool ShowEffec() const { return FShowEffec; }
    const std::string& LocalCopy() const { return FLocalCopy; }
    // Locked, or the working plan is.
    bool IsLocked() const;

    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    // The colour of pnlProperties and pnlBottom: the palette's property-panel face.
    TColor PanelColor() const;
    // The bottom strip's height, which PanelBack keeps below the cards.
    static constexpr int BottomStripHeight = 30;

    void Refresh() override;
    // The Area card's help image: the view's help request for its page.
    void imgAreaHelpClick();

    // ---- The edits ----
    // Entry n of "Start Month" (n months after the display's start month): none for 0;
    // otherwise an undo entry "Start Month" and a farm snapshot, the farm its own extension
    // template, the run extended by n months and, whenever it grew, also after a failed
    // extension (whose failure then passes on), its first n months dropped.
    void edtStartMonthValidate(int n);
    // Its last steps: `extend` extends the farm's run by n months (TFarm::Extend on the screen);
    // whenever the run then holds more months than before, also after `extend` failed, whose
    // failure then passes on, the first n months are dropped, so the run keeps its length.
    static void ExtendKeepingLength(TFarm& farm, std::int32_t n,
                                    const std::function<void(TFarm&, std::int32_t)>& extend);
    // A start year other than the run's: an undo entry "Start Year" and a farm snapshot, both
    // ranges given the year, and every plan and the target moved by the difference; in every
    // case every plan's results are invalidated.
    void edtStartYearValidate(int year);
    // The entry at the index: the local-copy entry adds a non-automatic copy of the automatic
    // price set; either set becomes the schedule of every enterprise of the working plan. The
    // entry appended for the plan's own schedule name changes nothing.
    void edtScheduleValidate(int index);
    // In diagnostic mode: the next (+1) or previous (-1) current month, the run's first month
    // when there is none; then every plan's results are invalidated.
    void stepCurrentMonth(int direction);

    // ---- The fields, card by card ----
    TPropertyCard pnlName{"Name"};
    TPropertyField edtFarmName{TPropertyFieldKind::Text, "Farm Name"};
    TPropertyField edtFileName{TPropertyFieldKind::Text, "File Name"};
    TPropertyField chkRealFarm{TPropertyFieldKind::Check, "This is a real farm."};
    TPropertyField edtFonterraShares{TPropertyFieldKind::Number, "Fonterra Shares"};

    TPropertyCard pnlArea{"Area"};
    TPropertyField edtTotalArea{TPropertyFieldKind::Number, "Total Area"};
    TPropertyField edtFarmArea{TPropertyFieldKind::Number, "Farm Area"};
    TPropertyField edtEffectiveArea{TPropertyFieldKind::Number, "Effective Area"};
    TPropertyField edtGrazingArea{TPropertyFieldKind::Number, "Grazing Area"};

    TPropertyCard pnlCalendar{"Calendar"};
    TPropertyField edtStartMonth{TPropertyFieldKind::List, "Start Month"};
    TPropertyField edtStartYear{TPropertyFieldKind::Number, "Start Year"};
    TPropertyField edtCurrentMonth{TPropertyFieldKind::Text, "Current Month"};

    TPropertyCard pnlLocation{"Location"};
    TPropertyField edtRegion{TPropertyFieldKind::Text, "Region"};
    TPropertyField edtDistrict{TPropertyFieldKind::Text, "District"};
    TPropertyField edtTerrain{TPropertyFieldKind::List, "Terrain"};
    TPropertyField edtDairyRegion{TPropertyFieldKind::List, "Region (for model)"};

    TPropertyCard pnlFinancial{"Financial"};
    TPropertyField edtSchedule{TPropertyFieldKind::List, "Schedule"};
    TPropertyField edtExpenses{TPropertyFieldKind::List, "Expenses"};
    TPropertyField edtSharing{TPropertyFieldKind::List, "Sharing"};
    TPropertyField edtCapVal{TPropertyFieldKind::List, "Stock Capital Value"};

    TPropertyCard pnlInitial{"Initial Pasture Conditions"};
    TPropertyField edtInitialControl{TPropertyFieldKind::Number, "Pasture Control"};
    TPropertyField edtInitialCover{TPropertyFieldKind::Number, "Cover"};
    TPropertyField edtPctDead{TPropertyFieldKind::Number, "Percent Dead"};
    TPropertyField edtPctGreen{TPropertyFieldKind::Number, "Percent Green"};
    TPropertyField edtPctStem{TPropertyFieldKind::Number, "Percent Stem"};

    TPropertyCard pnlScience{"Science"};
    TPropertyField edtMaxTemp{TPropertyFieldKind::Number, "Max. Temp. Incr."};

    TPropertyCard pnlDSM{"DSM"};
    TPropertyField edtBusinessCode{TPropertyFieldKind::Text, "DSM Business Code"};
    TPropertyField edtDSMFarmCode{TPropertyFieldKind::Text, "DSM Farm Code"};

    TPropertyCard pnlDiagnostic{"Diagnostic"};
    TPropertyField chkReference{TPropertyFieldKind::Check, "Reference File (retains databases)"};
    TPropertyField chkAllowWedge{TPropertyFieldKind::Check, "Enable Feed Wedge Options"};
    TPropertyField chkBlockAvg{TPropertyFieldKind::Check, "Use block average cover"};

    TPropertyCard pnlFeedWedge{"Feed Wedge"};
    TPropertyField chkWedgeModel{TPropertyFieldKind::Check, "Feed Wedge Pasture Model"};

    // The bottom strip (pnlBottom), not a card.
    TPropertyField lblSavedBy{TPropertyFieldKind::Label, ""};
    TPropertyField chkIncludeInReports{TPropertyFieldKind::Check, "Include in Compare Reports"};

private:
    void clearFields();
    void fillName(bool isLocked);
    void fillArea();
    void fillCalendar(bool isLocked);
    void fillLocation(bool isLocked);
    void fillFinancial(bool isLocked);
    void fillInitial(bool isLocked);
    void fillSwitches(bool isLocked);
    void bindHandlers();

    TFarm* FFarm = nullptr;
    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;
    bool FLongTerm = false;
    std::string FLocalCopy;
    bool FShowEffec = false;
    TPropertyCards m_cards;
};

}  // namespace verdane
