/*
 * Keeps what a page shows around its content: title, palette, warning bar, header menu and print
 * menu. The state lives here, and the view host, which may be null, is told to lay out, colour or
 * rescale the widgets. Refresh rebuilds colours, text scale, warnings and title from the selected
 * object; changes of month or lock lead back to it. The print menu's commands run through one
 * wrapper that turns an Error into a message. Printing shares a program-wide queue, whose Ready
 * flag tells whether a page may still be added.
 */
#include "shell/FrameDisplay.h"

#include "Common/Calendar.h"
#include "Common/MonthCode.h"
#include "Common/StoreObject.h"
#include "Common/TypeCode.h"
#include "Common/UUtility.h"
#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "farm/CloudInfo.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FileIO.h"
#include "platform/rtl/FormatDateTime.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"
#include "shell/ViewHost.h"
#include "shell/WarningPanel.h"
#include "shell/frmEditTitle.h"

#include <ostream>

namespace verdane {

namespace {

// Not owned; null while no ActivitySinkScope is alive. Each scope puts back the sink it found, so
// scopes must end in the reverse order of their start.
ActivitySink* g_activitySink = nullptr;

constexpr const char* NoTableMessage = "This page has no table to export.";

// The name with its extension (after the last dot of the file's own name) made `extension`.
std::string withExtension(const std::string& path, const std::string& extension) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot in a folder's name does not count: "/a.b/report" has its last dot at 2, before the
    // name's start at 5, so the extension is appended. "/a/report.txt" loses ".txt" first.
    if (dot == std::string::npos || dot < nameStart) return path + extension;
    return path.substr(0, dot) + extension;
}

// The farm the object lies in; null outside any farm.
TFarm* farmOfView(TUndoObject* object) {
    // FindFarm's result is cast, so an object without a TFarm above it gives null, which the
    // callers take as "no farm".
    return object ? dynamic_cast<TFarm*>(FindFarm(object)) : nullptr;
}

// The object's ancestry with its farm named as the tree names it, with its scenario, so that
// a scenario's pages never pass for the farm's.
std::string ancestryWithScenario(const TStoreObject& object, TFarm* farm) {
    std::string path = object.Ancestry();
    if (farm == nullptr || farm->ScenarioName().empty()) return path;
    const std::string name = farm->Name();
    // The farm's name must be the whole path or be followed by " : ". For a farm "Hill", the path
    // "Hill : Sheep" is changed, while "Hilltop : Sheep" is left as it is.
    if (path.compare(0, name.size(), name) == 0 &&
        (path.size() == name.size() || path.compare(name.size(), 3, " : ") == 0))
        path.replace(0, name.size(), farm->NamePlusScenario());
    return path;
}

// The program's text size at 7 for a scope, the view rescaled each way; the size comes back
// also when the scope ends by a failure.
class PrintTextSizeGuard {
public:
    explicit PrintTextSizeGuard(TFrameDisplay& view)
        : m_view(view), m_kept(VerdanePersist().ScreenText()) {
        // The setting comes before RefreshScale, which reads it to find the size to scale to. The
        // same order holds in the destructor.
        VerdanePersist().SetScreenText(7);
        m_view.RefreshScale();
    }
    ~PrintTextSizeGuard() {
        VerdanePersist().SetScreenText(m_kept);
        m_view.RefreshScale();
    }
    PrintTextSizeGuard(const PrintTextSizeGuard&) = delete;
    PrintTextSizeGuard& operator=(const PrintTextSizeGuard&) = delete;

private:
    TFrameDisplay& m_view;
    int m_kept;
};

}  // namespace

const TFrameTitleInfo* TFrameDisplayClass::PageTitle() const {
    // The nearest declared title counts, so a class that declares none shows that of its closest
    // ancestor with one.
    for (const TFrameDisplayClass* c = this; c != nullptr; c = c->Base)
        if (c->TitleInfo.Declared()) return &c->TitleInfo;
    return nullptr;
}

