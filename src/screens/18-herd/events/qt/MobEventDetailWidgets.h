#pragma once

#include "screens/18-herd/events/qt/EventDetailWidgets.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;

namespace verdane {

class TFrameAutoDryOff;
class TFrameBCS;
class TFrameMgteEvent;
class TFrameRelocate;
class TFrameWeight;
class TListPanel;
class TNumPanel;
class TStringPanel;

// The weighing: the weighed live weight, the difference from the model and the note.
class WeightWidget : public TransactionPropertiesWidget {
public:
    WeightWidget(TFrameWeight& model, QWidget* parent);
    void showModel() override;

    TNumPanel* edtLiveWt;
    TNumPanel* edtDelta;
    QLabel* imgHelp;
    QLabel* Label2;

private:
    TFrameWeight& m_weight;
};

// The treatment: its six fields.
class MgteEventWidget : public TransactionPropertiesWidget {
public:
    MgteEventWidget(TFrameMgteEvent& model, QWidget* parent);
    void showModel() override;

    TStringPanel* edtTreatment;
    TStringPanel* edtProduct;
    TNumPanel* edtNumberTreated;
    TNumPanel* edtRate;
    TNumPanel* edtWithholdingDays;
    TStringPanel* edtBatch;

private:
    TFrameMgteEvent& m_mgte;
};

// The condition scoring: the score and the state it applies to.
class BCSWidget : public TransactionPropertiesWidget {
public:
    BCSWidget(TFrameBCS& model, QWidget* parent);
    void showModel() override;

    TNumPanel* edtBCS;
    TListPanel* edtLactState;

private:
    TFrameBCS& m_bcs;
};

// The run's automatic dry-off: the group of its numbers and the rule text.
class AutoDryOffWidget : public EventPropertiesWidget {
public:
    AutoDryOffWidget(TFrameAutoDryOff& model, QWidget* parent);
    void showModel() override;

    QGroupBox* grpAutoDryOff;
    TNumPanel* edtNumber;
    TNumPanel* edtLactDay;
    TNumPanel* edtPregDay;
    QLabel* Label1;

private:
    TFrameAutoDryOff& m_autoDryOff;
};

// The relocation: the rule, the off-farm group, the number moved, the diagnostic live weight
// and the comment panel of its own.
class RelocateWidget : public EventPropertiesWidget {
public:
    RelocateWidget(TFrameRelocate& model, QWidget* parent);
    ~RelocateWidget() override;
    void showModel() override;

    QLabel* lblVerb;
    TListPanel* edtNewRule;
    TNumPanel* edtNewVal;
    QGroupBox* grpOffFarm;
    TNumPanel* edtDries;
    TNumPanel* edtMilkers;
    TNumPanel* edtTotal;
    QLabel* lblMoved;
    TNumPanel* edtMoved;
    QLabel* lblLwt;
    QWidget* pnlComment;
    QPlainTextEdit* edtComment;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TFrameRelocate& m_relocate;
    bool m_isShowing = false;
};

}  // namespace verdane
