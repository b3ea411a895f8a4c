#pragma once

#include "platform/canvas/Color.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalendar;
class TCoverLog;
class TCoverPoint;
class TFrameCoverEvent;
class TPlan;

// The cover measurements of a farm or a grazing block: a list of the measurements in the display
// range with New and Delete, and the detail of the selected one. The shown log is the block's
// when a block is selected, else the plan's. Owns its detail view.
class TFrameCoverEvents : public TFrameDisplay {
public:
    // One row of the measurement list.
    struct TCoverEventItem {
        std::string Caption;
        int ImageIndex = 0;
        bool Greyed = false;
        TCoverPoint* Point = nullptr;
    };

    static constexpr int MinLeftWidth = 118;

    TFrameCoverEvents();
    ~TFrameCoverEvents() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TCoverLog* Log() const { return FLog; }
    TCoverPoint* Selection() const { return FSelection; }
    // Null while no measurement is selected.
    TFrameCoverEvent* SubFrame() const { return FSubFrame.get(); }
    const std::vector<TCoverEventItem>& Items() const { return FItems; }
    int SelectedIndex() const;
    // Cream until the palette's list colour replaces it.
    TColor ListColor() const { return m_listColor; }
    bool IsLocked() const;
    bool NewEnabled() const { return m_isNewEnabled; }
    bool DeleteEnabled() const { return m_isDeleteEnabled; }
    // The list panel's width, restored from the "CoverEvents" layout at each refresh.
    int LeftWidth() const { return m_leftWidth; }
    // The splitter moved: stores the width (at least MinLeftWidth).
    void SetLeftWidth(int width);

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;
    void SetSelection(TCoverPoint* point);
    void ItemSelect(int index);
    void NewCover();
    void DeleteEvent();
    void EnableButtons();
    // The day a new measurement gets: in the view's month when one is set, else today's day of
    // month in the display range; moved on past taken days.
    std::int32_t DefaultNewDate() const;

    // Called after a measurement is added or deleted.
    std::function<void(TFrameCoverEvents& sender)> OnChange;
    // The detail view was made, replaced or dropped: the widget re-parents it.
    std::function<void()> OnSubFrameChanged;
    // The list, its selection or the commands' states may have changed.
    std::function<void()> OnListChanged;

private:
    void FillMenu();
    void ShowSubFrame();

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TCoverLog* FLog = nullptr;
    TCoverPoint* FSelection = nullptr;
    std::unique_ptr<TFrameCoverEvent> FSubFrame;
    std::vector<TCoverEventItem> FItems;
    bool m_isNewEnabled = false;
    bool m_isDeleteEnabled = false;
    int m_leftWidth = 160;
    TColor m_listColor = RGB(255, 251, 240);
};

}  // namespace verdane
