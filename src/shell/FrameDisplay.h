#pragma once

#include "controls/model/PopupMenuModel.h"
#include "shell/ViewFrame.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verdane {

class Canvas;
struct TPrintRects;
class TFrameDisplay;
class TFrameTitle;
class TStoreObject;
class TVerdanePalette;
class TWarning;
class TWarningPanel;

// What a view class says of its page: the title's page name, its help page (empty: derived from
// the page name) and its activity code (0: none). The view base puts them into the title.
struct TFrameTitleInfo {
    TFrameTitleInfo() = default;
    TFrameTitleInfo(std::string pageName, std::string helpPage = {}, std::uint32_t uid = 0)
        : PageName(std::move(pageName)), HelpPage(std::move(helpPage)), UID(uid) {}

    std::string PageName;
    std::string HelpPage;
    std::uint32_t UID = 0;

    // A class that declares none takes its base's.
    bool Declared() const { return !PageName.empty() || !HelpPage.empty() || UID != 0; }
};

// The class of a view (the platform's class reference): its name as the screens are known by,
// its base class, a factory of the plain view and what it says of its page. Every view class
// answers its own; the window half finds a view's widget by the class, walking to the base while
// no widget is known.
struct TFrameDisplayClass {
    std::string ClassName;
    // Null for TFrameDisplay itself.
    const TFrameDisplayClass* Base = nullptr;
    std::function<std::unique_ptr<TFrameDisplay>()> Create;
    TFrameTitleInfo TitleInfo;

    // This class or one derived from it.
    bool InheritsFrom(const TFrameDisplayClass& other) const;
    // Its own title info when it declares one, else its nearest base's; null when none does.
    const TFrameTitleInfo* PageTitle() const;
};

// Where views count the uses of their pages against the current farm's cloud model. The cloud
// code registers one for its lifetime; with none registered nothing is counted.
class TCloudModel;
class ActivitySink {
public:
    virtual ~ActivitySink() = default;
    virtual void LogActivity(TCloudModel& model, std::uint32_t code) = 0;
};
ActivitySink* RegisteredActivitySink();
class ActivitySinkScope {
public:
    explicit ActivitySinkScope(ActivitySink& sink);
    ~ActivitySinkScope();
    ActivitySinkScope(const ActivitySinkScope&) = delete;
    ActivitySinkScope& operator=(const ActivitySinkScope&) = delete;

private:
    ActivitySink* m_previous;
};

// The base of every content view: the view's title, its own copy of the colour palette, the
// warning panel under the header, the locked state, the month code, the rescaling of its
// controls when the program's text size changes, and the output commands every view offers
// (print preview through the print queue, export to a file, copy image and text, edit the page
// title); it lays out and frames the printed blocks of the report views. It owns its title,
// palette and warning panel. A view with a table provides CopyTextToClipboard,
// CopyImageToClipboard, GetCSV1 and ExportToFile; here they raise Error "This page has no table
// to export.".
class TFrameDisplay : public TViewFrame {
public:
    TFrameDisplay();
    ~TFrameDisplay() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The title, given the page name, help page and activity code of the view's class whenever
    // the class it was last given them for is not the view's (so once the view is built).
    TFrameTitle& Title() const;
    TVerdanePalette& Palette() const { return *FPalette; }
    TWarningPanel& PanelWarning() const { return *FPanelWarning; }

    std::int32_t MonthCode() const { return FMonthCode; }
    // A new code tidies up, stores and refreshes.
    void SetMonthCode(std::int32_t value);
    // A space and the month as "mmm yy"; empty without a month.
    std::string MonthAsString() const;
    bool Locked() const { return FLocked; }
    // A change refreshes when an object is selected.
    void SetLocked(bool value);
    bool SuppressDblPrinting = true;
    bool ExportAsTXT = false;
    bool Hosted = false;
    // The text size the controls are laid out for.
    int LastScale() const { return FLastScale; }
    bool Editable = false;
    // A price or payment view, set in its constructor.
    bool FFinancial = false;
    int Tag1 = 0;
    bool TenDaily = false;
    // The view follows the selected farm unit: its name in the title, its colours.
    bool UnitAware = false;
    bool PrintWithTopMargin = true;
    bool PrintWithBottomMargin = true;
    bool PrintWithHeader = true;
    bool PrintWithLogo1 = true;

    // The selected object as a named object; null without one. Raises Error for an object that
    // is not named.
    TStoreObject* StoreObject() const;
    // The warning panel's height while it shows, else 0.
    int WarningHeight() const;
    virtual std::string HelpPage() const;

    std::string DisplayCaption() const override;
    // The selection, then one use of the page's activity code against the current farm's cloud
    // model.
    void SetSelObject(TUndoObject* value) override;
    // The icons, then the header in the palette's header colours, lightened 90 % when faded.
    void SetFaded(bool value) override;
    // Colours and text size, the warnings cleared and the bars arranged, the object's name and
    // path into the title, the date range of its farm's display range.
    void Refresh() override;
    // A copy of the program palette, in the farm unit's colours for a unit-aware view.
    void RefreshColor() override;
    // The farm unit's name into the title of a unit-aware view.
    void RefreshTitle() override;

