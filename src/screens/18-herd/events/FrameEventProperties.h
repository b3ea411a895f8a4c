#pragma once

#include "platform/canvas/Color.h"
#include "platform/input/InputEvents.h"
#include "shell/FrameDisplay.h"

#include <cstdint>
#include <functional>
#include <string>

namespace verdane {

class TCalendar;
class TMob;
class TMobEvent;
class TStoreObject;

// The base of every event detail screen: the header with the event's caption and the mob's name
// in the event's month, the event date bounded by the run, the read-only state from the lock and
// the event's CanEdit, and the date edit that moves the event. The selected object is the event
// (not owned); the list that shows the screen owns it. Everything shown is read from the event
// in Refresh.
class TFrameEventProperties : public TFrameDisplay {
public:
    TFrameEventProperties();
    ~TFrameEventProperties() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    // The event, its mob, the mob's calendar and farm, and the farm's long-term flag, as the last
    // refresh found them; null without a selected event.
    TMobEvent* Event() const { return FEvent; }
    TMob* Mob() const { return FMob; }
    TCalendar* Cal() const { return FCal; }
    TStoreObject* FarmObject() const { return FFarm; }
    bool IsLongTerm() const { return FLongTerm; }

    // The header: lblEventHeader, lblEventMob and the hidden lblUID; pnlEventHeader shows when
    // the owning list asks for event headers.
    const std::string& lblEventHeader() const { return m_eventHeader; }
    const std::string& lblEventMob() const { return m_eventMob; }
    const std::string& lblUID() const { return m_uid; }
    bool EventHeaderVisible() const { return m_isEventHeaderVisible; }
    // The colours of the refresh: the screen in the palette's properties face, the header grey
    // with its bevel's shadow 30 % darker and highlight 30 % lighter.
    TColor ScreenColor() const { return m_screenColor; }
    static constexpr TColor EventHeaderColor = 0xE0E0E0;
    TColor EventHeaderShadow() const { return m_headerShadow; }
    TColor EventHeaderHighlight() const { return m_headerHighlight; }
    void SetEventHeaderVisible(bool value) { m_isEventHeaderVisible = value; }

    // The date field edtDate ("dd mmm yy").
    double DateValue() const { return m_dateValue; }
    double DateMin() const { return m_dateMin; }
    double DateMax() const { return m_dateMax; }
    bool DateReadOnly() const { return m_isDateReadOnly; }
    static const char* DateFormat() { return "dd mmm yy"; }

    // The date accepted in the field: a different date moves the event and refreshes the mob's
    // event sets; the same date does nothing.
    virtual void edtDateValidate(double date);
    void pnlHeaderClick() {}
    // The pop-out image of the header: the view pop-out, always to a side panel, tidies the
    // detail up and shows the same event in a new detail of this class.
    void imgPopout2MouseUp(TShiftState shift);

    // The whole detail (PanelBack): its design size, and its place in the screen, centred
    // across and 9 pixels from the top.
    int PanelBackWidth() const { return m_panelWidth; }
    int PanelBackHeight() const { return m_panelHeight; }
    int PanelBackLeft() const { return m_panelLeft; }
    static constexpr int PanelBackTop = 9;
    // Centres PanelBack in a screen of that width.
    void placePanel(int screenWidth);
    // A host that shows the detail in less height than its design gives PanelBack that height
    // (the compact initial state of the mob properties).
    void FitPanelHeight(int height) { setPanelSize(m_panelWidth, height); }

    void Refresh() override;
    void RefreshScale() override;
    void FrameResize() override { placePanel(m_screenWidth); }
    int DefaultWidth() const override { return m_panelWidth + 2; }
    // With the height of a window caption button, which the window half sets from its style.
    int DefaultHeight() const override;
    bool Sizeable() const override { return false; }

    // The height of a window caption button; 22 until the window half sets its style's.
    static int CaptionButtonHeight();
    static void SetCaptionButtonHeight(int pixels);

    // The detail goes on with another event in place of the selected one (a mating whose new
    // date moved it into or out of a mating history); the list showing it selects that one.
    std::function<void(TMobEvent& replacement)> OnEventReplaced;

protected:
    // The event the refresh shows: the selected object. A detail selected on another object
    // (the year-round mating detail, on its mob) gives its own.
    virtual TMobEvent* ShownEvent() const;
    // The mating detail screens set it in their constructors: their dates may lie up to 36
    // months before the run.
    bool FIsMatingDetail = false;
    void setPanelSize(int width, int height);
    // The details whose date follows rules of their own set it after the base's refresh.
    void setDateReadOnly(bool value) { m_isDateReadOnly = value; }
    void setDateBounds(double min, double max) {
        m_dateMin = min;
        m_dateMax = max;
    }

private:
    TMobEvent* FEvent = nullptr;
    TMob* FMob = nullptr;
    TCalendar* FCal = nullptr;
    TStoreObject* FFarm = nullptr;
    bool FLongTerm = false;
    std::string m_eventHeader;
    std::string m_eventMob;
    std::string m_uid;
    bool m_isEventHeaderVisible = true;
    TColor m_screenColor = clBtnFace;
    TColor m_headerShadow = EventHeaderColor;
    TColor m_headerHighlight = EventHeaderColor;
    double m_dateValue = 0;
    double m_dateMin = 0;
    double m_dateMax = 0;
    bool m_isDateReadOnly = false;
    int m_panelWidth = 420;
    int m_panelHeight = 400;
    int m_panelLeft = 0;
    int m_screenWidth = 0;
};

// What the list sets on a mating detail screen beyond the base's: whether the mating edited is
// one of an arrival's mating history. The mating detail implements it.
class HistoryOnlyDetail {
public:
    virtual ~HistoryOnlyDetail() = default;
    virtual void SetHistoryOnly(bool value) = 0;
};

}  // namespace verdane
