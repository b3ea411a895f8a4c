/*
 * Runs a row of tab views as one page. AddFrame puts a view and its button at the same position of
 * two parallel lists, and the button's tag carries that position back to TabButtonClick, which
 * sets the chosen index and refreshes. Refresh hands the container's lock and object to the tabs,
 * colours the buttons and lets the container host show the chosen view. The chosen index is read
 * from the settings on first need and written back by the destructor.
 */
#include "shell/FrameContainer.h"

#include "Common/VerdanePalette.h"
#include "Common/VerdanePersist.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"
#include "platform/ini/IniFile.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

namespace {

constexpr int TabButtonWidth = 150;
constexpr int CloseButtonSize = 24;

// The tab glyph: a sheet with a folded corner on the transparent colour of the bottom-left pixel.
Bitmap tabGlyphPicture() {
    constexpr TColor transparent = 0x00FF00FF;
    constexpr TColor outline = 0x00606060;
    Bitmap picture(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixel(x, y, transparent);
    for (int y = 2; y <= 13; ++y)
        for (int x = 3; x <= 12; ++x)
            picture.SetPixel(x, y, x == 3 || x == 12 || y == 2 || y == 13 ? outline : clWhite);
    // The fold runs down from the top right corner of the sheet: (12,2), (11,3), (10,4).
    for (int i = 0; i < 3; ++i) picture.SetPixel(12 - i, 2 + i, outline);
    return picture;
}

// The header's close icon as a glyph: a dark cross.
Bitmap closeGlyphPicture() {
    constexpr TColor transparent = 0x00FF00FF;
    constexpr TColor cross = 0x00404040;
    Bitmap picture(17, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) picture.SetPixel(x, y, transparent);
    // Each stroke is two pixels wide. Row 5 paints columns 5, 6 and 11, 12; in row 8 both strokes
    // meet on 8 and 9; row 11 mirrors row 5.
    for (int i = 0; i < 7; ++i) {
        picture.SetPixel(5 + i, 5 + i, cross);
        picture.SetPixel(6 + i, 5 + i, cross);
        picture.SetPixel(11 - i, 5 + i, cross);
        picture.SetPixel(12 - i, 5 + i, cross);
    }
    return picture;
}

}  // namespace

TFrameContainer::TFrameContainer() : FClose(std::make_unique<TPanelButton>()) {
    TPanelButton& close = *FClose;
    close.SetAlign(PanelAlign::Right);
    close.SetBounds(0, 0, CloseButtonSize, CloseButtonSize);
    close.SetCaption({});
    close.SetBevelled(false);
    close.SetGlyph(closeGlyphPicture());
    close.SetVisible(CloseVisible());
    close.OnClick = [this](TPanelButton&) { btnCloseClick(); };
}

TFrameContainer::~TFrameContainer() {
    // A settings file that cannot be written loses the chosen tab, not the program.
    try {
        VerdanePersist().SetAsInt(indexKey(), FSelIndex);
    } catch (const IniFileError&) {
    }
    // Cleared here, while the container's members still exist, so that the host drops its widgets
    // and each view is tidied up before it is freed.
    Clear();
}

const TFrameDisplayClass& TFrameContainer::Class() {
    return DeclareFrameDisplayClass<TFrameContainer>("TFrameContainer", TFrameDisplay::Class());
}

void TFrameContainer::AddFrame(const TFrameDisplayClass& FrameClass, const std::string& Caption) {
    FFrames.push_back(FrameClass.Create());
    TFrameDisplay& frame = *FFrames.back();

    auto button = std::make_unique<TPanelButton>();
    button->SetAlign(PanelAlign::Left);
    // The full width, until the next Resize shares out the bar.
    button->SetWidth(TabButtonWidth);
    button->SetCaption(Caption.empty() ? frame.Title().PageName() : Caption);
    // The view is in the list already, so Count() - 1 is its own index: the third tab gets tag 2.
    button->SetTag(Count() - 1);
    button->SetFont(ScreenFont("Tahoma", 9));
    button->SetBevelled(false);
    button->SetAutoHideCaption(false);
    button->SetGlyph(tabGlyphPicture());
    button->SetGlyphOpaque(false);
    button->OnClick = [this](TPanelButton& sender) { TabButtonClick(sender); };
    FButtons.push_back(std::move(button));

    // Told last, when both GetFrame and GetButton answer for the new index.
    if (m_containerHost) m_containerHost->tabAdded(Count() - 1);
}

void TFrameContainer::Clear() {
    // The host comes first: its widgets refer to views and buttons that the loop frees.
    if (m_containerHost) m_containerHost->tabsClearing();
    while (!FFrames.empty()) {
        FFrames.back()->TidyUp();
        FFrames.pop_back();
        FButtons.pop_back();
    }
}

TFrameDisplay* TFrameContainer::SelectedFrame() const {
    // A stored index may exceed the tabs there are: 3 with two tabs gives null.
    return FSelIndex >= 0 && FSelIndex < Count() ? &GetFrame(FSelIndex) : nullptr;
}

void TFrameContainer::TabButtonClick(TPanelButton& Sender) {
    FSelIndex = Sender.Tag();
    Refresh();
}

void TFrameContainer::btnCloseClick() {
    if (OnCloseBox) OnCloseBox(*this);
}

std::string TFrameContainer::indexKey() const {
    // Takes the title's own help page, not HelpPage(), which answers for the chosen tab and needs
    // the index first: the two would call each other without end.
    return Title().HelpPage() + "index";
}

void TFrameContainer::readSelIndex() const {
    if (FSelIndex == -1) FSelIndex = VerdanePersist().GetAsInt(indexKey());
}

void TFrameContainer::Refresh() {
    TFrameDisplay::Refresh();

    const TColorPair& face = VerdanePalette().MenuPanel;
    m_toolBarColor = face.Face();
    FClose->SetColor(face.Face());
    if (FClose->Visible() != CloseVisible()) {
        // A width of 0 means that no Resize has given the bar a width yet.
        FClose->SetVisible(CloseVisible());
        // The tabs share what the close button leaves.
        if (m_width > 0) Resize(m_width);
    }

    readSelIndex();

    for (int i = 0; i < Count(); ++i) {
        TFrameDisplay& frame = GetFrame(i);
        frame.SetLocked(Locked());
        frame.SetSelObject(SelObject());
        frame.Refresh();
        TPanelButton& button = GetButton(i);
        verdane::Font font = button.Font();
        if (i == FSelIndex) {
            button.SetColor(clHighlight);
            font.Color = clHighlightText;
        } else {
            button.SetColor(face.Face());
            font.Color = face.Text();
        }
        button.SetFont(font);
    }
    if (m_containerHost) m_containerHost->tabsShown();
}

void TFrameContainer::RefreshColor() {
    TFrameDisplay::RefreshColor();
    for (const auto& frame : FFrames) frame->RefreshColor();
}

std::string TFrameContainer::HelpPage() const {
    readSelIndex();
    if (const TFrameDisplay* frame = SelectedFrame()) return frame->HelpPage();
    return {};
}

void TFrameContainer::Resize(int AWidth) {
    m_width = AWidth;
    // Without tabs there is nothing to share.
    if (FFrames.empty()) return;
    // With a width of 624 and a 24-pixel close button, 600 remain: three tabs would get 200 and
    // are held to 150, five get 120 each. The division is whole, so seven get 85 and 5 pixels stay
    // unused.
    const int available = AWidth - (FClose->Visible() ? FClose->Width() : 0);
    const int share = std::min(available / Count(), TabButtonWidth);
    for (const auto& button : FButtons) button->SetWidth(share);
}

}  // namespace verdane
