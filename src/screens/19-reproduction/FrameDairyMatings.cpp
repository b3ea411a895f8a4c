/*
 * Runs the mating and calving page in its seasonal and its year-round form from one base class. A
 * flag given at construction picks the mating frame, and three virtual methods supply the
 * differing heights and the way a year reaches that frame. Refresh finds the mob, sets up the
 * calving-year selector, hands the selected year to the three frames and then refreshes them,
 * provided the mob can be mated. A click on another year enters through YearChange, which hands
 * the year over and starts the same refresh. Layout, exports and printing work on the same three
 * frames.
 */
#include "screens/19-reproduction/FrameDairyMatings.h"

#include "Common/Calendar.h"
#include "Common/VerdanePalette.h"
#include "controls/model/PanelButton.h"
#include "dairy/Dairy.h"
#include "farm/Plan.h"
#include "grid/PrintQueue.h"
#include "screens/18-herd/UCalvingYear.h"
#include "screens/19-reproduction/FrameCalfDest2.h"
#include "screens/19-reproduction/FrameCalvingSpread2.h"
#include "screens/19-reproduction/FrameDairyMating.h"
#include "screens/19-reproduction/FrameDairyMating2.h"
#include "shell/FrameClassRegistry.h"
#include "shell/FrameTitle.h"

#include <algorithm>

namespace verdane {

const TFrameDisplayClass& TFrameDairyMatings2::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMatings2>(
        "TFrameDairyMatings2", TFrameDisplay::Class(), {"Mating & Calving", "matings2", 248});
}

const TFrameDisplayClass& TFrameDairyMatings3::Class() {
    return DeclareFrameDisplayClass<TFrameDairyMatings3>(
        "TFrameDairyMatings3", TFrameDairyMatings2::Class(), {"Mating & Calving", "matings3", 250});
}

namespace {

constexpr int MatingsYearRoundHeight = 500;

}  // namespace

TFrameDairyMatings2::TFrameDairyMatings2() : TFrameDairyMatings2(false) {}

// The flag arrives as an argument because a virtual call made in this constructor would not yet
// reach TFrameDairyMatings3. It must agree with the class being built: setMatingYear and
// matingHeight cast FFrameMating to the type chosen here without a check.
TFrameDairyMatings2::TFrameDairyMatings2(bool isYearRound)
    : FCalvingYears(std::make_unique<TCalvingYears>()), m_isYearRound(isYearRound) {
    FCalvingYears->IncludePostCalvings = true;
    FCalvingYears->OnChange = [this](calving_years::TCalvingYear& sender) { YearChange(sender); };
    if (isYearRound)
        FFrameMating = std::make_unique<TFrameDairyMating3>();
    else
        FFrameMating = std::make_unique<TFrameDairyMating2>();
    FFrameSpread = std::make_unique<TFrameCalvingSpread2>();
    FFrameCalfDest = std::make_unique<TFrameCalfDest2>();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (TFrameDisplay* frame :
         {FFrameMating.get(), static_cast<TFrameDisplay*>(FFrameSpread.get()),
          static_cast<TFrameDisplay*>(FFrameCalfDest.get())})
        frame->Hosted = true;
}

// The explicit order replaces the reverse order of declaration, which would destroy the calf
// destinations before the spread editor. The selector goes last.
TFrameDairyMatings2::~TFrameDairyMatings2() {
    FFrameSpread.reset();
    FFrameCalfDest.reset();
    FFrameMating.reset();
    FCalvingYears.reset();
}

TFrameDairyMatings3::TFrameDairyMatings3() : TFrameDairyMatings2(true) {}

// ---- The year ----

void TFrameDairyMatings2::setMatingYear(std::int32_t year) {
    static_cast<TFrameDairyMating2&>(*FFrameMating).SetCalvingYear(year);
}

// The cast holds because TFrameDairyMatings3 passes true to the base constructor, which then
// creates a TFrameDairyMating3.
void TFrameDairyMatings3::setMatingYear(std::int32_t year) {
    static_cast<TFrameDairyMating3&>(*FFrameMating).SetCalvingYear(year);
}

// FMob is the mob of the last refresh. Until one has been found, the mating frame is given no year
// here, while the other two frames get it regardless.
void TFrameDairyMatings2::YearChange(calving_years::TCalvingYear& sender) {
    const std::int32_t year = sender.Year();
    if (FMob) {
        FFrameMating->SetSelObject(FMob);
        setMatingYear(year);
    }
    FFrameSpread->SetCalvingYear(year);
    FFrameCalfDest->SetCalvingYear(year);
    // A rebuild during the page's own refresh: the refresh goes on with the year.
    if (!m_isRefreshing) Refresh();
}

// ---- Refresh ----

