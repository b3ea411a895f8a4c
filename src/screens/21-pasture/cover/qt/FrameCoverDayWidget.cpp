/*
 * Gives the covers of one day their tool bar, and supplies the windows the screen asks for through
 * CoverDayDialogs: the CSV import and the printing of the recording list. Both the dialogs and the
 * widget class are registered during static initialisation. Button clicks go to the view, whose
 * OnRefreshed hook brings the delete state and the units caption back to the buttons.
 */
#include "screens/21-pasture/cover/qt/FrameCoverDayWidget.h"

#include "controls/PanelButtonWidget.h"
#include "controls/PanelWidget.h"
#include "controls/PersistedWidgetWindow.h"
#include "controls/QtPrinterDevice.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelButton.h"
#include "land/CoverLog.h"
#include "meters/RecordingList.h"
#include "meters/forms/FrmCSVCoversWidget.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/Error.h"
#include "screens/21-pasture/cover/FrameCoverDay.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>

namespace verdane {

namespace {

// The cover day's CSV import window as the screen drives it.
class CoverDayCSVWindow final : public CoverDayCSVImport {
public:
    CoverDayCSVWindow(TPlan& plan, TCoverPointB& event)
        : m_dialog(plan, event, QApplication::activeWindow()), m_layout(m_dialog) {}
    PersistedWindow& Layout() override { return m_layout; }
    bool LoadFile() override { return m_dialog.LoadFile(); }
    void ShowModal() override { m_dialog.exec(); }

private:
    // Declared before m_layout, which is constructed on it and has to be destroyed first.
    meters::FrmCoverCSVWidget m_dialog;
    PersistedWidgetWindow m_layout;
};

// The window's cover-day dialogs: the CSV import, and the printer (or, without one, a PDF file)
// for the recording list.
class QtCoverDayDialogs final : public CoverDayDialogs {
public:
    std::unique_ptr<CoverDayCSVImport> CoverCSV(TPlan& plan, TCoverPointB& event) override {
        return std::make_unique<CoverDayCSVWindow>(plan, event);
    }
    // False means that the user cancelled the printer or file dialog. An empty list or a failed
    // print is reported in a message and still returns true.
    bool PrintRecordingList(TSortableCoverLogList& paddocks) override {
        QtPrinterDevice& printer = CurrentQtPrinter();
        QWidget* owner = QApplication::activeWindow();
        if (QtPrinterDevice::SystemHasPrinter()) {
            QPrintDialog dialog(&printer.Printer(), owner);
            if (dialog.exec() != QDialog::Accepted) return false;
        } else {
            QFileDialog dialog(owner, QStringLiteral("Print to PDF"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
            // Added to a name typed without a suffix: "covers" becomes "covers.pdf".
            dialog.setDefaultSuffix(QStringLiteral("pdf"));
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return false;
            // The device gets its file before the list prints to it further down.
            printer.PrintToPdf(dialog.selectedFiles().constFirst().toStdString());
        }
        meters::TRecordingList list;
        // The list only points to the caller's paddocks; it is local and ends before they do.
        list.FPaddocks = &paddocks;
        // An Error raised while printing stops here as a message and does not reach the screen
        // that asked for the print.
        try {
            if (!list.Print(printer)) NotifyHandler::Message("There are no paddocks to print.");
        } catch (const Error& error) {
            NotifyHandler::Message(error.what());
        }
        return true;
    }
};

// Registered for the program's lifetime wherever the widgets are linked.
QtCoverDayDialogs windowCoverDayDialogs;
// Refers to the object above, so it is defined after it and ends before it.
const CoverDayDialogsScope windowCoverDayDialogsScope(windowCoverDayDialogs);

[[maybe_unused]] const TFrameDisplayClass& frameCoverDayWidget =
    RegisterFrameWidget<FrameCoverDayWidget>(TFrameCoverDay::Class());

}  // namespace

FrameCoverDayWidget::FrameCoverDayWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCoverDay& page = CoverDay();
    // The width holds all four buttons: the last begins at 280 and is 60 wide, which leaves 4
    // pixels at the right, the same gap as between the buttons.
    m_frame = MakeToolFrame(pnlToolBar1(), 344);
    m_new = AddToolButton(*m_frame, ToolButtonLook("New Paddock", 4, 96));
    m_new->Button().SetHint("New Paddock");
    m_new->Button().OnClick = [this](TPanelButton&) { CoverDay().btnNewClick(); };
    m_delete = AddToolButton(*m_frame, ToolButtonLook("Delete Paddock", 104, 104));
    m_delete->Button().SetHint("Delete Paddock");
    m_delete->Button().OnClick = [this](TPanelButton&) { CoverDay().btnDeleteClick(); };
    m_covers = AddToolButton(*m_frame, ToolButtonLook("Covers", 212, 64).DropArrow());
    m_covers->Button().SetPopupMenu(&page.CoversMenu());
    m_units = AddToolButton(*m_frame, ToolButtonLook(page.UnitsCaption(), 280, 60).DropArrow());
    m_units->Button().SetPopupMenu(&page.UnitsMenu());
    page.OnRefreshed = [this] { showToolBar(); };
    showToolBar();
}

FrameCoverDayWidget::~FrameCoverDayWidget() {
    // The hook captures this widget and must not be called once it is gone.
    CoverDay().OnRefreshed = nullptr;
}

TFrameCoverDay& FrameCoverDayWidget::CoverDay() const {
    // The cast is unchecked and rests on the constructor's condition on the view.
    return static_cast<TFrameCoverDay&>(View());
}

// Runs once at construction and then after each refresh of the view, so a change of units or
// selection shows once the view has refreshed.
void FrameCoverDayWidget::showToolBar() {
    const TFrameCoverDay& page = CoverDay();
    m_delete->Button().SetEnabled(page.DeleteEnabled());
    m_units->Button().SetCaption(page.UnitsCaption());
}

}  // namespace verdane
