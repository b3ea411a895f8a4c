#pragma once

#include "controls/model/PanelButton.h"
#include "screens/24-production/NoteLines.h"
#include "shell/FrameReport.h"

#include <functional>
#include <string>
#include <vector>

namespace verdane {

class TNote;
class TNoteList;
class TReportCell;
class TReportCellID;

// The page "notes": the selected farm's dated notes, newest first, in alternating grey bands,
// each a heading line (date, time, author) and its wrapped text. Notes are added, edited and
// deleted in an editor panel in the lower half of the screen; OK and Delete are undoable steps
// of their own. How far back the list reaches is the user setting "NoteFilter", which the
// monthly report's notes output honours too. The notes and their edit buffer are the farm's;
// the screen owns its lines and buttons. The grid's selected group is kept for the process.
class TFrameNotes : public TFrameReport {
public:
    // Blue-green-red order.
    static constexpr TColor BandA = 0x00DFDFDE;
    static constexpr TColor BandB = 0x00F7F7F7;
    // The drop-down's entries and the months each stands for.
    static const std::vector<std::string>& FilterEntries();
    static int FilterMonths(int index);

    TFrameNotes();
    ~TFrameNotes() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TNoteList* Notes() const { return FNotes; }
    const std::vector<TNoteLine>& Lines() const { return FLines; }
    TNote* SelNote() const { return FSelNote; }

    TPanelButton& btnAdd1() { return FBtnAdd1; }
    TPanelButton& btnEdit1() { return FBtnEdit1; }
    TPanelButton& btnDelete1() { return FBtnDelete1; }
    TPanelButton& btnOK() { return FBtnOK; }
    TPanelButton& btnCancel() { return FBtnCancel; }
    bool FilterEnabled() const { return m_isFilterEnabled; }
    bool PrintEnabled() const { return m_isPrintEnabled; }
    int FilterIndex() const { return m_filterIndex; }

    // The editor panel as the widget shows it; height 0 while hidden.
    int EditorHeight() const { return m_editorHeight; }
    bool EditorShown() const { return m_editorHeight > 0; }
    const std::vector<std::string>& AuthorItems() const { return m_authorItems; }
    const std::string& DateText() const { return m_dateText; }
    // What the editor's author box and text box hold; the widget writes the user's typing.
    std::string AuthorText;
    std::string MemoText;
    // The editor's text box takes the focus, else the author box.
    bool FocusOnMemo() const { return m_isFocusOnMemo; }

    // The screen's size and the grid's client width, from the widget; headless 800 by 600.
    int ScreenWidth = 800;
    int ScreenHeight = 600;
    int GridClientWidth = 800;
    // The canvas the notes wrap on; headless a recording one. Null puts that one back.
    void SetLayoutCanvas(Canvas* canvas);

    void Refresh() override;
    void RefreshScale() override;
    void TidyUp() override;
    void FrameResize() override;
    void AddToPrintQueue(bool ANewItem) override;

    void btnNewNoteClick();
    void btnEditNoteClick();
    void btnDeleteNoteClick();
    void btnOKClick();
    void btnCancelClick();
    // The user chose entry index of the drop-down.
    void edtFilterChange(int index);
    // A click or double-click on data row Row (outside the rows when Row is negative or past).
    void GridClick(int Row);
    void GridDblClick(int Row);

    void LayoutNotes(int AWidth, int ANoteIndex);
    void EnableNoteButtons();
    void ShowEditor();
    void ReadEditor();
    void HideEditor();

    void GetDataCell(RAdudIvaruv& Sender, TReportCell& Cell);

    // After OK and Cancel: the floating view forms and side view panels refresh.
    std::function<void()> OnRefreshOthers;
    // The screen's state changed: the widget shows it again.
    std::function<void()> OnStateChanged;

private:
    TNote* noteAtRow(int row) const;
    int screenLayoutWidth() const;
    void stateChanged();

    TNoteList* FNotes = nullptr;
    std::vector<TNoteLine> FLines;
    TNote* FSelNote = nullptr;
    bool FRepaginating = false;

    TPanelButton FBtnAdd1;
    TPanelButton FBtnEdit1;
    TPanelButton FBtnDelete1;
    TPanelButton FBtnOK;
    TPanelButton FBtnCancel;
    std::unique_ptr<Canvas> m_ownLayoutCanvas;
    Canvas* m_layoutCanvas = nullptr;
    std::vector<std::string> m_authorItems;
    std::string m_dateText;
    int m_editorHeight = 0;
    int m_filterIndex = 4;
    bool m_isFilterEnabled = true;
    bool m_isPrintEnabled = false;
    bool m_isFocusOnMemo = false;
};

}  // namespace verdane
