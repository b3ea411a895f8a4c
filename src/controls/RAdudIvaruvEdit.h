#pragma once

#include "grid/GridHost.h"

#include <QLineEdit>
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

class QTimer;

namespace verdane {

class MeasuringCanvas;
class RAdudIvaruv;
class TPaintPanel;
class TReportCellDraw;

// The edit box of the in-place editor: frameless, and it takes Tab only with AcceptTabs (then
// ignores it); otherwise Tab moves the focus on. Keys it has no use for stay with it rather than
// reaching the grid behind it.
class TTabEdit : public QLineEdit {
public:
    explicit TTabEdit(QWidget* parent = nullptr);
    bool AcceptTabs = false;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The report grid's in-place editor: a grid creates one, registers it, and prepares it (band,
// column, row, group) before each activation. A text or combo cell is edited in an edit box laid
// over the cell on the grid's paint panel; other styles are active without a box. The value goes
// to the screen only through the band's OnAfterEdit when the edit is committed. It owns its cell,
// edit box and double-click timer; the grid and the paint panel are not owned.
class RAdudIvaruvEdit : public QObject, public ReportCellEditor {
public:
    explicit RAdudIvaruvEdit(RAdudIvaruv& AReport);
    ~RAdudIvaruvEdit() override;

    // The grid's paint panel: the edit box's parent.
    void SetParentPanel(TPaintPanel* AParent);

    bool Active() const override { return FActive; }
    void Activate(bool ByMouse) override;
    void DeActivate(bool DoSave, bool Refocus) override;
    // Ends the edit without committing.
    void Reset();
    void SetFocus() override;
    void SendChar(const std::string& AText) override;
    void SetScrollOffset(int AOffset) override;

    // The box's text for text and combo cells, the text the edit began with for a check box,
    // empty otherwise; the writer sets the text the edit began with.
    std::string Asstring() const;
    void SetAsstring(const std::string& AValue);
    TReportCellDraw& Cell() const { return *FCell; }
    TTabEdit& Edit() const { return *FEdit; }
    // The double-click timer runs (from an activation by the mouse, for one interval).
    bool IsTimerRunning() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool hasEditBox() const;
    void placeEditBox();
    // Hides the box; a focused box hands the focus to the grid first, as hiding a focused child
    // does on the platform the grid was designed on.
    void hideEditBox();
    bool editBoxKeyDown(QKeyEvent& event);
    void editBoxKeyUp(QKeyEvent& event);
    void commitThenDoubleClick();

    RAdudIvaruv& FReport;
    std::unique_ptr<TReportCellDraw> FCell;
    std::unique_ptr<MeasuringCanvas> m_measuring;
    QPointer<TTabEdit> FEdit;
    QPointer<TPaintPanel> FParent;
    std::string FText;
    QTimer* FTimer;
    bool FActive = false;
    int m_scrollOffset = 0;
    bool m_isDeactivating = false;
};

}  // namespace verdane
