#pragma once

#include "Common/MonthID.h"
#include "Common/SharedTypes.h"
#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TDairy;
class TDairyFeed;
class TFarm;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReportCellID;
class TVerdanePalette;
class TFrameIntakeMonth;

// Shows the "Feeding Out" editor in its modal form and returns when the form has closed: the
// form's placement restored from the layout key, its top-left corner then put at the screen
// point (kept on the screen), the caption given, and after a normal close the placement saved
// under the key. The window program registers its form; without one nothing is shown.
class FeedingOutDialog {
public:
    virtual ~FeedingOutDialog() = default;
    virtual void ShowModal(TFrameIntakeMonth& editor, const TVerdanePalette& palette,
                           const std::string& caption, const std::string& layoutKey,
                           TPoint screenPoint) = 0;
};
FeedingOutDialog* RegisteredFeedingOutDialog();
class FeedingOutDialogScope {
public:
    explicit FeedingOutDialogScope(FeedingOutDialog& dialog);
    ~FeedingOutDialogScope();
    FeedingOutDialogScope(const FeedingOutDialogScope&) = delete;
    FeedingOutDialogScope& operator=(const FeedingOutDialogScope&) = delete;

private:
    FeedingOutDialog* m_previous;
};

// The "Feeding Out" editor: for one dairy mob (the selected object), one month or ten-day third
// and the milkers or the dries, a boxed row per supplement line of the diet with its feeding as
// kg DM per head per day and as the feed's own units for the group over the period, and the
// stock on hand at the period's end; a last row adds a feed. An entry also moves the
// supplement's fed-out record by the change, so the stock follows. Never a page: the feeding
// view opens it in a modal form with the farm and the mob suspended, after its own undo-log
// entry and snapshot; the editor writes none. Owns its month; mob, plan and farm are taken at
// each refresh. A locked editor shows the same rows with nothing to edit, add or remove.
class TFrameIntakeMonth : public TFrameReport {
public:
    TFrameIntakeMonth();
    ~TFrameIntakeMonth() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    void Refresh() override;

    // The host sets code and sub-code before showing; code 0 until set.
    TMonthID& Month() { return FMonth; }
    const TMonthID& Month() const { return FMonth; }
    TDairyState LactState() const { return FLactState; }
    // Any state but dsLact stores dsDry.
    void SetLactState(TDairyState value);

    TDairy* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    TFarm* Farm() const { return FFarm; }
    // Mean head count of the state over the period, the period's days and their product.
    float Number() const { return FNumber; }
    std::int32_t Days() const { return FDays; }
    float Denom() const { return FDenom; }
    const std::string& MonthEnd() const { return FMonthEnd; }
    // The diet lines; the "Add a Feed" row has this index.
    int MaxRow() const { return FMaxRow; }
    int MaxCol() const { return FMaxCol; }

    // ---- Tool and bottom bars, as the widget shows them ----
    const std::string& StateCaption() const { return m_stateCaption; }
    const std::string& MonthCaption() const { return m_monthCaption; }
    const std::string& ThirdCaption() const { return m_thirdCaption; }
    // "<days> days, average head count <number>".
    const std::string& InfoCaption() const { return m_infoCaption; }
    bool PrevEnabled() const { return m_isPrevEnabled; }
    bool NextEnabled() const { return m_isNextEnabled; }
    // "Milkers", "Dries"; the months of the display range ("mmmm yy", tag the code); "Whole
    // Month", "1-10", "11-20", "21-31" (tags 0 to 3).
    PopupMenuModel& mnuState() { return FMnuState; }
    PopupMenuModel& mnuMonth() { return FMnuMonth; }
    PopupMenuModel& mnuThird() { return FMnuThird; }
    // The buttons are pressed, before their menus open: the current choice is ticked (the third
    // menu's last item also gets the month's last day).
    void btnStateClick();
    void btnMonthClick();
    void btnThirdClick();
    void btnNextClick();
    void btnPrevClick();
    // "Help": the page "feedout", shown always the first time.
    void btnShowHelpClick();
    // "Done": the form closes.
    void btnDoneClick();

    // ---- The grid ----
    // "Add another feed", then the farm's feeds that are not cash crops and that the diet does
    // not use, in alphabetical order.
    std::vector<std::string> AddFeedChoices();
    // The diet line of a data row; null for the "Add a Feed" row.
    TDairyFeed* LineOfRow(int row) const;
    void GetHeaderCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);
    void DataAfterEdit(RAdudIvaruv& Sender, TReportCellEdit& Cell);
    void DataClick(RAdudIvaruv& Sender, TReportCellID& Cell);

    // The text above the grid.
    static const char* const InfoText;

    // Set by the form: "Done" closes it.
    std::function<void()> OnClose;
    // Set by the opener: a help page for the window's help pane, and whether to show it always.
    std::function<void(const std::string& page, bool alwaysShow)> OnShowHelpPage;
    // The bars' captions, enabling or ticks changed.
    std::function<void()> OnToolBarChanged;

private:
    void editAmount(int row, int col, float value);
    void toolBarChanged();

    TMonthID FMonth;
    TDairyState FLactState = TDairyState::dsLact;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;
    TFarm* FFarm = nullptr;
    float FNumber = 0;
    std::int32_t FDays = 0;
    float FDenom = 0;
    std::string FMonthEnd;
    int FMaxRow = 0;
    int FMaxCol = 11;
    bool FFirstTimeHelp = true;
    bool m_isMonthMenuFilled = false;
    PopupMenuModel FMnuState;
    PopupMenuModel FMnuMonth;
    PopupMenuModel FMnuThird;
    std::string m_stateCaption = "Milkers";
    std::string m_monthCaption;
    std::string m_thirdCaption;
    std::string m_infoCaption;
    bool m_isPrevEnabled = false;
    bool m_isNextEnabled = false;
};

}  // namespace verdane
