/*
 * Shows a mob before and after an event as overlaid histograms with counts and means, in one of
 * three views numbered 0 to 2. Refresh decides which views the mob allows, runs the model, hands
 * the event's histograms to the plots and ends in ShowViewOption, which sets the toggles and calls
 * UpdateMeans for the texts. The chosen view is read from a value shared by the whole process at
 * construction and written back at destruction. shownView turns that choice into the view on
 * display, so the code that shows something asks it rather than FViewOption.
 */
#include "screens/18-herd/events/FrameTransactionProperties.h"

#include "Common/SharedTypes.h"
#include "herd/Hist.h"
#include "herd/Mob.h"
#include "herd/MobEvent.h"
#include "herd/StockPeriodList.h"
#include "herd/StockPeriodListSet.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/ProcessState.h"
#include "platform/rtl/Rounding.h"
#include "plot/HistPlot.h"
#include "plot/PlotAxis.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <cstdint>
#include <string>

namespace verdane {

const TFrameDisplayClass& TFrameTransactionProperties::Class() {
    return DeclareFrameDisplayClass<TFrameTransactionProperties>("TFrameTransactionProperties",
                                                                 TFrameEventProperties::Class());
}

namespace {

// The single store behind the three public functions, returned by reference so that they can write
// to it.
int& processViewOption() {
    static int option = 0;
    return option;
}

constexpr TColor TransactionMoneyGreen = 0xC0DCC0;
constexpr TColor TransactionSkyBlue = 0xF0CAA6;
constexpr TColor TransactionPlotBackground = 0xE0FFFF;
constexpr TColor TransactionGridGrey = 0x808080;

std::string transactionNumberText(double value, int decimals) {
    return FloatToStrF(value, 7, decimals, CurrentFormat());
}

}  // namespace

int TransactionViewOption() {
    return processViewOption();
}

void SetTransactionViewOption(int option) {
    processViewOption() = option;
}

void ResetTransactionViewOption() {
    processViewOption() = 0;
}

namespace {

// Exists for its initializer, which registers the reset as the program starts; nothing reads the
// value.
[[maybe_unused]] const bool transactionViewOptionResetRegistered =
    RegisterProcessStateReset("TransactionProperties.ViewOption", ResetTransactionViewOption);

}  // namespace

// The remembered option is taken as it is, even if this screen may not show that view yet. Plots,
// toggles and captions share the index of the view number, so the arrays must keep their order.
TFrameTransactionProperties::TFrameTransactionProperties() : FViewOption(TransactionViewOption()) {
    static const char* const captions[] = {"Weight", "Condition", "Calving"};
    static const char* const axes[] = {"Live Weight (kg)", "Condition Score", "Weeks to Calving"};
    for (std::size_t view = 0; view < m_plots.size(); ++view) {
        m_toggles[view].Caption = captions[view];
        auto plot = std::make_unique<THistPlot>();
        plot->AxisBottom().SetCaption1(axes[view]);
        plot->AxisLeft().SetCaption1("No. of Animals");
        plot->SetColorPlot(TransactionPlotBackground);
        plot->SetColorGrid(TransactionGridGrey);
        plot->SetFrameBars(false);
        plot->SetGenerousRange(true);
        m_plots[view] = std::move(plot);
    }
    m_plots[2]->SetVerdane(true);
    m_sold.Caption = "Number Removed";
    m_sold.ReadOnly = true;
    m_sold.ReadOnlyColor = DetailReadOnlyColor;
    m_sold.Visible = false;
    ShowViewOption();
}

// Writes back the option chosen, not the view shown. With option 2 remembered, a screen that
// allows only weight shows weight but still leaves 2, and the next screen that allows calving
// opens on it.
TFrameTransactionProperties::~TFrameTransactionProperties() {
    SetTransactionViewOption(FViewOption);
}

// Leaves FViewOption alone, so allowing a view again brings back a choice that was waiting for it.
// Refresh sets all three permissions anew when there is an event and a mob.
void TFrameTransactionProperties::SetCanShowWeight(bool value) {
    FCanShowWeight = value;
    ShowViewOption();
}

void TFrameTransactionProperties::SetCanShowBCS(bool value) {
    FCanShowBCS = value;
    ShowViewOption();
}

void TFrameTransactionProperties::SetCanShowCalving(bool value) {
    FCanShowCalving = value;
    ShowViewOption();
}

int TFrameTransactionProperties::ViewOptionCount() const {
    return int{FCanShowWeight} + int{FCanShowBCS} + int{FCanShowCalving};
}

void TFrameTransactionProperties::SetViewOption(int value) {
    const bool allowed = (value == 0 && FCanShowWeight) || (value == 1 && FCanShowBCS) ||
                         (value == 2 && FCanShowCalving);
    // Leaves the current choice in place when the asked view is not allowed or the number is
    // outside 0 to 2.
    if (!allowed || value == FViewOption) return;
    FViewOption = value;
    ShowViewOption();
}

int TFrameTransactionProperties::shownView() const {
    const bool allowed[] = {FCanShowWeight, FCanShowBCS, FCanShowCalving};
    // The range is tested first, so a remembered option outside 0 to 2 never indexes the array and
    // falls back to weight.
    return FViewOption >= 0 && FViewOption < 3 && allowed[FViewOption] ? FViewOption : 0;
}

void TFrameTransactionProperties::ShowViewOption() {
    const bool allowed[] = {FCanShowWeight, FCanShowBCS, FCanShowCalving};
    for (std::size_t view = 0; view < m_toggles.size(); ++view) {
        m_toggles[view].Enabled = allowed[view];
        m_toggles[view].Down = static_cast<int>(view) == shownView();
    }
    UpdateMeans();
}

void TFrameTransactionProperties::edtCommentChange(const std::string& text) {
    m_comment = text;
    m_isCommentChanged = true;
}

// Writes only after a change, so merely leaving the field does not touch the event. The mark is
// cleared even if there is no event to store in.
void TFrameTransactionProperties::edtCommentExit() {
    if (!m_isCommentChanged) return;
    if (TMobEvent* event = Event()) event->SetComment(m_comment);
    m_isCommentChanged = false;
}

void TFrameTransactionProperties::TidyUp() {
    TFrameEventProperties::TidyUp();
    edtCommentExit();
}

void TFrameTransactionProperties::Refresh() {
    TFrameEventProperties::Refresh();
    TMobEvent* event = Event();
    if (!event || !Mob()) {
        UpdateMeans();
        return;
    }
    TMob& mob = *Mob();
    // One answer for the month of the event decides both condition and calving; weight is allowed
    // either way.
    const bool isCowModel = mob.GetZevareCountry(event->MonthCode(), false);
    FCanShowWeight = true;
    FCanShowBCS = isCowModel;
    FCanShowCalving = isCowModel;

    Title().SetPageName({});
    Title().SetObjectName(event->DatedCaption());

    // Replaces the text with the event's and clears the mark, so a typed comment must have been
    // stored through edtCommentExit or TidyUp before a refresh.
    m_comment = event->Comment();
    m_isCommentReadOnly = Locked() || !Editable;
    m_isCommentChanged = false;

    // Comes before the histograms are handed over, so that the plots are set up after the run.
    mob.StockPeriods().AllUnits().ForceRun(false);

    // Indexed by view number, like the plots and the permissions: weight, condition, calving.
    THist* before[] = {&event->HistPreLwt(), &event->HistPreBCS(), &event->HistPreSpread()};
    THist* after[] = {&event->HistPostLwt(), &event->HistPostBCS(), &event->HistPostSpread()};
    const bool allowed[] = {FCanShowWeight, FCanShowBCS, FCanShowCalving};
    for (std::size_t view = 0; view < m_plots.size(); ++view) {
        // The plot of a view that is not allowed is passed over and keeps the histograms it had.
        if (!allowed[view]) continue;
        THistPlot& plot = *m_plots[view];
        // Arrivals swap the two histograms and their colors together, so that before is green and
        // after is blue in both cases.
        if (FIncoming) {
            plot.SetHist1(after[view]);
            plot.SetHist2(before[view]);
            plot.SetColor1(TransactionSkyBlue);
            plot.SetColor2(TransactionMoneyGreen);
        } else {
            plot.SetHist1(before[view]);
            plot.SetHist2(after[view]);
            plot.SetColor1(TransactionMoneyGreen);
            plot.SetColor2(TransactionSkyBlue);
        }
    }
    // The plots show the distributions of this refresh and follow the model only through the
    // next one.
    m_plots[0]->DetachChangeHooks();
    if (mob.Species() == TSpecies::spDairy) {
        m_plots[1]->DetachChangeHooks();
        m_plots[2]->DetachChangeHooks();
    }
    ShowViewOption();
}

void TFrameTransactionProperties::UpdateMeans() {
    TMobEvent* event = Event();
    if (!event || !Mob()) return;
    m_preMean.Visible = true;
    m_preCount.Visible = true;
    m_postMean.Visible = !HideMeans;
    m_postCount.Visible = !HideMeans;
    // Cleared before the texts are built, because countText sets it as a side effect when it finds
    // empty dries.
    m_isEmptyDryVisible = false;

    // Starts with the weight view; the other two replace the histograms, use 1 decimal and drop
    // the unit.
    THist* pre = &event->HistPreLwt();
    THist* post = &event->HistPostLwt();
    int decimals = Mob()->DisplayLwtDecimals();
    std::string suffix = " kg";
    const int view = shownView();
    if (view == 1) {
        pre = &event->HistPreBCS();
        post = &event->HistPostBCS();
        decimals = 1;
        suffix.clear();
    } else if (view == 2) {
        pre = &event->HistPreSpread();
        post = &event->HistPostSpread();
        decimals = 1;
        suffix.clear();
    }

    // The calving view counts the cows with no calving date apart, as empty dries.
    auto countText = [&](const THist& shown, const THist& weights) {
        const std::int64_t count = Round(shown.Count());
        std::string text = std::to_string(count);
        if (view == 2) {
            // The weight histogram stands for the whole mob. With 120 in it and 112.6 in the
            // calving one, the text is "113 + 7*"; a difference that rounds to 0 or below adds
            // nothing.
            const std::int64_t empty = Round(weights.Count() - shown.Count());
            if (empty > 0) {
                text += " + " + std::to_string(empty) + "*";
                m_isEmptyDryVisible = true;
            }
        }
        return text;
    };
    auto meanText = [&](const THist& shown) {
        // Avoids asking for the mean of a distribution whose count rounds to 0; it is written as a
        // zero without the unit.
        const double mean = Round(shown.Count()) == 0 ? 0.0 : shown.Mean();
        std::string text = transactionNumberText(mean, decimals);
        if (mean != 0) text += suffix;
        return text;
    };
    m_preCount.Text = countText(*pre, event->HistPreLwt());
    m_preMean.Text = meanText(*pre);
    m_postCount.Text = countText(*post, event->HistPostLwt());
    m_postMean.Text = meanText(*post);
    // Has to follow the four assignments above, as it copies the finished after texts over the
    // before ones.
    if (FShowAfterAsBefore) {
        m_preCount.Text = m_postCount.Text;
        m_preMean.Text = m_postMean.Text;
    }
}

}  // namespace verdane
