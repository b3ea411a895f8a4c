#pragma once

#include "screens/18-herd/events/DetailFields.h"
#include "screens/18-herd/events/FrameEventProperties.h"

#include <array>
#include <memory>
#include <string>

namespace verdane {

class THistPlot;

// The distribution a transaction screen shows.
enum class TTransactionView : int { Weight = 0, Condition = 1, Calving = 2 };

// The view option every transaction screen starts with and writes back when it goes: one value
// for the process, weight when the program starts.
int TransactionViewOption();
void SetTransactionViewOption(int option);
void ResetTransactionViewOption();

// The base of the detail screens of events that change a mob's animals: the mob before and after
// the event as two overlaid histograms (live weight, condition score or weeks to calving, one at
// a time, chosen by toggles), their counts and means, and the event's comment. Owns the three
// plots; the histograms belong to the event.
class TFrameTransactionProperties : public TFrameEventProperties {
public:
    TFrameTransactionProperties();
    ~TFrameTransactionProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    bool CanShowWeight() const { return FCanShowWeight; }
    bool CanShowBCS() const { return FCanShowBCS; }
    bool CanShowCalving() const { return FCanShowCalving; }
    // A change updates the toggles, plots and means at once.
    void SetCanShowWeight(bool value);
    void SetCanShowBCS(bool value);
    void SetCanShowCalving(bool value);
    int ViewOption() const { return FViewOption; }
    // Taken only when its view may be chosen and it differs from the current one.
    void SetViewOption(int value);
    int ViewOptionCount() const;
    bool HideMeans = false;
    bool HalfHeight = false;

    void pnlShowWeightClick() { SetViewOption(0); }
    void pnlShowBCSClick() { SetViewOption(1); }
    void pnlShowCalvingClick() { SetViewOption(2); }

    // A toggle panel as the window half draws it.
    struct TViewToggle {
        std::string Caption;
        bool Enabled = false;
        // The chosen view: no bevel, bold.
        bool Down = false;
    };
    const TViewToggle& Toggle(int view) const {
        return m_toggles.at(static_cast<std::size_t>(view));
    }
    bool pnlShowVisible() const { return ViewOptionCount() > 1; }
    // pnlPlotLwt, pnlPlotBCS and pnlPlotCalving; only the chosen view's shows.
    THistPlot& Plot(int view) const { return *m_plots.at(static_cast<std::size_t>(view)); }
    bool PlotVisible(int view) const { return view == shownView(); }

    // The fields under the plots: the texts as shown (means with their suffixes).
    struct TMeanField {
        std::string Text;
        bool Visible = true;
    };
    const TMeanField& edtPreMean() const { return m_preMean; }
    const TMeanField& edtPostMean() const { return m_postMean; }
    const TMeanField& edtPreCount() const { return m_preCount; }
    const TMeanField& edtPostCount() const { return m_postCount; }
    bool lblBefore1Visible() const { return !HideMeans; }
    bool lblAfter1Visible() const { return !HideMeans; }
    bool lblEmptyDryVisible() const { return m_isEmptyDryVisible; }
    // edtSold, "Number Removed": read-only, no decimals; hidden unless a disposal shows it.
    const TDetailField& edtSold() const { return m_sold; }
    // The compact form hides the comment, counts and header.
    bool pnlCommentVisible() const { return !HalfHeight && !FHideCommentPanel; }
    bool pnlBottomRightVisible() const { return !HalfHeight; }

    // The comment field edtComment.
    const std::string& CommentText() const { return m_comment; }
    bool CommentReadOnly() const { return m_isCommentReadOnly; }
    // The text typed: kept and marked changed, stored on exit.
    void edtCommentChange(const std::string& text);
    // Stores a changed comment in the event.
    virtual void edtCommentExit();

    void Refresh() override;
    void TidyUp() override;

protected:
    // True for arrivals, whose after-event distribution is drawn first; the disposal base and
    // everything below it set it false in their constructors.
    bool FIncoming = true;
    // The details of the run's states show one column of means: the after-event values, in the
    // before-event fields.
    bool FShowAfterAsBefore = false;
    // The details of the run's states have no comment panel.
    bool FHideCommentPanel = false;
    // The details with read-only rules of their own set it after the base's refresh.
    void setCommentReadOnly(bool value) { m_isCommentReadOnly = value; }
    // The mean and count fields again, for a changed HideMeans.
    void refreshMeans() { UpdateMeans(); }
    TDetailField m_sold;

private:
    // The chosen view while it may be chosen, else the weight view: a remembered option stays
    // set while its view is not allowed.
    int shownView() const;
    void ShowViewOption();
    void UpdateMeans();

    bool FCanShowWeight = true;
    bool FCanShowBCS = false;
    bool FCanShowCalving = false;
    int FViewOption = 0;
    bool m_isCommentChanged = false;
    std::string m_comment;
    bool m_isCommentReadOnly = false;
    std::array<TViewToggle, 3> m_toggles;
    std::array<std::unique_ptr<THistPlot>, 3> m_plots;
    TMeanField m_preMean;
    TMeanField m_postMean;
    TMeanField m_preCount;
    TMeanField m_postCount;
    bool m_isEmptyDryVisible = false;
};

}  // namespace verdane
