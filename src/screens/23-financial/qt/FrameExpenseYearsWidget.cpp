/*
 * Adds a plan name field, a check box and two notes to the list of a plan's seasons. Edits go
 * straight to the view, and controlsChanged brings its state back: texts, flags, visibility, tool
 * bar width and the list's popup menu. The constructor ends with that same call, so the first
 * display and later updates take one path.
 */
#include "screens/23-financial/qt/FrameExpenseYearsWidget.h"

#include "controls/ControlAlignLayout.h"
#include "controls/MenuPanelWidget.h"
#include "controls/PanelWidget.h"
#include "controls/SmallPanelWidgets.h"
#include "controls/StringPanel.h"
#include "controls/model/MenuPanel.h"
#include "controls/model/PanelFrame.h"
#include "platform/canvas/Color.h"
#include "screens/23-financial/FrameExpenseYears.h"
#include "shell/ViewFrame.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/ToolFrames.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSignalBlocker>

#include <algorithm>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameExpenseYearsWidgetClass =
    RegisterFrameWidget<FrameExpenseYearsWidget>(TFrameExpenseYears::Class());

constexpr int PlanNameCaptionWidth = 110;
constexpr int PlanNameHeight = 21;
constexpr int DairyNZNoteHeight = 22;
// Right of the header's pop-out icon.
constexpr int DairyNZLeft = 22;

// Makes a note docked to the given edge of the parent, sharing the parent's align layout with the
// other note. It starts hidden; controlsChanged decides when it shows.
QLabel* expenseNote(QWidget& parent, const char* text, PanelAlign align) {
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setFixedHeight(DairyNZNoteHeight);
    label->setWordWrap(true);
    auto* layout = dynamic_cast<ControlAlignLayout*>(parent.layout());
    if (!layout) layout = new ControlAlignLayout(&parent);
    layout->addWidget(label);
    layout->setAlign(label, align);
    label->hide();
    return label;
}

}  // namespace

FrameExpenseYearsWidget::FrameExpenseYearsWidget(HeldView view, QWidget* parent)
    : FrameListWidget(std::move(view), parent) {
    TFrameExpenseYears& seasons = Seasons();
    // The 2 extra pixels are the left and right margins of 1 set on the layout below, so the fixed
    // 260 pixel field just fits.
    m_namePanel = AddToolFieldPanel(pnlButtons11(), PlanNameWidth + 2);
    edtExpensePlanName = new TStringPanel(m_namePanel);
    edtExpensePlanName->SetCaption(seasons.ExpensePlanNameCaption());
    edtExpensePlanName->SetCaptionWidth(PlanNameCaptionWidth);
    edtExpensePlanName->SetFieldWidth(PlanNameWidth - PlanNameCaptionWidth);
    edtExpensePlanName->setFixedSize(PlanNameWidth, PlanNameHeight);
    // Centred down the tool bar at whatever height it takes.
    auto* nameLayout = new QHBoxLayout(m_namePanel);
    nameLayout->setContentsMargins(1, 0, 1, 0);
    nameLayout->addWidget(edtExpensePlanName, 0, Qt::AlignLeft | Qt::AlignVCenter);
    edtExpensePlanName->OnChange = [this](TEditPanel& sender) {
        Seasons().ExpensePlanNameTyped(sender.GetText());
    };
    edtExpensePlanName->OnValidate = [this](TEditPanel& sender) {
        Seasons().edtExpensePlanNameValidate(sender.GetText());
    };
    // In the view's header, right of its pop-out icon.
    edtDairyNZ = new QCheckBox(QStringLiteral("Dairy NZ"), &pnlHeader());
    // Qt emits clicked for the user's action and not for setChecked, so only a real click reaches
    // the view.
    QObject::connect(edtDairyNZ, &QCheckBox::clicked,
                     [this](bool checked) { Seasons().edtDairyNZClick(checked); });
    pnlDairyNZ = expenseNote(pnlDisplayBack(), TFrameExpenseYears::DairyNZCaption, PanelAlign::Top);
    pnlDairyNZ2 =
        expenseNote(pnlDisplayBack(), TFrameExpenseYears::DairyNZ2Caption, PanelAlign::Bottom);
    controlsChanged();
}

void FrameExpenseYearsWidget::placeDairyNZ() {
    const QWidget& header = pnlHeader();
    const QSize size = edtDairyNZ->sizeHint();
    // The box is never taller than the header, which keeps its top at 0 or more: a hint of 16 in a
    // header of 20 sits at 2, and a hint of 24 is cut to 20 and sits at 0.
    const int height = std::min(size.height(), header.height());
    edtDairyNZ->setGeometry(DairyNZLeft, (header.height() - height) / 2, size.width(), height);
    // The colour is read from the view on each pass, so the caption follows a change of the
    // header's text colour.
    const TColor text = ColorToRGB(View().HeaderText());
    QPalette palette = edtDairyNZ->palette();
    palette.setColor(QPalette::WindowText,
                     QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
    edtDairyNZ->setPalette(palette);
    // Keeps the box above its siblings in the header, which could otherwise cover it.
    edtDairyNZ->raise();
}

TFrameExpenseYears& FrameExpenseYearsWidget::Seasons() const {
    return static_cast<TFrameExpenseYears&>(View());
}

void FrameExpenseYearsWidget::controlsChanged() {
    FrameListWidget::controlsChanged();
    // Until the constructor has made the name field, only the base's update runs.
    if (edtExpensePlanName == nullptr) return;
    const TFrameExpenseYears& seasons = Seasons();
    // The buttons' widths, then the name field, plus 2.
    const int buttons = seasons.ButtonPanelWidth() - 2;
    // The 2 taken off above returns here after the name field: a button panel width of 100 gives
    // 98 + 260 + 2 = 360.
    pnlButtons11().Frame().SetWidth(buttons + PlanNameWidth + 2);
    // Only a differing text is written, so an update while the user types does not reset the
    // field.
    if (edtExpensePlanName->GetText() != seasons.edtExpensePlanNameText()) {
        const TEditPanel::LoadingGuard loading(*edtExpensePlanName);
        edtExpensePlanName->SetText(seasons.edtExpensePlanNameText());
    }
    edtExpensePlanName->SetReadOnly(seasons.edtExpensePlanNameReadOnly());
    pnlButtons11().setVisible(seasons.ToolBarVisible());
    {
        // Showing the flag never writes it.
        const QSignalBlocker detached(edtDairyNZ);
        edtDairyNZ->setChecked(seasons.edtDairyNZChecked());
    }
    edtDairyNZ->setVisible(seasons.edtDairyNZVisible());
    // Placed again on every update, because the header's height and text colour may have changed
    // since the last one.
    placeDairyNZ();
    pnlDairyNZ->setVisible(seasons.pnlDairyNZVisible());
    pnlDairyNZ2->setVisible(seasons.pnlDairyNZ2Visible());
    // The menu stays the view's own; the panel gets its address, or null to have no popup.
    MenuPanel1().Panel().SetPopupMenu(seasons.ListPopupAttached() ? &Seasons().mnuList() : nullptr);
}

}  // namespace verdane