void TFrameDairyMatings2::Refresh() {
    // Stays set until all frames are refreshed, so a year change fired by the selector meanwhile
    // does not start a second, nested refresh. It is cleared before onContentChanged runs, so a
    // listener that changes the year does get a full refresh.
    m_isRefreshing = true;
    Title().SetPageName("Mating & Calving");
    TFrameDisplay::Refresh();
    FMob = dynamic_cast<TDairy*>(SelObject());
    FPlan = FMob ? FMob->GetAncestor<TPlan>() : nullptr;
    m_isFramesVisible = false;
    const TCalendar* cal = FMob ? FMob->Cal() : nullptr;
    if (FMob && cal) {
        if (m_isYearRound) {
            FFrameMating->SetSelObject(FMob);
            FCalvingYears->IncludePrior = FMob->CalvingYearRound();
        }
        // The mob's start month and calving pattern go in before the selector's Refresh, so that
        // the selector refreshes with this mob's settings and not those of the mob shown before.
        FCalvingYears->Calving().SetStartMonth(FMob->CalvingYearStart());
        FCalvingYears->Calving().SetYearRound(FMob->CalvingYearRound());
        FCalvingYears->Refresh(*cal, 0);
        // Without a selected year the frames keep the year they had.
        if (calving_years::TCalvingYear* selected = FCalvingYears->Selected()) {
            FFrameSpread->SetCalvingYear(selected->Year());
            FFrameCalfDest->SetCalvingYear(selected->Year());
            // The year-round detail is told the year only when it differs from its own. The
            // seasonal setter is a plain assignment, so repeating it does no harm.
            if (m_isYearRound) {
                auto& detail = static_cast<TFrameDairyMating3&>(*FFrameMating);
                if (detail.CalvingYear() != selected->Year()) setMatingYear(selected->Year());
            } else {
                setMatingYear(selected->Year());
            }
        }
        // m_isFramesVisible is still false at this point, so this call recolours the year buttons
        // but passes nothing on to the three frames.
        RefreshColor();
        m_isFramesVisible = FMob->GetCanBeMated(cal->Display()->EndDate());
    }
    if (m_isFramesVisible) {
        for (TFrameDisplay* frame :
             {static_cast<TFrameDisplay*>(FFrameCalfDest.get()),
              static_cast<TFrameDisplay*>(FFrameSpread.get()), FFrameMating.get()}) {
            // The lock and the mob go in before the frame's Refresh, so that it does not run with
            // those of the previous selection.
            frame->SetLocked(Locked());
            frame->SetSelObject(FMob);
            if (frame == FFrameMating.get()) frame->OnHelp = OnHelp;
            frame->Refresh();
        }
        FrameResize();
    }
    m_isRefreshing = false;
    if (onContentChanged) onContentChanged();
}

void TFrameDairyMatings2::RefreshColor() {
    TFrameDisplay::RefreshColor();
    if (m_isFramesVisible) {
        FFrameMating->RefreshColor();
        FFrameCalfDest->RefreshColor();
        FFrameSpread->RefreshColor();
    }
    const TColor face = Palette().Button.Face();
    for (int i = 0; i < FCalvingYears->Count(); ++i)
        FCalvingYears->GetYear(i).Button().SetColor(face);
}

// ---- Layout ----

int TFrameDairyMatings2::matingHeight() const {
    return static_cast<const TFrameDairyMating2&>(*FFrameMating).RequiredHeight();
}

int TFrameDairyMatings3::matingHeight() const {
    return MatingsYearRoundHeight;
}

// Above 400 pixels the spread editor and the calf destinations share the extra height equally.
// With 800 left below the summary, the editor gets (800 - 400) / 2 + 300 = 500 and the calf
// destinations 300; with 400 left they get 300 and 100.
int TFrameDairyMatings2::spreadHeight(int rest) const {
    return (rest - 400) / 2 + 300;
}

// The same sharing with smaller bases: 500 pixels left give the editor (500 - 300) / 2 + 200 = 300
// and the calf destinations 200.
int TFrameDairyMatings3::spreadHeight(int rest) const {
    return (rest - 300) / 2 + 200;
}

void TFrameDairyMatings2::SetClientSize(int width, int height) {
    if (width == m_width && height == m_height) return;
    m_width = width;
    m_height = height;
    FrameResize();
}

void TFrameDairyMatings2::FrameResize() {
    const int h = m_height;
    const int hm = matingHeight();
    // A short room gives no frame a negative height.
    const int matingH = std::max(0, hm);
    const int spreadH = std::max(0, spreadHeight(h - hm));
    m_matingPlace = {0, matingH};
    m_spreadPlace = {matingH, spreadH};
    // The calf destinations take whatever remains. In a seasonal page 934 high, the summary takes
    // 134, the editor 500 from 134 down, and the calf destinations 300 from 634 down.
    m_calfDestPlace = {matingH + spreadH, std::max(0, h - matingH - spreadH)};
    FFrameSpread->SetClientWidth(m_width);
}

// ---- Outputs ----

void TFrameDairyMatings2::GetCSV1(std::vector<std::string>& Lines) {
    if (!m_isFramesVisible) return TFrameDisplay::GetCSV1(Lines);
    FFrameCalfDest->GetCSV1(Lines);
    FFrameSpread->GetCSV1(Lines);
}

void TFrameDairyMatings2::ExportToFile(std::ostream& F, bool DataOnly) {
    if (!m_isFramesVisible) return TFrameDisplay::ExportToFile(F, DataOnly);
    FFrameCalfDest->ExportToFile(F, DataOnly);
    FFrameSpread->ExportToFile(F, DataOnly);
}

void TFrameDairyMatings2::btnPrintClick() {
    printing::TPrintInfo& queue = printing::PrintQueue();
    if (queue.Ready) {
        FFrameMating->AddToPrintQueue(true);
        FFrameCalfDest->AddToPrintQueue(true);
        FFrameSpread->AddToPrintQueue(true);
        // Ready is cleared after the three frames have joined the queue and before the base click
        // runs, so the base click finds the queue no longer ready.
        if (SuppressDblPrinting) queue.Ready = false;
    }
    TFrameDisplay::btnPrintClick();
}

}  // namespace verdane
