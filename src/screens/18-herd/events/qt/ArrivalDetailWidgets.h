#pragma once

#include "screens/18-herd/events/qt/EventDetailWidgets.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace verdane {

class TFrameAcquire;
class TFrameInitial;
class TFrameFinal;
class TFramePurchase;
class TFrameTransferIn;
class TNumPanel;
struct TDetailPrices;

// The arrival fields beside the plots: number, live weight and condition score with their
// spread toggles and fields, and the pregnancy panel with the pregnant and lactating fields.
class AcquireWidget : public TransactionPropertiesWidget {
public:
    AcquireWidget(TFrameAcquire& model, QWidget* parent);
    TFrameAcquire& Acquire() const { return m_acquire; }
    void showModel() override;

    TNumPanel* edtNumber;
    TNumPanel* edtWeight;
    TNumPanel* edtBCS;
    QPushButton* pnlCVWt;
    QPushButton* pnlCVBCS;
    TNumPanel* edtCVWt;
    TNumPanel* edtCVBCS;
    QWidget* pnlPreg;
    TNumPanel* edtPregPct;
    TNumPanel* edtLactPct;

protected:
    // A press on the pregnancy panel or its labels; the base opens the mating history.
    virtual void pregnancyPressed(QPoint globalPosition);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The layout the fields go in, for the subclasses' own.
    QWidget* fieldsPanel() const { return panel3; }
    bool isShowing() const { return m_isShowingFields; }

private:
    TFrameAcquire& m_acquire;
    bool m_isShowingFields = false;
};

// The model and actual price fields of a purchase or transfer in.
struct ArrivalPriceWidgets {
    QLabel* lblModel;
    QLabel* lblOverride;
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

class PurchaseWidget : public AcquireWidget {
public:
    PurchaseWidget(TFramePurchase& model, QWidget* parent);
    void showModel() override;

    QCheckBox* edtBuyDry;
    ArrivalPriceWidgets Prices;

private:
    TFramePurchase& m_purchase;
};

class TransferInWidget : public AcquireWidget {
public:
    TransferInWidget(TFrameTransferIn& model, QWidget* parent);
    void showModel() override;

    QLabel* lblFrom;
    QLabel* pnlSource;
    QLabel* lblInternalPrice1;
    QLabel* lblInternalPrice2;
    QLabel* Label3;
    QCheckBox* edtBuyDry;
    ArrivalPriceWidgets Prices;

protected:
    void pregnancyPressed(QPoint globalPosition) override;

private:
    TFrameTransferIn& m_transfer;
};

// The opening and closing states: the arrival fields and the once-a-day box.
class RunStateWidget : public AcquireWidget {
public:
    RunStateWidget(TFrameInitial& model, QWidget* parent);
    RunStateWidget(TFrameFinal& model, QWidget* parent);
    void showModel() override;

    QCheckBox* edtOnceADay;

private:
    RunStateWidget(TFrameAcquire& model, TFrameInitial* initial, TFrameFinal* final,
                   QWidget* parent);
    TFrameInitial* m_initial;
    TFrameFinal* m_final;
};

}  // namespace verdane
