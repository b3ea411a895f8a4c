/*
 * Decides at shut-down whether the feedback survey is due, walks the user through its pages and
 * records the outcome. Run checks the stored settings, shows a form and turns its final Status
 * into the setting that governs later closings. Within a showing, clicks move the page from score
 * to tags, then past the custom page if a custom tag is chosen, to the thank-you page. Painting,
 * timers and closing go through the site.
 */
#include "screens/17-dialogs/FNPS.h"

#include "Common/UUtility.h"
#include "Common/VerdanePersist.h"
#include "platform/clock/Clock.h"
#include "platform/rtl/CommaText.h"
#include "platform/rtl/DateTime.h"

namespace verdane {

namespace {

constexpr int NPSShownEvery = 365;
constexpr std::int32_t NPSClosingsBeforeSurvey = 10;
constexpr std::int32_t NPSCountAfterLater = 5;

}  // namespace

TfrmNPS::TfrmNPS() = default;

bool TfrmNPS::Initialise() {
    Data.LoadTagsFromServer();
    return Data.Any();
}

void TfrmNPS::Run(TCloudConnect& connect, const ShowModal& show) {
    TVerdanePersist& settings = VerdanePersist();
    if (settings.GetAsBool("NPSBlocked")) return;
    const std::int32_t count = settings.GetAsInt("NPSSessionCount");
    // The first ten closings are only counted, so the eleventh is the earliest that can show the
    // survey.
    if (count < NPSClosingsBeforeSurvey) {
        settings.SetAsInt("NPSSessionCount", count + 1);
        return;
    }
    // The difference is in days. The count stays at ten meanwhile, so later closings come straight
    // to this test.
    if (Now() - settings.GetAsInt("NPSLastDate") <= NPSShownEvery) return;
    TfrmNPS form;
    form.Data.Connect = &connect;
    // Without tags nothing is shown and Status stays npError, which stores nothing, so the next
    // closing tries again.
    if (form.Initialise()) show(form);
    switch (form.Status) {
        case TNPSSTatus::npOK:
            settings.SetAsInt("NPSLastDate", DateOf(Now()));
            break;
        case TNPSSTatus::npNever:
            settings.SetAsBool("NPSBlocked", true);
            break;
        case TNPSSTatus::npLater:
            // Going back to 5 means five more closings are counted before the survey can return.
            settings.SetAsInt("NPSSessionCount", NPSCountAfterLater);
            break;
        case TNPSSTatus::npError:
            break;
    }
}

void TfrmNPS::RunDiagnostic(TCloudConnect& connect, const ShowModal& show) {
    TfrmNPS form;
    form.Data.Connect = &connect;
    if (form.Initialise()) show(form);
}

std::string TfrmNPS::ScoreText(int column, int row) const {
    if (row == 1 && IsCircleColumn(column)) return std::to_string(column);
    if (row == 4 && column == 1) return std::string(LowCaption);
    if (row == 4 && column == 7) return std::string(HighCaption);
    return {};
}

TColor TfrmNPS::CircleColor(int column) const {
    return column == Data.Score() ? ChosenCircleColor : clWhite;
}

TNPSTag* TfrmNPS::TagAt(int column, int row) const {
    if (column < 1 || column % 2 == 0 || row < 1) return nullptr;
    // Each tag row takes six grid rows, of which places 1 to 4 belong to the tag. Column 5, row 8
    // is place 2 and finds the tag at column 2 of tag row 1.
    const int place = row % 6;
    if (place < 1 || place > 4) return nullptr;
    return TagOf((column - 1) / 2, row / 6);
}

TColor TfrmNPS::TagColor(const TNPSTag& tag) const {
    return tag.Selected ? Data.SelColor() : clWhite;
}

std::vector<std::string> TfrmNPS::TagLines(const TNPSTag& tag) {
    std::string line1;
    std::string line2;
    SplitInTwoLines(tag.Caption, line1, line2);
    return {line1, line2};
}

void TfrmNPS::ShowPage(NPSPage page) {
    m_page = page;
    if (m_site) m_site->ShowPage();
}

void TfrmNPS::clickScore(int column) {
    if (m_page != NPSPage::Score || !IsCircleColumn(column)) return;
    Data.SetScore(column);
    if (!m_site) return;
    m_site->Repaint();
    // Until the timer fires the page is still Score, so another click can change the choice. Each
    // click starts its own timer; showTags ignores those that fire after the page has changed.
    m_site->StartTimer(ScoreStepInterval, [this] { showTags(); });
}

void TfrmNPS::showTags() {
    if (m_page == NPSPage::Score) ShowPage(NPSPage::Tags);
}

void TfrmNPS::clickTag(int column, int row) {
    if (m_page != NPSPage::Tags) return;
    TNPSTag* tag = TagAt(column, row);
    if (!tag) return;
    tag->Selected = !tag->Selected;
    if (m_site) m_site->Repaint();
}

void TfrmNPS::clickLater() {
    Status = TNPSSTatus::npLater;
    if (m_site) m_site->Close();
}

void TfrmNPS::clickNever() {
    Data.UploadDeferralToServer();
    Status = TNPSSTatus::npNever;
    if (m_site) m_site->Close();
}

void TfrmNPS::clickTagsOK() {
    if (Data.AnyCustom())
        ShowPage(NPSPage::Custom);
    else
        finish();
}

void TfrmNPS::clickCustomOK(const std::vector<std::string>& lines) {
    Data.Comment = lines.empty() ? std::string() : JoinCommaText(lines);
    finish();
}

void TfrmNPS::finish() {
    // The page is painted before the upload begins, so the thanks are visible while the response
    // is sent. Status becomes npOK when the timer fires, just before the close, and that makes Run
    // store the date.
    ShowPage(NPSPage::ThankYou);
    if (m_site) {
        m_site->StartTimer(CloseInterval, [this] {
            Status = TNPSSTatus::npOK;
            if (m_site) m_site->Close();
        });
    }
    Data.UploadResponseToServer();
}

}  // namespace verdane
