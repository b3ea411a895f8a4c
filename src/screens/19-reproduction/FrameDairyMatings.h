#pragma once

#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace verdane {

class TCalvingYears;
class TDairy;
class TFrameCalfDest2;
class TFrameCalvingSpread2;
class TPlan;

namespace calving_years {
class TCalvingYear;
}

// Where the page puts one of its frames: every frame is the page's width, at its left edge.
struct TMatingsFramePlace {
    int Top = 0;
    int Height = 0;
};

// The seasonal mating and calving page of a dairy mob: calving-year buttons in the toolbar and,
// stacked, the mating summary, the calving spread editor and the calf destinations, all three
// given the selected year. A mob that cannot be mated at the end of the display range shows the
// buttons only. The page owns the selector and the three frames; the mob is the model's.
class TFrameDairyMatings2 : public TFrameDisplay {
public:
    TFrameDairyMatings2();
    ~TFrameDairyMatings2() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TCalvingYears& CalvingYears() const { return *FCalvingYears; }
    TFrameDisplay& FrameMating() const { return *FFrameMating; }
    TFrameCalvingSpread2& FrameSpread() const { return *FFrameSpread; }
    TFrameCalfDest2& FrameCalfDest() const { return *FFrameCalfDest; }
    TDairy* Mob() const { return FMob; }
    TPlan* Plan() const { return FPlan; }
    // The three frames show: the mob can be mated at the end of the display range.
    bool FramesVisible() const { return m_isFramesVisible; }
    // The print buttons of the toolbar are hidden.
    bool PrintButtonsVisible() const { return false; }

    // The client panel's size, which the widget gives; a change lays the frames out.
    void SetClientSize(int width, int height);
    int ClientWidth() const { return m_width; }
    int ClientHeight() const { return m_height; }
    const TMatingsFramePlace& MatingPlace() const { return m_matingPlace; }
    const TMatingsFramePlace& SpreadPlace() const { return m_spreadPlace; }
    const TMatingsFramePlace& CalfDestPlace() const { return m_calfDestPlace; }

    // The selected year handed to the three frames, then a refresh.
    void YearChange(calving_years::TCalvingYear& sender);

    void Refresh() override;
    void RefreshColor() override;
    void FrameResize() override;
    // The summary, the calf destinations and the spread editor into the print queue.
    void btnPrintClick() override;
    // The tables of the calf destinations and the spread editor, in that order, while the
    // frames show; without them the page has no table.
    void GetCSV1(std::vector<std::string>& Lines) override;
    void ExportToFile(std::ostream& F, bool DataOnly) override;

    std::function<void()> onContentChanged;

protected:
    explicit TFrameDairyMatings2(bool isYearRound);
    // The mating frame's height, and the spread editor's for the height left below it.
    virtual int matingHeight() const;
    virtual int spreadHeight(int rest) const;
    virtual void setMatingYear(std::int32_t year);

    std::unique_ptr<TCalvingYears> FCalvingYears;
    std::unique_ptr<TFrameDisplay> FFrameMating;
    std::unique_ptr<TFrameCalvingSpread2> FFrameSpread;
    std::unique_ptr<TFrameCalfDest2> FFrameCalfDest;
    TDairy* FMob = nullptr;
    TPlan* FPlan = nullptr;

private:
    bool m_isYearRound;
    bool m_isFramesVisible = false;
    bool m_isRefreshing = false;
    int m_width = 0;
    int m_height = 0;
    TMatingsFramePlace m_matingPlace;
    TMatingsFramePlace m_spreadPlace;
    TMatingsFramePlace m_calfDestPlace;
};

// The year-round page: the year-round mating detail in place of the summary, 500 pixels high,
// and the calving years from the one before the display range.
class TFrameDairyMatings3 : public TFrameDairyMatings2 {
public:
    TFrameDairyMatings3();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

protected:
    int matingHeight() const override;
    int spreadHeight(int rest) const override;
    void setMatingYear(std::int32_t year) override;
};

}  // namespace verdane
