#pragma once

#include "controls/model/MenuPanel.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace verdane {

class PersistedWindow;
class TCalendar;
class TCoverPoint;
class TFarm;
class TFeedWedge;
class TFrameWedgeBase;
class TPlan;
enum class TSexType : std::uint8_t;

// What the new-mob dialog hands back when confirmed.
struct TWedgeNewMobChoice {
    TSexType Sex{};
    bool MixedAge = true;
    std::int32_t StartAge = 0;
    std::string DefaultName;
};

// The CSV cover wizard as the base drives it: laid out from a form layout, shown only once its
// file choice succeeded.
class WedgeCSVCoversWizard {
public:
    virtual ~WedgeCSVCoversWizard() = default;
    virtual PersistedWindow& Layout() = 0;
    virtual bool LoadFile() = 0;
    // True when the wizard added covers to the plan.
    virtual bool ShowModal() = 0;
};

// The dialogs the feed wedge base's commands open; the input box is Rename's.
enum class TWedgeDialog : std::uint8_t {
    wdNewMob,
    wdCDax,
    wdPlateMeter,
    wdCSVCovers,
    wdFeedReader,
    wdInputQuery
};

// The dialogs the feed wedge base opens. The window program registers its forms; a command whose
// dialog the registration does not hold is disabled with a hint naming it, and does nothing when
// called. Without a registration no dialog is held.
class WedgeBaseDialogs {
public:
    virtual ~WedgeBaseDialogs() = default;
    // Whether the registration has that dialog; the answers of the others are never asked.
    virtual bool Holds(TWedgeDialog dialog) const = 0;
    // The new-mob dialog at the screen point (left, top), on the plan's calendar; empty when not
    // confirmed.
    virtual std::optional<TWedgeNewMobChoice> NewMob(TCalendar& calendar, int left, int top) = 0;
    // The pasture meter import: the cover point it made, null when cancelled.
    virtual TCoverPoint* CDax(TPlan& plan, std::int32_t date) = 0;
    // The plate-meter and feed-reader imports: true when they added covers to the plan.
    virtual bool PlateMeter(TPlan& plan, std::int32_t date) = 0;
    // Null when the wizard cannot be made.
    virtual std::unique_ptr<WedgeCSVCoversWizard> CSVCovers(TPlan& plan, std::int32_t date) = 0;
    virtual bool FeedReader(TPlan& plan) = 0;
    // An input box; false when cancelled.
    virtual bool InputQuery(const std::string& caption, const std::string& prompt,
                            std::string& value) = 0;
};
// What a command's hint names while its dialog is missing ("the new mob dialog
// (TfrmWedgeNewMob)").
std::string WedgeDialogName(TWedgeDialog dialog);
WedgeBaseDialogs* RegisteredWedgeBaseDialogs();
class WedgeBaseDialogsScope {
public:
    explicit WedgeBaseDialogsScope(WedgeBaseDialogs& dialogs);
    ~WedgeBaseDialogsScope();
    WedgeBaseDialogsScope(const WedgeBaseDialogsScope&) = delete;
    WedgeBaseDialogsScope& operator=(const WedgeBaseDialogsScope&) = delete;

private:
    WedgeBaseDialogs* m_previous;
};

// What the base tells the detail screens that need more than the selected object: the crop and
// nitrogen details switch to paddock mode, the cover detail learns its host.
class WedgePaddockModeDetail {
public:
    virtual ~WedgePaddockModeDetail() = default;
    virtual void SetPaddockMode(bool on) = 0;
};
class WedgeHostedCoverDetail {
public:
    virtual ~WedgeHostedCoverDetail() = default;
    virtual void SetWedgeHost(TFrameWedgeBase* host) = 0;
};

// One of the base's three tool bars: a wide button, then duplicate and delete icons.
struct TWedgeToolBar {
    bool Visible = false;
    bool Enabled = true;
    int Height = 30;
    bool RaisedInnerBevel = false;
    TPanelButton Wide;
    TPanelButton Duplicate;
    TPanelButton Delete;
};

// The master-detail base of the feed wedge screens: on the left the list of one kind of object
// of the selected farm's working plan (blocks, mobs, sub-mobs or cover points) under a header and
// a tool bar; on the right the detail screen of the selected object. Derived screens choose the
// filler, the tool bar and the detail class. Owns the list, tool bars, menus and the detail
// screen; the plan and the listed objects belong to the farm. Commands change the model and leave
// the refresh to the change notification; while the view or its plan is locked they change
// nothing.
class TFrameWedgeBase : public TFrameDisplay {
public:
    TFrameWedgeBase();
    ~TFrameWedgeBase() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPlan* Plan() const { return FPlan; }
    TCalendar* Cal() const { return FCal; }
    TFeedWedge* Wedge() const { return FWedge; }