    // Adds a warning; the bars are arranged again when the panel was empty.
    void Warn(const std::string& AText, const std::string& AHelpPage = {}, bool AUrgent = false);
    // Print preview and copy image by the first flag, export and copy text by the second.
    void EnableOutputs(bool AImage, bool AText);
    bool ImageOutputsEnabled() const { return m_isImageEnabled; }
    bool TextOutputsEnabled() const { return m_isTextEnabled; }

    // When the text size differs from the one the controls are laid out for, the host rescales
    // them from the old size to the new.
    virtual void RefreshScale();
    virtual void FrameResize() {}
    virtual void AddToPrintQueue(bool ANewItem) {}
    virtual void CopyTextToClipboard();
    virtual void CopyImageToClipboard();
    virtual void GetCSV1(std::vector<std::string>& Lines);
    // F is opened and closed by the caller; DataOnly leaves out everything but the table.
    virtual void ExportToFile(std::ostream& F, bool DataOnly);
    virtual void Print() {}
    // Asked before printing: false stops it (a view of several groups lets the user choose).
    virtual bool ChooseGroupsToPrint() { return true; }
    virtual void AfterUndo() {}

    // The commands of the tool bar and menus.
    // At text size 7: the view queued as a new item when the queue is ready or the view hosted
    // (the queue is then not ready again until the next refresh, unless SuppressDblPrinting is
    // off), then the preview shown through the host. The text size returns also on failure.
    virtual void btnPrintClick();
    // CopyImageToClipboard at text size 7, which returns also on failure.
    virtual void itmCopyImageClick();
    // Asks for a file named after the title and the date and writes the view's export into it;
    // a file that cannot be written is reported, other failures pass on.
    virtual void itmExportClick();
    virtual void itmCopyTextClick() { CopyTextToClipboard(); }
    // The title editor on a copy of the title; OK takes the copy and refreshes.
    void itmEditTitleClick();
    void btnHelpClick();
    void btnDairyClick() { Refresh(); }
    void OnEnterControl() {}
    // The Print button's menu: its entries run the output commands, showing any failure's
    // message through the host; EnableOutputs greys them.
    PopupMenuModel& PrintMenu() { return FPrintMenu; }
    // The header's menu, its one item captioned for the help page as the menu opens.
    PopupMenuModel& HeaderMenu() { return FHeaderMenu; }
    void mnuDisplayHeaderPopup();

    // The export's base name: the file-name caption made safe, then the date in brackets.
    std::string ExportBaseName() const;

    // The rectangles of a printed block of content W by H pixels at D pixels per inch: a header
    // of 5/18 inch (without WithHeader none) with the logo (WithLogo and PrintWithLogo1) and the
    // version label (ShowVersion), margins of 1/9 inch at the sides and, by the flags, above
    // and below.
    void LayoutPrintRects(int W, int H, int D, bool WithHeader, bool WithTopMargin,
                          bool WithBottomMargin, bool WithLogo, bool ShowVersion,
                          TPrintRects& ARects) const;
    // The logo, the version label, the outlines of header and frame, and the frame's
    // seven-pixel shadow at its right and bottom, on a canvas at D pixels per inch.
    void DrawPrintFrame(Canvas& ACanvas, int D, bool ShowVersion, const TPrintRects& ARects) const;

    std::function<void(TFrameDisplay& sender, const std::string& HelpPage)> OnHelp;

private:
    void titleChanged();
    void warningClicked(TWarning& warning);
    void addCommand(const std::string& caption, void (TFrameDisplay::*command)());
    void enableCommand(const std::string& caption, bool enabled);

    std::unique_ptr<TFrameTitle> FTitle;
    std::unique_ptr<TVerdanePalette> FPalette;
    std::unique_ptr<TWarningPanel> FPanelWarning;
    std::int32_t FMonthCode = 0;
    bool FLocked = false;
    int FLastScale = 8;
    bool m_isImageEnabled = true;
    bool m_isTextEnabled = true;
    PopupMenuModel FHeaderMenu;
    PopupMenuModel FPrintMenu;
    // The class whose title info the title holds.
    mutable const TFrameDisplayClass* m_titleClass = nullptr;
};

// A descriptor of a view class derived from TFrameDisplay, not registered (tests); screens
// declare theirs with DeclareFrameDisplayClass (FrameClassRegistry.h).
template <class View>
TFrameDisplayClass MakeFrameDisplayClass(std::string name, const TFrameDisplayClass& base,
                                         TFrameTitleInfo titleInfo = {}) {
    return {std::move(name), &base, [] { return std::unique_ptr<TFrameDisplay>(new View()); },
            std::move(titleInfo)};
}

}  // namespace verdane
