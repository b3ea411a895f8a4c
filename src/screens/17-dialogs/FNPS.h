#pragma once

#include "platform/canvas/Color.h"
#include "screens/17-dialogs/UNPS.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class TCloudConnect;

// The outcome of one showing of the survey.
enum class TNPSSTatus : std::uint8_t { npOK, npNever, npLater, npError };

// The survey's four pages, one shown at a time.
enum class NPSPage : std::uint8_t { Score, Tags, Custom, ThankYou };

// What the survey asks of the window around it.
class TNPSSite {
public:
    virtual ~TNPSSite() = default;
    // Shows the form's page and paints it before returning.
    virtual void ShowPage() = 0;
    // Repaints the score and tag grids.
    virtual void Repaint() = 0;
    // A one-shot timer: fired runs once after the interval, unless the window closed first.
    virtual void StartTimer(int milliseconds, std::function<void()> fired) = 0;
    // Closes the window.
    virtual void Close() = 0;
};

// The feedback survey's plain half: the score, tag, custom and thank-you pages, the grids'
// contents, the buttons, and the rule of when the survey is shown at shut-down (Run, over the
// settings "NPSBlocked", "NPSSessionCount" and "NPSLastDate"). A form is made for one showing;
// the window (a borderless white 880 x 532 box) shows what it holds.
class TfrmNPS {
public:
    // Shows the form modally until it closes.
    using ShowModal = std::function<void(TfrmNPS& form)>;

    static constexpr int ClientWidth = 880;
    static constexpr int ClientHeight = 532;
    static constexpr std::string_view ScoreHeading =
        "Pardon the interruption - can we ask you two quick questions?";
    static constexpr std::string_view ScoreQuestion =
        "How likely are you to recommend Verdane to a friend or colleague?";
    static constexpr std::string_view TagsHint =
        "Click as many as you think apply, or just click OK.";
    static constexpr std::string_view CustomQuestion =
        "Can you briefly tell us what the \"Something else\" is?";
    static constexpr std::string_view ThankYouHeading = "Thank you!";
    static constexpr std::string_view ThankYouText =
        "Your feedback helps us to improve our products and services.";
    static constexpr std::string_view LaterCaption = "Ask me later";
    static constexpr std::string_view NeverCaption = "Don't ask me again";
    static constexpr std::string_view LowCaption = "Not at all likely";
    static constexpr std::string_view HighCaption = "Extremely likely";
    static constexpr int ScoreStepInterval = 200;
    static constexpr int CloseInterval = 2000;
    static constexpr int ScoreColCount = 12;
    static constexpr int ScoreRowCount = 5;
    static constexpr TColor ChosenCircleColor = 0x800000;
    static constexpr TColor CaptionColor = 0x808080;

    // Create: the score page, Status npError.
    TfrmNPS();
    TfrmNPS(const TfrmNPS&) = delete;
    TfrmNPS& operator=(const TfrmNPS&) = delete;

    TNPSData Data;
    TNPSSTatus Status = TNPSSTatus::npError;
    NPSPage Page() const { return m_page; }
    // Not owned; without one nothing is painted, timed or closed.
    void SetSite(TNPSSite* site) { m_site = site; }

    // Loads the tags; whether there are any to show.
    bool Initialise();

    // At shut-down: shows the survey when its schedule says so, and stores the outcome.
    static void Run(TCloudConnect& connect, const ShowModal& show);
    // Shows the survey at once when it has tags; counts and stores nothing.
    static void RunDiagnostic(TCloudConnect& connect, const ShowModal& show);

    // The score grid: row 1 holds the numbers 1 to 10 in columns 1 to 10, rows 2 and 3 their
    // circles, row 4 the two end captions (columns 1 and 7, four columns wide each).
    std::string ScoreText(int column, int row) const;
    static bool IsCircleColumn(int column) { return column >= 1 && column <= 10; }
    TColor CircleColor(int column) const;

    // The tag grid for SelList: tags in the odd columns 1, 3, 5 and 7 (three units wide), gaps
    // of one unit between; tag row k takes grid rows 6k+1 to 6k+4.
    int TagColCount() const { return 2 * Data.SelList()->ColCount() + 1; }
    int TagRowCount() const { return 6 * Data.SelList()->RowCount() + 1; }
    // The tag whose cell holds the grid cell; null for gaps and empty places.
    TNPSTag* TagAt(int column, int row) const;
    // The tag at column c of tag row k of SelList, null past the end.
    TNPSTag* TagOf(int c, int k) const { return Data.SelList()->GetByColRow(c, k); }
    TColor TagColor(const TNPSTag& tag) const;
    // The caption in two lines; the second is empty when it does not split.
    static std::vector<std::string> TagLines(const TNPSTag& tag);

    // A click on the score grid: a circle's column sets the score and starts the step to the
    // tags page.
    void clickScore(int column);
    // A click on the tag grid toggles the tag there.
    void clickTag(int column, int row);
    // "Ask me later", "Don't ask me again", OK on the tags page and OK on the custom page with
    // the text field's lines.
    void clickLater();
    void clickNever();
    void clickTagsOK();
    void clickCustomOK(const std::vector<std::string>& lines);

private:
    void showTags();
    void finish();
    void ShowPage(NPSPage page);

    TNPSSite* m_site = nullptr;
    NPSPage m_page = NPSPage::Score;
};

}  // namespace verdane
