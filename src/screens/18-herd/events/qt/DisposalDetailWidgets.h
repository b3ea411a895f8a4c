#pragma once

#include "screens/18-herd/events/qt/EventDetailWidgets.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace verdane {

class ReportGridWidget;
class TFrameDispose;
class TFrameDryOff;
class TFrameSale;
class TFrameTransferOut;
class TListPanel;
class TNumPanel;
struct TDetailPrices;

// The disposal rule beside the plots: the source, the keep and sell rules with their amounts
// (whose extra button switches the keep rule), and the draft list.
class DisposeWidget : public TransactionPropertiesWidget {
public:
    DisposeWidget(TFrameDispose& model, QWidget* parent);
    TFrameDispose& Dispose() const { return m_dispose; }
    void showModel() override;

    TListPanel* edtSource;
    TListPanel* edtKeep;
    TNumPanel* edtKeepAmt;
    TListPanel* edtSell;
    TNumPanel* edtSellAmt;
    TListPanel* edtDraft;

protected:
    // The grid the disposal's fields sit in; the derived details add theirs below the rule.
    QGridLayout* fieldsGrid() const { return m_grid; }
    static constexpr int FirstFreeRow = 4;

private:
    TFrameDispose& m_dispose;
    QGridLayout* m_grid;
};

// The model and actual price fields of a sale or transfer out, with the captions of their rows.
struct DisposePriceWidgets {
    QLabel* lblPerKg;
    QLabel* lblPerHead;
    QLabel* lblTotal;
    TNumPanel* edtPricePerKg;
    TNumPanel* edtPricePerHead;
    TNumPanel* edtPriceTotal;
    TNumPanel* edtActualPricePerKg;
    TNumPanel* edtActualPricePerHead;
    TNumPanel* edtActualPriceTotal;
    void show(const TDetailPrices& prices);
};

// The sale: the rule lock's note, the destination, the sold weight and the prices under the
// rule; the Grades button in the comment panel shows the grades grid in place of the fields,
// and the withholding warning sits in the event header.
class SaleWidget : public DisposeWidget {
public:
    SaleWidget(TFrameSale& model, QWidget* parent);
    ~SaleWidget() override;
    void showModel() override;

    QLabel* lblPast1;
    TListPanel* edtDest;
    QLabel* lblModel;
    QLabel* lblOverride;
    QLabel* lblCarcass;
    QLabel* Label2;
    TNumPanel* edtSellWt;
    TNumPanel* edtActualSellWt;
    DisposePriceWidgets Prices;
    QPushButton* btnGrades;
    ReportGridWidget* FairReportGrades;
    QLabel* lblWithholding;

private:
    TFrameSale& m_sale;
};

// The transfer out: the destination list sized to its longest name, the transferred weight,
// the internal prices and the dry-off on transfer.
class TransferOutWidget : public DisposeWidget {
public:
    TransferOutWidget(TFrameTransferOut& model, QWidget* parent);
    void showModel() override;

    QLabel* lblTransferTo;
    QComboBox* edtDest;
    QLabel* lblModel;
    QLabel* lblOverride;
    QLabel* lblCarcass;
    TNumPanel* edtTransferWt;
    TNumPanel* edtActualWt;
    QLabel* lblInternalPrice;
    QLabel* lblBar;
    DisposePriceWidgets Prices;
    QCheckBox* edtDryOff;

private:
    TFrameTransferOut& m_transfer;
    bool m_isShowingDest = false;
};

// The dry-off: the disposal rule and the note on a once- or twice-a-day change.
class DryOffWidget : public DisposeWidget {
public:
    DryOffWidget(TFrameDryOff& model, QWidget* parent);
    void showModel() override;

    QLabel* imgHelpa;
    QLabel* lblHelp;

private:
    TFrameDryOff& m_dryOff;
};

}  // namespace verdane
