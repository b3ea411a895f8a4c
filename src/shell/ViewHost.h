#pragma once

#include <optional>
#include <string>

namespace verdane {

class TfrmEditTitle;
class TVerdanePalette;

// What the export command asks of the save dialog. Filter is in Qt's form
// ("Text files (*.txt);;All file types (*)").
struct SaveFileRequest {
    std::string Title;
    std::string FileName;
    std::string Filter;
};

// What a plain view needs of the widget that shows it. The widget half implements it and
// attaches itself with TViewFrame::setHost; a headless view (the console's page dump, most
// tests) has none, and then every call below is simply not made.
class ViewHost {
public:
    virtual ~ViewHost() = default;
    // The header's caption, visibility, height, font size, colours or icons changed; the host
    // reads them from the view.
    virtual void headerChanged() = 0;
    // The caption of the floating form that holds the view.
    virtual void setFormCaption(const std::string& caption) = 0;
    // Stacks the header, the warning panel and the tool bars again.
    virtual void arrangeBars() = 0;
    // Paints the view's panels, buttons, button panels and bars in the palette's colours.
    virtual void applyColors(const TVerdanePalette& palette) = 0;
    // Lays the view's controls out again for the text size newSize, from oldSize.
    virtual void rescaleControls(int oldSize, int newSize) = 0;
    // The enabled state of the output commands changed.
    virtual void outputsChanged() = 0;
    virtual void repaint() = 0;
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::string> chooseSaveFile(const SaveFileRequest& request) = 0;
    // Shows the title editor modally; true when it closed with OK.
    virtual bool editTitle(TfrmEditTitle& editor) = 0;
    virtual void showMessage(const std::string& text) = 0;
    // Shows the print preview, or, when it shows already, runs its show handler again so that
    // a newly queued item appears.
    virtual void showPrintPreview() {}
    // A report view's sub-tool bar was shown or hidden, or its Plot and Table buttons changed.
    virtual void subButtonsChanged() {}
};

}  // namespace verdane
