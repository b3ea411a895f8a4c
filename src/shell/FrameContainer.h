#pragma once

#include "shell/FrameDisplay.h"

#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TPanelButton;

// What a container needs of the widget that shows it, besides the view host: the widget makes
// a widget for each tab view and button, drops them before they go, and after a refresh puts the
// chosen tab view in the display area and takes the others out of the window.
class FrameContainerHost {
public:
    virtual ~FrameContainerHost() = default;
    virtual void tabAdded(int index) = 0;
    virtual void tabsClearing() = 0;
    virtual void tabsShown() = 0;
};

// A view made of several views shown one at a time behind a row of tab buttons in the second
// tool bar, with a close button at its right. It owns its tab views and buttons; only the chosen
// tab shows. The chosen tab is kept in the settings under the help page + "index".
class TFrameContainer : public TFrameDisplay {
public:
    TFrameContainer();
    // Stores the chosen tab, then frees the tabs.
    ~TFrameContainer() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // A tab: a view of the class (no parent yet) and a 150-pixel button captioned Caption, or the
    // view's page name when Caption is empty.
    void AddFrame(const TFrameDisplayClass& FrameClass, const std::string& Caption = {});
    // Frees every tab view and button, last first.
    void Clear();

    int Count() const { return static_cast<int>(FFrames.size()); }
    TFrameDisplay& GetFrame(int i) const { return *FFrames.at(static_cast<std::size_t>(i)); }
    TPanelButton& GetButton(int i) const { return *FButtons.at(static_cast<std::size_t>(i)); }
    // -1 until read from the settings.
    int SelIndex() const { return FSelIndex; }
    // The tab shown: the one at SelIndex, null when SelIndex lies outside the tabs.
    TFrameDisplay* SelectedFrame() const;
    TPanelButton& btnClose() const { return *FClose; }
    // The second tool bar's face, as the last refresh set it.
    TColor ToolBarColor() const { return m_toolBarColor; }

    // Chooses the tab of the button's tag and refreshes.
    void TabButtonClick(TPanelButton& Sender);
    // Fires OnCloseBox.
    void btnCloseClick();

    // The inherited refresh, the bar's colours and the close button, the chosen tab read when
    // not yet known, then every tab refreshed with the container's lock and object, and only
    // the chosen one shown.
    void Refresh() override;
    void RefreshColor() override;
    std::string HelpPage() const override;
    // The tab buttons share the width less the visible close button, at most 150 each; again
    // whenever a refresh shows or hides the close button.
    void Resize(int AWidth);

    void setContainerHost(FrameContainerHost* host) { m_containerHost = host; }

private:
    void readSelIndex() const;
    std::string indexKey() const;

    std::vector<std::unique_ptr<TFrameDisplay>> FFrames;
    std::vector<std::unique_ptr<TPanelButton>> FButtons;
    std::unique_ptr<TPanelButton> FClose;
    // Read from the settings on first need, also by the const HelpPage.
    mutable int FSelIndex = -1;
    TColor m_toolBarColor = clBtnFace;
    // The width of the last resize.
    int m_width = 0;
    FrameContainerHost* m_containerHost = nullptr;
};

}  // namespace verdane
