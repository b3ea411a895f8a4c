#pragma once

#include "controls/model/PanelButton.h"
#include "controls/model/PopupMenuModel.h"
#include "shell/FrameReport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace verdane {

class TCalendar;
class TFarmContext;
class TMob;
class TPlan;
class TReportCell;
class TSaleData;
class TSaleRow;
enum class TTransType : std::uint8_t;

// The stock transactions of the selected object (a farm's working plan, a plan or farm unit, a
// species group, an enterprise or a mob) for the selected farm unit: one row per sale, purchase
// or death of the mobs below it with summary rows by channel (group 0), and for a mob the sales
// or purchases month by month (group 1) and the sales with actual data to date (group 2). The
// view chosen and the transactions screen's type are kept while the program runs. Owns its
// rows; edits nothing.
class TFrameTransactions : public TFrameReport {
public:
    ~TFrameTransactions() override;

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TSaleData& Data() const { return *FData; }
    TTransType TransType() const { return FTransType; }
    bool IsTransactions() const { return FIsTransactions; }
    bool SeparateLambs() const { return FSeparateLambs; }
    bool AnyCwt() const { return FAnyCwt; }
    bool AnyLwt() const { return FAnyLwt; }
    bool IsMonitoring() const { return FIsMonitoring; }
    TCalendar* Cal() const { return FCal; }

    // The type button (shown on the transactions screen only) and its menu "Sales",
    // "Purchases", "Deaths".
    TPanelButton& btnTransactionType() { return FbtnTransactionType; }
    PopupMenuModel& mnuTransactionType() { return FmnuTransactionType; }
    // The sub-tool bar: the list, "By Month" and "To Date", one of them down.
    TPanelButton& btnPlot() { return FbtnPlot; }
    TPanelButton& btnTable() { return FbtnTable; }
    TPanelButton& btnToDate() { return FbtnToDate; }
    bool SubBarVisible() const { return FSubBarVisible; }
    // The view the sub-tool bar shows: 0 the list, 1 by month, 2 to date.
    int View() const { return FView; }
    // Told after each refresh and button press, so that the widget follows the buttons.
    std::function<void()> OnButtonsChanged;

    void itmSalesClick();
    void itmPurchasesClick();
    void itmDeathsClick();
    // The user pressed the sub-tool bar's button of a view: it goes down, then SubButtonClick.
    void PressSubButton(int view);

    void Refresh() override;
    // Group 0, 1 or 2 after the button that is down.
    void SubButtonClick() override;

    // The list (group 0).
    void GetListHeaderCell(TReportCell& Cell);
    void GetListDataCell(TReportCell& Cell);
    // The sales by month (group 1) and to date (group 2): rows are display months, then the
    // total.
    void GetSalesHeaderCell(TReportCell& Cell);
    void GetSalesDataCell(TReportCell& Cell, bool ToDate);
    // The purchases by month (group 1).
    void GetPurchasesHeaderCell(TReportCell& Cell);
    void GetPurchasesDataCell(TReportCell& Cell);
    void GetFootNoteCell(TReportCell& Cell);

protected:
    TFrameTransactions(TTransType type, bool isTransactions, const std::string& listCaption);

    TTransType FTransType;
    std::unique_ptr<TSaleData> FData;
    bool FSeparateLambs = true;
    bool FIsTransactions = false;
    bool FAnyCwt = false;
    bool FAnyLwt = false;
    int FMaxCol = 8;
    TCalendar* FCal = nullptr;
    TFarmContext* FContext = nullptr;

private:
    void setTransType(TTransType type);
    // The captions, handlers and footnotes of every group the grid has.
    void setUpGroups();
    void fillRows();
    void showButtons();
    // The mob shown; null for other objects.
    TMob* selectedMob() const;
    std::string pageNameOfType() const;
    std::string DollarSign() const;
    std::string worksLabel() const;
    // The list's captions span the name columns shown: 1-3, 2-3 or 3 alone.
    int firstNameCol() const;
    int monthCount() const;
    // Weights of the mob's species: 1 decimal for sheep, none for other species.
    int monthWeightDecimals() const;

    TPanelButton FbtnTransactionType;
    PopupMenuModel FmnuTransactionType;
    TPanelButton FbtnPlot;
    TPanelButton FbtnTable;
    TPanelButton FbtnToDate;
    TPlan* FPlan = nullptr;
    char FCode = 0;
    bool FIsMonitoring = false;
    bool FSubBarVisible = false;
    int FView = 0;
    int FFootnoteRows = 0;
    std::string FListCaption;
};

// The page "sales": the sales of the object.
class TFrameSales : public TFrameTransactions {
public:
    TFrameSales();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The page "purchases": the purchases of the object.
class TFramePurchases : public TFrameTransactions {
public:
    TFramePurchases();
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

// The page "transactions": sales, purchases or deaths as chosen from the type menu, each event
// one row, the list only.
class TFrameAllTransactions : public TFrameTransactions {
public:
    TFrameAllTransactions();
    ~TFrameAllTransactions() override;
    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

}  // namespace verdane
