/*
 * Joins the cover screen, the growth editor and the measurement list into one page. Refresh
 * resolves the plan and farm from the selected object, reads the stored panel height and setting,
 * passes the object and lock to the three screens, and then derives the visibility flags.
 * FrameResize comes last and calls OnLayout, through which the widget places the panels. The tool
 * buttons change FShowGrowthRate and refresh, while printing, export and copying take the cover
 * screen first and the growth editor second.
 */
#include "screens/21-pasture/cover/FramePasture.h"

#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/Farm.h"
#include "farm/PastoralBlock.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/rtl/FileIO.h"
#include "screens/21-pasture/cover/FrameCover2.h"
#include "screens/21-pasture/cover/FrameCoverEvents.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ShowHide.h"
#include "shell/ViewHost.h"

#include <optional>

namespace verdane {

const TFrameDisplayClass& TFramePasture::Class() {
    return DeclareFrameDisplayClass<TFramePasture>("TFramePasture", TFrameDisplay::Class(),
                                                   {"Cover", "pasture", 336});
}

namespace {

constexpr const char* CoversPanelLayout = "Pasture";
constexpr const char* CoversAlwaysShowSetting = "AlwaysShowPGR";

// pnlEvents: a bottom-aligned panel whose height the page keeps.
class CoversEventsPanel final : public PersistedPanel {
public:
    // Holds a reference to the page's height, so LoadPanel writes the stored value straight into
    // m_eventsHeight through setHeight.
    explicit CoversEventsPanel(int& height) : m_height(height) {}
    PanelAlign align() const override { return PanelAlign::Bottom; }
    int width() const override { return 0; }
    int height() const override { return m_height; }
    void setWidth(int) override {}
    void setHeight(int height) override { m_height = height; }

private:
    int& m_height;
};

}  // namespace

TFramePasture::TFramePasture()
    : FFrameCover(std::make_unique<TFrameCover2b>()),
      FFrameGrowth(std::make_unique<TFramePastureGrowth2>()),
      FFrameMeasure(std::make_unique<TFrameCoverEvents>()) {
    // Plot and table always shown.
    FFrameCover->Show().SetActive(false);
    FFrameCover->Show().ShowAll();
    FFrameCover->Hosted = true;
    FFrameGrowth->Hosted = true;
    FFrameGrowth->SetHide(false);
    FFrameGrowth->ShowHideVisible = false;
    FFrameGrowth->SetHost(this);
    FFrameMeasure->Hosted = true;
    FShowGrowthRate = false;
    FFrameCover->OnLayout = [this] { FrameResize(); };
    // Growth is refreshed when a month is expanded in the cover screen.
    FFrameCover->OnMonthExpanded = [this] { FFrameGrowth->Refresh(); };
}

TFramePasture::~TFramePasture() {
    // The host link is cut while the page is still whole, so the growth editor cannot call back
    // into it during its own destruction.
    FFrameGrowth->SetHost(nullptr);
    FFrameMeasure.reset();
    FFrameGrowth.reset();
    FFrameCover.reset();
}

void TFramePasture::SetAlwaysShowPGR(bool value) {
    if (value == FAlwaysShowPGR) return;
    FAlwaysShowPGR = value;
    // Stored before Refresh below, which reads the setting back; saved later, the old value would
    // overwrite the new one.
    VerdanePersist().SetAsBool(CoversAlwaysShowSetting, value);
    m_isToolBarVisible = !value;
    if (value) FShowGrowthRate = false;
    FrameResize();
    Refresh();
}

void TFramePasture::RefreshCoverFrame() {
    FFrameCover->Refresh();
}

void TFramePasture::Refresh() {
    TFrameDisplay::Refresh();
    TUndoObject* selected = SelObject();
    auto* block = dynamic_cast<TPastoralBlock*>(selected);
    FPlan = nullptr;
    if (block)
        FPlan = block->GetAncestor<TPlan>();
    else if (auto* farm = dynamic_cast<TFarm*>(selected))
        FPlan = farm->Plan();
    else if (auto* plan = dynamic_cast<TPlan*>(selected))
        FPlan = plan;
    FFarm = FPlan ? FPlan->GetAncestor<TFarm>() : nullptr;
    CoversEventsPanel events(m_eventsHeight);
    VerdanePersist().LoadPanel(events, CoversPanelLayout);
    FAlwaysShowPGR = VerdanePersist().GetAsBool(CoversAlwaysShowSetting);
    m_isToolBarVisible = !FAlwaysShowPGR;
    m_isHeaderPanelVisible = false;
    headerChanged();
    refreshParts();
    // By default the lower panel holds the measurements, or growth once FShowGrowthRate is set.
    // With FAlwaysShowPGR on and FShowGrowthRate off, both screens are visible, growth in the top
    // part.
    m_isMeasureVisible = !FShowGrowthRate;
    m_isGrowthVisible = FAlwaysShowPGR || FShowGrowthRate;
    m_isEventsVisible = m_isMeasureVisible || !FAlwaysShowPGR;
    // Comes after the flags are set, because OnLayout makes the widget read them.
    FrameResize();
}

void TFramePasture::refreshParts() {
    // The block itself, else the farm of the plan (for a plan too); nothing without a plan.
    TUndoObject* shown = dynamic_cast<TPastoralBlock*>(SelObject()) != nullptr
                             ? SelObject()
                             : static_cast<TUndoObject*>(FFarm);
    // The lock is passed on first, so the part already has it when it takes the object or
    // refreshes.
    const auto show = [&](TFrameDisplay& part) {
        part.SetLocked(Locked());
        if (part.SelObject() != shown)
            part.SetSelObject(shown);
        else
            part.Refresh();
    };
    show(*FFrameGrowth);
    show(*FFrameMeasure);
    FFrameCover->SetIsFloating(Miniature());
    show(*FFrameCover);
}

void TFramePasture::RefreshColor() {
    TFrameDisplay::RefreshColor();
    if (FFrameCover) FFrameCover->RefreshColor();
    if (FFrameGrowth) FFrameGrowth->RefreshColor();
    if (FFrameMeasure) FFrameMeasure->RefreshColor();
    if (OnLayout) OnLayout();
}

TColor TFramePasture::ToolBarColor() const {
    return Palette().Background.Face();
}

void TFramePasture::FrameResize() {
    TFrameDisplay::FrameResize();
    m_isGrowthInTop = FAlwaysShowPGR;
    // Integer half of the top part: a height of 501 gives 250. While growth is not always shown
    // the panel takes no height.
    m_growthPanelHeight = FAlwaysShowPGR ? m_topHeight / 2 : 0;
    if (OnLayout) OnLayout();
}

void TFramePasture::btnMeasurementsClick() {
    FShowGrowthRate = false;
    Refresh();
}

void TFramePasture::btnGrowthRateClick() {
    FShowGrowthRate = true;
    Refresh();
}

void TFramePasture::Splitter1Moved(int eventsHeight) {
    m_eventsHeight = eventsHeight;
    CoversEventsPanel events(m_eventsHeight);
    VerdanePersist().SavePanel(events, CoversPanelLayout);
}

void TFramePasture::btnPrintClick() {
    // The screens are added only while the queue is ready. With SuppressDblPrinting the flag is
    // then cleared, so another click adds no second copy until it is set again; the preview opens
    // in either case.
    printing::TPrintInfo& queue = printing::PrintQueue();
    if (queue.Ready) {
        FFrameCover->AddToPrintQueue(true);
        FFrameGrowth->AddToPrintQueue(true);
        if (SuppressDblPrinting) queue.Ready = false;
    }
    if (ViewHost* viewHost = host()) viewHost->showPrintPreview();
}

void TFramePasture::ExportToFile(std::ostream& F, bool DataOnly) {
    FFrameCover->ExportToFile(F, DataOnly);
    FFrameGrowth->ExportToFile(F, DataOnly);
}

void TFramePasture::ExportPage(const std::string& path) {
    // Written beside the file and put in place whole, so a failure leaves no part of it.
    AtomicFileStream file(path);
    // A failed write throws and skips Commit, so the target file is not replaced.
    file.exceptions(std::ios::badbit);
    ExportToFile(file, false);
    file.Commit();
}

void TFramePasture::itmExportClick() {
    ViewHost* viewHost = host();
    if (viewHost == nullptr) return;
    SaveFileRequest request;
    request.Title = "Export As...";
    request.FileName = SafeFileName(DisplayCaption(), false) + ".csv";
    request.Filter = "Comma-delimited Text (*.csv)";
    const std::optional<std::string> chosen = viewHost->chooseSaveFile(request);
    // An empty answer means that no file was chosen, and nothing is written.
    if (!chosen) return;
    ExportPage(*chosen);
}

void TFramePasture::itmCopyTextClick() {
    // Each screen copies through the clipboard, so the cover text is read back before the growth
    // copy replaces it. The joined text is put there last.
    FFrameCover->CopyTextToClipboard();
    const std::string coverText = CurrentClipboard().Text();
    FFrameGrowth->CopyTextToClipboard();
    const std::string growthText = CurrentClipboard().Text();
    CurrentClipboard().SetText(coverText + '\r' + growthText);
}

}  // namespace verdane