bool TFrameDisplayClass::InheritsFrom(const TFrameDisplayClass& other) const {
    // The walk starts at the class itself, so a class inherits from itself.
    for (const TFrameDisplayClass* c = this; c; c = c->Base)
        if (c == &other) return true;
    return false;
}

ActivitySink* RegisteredActivitySink() {
    return g_activitySink;
}

ActivitySinkScope::ActivitySinkScope(ActivitySink& sink) : m_previous(g_activitySink) {
    g_activitySink = &sink;
}

ActivitySinkScope::~ActivitySinkScope() {
    g_activitySink = m_previous;
}

TFrameDisplay::TFrameDisplay()
    : FTitle(std::make_unique<TFrameTitle>()),
      FPalette(std::make_unique<TVerdanePalette>()),
      FPanelWarning(std::make_unique<TWarningPanel>()) {
    // A copy, so that a unit's colours change this view alone and not the program's palette.
    FPalette->Assign(VerdanePalette());
    FTitle->OnChange = [this](TFrameTitle&) { titleChanged(); };
    FPanelWarning->OnClick = [this](TWarningPanel&, TWarning& warning) { warningClicked(warning); };
    FPanelWarning->Clear();
    // Item 0, whose caption mnuDisplayHeaderPopup completes each time the menu opens.
    FHeaderMenu.Add("Help Page: ");
    // EnableOutputs finds entries by caption, so a caption changed here must be changed there too.
    addCommand("Print Preview...", &TFrameDisplay::btnPrintClick);
    addCommand("Export to CSV...", &TFrameDisplay::itmExportClick);
    FPrintMenu.Add("-");
    addCommand("Copy Image to Clipboard", &TFrameDisplay::itmCopyImageClick);
    addCommand("Copy Text to Clipboard", &TFrameDisplay::itmCopyTextClick);
    FPrintMenu.Add("-");
    addCommand("Edit Page Title...", &TFrameDisplay::itmEditTitleClick);
}

void TFrameDisplay::addCommand(const std::string& caption, void (TFrameDisplay::*command)()) {
    // With a host the error ends as a message to the user; without one it goes on to the caller,
    // so that it is not lost.
    FPrintMenu.Add(caption).OnClick = [this, command](const PopupMenuEntry&) {
        try {
            (this->*command)();
        } catch (const Error& error) {
            if (ViewHost* viewHost = host())
                viewHost->showMessage(error.what());
            else
                throw;
        }
    };
}

void TFrameDisplay::enableCommand(const std::string& caption, bool enabled) {
    // A caption that matches no entry changes nothing and raises nothing.
    for (int i = 0; i < FPrintMenu.Count(); ++i)
        if (FPrintMenu.Item(i).Caption == caption) FPrintMenu.Item(i).Enabled = enabled;
}

TFrameDisplay::~TFrameDisplay() {
    // This view may have closed the queue to further pages in btnPrintClick; with the view gone,
    // the next one must be able to add its own.
    printing::PrintQueue().Ready = true;
}

const TFrameDisplayClass& TFrameDisplay::Class() {
    // Built by hand, because DeclareFrameDisplayClass needs a base class and this one has none. It
    // registers on the first call, at the latest when a derived class names it as its base.
    static const TFrameDisplayClass displayClass{
        "TFrameDisplay", nullptr, [] { return std::make_unique<TFrameDisplay>(); }, {}};
    static const TFrameDisplayClass& registered =
        frame_class_detail::RegisterDeclared(displayClass);
    return registered;
}

TFrameTitle& TFrameDisplay::Title() const {
    const TFrameDisplayClass& viewClass = ClassType();
    // Filled on first use and not in the constructor, where the virtual ClassType would still
    // answer TFrameDisplay. The class is remembered, so later calls keep an edited title instead
    // of loading the declared one again.
    if (m_titleClass != &viewClass) {
        // Noted first: the setters' change notice reads the title again.
        m_titleClass = &viewClass;
        if (const TFrameTitleInfo* info = viewClass.PageTitle()) {
            FTitle->SetPageName(info->PageName);
            FTitle->SetHelpPage(info->HelpPage);
            FTitle->UID = info->UID;
        }
    }
    return *FTitle;
}

