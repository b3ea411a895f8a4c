/*
 * Adds a calving-year row and time-resolution buttons to the report widgets of the two
 * calving-number tables, with an "M/F" toggle for calvings out. Clicks go straight to the view,
 * and arrangeBars sets the buttons from the view's state, so the view alone decides which button
 * is down. Shared templates build and refresh the buttons for both widgets. The view also keeps a
 * pointer to the year panel, which each destructor clears before it deletes the panel.
 */
#include "screens/19-reproduction/qt/FrameCalvingNumbersWidgets.h"

#include "Common/SharedTypes.h"
#include "controls/PanelWidget.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/18-herd/qt/CalvingYearsPanelWidget.h"
#include "screens/19-reproduction/FrameCalvingIn.h"
#include "screens/19-reproduction/FrameCalvingOut.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QPushButton>

#include <array>

namespace verdane {

namespace {

// The references exist for their initialisers, which register the widget classes during static
// initialisation.
[[maybe_unused]] const TFrameDisplayClass& frameCalvingOutWidgetClass =
    RegisterFrameWidget<FrameCalvingOutWidget>(TFrameCalvingOut::Class());
[[maybe_unused]] const TFrameDisplayClass& frameCalvingInWidgetClass =
    RegisterFrameWidget<FrameCalvingInWidget>(TFrameCalvingIn::Class());

struct CalvingResolution {
    const char* caption;
    TTimeRes res;
};

// The order here is the order of the buttons. showResolution finds a button's resolution by its
// caption, so the captions must differ from each other.
constexpr std::array<CalvingResolution, 4> CalvingResolutions = {
    {{"Ten-Daily", TTimeRes::tr10Daily},
     {"Weekly", TTimeRes::trWeekly},
     {"Daily", TTimeRes::trDaily},
     {"Monthly", TTimeRes::trMonthly}}};

constexpr int CalvingYearsLeft = 4;
constexpr int CalvingYearsWidth = 300;
constexpr int CalvingResolutionWidth = 64;

// The resolution buttons right of the year row; the one of `current` down.
template <class View>
std::vector<QPushButton*> makeResolutionButtons(QWidget& bar, View& view, bool withTenDaily) {
    std::vector<QPushButton*> buttons;
    // The first button starts at 4 + 300 + 8 = 312 and each next one 66 further: 378, 444, 510.
    int left = CalvingYearsLeft + CalvingYearsWidth + 8;
    for (const CalvingResolution& each : CalvingResolutions) {
        // Skipped before `left` advances, so the row without "Ten-Daily" starts at the same place
        // and has no gap.
        if (each.res == TTimeRes::tr10Daily && !withTenDaily) continue;
        auto* button = new QPushButton(QString::fromUtf8(each.caption), &bar);
        button->setCheckable(true);
        button->setGeometry(left, 3, CalvingResolutionWidth, 22);
        left += CalvingResolutionWidth + 2;
        const TTimeRes res = each.res;
        // The view is captured by reference and must be alive at each click; the button as context
        // ends the connection with itself.
        QObject::connect(button, &QPushButton::clicked, button,
                         [&view, res] { view.SetTimeRes(res); });
        buttons.push_back(button);
    }
    return buttons;
}

template <class View>
void showResolution(const std::vector<QPushButton*>& buttons, const View& view) {
    for (QPushButton* button : buttons) {
        bool down = false;
        for (const CalvingResolution& each : CalvingResolutions)
            if (button->text() == QString::fromUtf8(each.caption))
                down = each.res == view.TimeRes();
        // A click toggles a checkable button by itself, even the one already down, and this puts
        // it right. setChecked does not emit clicked, so the view is not called back.
        button->setChecked(down);
    }
}

CalvingYearsPanelWidget* makeYearsPanel(QWidget& bar, TCalvingYears& years) {
    auto* panel = new CalvingYearsPanelWidget(&bar);
    panel->setObjectName("pnlYears");
    panel->setGeometry(CalvingYearsLeft, 3, CalvingYearsWidth, 22);
    // The link runs both ways: the panel belongs to the bar, but the years point at it, so this
    // pointer has to be reset before the panel is deleted.
    years.Panel = panel;
    return panel;
}

}  // namespace

FrameCalvingOutWidget::FrameCalvingOutWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCalvingOut& model = CalvingOut();
    pnlYears = makeYearsPanel(pnlToolBar1(), model.CalvingYears());
    ResolutionButtons = makeResolutionButtons(pnlToolBar1(), model, true);
    // A child of the whole widget and not of the tool bar, so it lies over the report's corner.
    btnMF = new QPushButton("M/F", this);
    btnMF->setCheckable(true);
    btnMF->setGeometry(1, 1, 20, 13);
    // For a checkable button clicked carries the state after the click, which is the one to store.
    connect(btnMF, &QPushButton::clicked, this,
            [this](bool down) { CalvingOut().SetMFDown(down); });
}

FrameCalvingOutWidget::~FrameCalvingOutWidget() {
    // The year buttons' widgets go while the view's buttons they show are alive.
    CalvingOut().CalvingYears().Panel = nullptr;
    // Deleted here because the base destructor, which runs later, may already release the view.
    delete pnlYears;
}

TFrameCalvingOut& FrameCalvingOutWidget::CalvingOut() const {
    // Unchecked cast; it rests on the constructor's condition on the view's type.
    return static_cast<TFrameCalvingOut&>(FrameReportWidget::View());
}

void FrameCalvingOutWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    showResolution(ResolutionButtons, CalvingOut());
    btnMF->setChecked(CalvingOut().MFDown());
    // Raised after the base class has arranged its bars, or one of them could cover the toggle.
    btnMF->raise();
}

FrameCalvingInWidget::FrameCalvingInWidget(HeldView view, QWidget* parent)
    : FrameReportWidget(std::move(view), parent) {
    TFrameCalvingIn& model = CalvingIn();
    pnlYears = makeYearsPanel(pnlToolBar1(), model.CalvingYears());
    // Without "Ten-Daily" the vector has three entries, so index 0 is "Weekly" here but
    // "Ten-Daily" for calvings out.
    ResolutionButtons = makeResolutionButtons(pnlToolBar1(), model, false);
}

FrameCalvingInWidget::~FrameCalvingInWidget() {
    // The year buttons' widgets go while the view's buttons they show are alive.
    CalvingIn().CalvingYears().Panel = nullptr;
    delete pnlYears;
}

TFrameCalvingIn& FrameCalvingInWidget::CalvingIn() const {
    return static_cast<TFrameCalvingIn&>(FrameReportWidget::View());
}

void FrameCalvingInWidget::arrangeBars() {
    FrameReportWidget::arrangeBars();
    showResolution(ResolutionButtons, CalvingIn());
}

}  // namespace verdane
