#pragma once

#include "platform/canvas/Color.h"
#include "platform/input/InputEvents.h"

#include <functional>
#include <string>

namespace verdane {

class TUndoObject;
class ViewHost;
struct TFrameDisplayClass;

// What every view has in common: the selected object and farm unit, the whole-farm override,
// the small header band with its pop-out and close icons, the floating, side-panel, miniature
// and faded states, and the refresh hooks through which the main window, floating forms and
// side panels tell a view to show something else. Plain C++: the widget half shows the header
// from the state read here and forwards its clicks. A view is owned by whatever made it, which
// calls TidyUp before freeing it; the selected object is not owned.
class TViewFrame {
public:
    TViewFrame();
    virtual ~TViewFrame();
    TViewFrame(const TViewFrame&) = delete;
    TViewFrame& operator=(const TViewFrame&) = delete;

    // The class a pop-out makes a copy of.
    virtual const TFrameDisplayClass& ClassType() const = 0;

    TUndoObject* SelObject() const { return FSelObject; }
    // The same object again does nothing; otherwise TidyUp (when an object was selected), store,
    // Refresh (also for null).
    virtual void SetSelObject(TUndoObject* value);
    // -1 while the override is on.
    virtual int SelUnit() const;
    // Clears the override; a new unit tidies up, stores and refreshes when an object is selected.
    virtual void SetSelUnit(int value);
    bool UnitOverride() const { return FUnitOverride; }
    // Flips the override, then RefreshTitle, RefreshColor and Refresh.
    virtual void ToggleUnitOverride();
    // Forgets the selected object: no tidy-up, no refresh.
    void ClearSelObject() { FSelObject = nullptr; }

    virtual void Refresh() {}
    virtual void RefreshColor() {}
    virtual void RefreshTitle() {}
    // Releases per-object state before the object changes or the view goes.
    virtual void TidyUp() {}
    // Runs Refresh: the handler selectors' change events are bound to.
    void RefreshEvent() { Refresh(); }

    virtual int DefaultHeight() const { return 500; }
    virtual int DefaultWidth() const { return 500; }
    virtual std::string DisplayCaption() const { return {}; }
    virtual bool Sizeable() const { return true; }

    bool IsFloating() const { return FIsFloating; }
    // The header shows exactly when the view is not floating.
    void SetIsFloating(bool value);
    bool IsShelved() const { return FIsShelved; }
    void SetIsShelved(bool value) { FIsShelved = value; }
    bool Miniature() const { return FMiniature; }
    virtual void SetMiniature(bool value);
    bool Faded() const { return FFaded; }
    virtual void SetFaded(bool value);
    bool ShowCloseBox() const { return FShowCloseBox; }
    void SetShowCloseBox(bool value);
    bool ShowPopout() const { return FShowPopout; }
    void SetShowPopout(bool value);

    // The header as the widget shows it.
    bool HeaderVisible() const { return !FIsFloating; }
    // 14 pixels when miniature, else 18.
    int HeaderHeight() const { return FMiniature ? 14 : 18; }
    // In points: 8 when miniature, else 10.
    int HeaderFontSize() const { return FMiniature ? 8 : 10; }
    // Both icons' top: -1 when miniature, else 2.
    int IconTop() const { return FMiniature ? -1 : 2; }
    bool PopoutVisible() const { return FShowPopout && !FFaded; }
    bool CloseVisible() const { return FShowCloseBox && !FFaded; }
    const std::string& HeaderCaption() const { return m_headerCaption; }
    TColor HeaderFace() const { return m_headerFace; }
    TColor HeaderText() const { return m_headerText; }

    // Input from the header: a double click toggles the override; releasing the mouse on the
    // pop-out icon tidies up and opens a copy of the view, in a side panel with Ctrl held and
    // in a floating form otherwise; a click on the close icon raises OnCloseBox.
    void HeaderDblClick() { ToggleUnitOverride(); }
    void imgPopoutMouseUp(TShiftState shift);
    void imgCloseClick();

    std::function<void(TViewFrame& sender)> OnCloseBox;

    ViewHost* host() const { return m_host; }
    // Not owned; null detaches. The host reads the header state at once.
    void setHost(ViewHost* host);

protected:
    void setHeaderCaption(const std::string& caption);
    void setHeaderColors(TColor face, TColor text);
    void headerChanged();

private:
    TUndoObject* FSelObject = nullptr;
    int FSelUnit = -1;
    bool FUnitOverride = false;
    bool FIsFloating = false;
    bool FIsShelved = false;
    bool FMiniature = false;
    bool FFaded = false;
    bool FShowCloseBox = false;
    bool FShowPopout = true;
    std::string m_headerCaption;
    TColor m_headerFace = clInactiveCaption;
    TColor m_headerText = clWindowText;
    ViewHost* m_host = nullptr;
};

}  // namespace verdane