void TFrameDisplay::SetMonthCode(std::int32_t value) {
    if (value == FMonthCode) return;
    // TidyUp runs while the old month is still set; Refresh then works with the new one.
    TidyUp();
    FMonthCode = value;
    Refresh();
}

std::string TFrameDisplay::MonthAsString() const {
    // Month code 0 stands for no month and gives an empty text; otherwise the text starts with a
    // space.
    if (FMonthCode == 0) return {};
    return " " + FormatDateTime("mmm yy", SubMonthStartDate(FMonthCode, 0));
}

void TFrameDisplay::SetLocked(bool value) {
    if (value == FLocked) return;
    FLocked = value;
    // Without an object the new lock is just kept, for the next refresh to use.
    if (SelObject()) Refresh();
}

TStoreObject* TFrameDisplay::StoreObject() const {
    // No object is an ordinary case and answers null; an object of another kind is an error in the
    // caller and raises.
    if (!SelObject()) return nullptr;
    auto* named = dynamic_cast<TStoreObject*>(SelObject());
    if (!named) throw Error("Invalid class typecast");
    return named;
}

int TFrameDisplay::WarningHeight() const {
    return FPanelWarning->Visible() ? FPanelWarning->Height() : 0;
}

std::string TFrameDisplay::HelpPage() const {
    return Title().HelpPage();
}

std::string TFrameDisplay::DisplayCaption() const {
    return Title().DisplayCaption();
}

void TFrameDisplay::SetSelObject(TUndoObject* value) {
    TViewFrame::SetSelObject(value);
    // A page with UID 0 is not logged. For the others, each call logs the page against the model
    // of the current farm, and nothing is logged when there is no current farm, no model or no
    // registered sink.
    if (Title().UID == 0) return;
    TFarmData* root = FarmData();
    TFarm* current = root ? root->Current() : nullptr;
    if (!current || !current->Cloud().HasModel()) return;
    if (ActivitySink* sink = RegisteredActivitySink())
        sink->LogActivity(*current->Cloud().Model(), Title().UID);
}

void TFrameDisplay::SetFaded(bool value) {
    TViewFrame::SetFaded(value);
    // The lightened colours go to the header alone. The palette keeps the full ones, so turning
    // fading off brings them back.
    TColor face = FPalette->Header.Face();
    TColor text = FPalette->Header.Text();
    if (value) {
        face = LightenColor(face, 90);
        text = LightenColor(text, 90);
    }
    setHeaderColors(face, text);
}

void TFrameDisplay::Refresh() {
    TViewFrame::Refresh();
    RefreshColor();
    RefreshScale();

    // Each refresh starts without warnings. A derived page must therefore call this refresh before
    // it raises its own, or they are wiped. The bars are arranged next, since the emptied panel no
    // longer needs its room.
    FPanelWarning->Clear();
    if (ViewHost* viewHost = host()) viewHost->arrangeBars();

    // An object that is no TStoreObject leaves the title's name, path and date range as they were.
    auto* named = dynamic_cast<TStoreObject*>(SelObject());
    if (named) {
        const char code = named->Code();
        TFarm* farm = farmOfView(named);
        if (code == TypeCode::Farm || code == TypeCode::Plan) {
            // A farm, or its plan: the farm's name with its scenario, as the tree shows it.
            Title().SetObjectName(farm != nullptr ? farm->NamePlusScenario() : named->Caption());
            // The object's name is the farm's own here, so a path would repeat it.
            Title().SetObjectPath({});
        } else {
            Title().SetObjectName(named->Name());
            Title().SetObjectPath(ancestryWithScenario(*named, farm));
        }
    }

    // The page may show something else now, so it may be added to the print queue again.
    printing::PrintQueue().Ready = true;

    if (named) {
        if (named->Code() == TypeCode::AllFarms) {
            auto* root = dynamic_cast<TFarmData*>(named);
            // An object with the AllFarms code need not be the root itself; the root is then taken
            // from the view.
            if (!root) root = FarmData();
            if (root) Title().DateRange = root->Cal().Display()->Caption();
        } else if (TFarm* farm = farmOfView(named)) {
            Title().DateRange = farm->FarmCal()->Display()->Caption();
        }
    }
}

