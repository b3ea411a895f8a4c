#pragma once

#include "shell/FrameList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class RAdudIvaruv;
class TFrameDairyPrices2;
class TPrice;
class TPriceList;
class TReportCell;

// The farm's price sets ("Schedules") as a list with the selected set's schedule view beside
// it, and below the list the disclaimer, a grid of three footnote rows (which is also what the
// page exports). Automatic sets show their own picture. The list and its sets are the farm's.
class TFrameSchedules : public TFrameList {
public:
    TFrameSchedules();
    ~TFrameSchedules() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    static constexpr int ScheduleImage = 6;
    static constexpr int AutoScheduleImage = 7;

    // The footnote band's three rows.
    static const std::vector<std::string>& DisclaimerRows();
    // The disclaimer grid's height without scrolling, as the last refresh took it.
    int DisclaimerHeight() const { return m_disclaimerHeight; }

    TStoreList* GetList() override;
    void FillMenu() override;
    // A user copy of the selected set: not automatic, not built-in, its name made unique with
    // the bare name tried first.
    void DuplicateItem() override;
    // The list's refresh, then the currency notice and the disclaimer's height.
    void Refresh() override;

    // The widget's hook: the disclaimer took its height.
    std::function<void()> OnDisclaimerSized;

private:
    TPriceList* schedules() const;
    void getDisclaimerCell(TReportCell& cell);

    int m_disclaimerHeight = 0;
};

// The name field of the schedule view as the widget shows it.
struct TScheduleNameField {
    std::string Caption = "Name";
    std::string Text;
    bool ReadOnly = false;
};

struct TScheduleLabel {
    std::string Caption;
    bool Visible = false;
};

// The detail view of one price set (the selected object, not owned): its name, whether it is in
// use, when an automatic set was last updated, and the dairy schedule editor, which it owns. The
// page control of the markets stays hidden; only the dairy editor shows.
class TFrameSchedule : public TFrameDisplay {
public:
    TFrameSchedule();
    ~TFrameSchedule() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // Process-wide and not stored: the hidden page control's page, kept from one view to the
    // next.
    static int SharedPageIndex();
    static void ResetSharedPageIndex();
    // "Sheep", "Bull Beef", "Prime Beef", "Deer", "Dairy".
    static const std::vector<std::string>& PageCaptions();
    int ActivePage() const { return m_activePage; }
    void SetActivePage(int value) { m_activePage = value; }

    TFrameDairyPrices2& Dairy() const { return *FDairy; }
    TPrice* Price() const { return FPrice; }
    const TScheduleNameField& edtName() const { return m_name; }
    const TScheduleLabel& lblInUse() const { return m_inUse; }
    const TScheduleLabel& lblLastUpdated() const { return m_lastUpdated; }

    // What the user typed into the name field, kept until it is validated.
    void edtNameChange(const std::string& text);
    // The typed name becomes the set's name; an empty name or a read-only field changes nothing.
    void edtNameValidate();

    void Refresh() override;
    void RefreshColor() override;
    // The editor's tidy-up, then a name being typed is stored.
    void TidyUp() override;

    // The widget's hook: the fields or labels changed.
    std::function<void()> OnControlsChanged;

private:
    std::unique_ptr<TFrameDairyPrices2> FDairy;
    TPrice* FPrice = nullptr;
    TScheduleNameField m_name;
    TScheduleLabel m_inUse;
    TScheduleLabel m_lastUpdated;
    int m_activePage = 0;
};

}  // namespace verdane
