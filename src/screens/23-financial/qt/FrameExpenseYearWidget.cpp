/*
 * Puts a year field and a date label in the report's tool bar and serves the expense year editor
 * as its window side. The editor calls back in two ways: OnFieldsShown refreshes the field, label
 * and tool bar width through showFields, while the ExpenseYearEditors interface asks for text or
 * for a screen position. Both links are set at the end of the constructor and cleared in the
 * destructor.
 */
#include "screens/23-financial/qt/FrameExpenseYearWidget.h"

#include "controls/NumPanel.h"
#include "controls/PanelButtonWidget.h"
#include "controls/ReportGridWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/model/PanelFrame.h"
#include "grid/cFairReport.h"
#include "platform/canvas/Canvas.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QInputDialog>
#include <QLabel>

#include <cmath>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameExpenseYearWidgetClass =
    RegisterFrameWidget<FrameExpenseYearWidget>(TFrameExpenseYear::Class());

constexpr int YearCaptionWidth = 40;
constexpr int YearFieldWidth = 60;
constexpr int YearHeight = 21;
constexpr int DateLabelWidth = 170;

}  // namespace

FrameExpenseYearWidget::FrameExpenseYearWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameExpenseYear& editor = Editor();
    edtYear = new TNumPanel(&pnlButtons11());
    edtYear->SetCaption(editor.edtYearCaption());
    edtYear->SetCaptionWidth(YearCaptionWidth);
    edtYear->SetFieldWidth(YearFieldWidth);
    edtYear->SetDecimals(0);
    edtYear->resize(YearCaptionWidth + YearFieldWidth, YearHeight);
    // Stored when the editor is tidied up.
    edtYear->OnChange = [this](TEditPanel& sender) {
        // The field holds a floating-point value; rounding to the nearest whole number gives the
        // year, where a bare cast would cut 2023.9 down to 2023.
        Editor().YearTyped(
            static_cast<std::int32_t>(std::lround(static_cast<TNumPanel&>(sender).Value())));
    };
    lblDateRange = new QLabel(&pnlButtons11());
    lblDateRange->resize(DateLabelWidth, YearHeight);
    editor.setEditors(this);
    editor.OnFieldsShown = [this] { showFields(); };
    showFields();
}

FrameExpenseYearWidget::~FrameExpenseYearWidget() {
    // Both the interface pointer and the callback lead to this widget, so neither may outlive it.
    Editor().setEditors(nullptr);
    Editor().OnFieldsShown = nullptr;
}

TFrameExpenseYear& FrameExpenseYearWidget::Editor() const {
    return static_cast<TFrameExpenseYear&>(View());
}

void FrameExpenseYearWidget::showFields() {
    const TFrameExpenseYear& editor = Editor();
    {
        const TEditPanel::LoadingGuard loading(*edtYear);
        edtYear->SetRangeMin(0);
        edtYear->SetRangeMax(9999);
        edtYear->SetValue(static_cast<float>(editor.edtYearValue()));
    }
    edtYear->SetReadOnly(editor.edtYearReadOnly());
    lblDateRange->setText(QString::fromStdString(editor.lblDateRangeCaption()));
    // The print button, then the year and the date, plus 2.
    const int left = btnPrint11().x() + btnPrint11().width() + 1;
    const int top = (pnlButtons11().height() - YearHeight) / 2;
    edtYear->move(left, top);
    lblDateRange->move(edtYear->x() + edtYear->width() + 4, top);
    // The frame ends 2 pixels after the label. With a print button at 0 and 50 wide, the field
    // starts at 51, the label at 51 + 100 + 4 = 155, and the width is 155 + 170 + 2 = 327.
    pnlButtons11().Frame().SetWidth(lblDateRange->x() + lblDateRange->width() + 2);
}

std::optional<std::string> FrameExpenseYearWidget::InputBox(const std::string& title,
                                                            const std::string& prompt,
                                                            const std::string& text) {
    // Tells a cancelled dialog from an empty answer: cancelling gives no value, while confirming
    // an empty line gives an empty string.
    bool ok = false;
    const QString answer =
        QInputDialog::getText(this, QString::fromStdString(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(text), &ok);
    if (!ok) return std::nullopt;
    return answer.toStdString();
}

// Turns a cell into a screen position whose x lies one editor width left of the cell, so the
// editor ends where the cell begins. A cell at screen x 500 and a width of 120 give 380.
ExpenseYearEditors::Place FrameExpenseYearWidget::EditorPlace(int row, int col, int width) {
    RAdudIvaruv& grid = Editor().FairReport();
    TRect rect{};
    // The column goes before the row here, the reverse of this method's parameters. The rectangle
    // comes from the view's grid, and the grid's widget then maps it to the screen.
    grid.CellRect(grid.GetGroups(0).Data(), col, row, true, rect);
    const QPoint topLeft = FairReport().mapToGlobal(QPoint(rect.Left, rect.Top));
    return {topLeft.x() - width, topLeft.y()};
}

}  // namespace verdane
