#pragma once

#include "Common/VerdanePersist.h"
#include "platform/canvas/Canvas.h"

#include <array>
#include <memory>
#include <string>

namespace verdane {

class RAdudIvaruv;
class TReportCell;
class TReportCellEdit;
class TVerdanePalette;

// The common design of the three monthly value popups: a borderless form with a title bar
// showing the caption and a close image, a two-column grid listing a value month by month, and
// OK and Cancel. The three differ only in where the values live and which months are listed
// (RowCount, RowCaption, RowValue, SetRowValue). Owns its palette and grid; the values belong to
// the caller. The window half shows the form modally and forwards its events here.
//
// Any close but OK counts as Cancel (the close images, Escape, the window manager), so the
// caller's undo never keeps an edit the user did not confirm.
//
// A caller copies its palette in, sets Caption, Header, the bounds, Decimals and the values,
// places the popup at its field (PlaceAtField, virtual-desktop pixels) and, for the series
// popups, shows it under an InPlaceEditGuard of the edited object that it confirms unless
// Cancelled().
class TMonthlyPopupBase : public PersistedWindow {
public:
    static constexpr int TitleBarHeight = 20;
    static constexpr int ButtonPanelHeight = 33;
    // Built-in size, before the height rule.
    static constexpr int DesignWidth = 250;
    static constexpr int DesignHeight = 350;

    TMonthlyPopupBase();
    ~TMonthlyPopupBase() override;
    TMonthlyPopupBase(const TMonthlyPopupBase&) = delete;
    TMonthlyPopupBase& operator=(const TMonthlyPopupBase&) = delete;

    // The form caption shown in the title bar: the edited object's display or season name.
    std::string Caption = "Mob Name(s)";
    // The grid's heading, "Energy  (MJME/kgDM)" and the like.
    std::string Header;
    // Bounds of an entered value.
    float MaxVal = 1e10f;
    float MinVal = -1e10f;
    int Decimals = 0;
    // Values are shown read-only.
    bool Locked = false;
    // True after Cancel or any close but OK, false after OK.
    bool Cancelled() const { return FCancelled; }
    // Callers copy the calling screen's palette into it.
    TVerdanePalette& Palette() const { return *FPalette; }
    RAdudIvaruv& FairReport1() const { return *FFairReport1; }

    // The form's place on the virtual desktop.
    int Left = 0;
    int Top = 0;
    int Width = DesignWidth;
    int Height = DesignHeight;
    // The popup's right edge meets the field's right edge, one pixel below the field's top.
    void PlaceAtField(const TRect& field);

    // The layout store's view of the form ("Util12").
    WindowBounds bounds() const override { return {Left, Top, Width, Height}; }
    bool isMaximised() const override { return false; }
    void SetBounds(const WindowBounds& bounds) override;
    void setMaximised(bool /*maximised*/) override {}

    // The showing: colours, the close image, the grid's bands, the height rule (the bands
    // measured as the screen draws them) and the keep-on-screen rule.
    void FormShow(const TRect& virtualScreen);
    // The colours FormShow took from the palette.
    TColor BottomColor() const { return m_bottomColor; }
    TColor TitleColor() const { return m_titleColor; }
    TColor TitleTextColor() const { return m_titleTextColor; }
    // The white cross on a dark title bar, else the black one.
    bool WhiteCloseImage() const { return m_whiteCloseImage; }
    // pnlBack 1 pixel inside the form, and the grid within it from under the title bar down to
    // the button panel, one pixel wider on each side (form coordinates, then pnlBack's).
    TRect BackRect() const;
    TRect GridRect() const;

    void btnOKClick();
    // Also a click on either close image.
    void btnCancelClick();
    // Ends any cell edit in progress, committing it; a close that was not OK's cancels.
    void FormClose();
    // The registered window, modally; without one the popup closes as cancelled.
    void ShowModal();
    // FormClose ran since the popup was shown.
    bool Closed() const { return m_isClosed; }

    virtual int RowCount() const = 0;
    virtual std::string RowCaption(int row) const = 0;
    virtual float RowValue(int row) const = 0;
    virtual void SetRowValue(int row, float value) = 0;

protected:
    // The rows changed: the data band follows and the grid repaints.
    void Rebuild();

private:
    void GetHeaderCell(TReportCell& cell);
    void GetDataCell(TReportCell& cell);
    void afterEdit(TReportCellEdit& cell);

    std::unique_ptr<TVerdanePalette> FPalette;
    std::unique_ptr<RAdudIvaruv> FFairReport1;
    bool FCancelled = false;
    bool m_isClosedByOK = false;
    bool m_isClosed = false;
    TColor m_bottomColor = 0;
    TColor m_titleColor = 0;
    TColor m_titleTextColor = 0;
    bool m_whiteCloseImage = false;
};

// Twelve values held in the form, January to December; the caller copies them in with SetValue
// and, when the popup was not cancelled, out with GetValue.
class TfrmMonthlyPopup : public TMonthlyPopupBase {
public:
    // The layout name the caller restores and saves.
    static constexpr const char* LayoutName = "Util12";

    // m is 1 (January) to 12; others read 0 and set nothing.
    float GetValue(int m) const;
    void SetValue(int m, float value);

    int RowCount() const override { return 12; }
    std::string RowCaption(int row) const override;
    float RowValue(int row) const override { return GetValue(row + 1); }
    void SetRowValue(int row, float value) override { SetValue(row + 1, value); }

private:
    std::array<float, 12> FValues{};
};

}  // namespace verdane