void TFrameDisplay::titleChanged() {
    // A floating view shows its title as the caption of its window, a docked one in its header.
    if (IsFloating()) {
        if (ViewHost* viewHost = host()) viewHost->setFormCaption(Title().DisplayCaption());
        return;
    }
    setHeaderCaption(Title().DisplayCaption());
}

void TFrameDisplay::RefreshTitle() {
    // Pages that do not depend on a unit, and objects outside any farm, keep the unit name they
    // have.
    if (!UnitAware || !SelObject()) return;
    TFarm* farm = farmOfView(SelObject());
    if (!farm) return;
    Title().SetUnitName(farm->Plan()->Farmlets().GetUnit(SelUnit())->Name());
}

void TFrameDisplay::RefreshColor() {
    // Starts again from the program's palette, so that the colours of a unit chosen earlier do not
    // linger.
    FPalette->Assign(VerdanePalette());
    TFarm* farm = farmOfView(SelObject());
    if (UnitAware && SelUnit() >= 0 && farm && farm->ShowFarmlets()) {
        const TColor unitColor = farm->Plan()->Farmlets().GetUnit(SelUnit())->Color();
        FPalette->Header.SetFace(unitColor);
        // Keeps the header readable on any unit colour: white on a dark one, black on a light one.
        FPalette->Header.SetText(IsDarkColor(unitColor) ? clWhite : clBlack);
        // The setting spreads the unit's colour from the header to the rest of the page. Button
        // and Background must be set before ButtonPanel and Properties, which copy them.
        if (VerdanePersist().GetAsBool("UnitColors")) {
            FPalette->Background.SetFace(LightenColor(unitColor, 50));
            FPalette->Button.SetFace(LightenColor(unitColor, 90));
            FPalette->ButtonPanel.SetFace(FPalette->Button.Face());
            FPalette->ButtonDown.SetFace(LightenColor(unitColor, 80));
            FPalette->Properties.SetFace(FPalette->Background.Face());
        }
    }
    setHeaderColors(FPalette->Header.Face(), FPalette->Header.Text());
    if (ViewHost* viewHost = host()) viewHost->applyColors(*FPalette);
}

void TFrameDisplay::RefreshScale() {
    const int now = VerdanePersist().ScreenText();
    if (now == FLastScale) return;
    const int old = FLastScale;
    // Noted before the host is called, so that a refresh set off by the rescaling finds nothing
    // left to do.
    FLastScale = now;
    if (ViewHost* viewHost = host()) viewHost->rescaleControls(old, now);
}

void TFrameDisplay::Warn(const std::string& AText, const std::string& AHelpPage, bool AUrgent) {
    // The bars move only when the panel gains its first height. After a refresh the first warning
    // arranges them; a second finds the room already there.
    const bool hadHeight = FPanelWarning->Height() > 0;
    if (!FPanelWarning->Warn(AText, AHelpPage, AUrgent) || hadHeight) return;
    if (ViewHost* viewHost = host()) viewHost->arrangeBars();
}

void TFrameDisplay::EnableOutputs(bool AImage, bool AText) {
    // Two flags govern four commands: the image flag covers preview and image copy, the text flag
    // covers export and text copy.
    m_isImageEnabled = AImage;
    m_isTextEnabled = AText;
    enableCommand("Print Preview...", AImage);
    enableCommand("Copy Image to Clipboard", AImage);
    enableCommand("Export to CSV...", AText);
    enableCommand("Copy Text to Clipboard", AText);
    if (ViewHost* viewHost = host()) viewHost->outputsChanged();
}

