#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdane {

class Canvas;
class TImageList;
class RAdudIvaruv;
class TReportCell;
class TReportCellEdit;
class TStockClassLine;
class TStockClassScheme;
class TStockClassSchemeList;
struct TRect;

// An item of the scheme list (it carries a scheme) or of the line list (it carries a line).
struct TStockClassItem {
    std::string Text;
    int ImageIndex = 0;
    TStockClassScheme* Scheme = nullptr;
    TStockClassLine* Line = nullptr;
};

// The commands of the toolbar and the scheme list's popup menu that follow the selection.
enum class TStockClassCommand : std::uint8_t { Select, Duplicate, Delete, Rename, Export };

// The stock-class scheme editor's plain half, "Stock Classes": the scheme list, the dairy lines
// of the selected scheme, the rule grid of the selected line, and what the commands do to the
// scheme list it edits. The schemes belong to that list, so every change takes effect at once;
// the editor decides only when they are written: at close when AnyChanges, and a deleted
// scheme's file at once. The window half shows the lists and forwards the user's events;
// it owns no state of its own beyond the widgets.
class TfrmStockClasses {
public:
    using HelpHandler = std::function<void(const std::string& page, bool alwaysShow)>;
    // Given the proposed file name; answers the chosen file, none when cancelled.
    using ChooseExportFile = std::function<std::optional<std::string>(const std::string&)>;
    using ChooseImportFile = std::function<std::optional<std::string>()>;

    // The list is not owned (the process-wide StockClassSchemes() in the program).
    explicit TfrmStockClasses(TStockClassSchemeList& schemes);
    ~TfrmStockClasses();
    TfrmStockClasses(const TfrmStockClasses&) = delete;
    TfrmStockClasses& operator=(const TfrmStockClasses&) = delete;

    static constexpr std::string_view Caption = "Stock Classes";
    static constexpr std::string_view HelpPage = "stockclass";
    static constexpr std::string_view NewSchemeName = "<New Scheme>";
    static constexpr std::string_view ExportTitle = "Export Stock Class Scheme as...";
    static constexpr std::string_view ImportTitle = "Select a Stock Class Scheme to Import:";
    static constexpr std::string_view FileFilter = "Verdane Stock Class Schemes (*.scl)";
    static constexpr std::string_view FileExtension = "scl";
    // The line preselected whenever the line list is built: the one selected last in the run.
    static const std::string& LastLineName();
    // Trimmed, and every letter a to z at the start or after a space upper-cased.
    static std::string CapitaliseWords(std::string_view text);
    // The eight icons of both lists (left to the implementer): 0 a scheme, 1 the current one,
    // 2 a locked scheme, 3 a locked current one, then the sheep, beef, deer and dairy lines.
    static const TImageList& Images();

    bool AnyChanges() const { return FAnyChanges; }
    TStockClassScheme* SelectedScheme() const { return FScheme; }
    TStockClassLine* SelectedLine() const { return FLine; }
    const std::vector<TStockClassItem>& SchemeItems() const { return m_schemeItems; }
    // -1 when no item is selected.
    int SchemeIndex() const { return m_schemeIndex; }
    const std::vector<TStockClassItem>& LineItems() const { return m_lineItems; }
    int LineIndex() const { return m_lineIndex; }
    // Counts the builds of each list, so that the window rebuilds its list only after one.
    int SchemeListBuilds() const { return m_schemeListBuilds; }
    int LineListBuilds() const { return m_lineListBuilds; }
    const std::string& SchemeHeader() const { return m_schemeHeader; }
    const std::string& LineHeader() const { return m_lineHeader; }
    bool SchemePanelVisible() const { return m_schemePanelVisible; }
    bool RulePanelVisible() const { return m_rulePanelVisible; }
    bool Enabled(TStockClassCommand command) const;
    bool ClearEnabled() const { return m_clearEnabled; }
    // The rule grid: four columns, a row per rule of the selected line and one to add a rule.
    RAdudIvaruv& Grid() const { return *m_grid; }

    HelpHandler OnHelp;

    void FormShow();
    // Saves every unlocked scheme when AnyChanges; a file that cannot be written is reported
    // through notify, and the editor still closes.
    void FormClose();
    void btnAddSchemeClick();
    void btnSelectClick();
    void btnDuplicateClick();
    // Asks first; the scheme's file goes only when it lies in the scheme folder.
    void btnDeleteClick();
    // Whether the window may start editing the selected item's name.
    bool itmRenameClick() const;
    bool TreeViewSchemesEditing(int index) const;
    void TreeViewSchemesEdited(int index, std::string_view text);
    void btnExportClick(const ChooseExportFile& chooseFile);
    void btnImportClick(const ChooseImportFile& chooseFile);
    void btnHelpClick();
    void btnClearClick();
    // A press on the scheme list at an item (-1 for none); answers whether the popup menu opens
    // (the right button).
    bool TreeViewSchemesMouseDown(int index, bool rightButton);
    // A key released on the scheme list, whose selected item is now `index`.
    void TreeViewSchemesKeyUp(std::uint16_t key, int index);
    void TreeViewSchemesDblClick();
    // A click on the line list, whose selected item is now `index`.
    void TreeViewLinesClick(int index);
    void TreeViewLinesKeyUp(std::uint16_t key, int index);

    // TreeViewSchemesCustomDrawItem: paints an item in its row and answers true, or answers
    // false for an item drawn the ordinary way. The scheme list draws separators, the current
    // scheme and locked schemes by hand; the line list only separators.
    bool DrawSchemeItem(Canvas& canvas, const TRect& row, int index, bool selected,
                        bool focused) const;
    bool DrawLineItem(Canvas& canvas, const TRect& row, int index) const;

private:
    void buildSchemeList();
    void buildLineList();
    void selectScheme();
    void selectLine();
    void updateCommands();
    void getRuleCell(TReportCell& cell) const;
    void afterRuleEdit(TReportCellEdit& cell);

    TStockClassSchemeList& m_schemes;
    std::unique_ptr<RAdudIvaruv> m_grid;
    TStockClassScheme* FScheme = nullptr;
    TStockClassLine* FLine = nullptr;
    bool FAnyChanges = false;
    bool FFirstHelp = true;
    std::vector<TStockClassItem> m_schemeItems;
    int m_schemeIndex = -1;
    std::vector<TStockClassItem> m_lineItems;
    int m_lineIndex = -1;
    int m_schemeListBuilds = 0;
    int m_lineListBuilds = 0;
    std::string m_schemeHeader;
    std::string m_lineHeader;
    bool m_schemePanelVisible = false;
    bool m_rulePanelVisible = false;
    bool m_clearEnabled = false;
    bool m_selectEnabled = false;
    bool m_deleteEnabled = false;
    bool m_renameEnabled = false;
};

}  // namespace verdane
