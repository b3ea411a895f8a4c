#pragma once

#include "controls/model/PopupMenuModel.h"
#include "platform/canvas/Canvas.h"
#include "platform/input/InputEvents.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

// One warning line of a view. Owned by its warning panel.
class TWarning {
public:
    std::string Caption;
    // A help page without folder or extension; empty for none.
    std::string HelpPage;
    bool Urgent = false;

    // The page's file in the local folder of the downloaded help module; empty without one.
    std::string HelpPath() const;
    // A help page is named and its file exists.
    bool HelpExists() const;
};

// What a warning panel needs of the window that shows it; the widget half implements it.
class WarningPanelHost {
public:
    virtual ~WarningPanelHost() = default;
    // The panel's height changed.
    virtual void heightChanged() = 0;
    virtual void invalidate() = 0;
    // Shows the menu at a point of the panel.
    virtual void popupMenu(PopupMenuModel& menu, TPoint clientPoint) = 0;
};

// The strip of warnings at the top of a view, one 20-pixel line each, in the order added; its
// height is always 20 per warning. The owning view clears it before each refresh, adds what it
// finds and decides what a click does.
class TWarningPanel {
public:
    static constexpr int RowHeight = 20;

    TWarningPanel();
    ~TWarningPanel();
    TWarningPanel(const TWarningPanel&) = delete;
    TWarningPanel& operator=(const TWarningPanel&) = delete;

    // False, adding nothing, for an empty caption or one already listed.
    bool Warn(const std::string& caption, const std::string& helpPage, bool urgent);
    // Appends an empty warning.
    TWarning& Add();
    void Clear();
    int Count() const { return static_cast<int>(FList.size()); }
    // index must lie inside the list.
    TWarning& GetWarning(int index) const { return *FList.at(static_cast<std::size_t>(index)); }

    int Height() const { return FHeight; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);

    // The rows over a panel of the given width, after the panel's own face.
    void Paint(Canvas& canvas, int width) const;
    // The row under y: trunc(count x y / height) within the list; -1 when empty.
    int RowAt(int y) const;
    // The right button pops up the one-item help-page menu of the row; any other raises OnClick.
    void MouseDown(const MouseEvent& event);
    // The menu of the last right press.
    const PopupMenuModel& Menu() const { return FMenu; }

    std::function<void(TWarningPanel& sender, TWarning& warning)> OnClick;

    WarningPanelHost* host() const { return m_host; }
    // Not owned; null detaches.
    void setHost(WarningPanelHost* host) { m_host = host; }

private:
    void setHeight(int value);

    std::vector<std::unique_ptr<TWarning>> FList;
    int FHeight = 0;
    bool FVisible = true;
    PopupMenuModel FMenu;
    WarningPanelHost* m_host = nullptr;
};

}  // namespace verdane
