/*
 * Builds the calendar box's widgets once and places them from a layout that the model works out
 * for the current size. A button click goes to the model; when the model reports a change, the box
 * lays itself out again and then raises its own OnChange. A resize takes the same path through
 * Refresh and apply. No position is kept between calls, so the bounds given at creation last until
 * the first Refresh.
 */
#include "shell/qt/CalendarBox.h"

#include "controls/PanelButtonWidget.h"
#include "controls/model/CustomPanel.h"
#include "controls/model/PanelButton.h"

#include <QResizeEvent>

#include <algorithm>

namespace verdane {

namespace {

constexpr TColor CalendarContentColor = RGB(230, 227, 227);
constexpr TColor CalendarBothDownColor = RGB(234, 232, 228);

void setCalendarArrow(TPanelButton& button, TArrowDir direction) {
    button.SetArrow(true);
    button.SetArrowStyle(TArrowStyle::asChevron);
    button.SetArrowDir(direction);
}

}  // namespace

TCalendarBox::TCalendarBox(QWidget* parent, TFarmData* root) : PanelWidget(parent), m_model(root) {
    m_both = new PanelButtonWidget(this);
    TPanelButton& both = m_both->Button();
    setCalendarArrow(both, TArrowDir::adLeft);
    both.SetQuad(true);
    both.SetDownColor(CalendarBothDownColor);
    both.SetBounds(0, 0, 20, height());
    both.SetVisible(false);
    both.OnClick = [this](TPanelButton&) { m_model.Click(TCalendarButton::cbBoth); };

    m_content = new PanelWidget(this);
    m_content->Panel().SetColor(CalendarContentColor);
    m_content->Panel().SetVisible(false);

    m_top = new PanelWidget(m_content);
    m_top->Panel().SetBevelOuter(TPanelBevel::bvNone);
    verdane::Font bold = ScreenFont("Arial", 8);
    bold.Bold = true;
    m_top->Panel().SetFont(bold);
    m_top->Panel().SetVisible(false);

    // Must exist before the four move buttons, which are made as its children.
    m_bottom = new PanelWidget(m_content);
    m_bottom->Panel().SetBevelOuter(TPanelBevel::bvNone);
    m_bottom->Panel().SetHeight(18);
    m_bottom->Panel().SetVisible(false);

    m_yearBack = makeMoveButton(TCalendarButton::cbYearBack, true, true);
    m_monthBack = makeMoveButton(TCalendarButton::cbMonthBack, true, false);
    m_monthFwd = makeMoveButton(TCalendarButton::cbMonthFwd, false, false);
    m_yearFwd = makeMoveButton(TCalendarButton::cbYearFwd, false, true);

    // The box shows the moved range at once; the main window refreshes it again with the views.
    m_model.OnChange = [this] {
        // Laid out before the handler runs, so a handler that looks at the box finds the new range
        // in it.
        Refresh();
        if (OnChange) OnChange(*this);
    };
    // Comes last because apply reaches into each child made above.
    Refresh();
}

PanelButtonWidget* TCalendarBox::makeMoveButton(TCalendarButton which, bool pointsLeft,
                                                bool isDouble) {
    auto* widget = new PanelButtonWidget(m_bottom);
    TPanelButton& button = widget->Button();
    button.SetBevelled(false);
    setCalendarArrow(button, pointsLeft ? TArrowDir::adLeft : TArrowDir::adRight);
    button.SetDouble(isDouble);
    button.SetBounds(0, 0, 20, 18);
    // The button's code is captured by value, as the parameter is gone by the time of a click.
    button.OnClick = [this, which](TPanelButton&) { m_model.Click(which); };
    return widget;
}

void TCalendarBox::Refresh() {
    apply(m_model.Layout(width(), height()));
}

void TCalendarBox::apply(const TCalendarBoxLayout& layout) {
    const int boxWidth = width();
    const int boxHeight = height();
    Panel().SetBevelOuter(layout.BevelRaised ? TPanelBevel::bvRaised : TPanelBevel::bvNone);

    TCustomPanel& content = m_content->Panel();
    content.SetBounds(0, 0, layout.ContentWidth, boxHeight);
    content.SetVisible(layout.ContentVisible);

    TPanelButton& both = m_both->Button();
    // The switch button takes what the content leaves: in a box 200 wide with content of 180 it
    // gets 20, starting at 180. Content wider than the box gives it width 0, not a negative one.
    both.SetBounds(layout.ContentWidth, 0, std::max(0, boxWidth - layout.ContentWidth), boxHeight);
    both.SetVisible(layout.BothVisible);
    both.SetEnabled(layout.BothEnabled);
    both.SetDown(layout.BothDown);

    // The content's children lie inside its bevel.
    const int bevel = content.BevelOuter() == TPanelBevel::bvNone ? 0 : content.BevelWidth();
    // The bevel is taken off both sides: content of 180 x 40 with a bevel of 1 leaves 178 x 38.
    const int innerWidth = std::max(0, content.Width() - 2 * bevel);
    const int innerHeight = std::max(0, content.Height() - 2 * bevel);

    TCustomPanel& bottom = m_bottom->Panel();
    // Capped so that the bottom panel never rises above the content's inner area in a low box.
    // With 38 inside and 18 asked for, it starts at 1 + 38 - 18 = 21.
    const int bottomHeight = std::min(layout.BottomHeight, innerHeight);
    bottom.SetBounds(bevel, bevel + innerHeight - bottomHeight, innerWidth, bottomHeight);
    bottom.SetVisible(layout.BottomVisible);

    TCustomPanel& top = m_top->Panel();
    // The caption gets the rest, 20 in that example, or the full 38 when the bottom panel is
    // hidden.
    top.SetBounds(bevel, bevel, innerWidth,
                  layout.BottomVisible ? innerHeight - bottomHeight : innerHeight);
    top.SetCaption(layout.Caption);
    top.SetVisible(layout.TopVisible);

    // Year back and month back from the left, year forward at the right, month forward between.
    const int fill = std::max(
        0, innerWidth - layout.YearBackWidth - layout.MonthBackWidth - layout.YearFwdWidth);
    m_yearBack->Button().SetBounds(0, 0, layout.YearBackWidth, bottomHeight);
    m_monthBack->Button().SetBounds(layout.YearBackWidth, 0, layout.MonthBackWidth, bottomHeight);
    m_monthFwd->Button().SetBounds(layout.YearBackWidth + layout.MonthBackWidth, 0, fill,
                                   bottomHeight);
    m_yearFwd->Button().SetBounds(innerWidth - layout.YearFwdWidth, 0, layout.YearFwdWidth,
                                  bottomHeight);
    m_yearBack->Button().SetEnabled(layout.YearBackEnabled);
    m_monthBack->Button().SetEnabled(layout.MonthBackEnabled);
    m_monthFwd->Button().SetEnabled(layout.MonthFwdEnabled);
    m_yearFwd->Button().SetEnabled(layout.YearFwdEnabled);
}

// The content panel is left out and keeps the colour given at creation, as does the switch
// button's down colour.
void TCalendarBox::SetColor(TColor color) {
    Panel().SetColor(color);
    for (PanelButtonWidget* button : {m_both, m_yearBack, m_monthBack, m_monthFwd, m_yearFwd})
        button->Button().SetColor(color);
    m_top->Panel().SetColor(color);
    m_bottom->Panel().SetColor(color);
}

void TCalendarBox::resizeEvent(QResizeEvent* event) {
    PanelWidget::resizeEvent(event);
    // Qt has already stored the new size, so width() and height() are current here. Refresh places
    // children and does not resize the box, so it does not lead back into this event.
    Refresh();
}

}  // namespace verdane