    TUndoObject* SubObject() const { return FSubObject; }
    // An object not of the bound plan (or any while none is bound) is taken as null; then the
    // detail and the buttons follow.
    void SetSubObject(TUndoObject* value);
    bool IsPlanObject(const TUndoObject* object) const;
    // The view's own lock or its plan's.
    bool IsLocked() const;

    void Refresh() override;
    void RefreshColor() override;
    void TidyUp() override;
    void AfterUndo() override;
    virtual void ShowSubFrame();
    virtual void EnableButtons();

    void FillBlockList();
    void FillMobList();
    void FillSubMobList(bool currentOnly);
    void FillCoverList();

    // The commands.
    void NewBlock();
    void NewMob();
    void NewCDAXEvent();
    void NewPlateMeterEvent();
    void NewCSVEvent();
    void NewFeedReaderEvent();
    void NewManualEvent();
    void DeleteItem();
    void DuplicateItem();
    void itmRenameClick();
    // The list's select handler.
    void ListItemSelect(TMenuPanelItem& item);
    // Keeps the new width of the left panel in the panel layouts.
    void Splitter2Moved(int newWidth);

    // The default date of a new cover measurement: today, not before the run, and, with the
    // bound, not after it; then the first day without a plan cover point.
    std::int32_t DefaultCoverDate(bool boundByRunEnd) const;

    // The controls the widget shows.
    TMenuPanel& MenuPanel1() const { return *m_menuPanel; }
    const std::string& HeaderCaption1() const { return m_headerCaption1; }
    TColor HeaderFace1() const { return m_headerFace1; }
    TColor HeaderText1() const { return m_headerText1; }
    TWedgeToolBar& pnlToolBarMob() { return m_toolBarMob; }
    TWedgeToolBar& pnlToolBarEvent() { return m_toolBarEvent; }
    TWedgeToolBar& pnlToolBarBlock() { return m_toolBarBlock; }
    bool NoEditLabelVisible() const { return m_isNoEditVisible; }
    const std::string& NoEditLabelText() const { return m_noEditText; }
    PopupMenuModel& mnuList() { return m_mnuList; }
    PopupMenuModel& mnuNewEvent() { return m_mnuNewEvent; }
    bool ClientVisible() const { return m_isClientVisible; }
    int LeftWidth() const { return m_leftWidth; }
    TFrameDisplay* Frame() const { return FFrame.get(); }
    static const TImageList& ImageList1();
    // Where the widget shows the "New Mob" button on the screen (the dialog opens there).
    int NewMobButtonLeft = 0;
    int NewMobButtonTop = 0;
    // The panel layout key of the left panel.
    virtual std::string PanelLayoutName() const { return "FrameWedgeBase"; }

    std::function<void(TFrameWedgeBase& sender)> OnChange;
    // The widget: repaint after a change of state; make and drop the detail's widget.
    std::function<void()> onContentChanged;
    std::function<void()> onSubFrameCreated;
    std::function<void()> onSubFrameReleasing;

protected:
    void setHeaderCaption1(const std::string& caption) { m_headerCaption1 = caption; }
    // Named "New", "Duplicate", "Delete" or "Rename".
    PopupMenuEntry& listEntry(const std::string& caption);
    // Gives the list menu's "New" its command; a "New" that runs NewMob is enabled and hinted as
    // the "New Mob" button is.
    void assignNew(void (TFrameWedgeBase::*command)());
    void contentChanged();

    TPlan* FPlan = nullptr;
    TCalendar* FCal = nullptr;
    TFeedWedge* FWedge = nullptr;
    TUndoObject* FSubObject = nullptr;
    const TFrameDisplayClass* FSubFrameClass = nullptr;
    std::unique_ptr<TFrameDisplay> FFrame;
    bool FIncludeAll = false;
    std::string FSubCaption;
    int FImageIndex = 0;
    bool FHasTable = false;
    bool FWarnCrop = false;
    bool FWarnNitr = false;

private:
    // The fillers' steps 1, 2 (adding), then 3 to 5 once the items are in.
    TMenuPanelItem& addListItem(const std::string& caption, const std::string& subCaption,
                                TUndoObject* object, int imageIndex);
    void finishFill();
    void releaseFrame();
    void LogActivity(std::uint32_t code) const;
    void newImportEvent(const char* element, TWedgeDialog dialog);
    TFarm* farm() const;

    std::unique_ptr<TMenuPanel> m_menuPanel;
    std::string m_headerCaption1;
    TColor m_headerFace1 = clBtnFace;
    TColor m_headerText1 = clWindowText;
    TWedgeToolBar m_toolBarMob;
    TWedgeToolBar m_toolBarEvent;
    TWedgeToolBar m_toolBarBlock;
    bool m_isNoEditVisible = false;
    std::string m_noEditText;
    PopupMenuModel m_mnuList;
    PopupMenuModel m_mnuNewEvent;
    bool m_isClientVisible = false;
    int m_leftWidth = 185;
    void (TFrameWedgeBase::*m_newCommand)() = nullptr;
};

}  // namespace verdane