void TFrameDisplay::CopyTextToClipboard() {
    // The base page has no table. This function and the three after it are for pages with one to
    // override; called from the menu, the error is shown as a message.
    throw Error(NoTableMessage);
}

void TFrameDisplay::CopyImageToClipboard() {
    throw Error(NoTableMessage);
}

void TFrameDisplay::GetCSV1(std::vector<std::string>& Lines) {
    throw Error(NoTableMessage);
}

void TFrameDisplay::ExportToFile(std::ostream& F, bool DataOnly) {
    throw Error(NoTableMessage);
}

std::string TFrameDisplay::ExportBaseName() const {
    // Two exports of a page on one day propose the same name, as the date is its only changing
    // part.
    return SafeFileName(Title().FileName(), false) + " [" + FormatDateTime("dd-mmm-yyyy", Now()) +
           "]";
}

void TFrameDisplay::itmExportClick() {
    ViewHost* viewHost = host();
    if (!viewHost) return;
    const std::string baseName = ExportBaseName();
    SaveFileRequest request;
    request.Title = "Export As...";
    request.FileName = baseName + (ExportAsTXT ? ".txt" : ".csv");
    request.Filter = std::string(ExportAsTXT ? "" : "Comma-delimited files (*.csv);;") +
                     "Text files (*.txt);;All file types (*)";
    const std::optional<std::string> chosen = viewHost->chooseSaveFile(request);
    if (!chosen) return;
    const std::string path = ExportAsTXT ? *chosen : withExtension(*chosen, ".csv");
    try {
        // Written beside the file and put in place whole, so a failure leaves no part of it.
        AtomicFileStream file(path);
        // A failed write then raises at once instead of just setting a flag, so Commit is not
        // reached and the unfinished file is not put in place.
        file.exceptions(std::ios::badbit);
        ExportToFile(file, false);
        file.Commit();
    } catch (const FileError&) {
        viewHost->showMessage("Could not write to this file (" + baseName + ").  \r\r" +
                              "It may in use by Excel or some other program.");
    }
}

void TFrameDisplay::btnPrintClick() {
    // Answering false cancels the command before the text size or the queue is touched.
    if (!ChooseGroupsToPrint()) return;
    const PrintTextSizeGuard textSize(*this);
    printing::TPrintInfo& queue = printing::PrintQueue();
    // With SuppressDblPrinting, a second press shows the preview again but adds no second copy,
    // until a refresh or the end of a view sets Ready. A hosted view adds its page whatever the
    // flag says.
    if (queue.Ready || Hosted) {
        AddToPrintQueue(true);
        if (SuppressDblPrinting) queue.Ready = false;
    }
    if (ViewHost* viewHost = host()) viewHost->showPrintPreview();
}

void TFrameDisplay::itmCopyImageClick() {
    // Must stay alive until the image is copied: its end restores the text size, also when
    // CopyImageToClipboard raises.
    const PrintTextSizeGuard textSize(*this);
    CopyImageToClipboard();
}

void TFrameDisplay::itmEditTitleClick() {
    ViewHost* viewHost = host();
    if (!viewHost) return;
    TfrmEditTitle editor;
    // The editor works on a copy, so cancelling leaves the page's title untouched.
    editor.Title().Assign(*FTitle);
    if (!viewHost->editTitle(editor)) return;
    Title().Assign(editor.Title());
    Refresh();
}

void TFrameDisplay::btnHelpClick() {
    // HelpPage is virtual, so a container sends the page of its chosen tab.
    if (OnHelp) OnHelp(*this, HelpPage());
}

void TFrameDisplay::mnuDisplayHeaderPopup() {
    // Built on opening, because the help page can change while the view lives, as with a
    // container's tabs.
    FHeaderMenu.Item(0).Caption = "Help Page: " + HelpPage();
}

void TFrameDisplay::warningClicked(TWarning& warning) {
    // A warning without a help page of its own ignores the click.
    if (OnHelp && warning.HelpExists()) OnHelp(*this, warning.HelpPage);
}

}  // namespace verdane
