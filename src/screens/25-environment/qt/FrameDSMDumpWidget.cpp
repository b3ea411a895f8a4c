/*
 * Puts eight radio buttons on a report page's sub-tool bar and keeps them in step with the page's
 * selected group. A press goes to the page through ClickGroupButton, and subButtonsChanged sets
 * the buttons from the page again. The inherited Plot and Table buttons serve as groups 0 and 1.
 * The page's question for a file name is answered by a modal dialog, installed for the whole
 * program by a static scope object.
 */
#include "screens/25-environment/qt/FrameDSMDumpWidget.h"

#include "Common/VerdanePalette.h"
#include "controls/PanelButtonWidget.h"
#include "controls/model/PanelButton.h"
#include "controls/model/PanelFrame.h"
#include "farm/Farm.h"
#include "screens/17-dialogs/qt/FrmDSMConfirmDialog.h"
#include "screens/25-environment/FFrameDSMDump.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QApplication>
#include <QDialog>

namespace verdane {

namespace {

constexpr int dsmButtonWidth = 88;

[[maybe_unused]] const TFrameDisplayClass& dsmDumpWidget =
    RegisterFrameWidget<FrameDSMDumpWidget>(TFrameDSMDump::Class());

// The window's confirmation form; a test's own scope hides it while it lasts.
class WindowDSMDumpDialogs : public DSMDumpDialogs {
public:
    std::optional<std::string> ConfirmDSM(TFarm& farm, bool includeMonth) override {
        FrmDSMConfirmDialog dialog(QApplication::activeWindow());
        dialog.SetIncludeMonth(includeMonth);
        dialog.SetFarm(&farm);
        // Both the dialog's result and the model's OK must agree, otherwise the caller gets no
        // file name.
        if (dialog.exec() != QDialog::Accepted || !dialog.Model().OK) return std::nullopt;
        return dialog.Model().FileName();
    }
};

WindowDSMDumpDialogs windowDSMDumpDialogs;
// Declared after the dialogs object it is given, so it is built later and destroyed first.
const DSMDumpDialogsScope windowDSMDumpDialogsScope(windowDSMDumpDialogs);

}  // namespace

FrameDSMDumpWidget::FrameDSMDumpWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    m_buttons[0] = &FrameReportWidget::btnPlot();
    m_buttons[1] = &FrameReportWidget::btnTable();
    PanelFrameWidget& sub = PanelFrameSubToolBar();
    // Groups 0 and 1 exist already, so new buttons start at the third place: group 2 stands at 1 +
    // 2 * 88 = 177.
    for (int g = 2; g < TFrameDSMDump::GroupCount; ++g)
        m_buttons[static_cast<std::size_t>(g)] =
            AddToolButton(sub, ToolButtonLook("", 1 + g * dsmButtonWidth, dsmButtonWidth, 1, 22)
                                   .Aligned(PanelAlign::Left)
                                   .Radio());
    for (int g = 0; g < TFrameDSMDump::GroupCount; ++g) {
        TPanelButton& button = m_buttons[static_cast<std::size_t>(g)]->Button();
        button.SetCaption(TFrameDSMDump::GroupButtonCaptions[static_cast<std::size_t>(g)]);
        // The flag keeps a change made by subButtonsChanged from going back to the page as a
        // user's click.
        button.OnClick = [this, g](TPanelButton&) {
            if (!m_isSyncingGroups) Page().ClickGroupButton(g);
        };
    }
    // Virtual calls made while the base is being constructed don't reach this class, so the first
    // sync is made here.
    subButtonsChanged();
}

FrameDSMDumpWidget::~FrameDSMDumpWidget() = default;

TFrameDSMDump& FrameDSMDumpWidget::Page() const {
    return static_cast<TFrameDSMDump&>(View());
}

PanelButtonWidget& FrameDSMDumpWidget::GroupButton(int group) const {
    return *m_buttons.at(static_cast<std::size_t>(group));
}

void FrameDSMDumpWidget::applyColors(const TVerdanePalette& palette) {
    FrameReportWidget::applyColors(palette);
    // The first two entries are the base widget's own buttons and are left to the base call.
    for (std::size_t g = 2; g < m_buttons.size(); ++g) {
        if (m_buttons[g] == nullptr) continue;
        m_buttons[g]->Button().SetColor(palette.Button.Face());
        m_buttons[g]->Button().SetDownColor(palette.ButtonDown.Face());
    }
}

void FrameDSMDumpWidget::subButtonsChanged() {
    m_isSyncingGroups = true;
    FrameReportWidget::subButtonsChanged();
    // The last slot is filled last, so null here means the constructor is still adding buttons;
    // the flag must be lowered on this way out too.
    if (m_buttons[7] == nullptr) {
        m_isSyncingGroups = false;
        return;
    }
    for (int g = 0; g < TFrameDSMDump::GroupCount; ++g)
        m_buttons[static_cast<std::size_t>(g)]->Button().SetDown(Page().SelectedGroup() == g);
    m_isSyncingGroups = false;
}

}  // namespace verdane
