#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace verdane {

class RAdudIvaruv;
class TBlock;
class TPastoralBlock;
class TPlan;
class TReportCell;
class TReportCellEdit;
class TReportCellID;

// The block areas dialog's plain half, "Block Area": brings the total area of a plan's pastoral
// blocks back to the area of the cloud farm the plan's farm belongs to. The grid lists each
// pastoral block (its name in blue, clickable, and its area, editable) and their total; every
// edit is made on the model at once, so the dialog keeps no copy and Cancel leaves the edited
// areas in place. The target area is an input, so these rules hold before the farm's cloud
// model is there to give it. The window half shows the grid, the header and the hint.
class TfrmBlockArea {
public:
    // Shows the form modally (the window half); the answer is the form's OK afterwards.
    using ShowModal = std::function<void(TfrmBlockArea& form)>;

    TfrmBlockArea();
    ~TfrmBlockArea();
    TfrmBlockArea(const TfrmBlockArea&) = delete;
    TfrmBlockArea& operator=(const TfrmBlockArea&) = delete;

    static constexpr std::string_view Caption = "Block Area";
    static constexpr int Width = 400;
    // In the grid's points: 20 pixels on a screen of 96 pixels per inch.
    static constexpr int RowHeight = 15;
    static constexpr int MaxColWidth = 80;
    // Kept free above the virtual screen's bottom edge.
    static constexpr int ScreenBottomMargin = 45;
    static constexpr int ExtraHeight = 30;

    // After a change of the block's plan that can alter its pastoral total: true to keep the
    // change, false when the user cancelled (the caller undoes what it and the dialog changed).
    // Silent unless the block's farm is linked to a cloud model with an area; an empty `show`
    // answers as Cancel would.
    static bool Execute(const std::string& caption, TBlock& block, const ShowModal& show);
    // The same once the cloud farm's area is known: silent for an area of 0, for a plan of one
    // pastoral block (which takes the area) and for areas that agree already.
    static bool Execute(const std::string& caption, TBlock& block, float farmArea,
                        const ShowModal& show);
    // Whether the pastoral total agrees with the target at the precision the target is shown
    // with: tenths of a hectare below 10 ha, whole hectares from 10 ha (halves to even).
    static bool AreasAgree(float target, float total);
    // "0.0 ha" below 10 ha, else "0 ha".
    static std::string AreaAsString(float area);

    // Fills the dialog for the plan and the target area: the grid's rows and the hint.
    void SetPlan(TPlan& plan, float targetArea);
    TPlan* Plan() const { return m_plan; }
    float TargetArea() const { return FTargetArea; }
    // The target as the header shows it.
    const std::string& TargetAreaAsString() const { return FAreaAsString; }
    // The caller's caption, shown in the header once the areas agree.
    void SetCaption(std::string caption);
    bool OK() const { return m_ok; }
    bool OKEnabled() const { return m_okEnabled; }
    const std::string& Hint() const { return m_hint; }
    const std::string& Header() const { return m_header; }
    RAdudIvaruv& FairReport1() const { return *m_grid; }
    // After the hint, the header and OK's enabling were worked out again (an edit, a click).
    std::function<void()> OnHintChanged;

    // The form's height for its grid, the header and footer heights and the virtual screen's
    // top and height: the grid without scrolling plus header, footer and 30 pixels, at most the
    // screen's bottom less 45 pixels.
    int FormHeight(int headerHeight, int footerHeight, int screenTop, int screenHeight) const;

    void btnOKClick() { m_ok = true; }
    void btnCancelClick() { m_ok = false; }
    // A click on the name of the block of a data row: it takes what the target leaves over
    // the other blocks, and 0 when they exceed it.
    void BlockNameClick(int row);

private:
    TPastoralBlock* blockOfRow(int row) const;
    float pastoralTotal() const;
    void updateHint();
    void GetDataCell(TReportCell& cell) const;
    void GetTotalCell(TReportCell& cell) const;
    void afterEdit(TReportCellEdit& cell);
    void click(const TReportCellID& cell);

    std::unique_ptr<RAdudIvaruv> m_grid;
    TPlan* m_plan = nullptr;
    float FTargetArea = 0.0f;
    std::string FAreaAsString;
    std::string FCaption;
    std::string m_hint;
    std::string m_header;
    bool m_ok = false;
    bool m_okEnabled = false;
};

}  // namespace verdane
