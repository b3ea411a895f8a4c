/*
 * Builds the Qt controls for events that take animals out of a mob, for sales, transfers out and
 * drying off, and joins them to their frame models. DisposeWidget lays out the rule fields, and
 * the subclasses add rows to its grid from FirstFreeRow down. Handlers pass each edit to the model
 * and then call showModel, which reloads the controls from the base class down to the subclass.
 * The registrations at the end choose the widget by the name of the model's class.
 */
#include "screens/18-herd/events/qt/DisposalDetailWidgets.h"

#include "controls/ListPanel.h"
#include "controls/NumPanel.h"
#include "controls/ReportGridWidget.h"
#include "grid/cFairReport.h"
#include "screens/18-herd/events/FrameDispose.h"
#include "screens/18-herd/events/FrameDryOff.h"
#include "screens/18-herd/events/FrameSale.h"
#include "screens/18-herd/events/FrameTransferOut.h"
#include "screens/18-herd/events/qt/DetailFieldWidgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace verdane {

namespace {

constexpr int RuleCaptionWidth = 50;

// The amount's typed value goes to the model while it is typed, its validation to the handler.
void wireDisposeAmount(TNumPanel& panel, TFrameDispose& model, TDisposeFieldId id,
                       std::function<void(float, bool)> validate, std::function<void()> shown) {
    // Typing passes the number and its missing flag to the model without a reload, so the controls
    // stay as they are while the user types. The model is held by reference and must outlive the
    // panel.
    panel.OnChange = [&model, id](TEditPanel& sender) {
        auto& number = static_cast<TNumPanel&>(sender);
        model.FieldTyped(id, number.Value(), number.IsMissing());
    };
    // The model must take the value before shown runs, because shown reloads the controls from the
    // model.
    panel.OnValidate = [validate = std::move(validate),
                        shown = std::move(shown)](TEditPanel& sender) {
        auto& number = static_cast<TNumPanel&>(sender);
        validate(number.Value(), number.IsMissing());
        shown();
    };
}

// Shows the amount as an ordinary field, then adds its ellipsis button. The guard inside
// ShowDetailField has ended by the time it returns, so the button settings need one of their own.
void showRuleAmount(TNumPanel& panel, const TRuleAmount& amount) {
    ShowDetailField(panel, amount);
    const TEditPanel::LoadingGuard loading(panel);
    panel.SetEllipsis(amount.ButtonVisible);
    panel.SetEllipsisText(amount.ButtonCaption);
}

// Makes the price block in three grid rows from the given one. It has no heading row; the callers
// place their own "Model" and override headings higher up. With row 9 the per kg, per head and
// total prices are in rows 9, 10 and 11.
DisposePriceWidgets makeDisposePrices(QWidget* parent, QGridLayout& grid, int row) {
    DisposePriceWidgets prices{};
    prices.lblPerKg = new QLabel(parent);
    prices.lblPerHead = new QLabel(parent);
    prices.lblTotal = new QLabel(parent);
    prices.edtPricePerKg = MakeDetailNumber(parent, "", 0);
    prices.edtPricePerHead = MakeDetailNumber(parent, "", 0);
    prices.edtPriceTotal = MakeDetailNumber(parent, "", 0);
    prices.edtActualPricePerKg = MakeDetailNumber(parent, "", 0);
    prices.edtActualPricePerHead = MakeDetailNumber(parent, "", 0);
    prices.edtActualPriceTotal = MakeDetailNumber(parent, "", 0);
    QLabel* captions[] = {prices.lblPerKg, prices.lblPerHead, prices.lblTotal};
    TNumPanel* model[] = {prices.edtPricePerKg, prices.edtPricePerHead, prices.edtPriceTotal};
    TNumPanel* actual[] = {prices.edtActualPricePerKg, prices.edtActualPricePerHead,
                           prices.edtActualPriceTotal};
    // Captions go in column 0, model prices in column 1 and actual prices in column 2, in line
    // with the headings the callers make.
    for (int i = 0; i < 3; ++i) {
        grid.addWidget(captions[i], row + i, 0);
        grid.addWidget(model[i], row + i, 1);
        grid.addWidget(actual[i], row + i, 2);
    }
    return prices;
}

// Only the actual prices are connected. The callback gets 0 for per kg, 1 for per head and 2 for
// the total, and the callers pick the model's handler by that number.
void wireDisposePrices(DisposePriceWidgets& prices, TFrameDispose& model,
                       const std::function<void(int, float, bool)>& validate,
                       const std::function<void()>& shown) {
    TNumPanel* actual[] = {prices.edtActualPricePerKg, prices.edtActualPricePerHead,
                           prices.edtActualPriceTotal};
    // Must stay in the same order as the panels above, or typed and validated values would go to
    // different prices.
    const TDisposeFieldId ids[] = {TDisposeFieldId::ActualPricePerKg,
                                   TDisposeFieldId::ActualPricePerHead,
                                   TDisposeFieldId::ActualPriceTotal};
    // The handlers outlive this call, so each one copies validate and the index instead of
    // referring to them.
    for (int i = 0; i < 3; ++i)
        wireDisposeAmount(
            *actual[i], model, ids[i],
            [validate, i](float value, bool missing) { validate(i, value, missing); }, shown);
}

}  // namespace

void DisposePriceWidgets::show(const TDetailPrices& prices) {
    ShowDetailField(*edtPricePerKg, prices.PricePerKg);
    ShowDetailField(*edtPricePerHead, prices.PricePerHead);
    ShowDetailField(*edtPriceTotal, prices.PriceTotal);
    ShowDetailField(*edtActualPricePerKg, prices.ActualPricePerKg);
    ShowDetailField(*edtActualPricePerHead, prices.ActualPricePerHead);
    ShowDetailField(*edtActualPriceTotal, prices.ActualPriceTotal);
    lblPerKg->setText(QString::fromStdString(prices.PerKgCaption));
    lblPerHead->setText(QString::fromStdString(prices.PerHeadCaption));
    lblTotal->setText(QString::fromStdString(prices.TotalCaption));
    // The captions follow the model price per kg: when that field is hidden, all three go,
    // whatever the other prices say.
    for (QLabel* label : {lblPerKg, lblPerHead, lblTotal})
        label->setVisible(prices.PricePerKg.Visible);
}

DisposeWidget::DisposeWidget(TFrameDispose& model, QWidget* parent)
    : TransactionPropertiesWidget(model, parent), m_dispose(model) {
    // The grid is kept as a member, so the subclass constructors can add to it through
    // fieldsGrid().
    m_grid = new QGridLayout(panel3);
    m_grid->setContentsMargins(0, 0, 4, 0);
    edtSource = MakeDetailList(panel3, "From", RuleCaptionWidth);
    edtKeep = MakeDetailList(panel3, "Keep", RuleCaptionWidth);
    edtKeepAmt = MakeDetailNumber(panel3, "", 0);
    edtSell = MakeDetailList(panel3, "Sell", RuleCaptionWidth);
    edtSellAmt = MakeDetailNumber(panel3, "", 0);
    edtDraft = MakeDetailList(panel3, "", RuleCaptionWidth);
    m_grid->addWidget(edtSource, 0, 0, 1, 3);
    m_grid->addWidget(edtKeep, 1, 0, 1, 2);
    m_grid->addWidget(edtKeepAmt, 1, 2);
    m_grid->addWidget(edtSell, 2, 0, 1, 2);
    m_grid->addWidget(edtSellAmt, 2, 2);
    m_grid->addWidget(edtDraft, 3, 0, 1, 3);
    // The stretch in an empty row far below the fields takes the spare height and keeps the rows
    // together at the top. Rows added by subclasses must stay above it.
    m_grid->setRowStretch(30, 1);

    // The call is virtual and comes only after construction, so an edit in one of these base
    // fields also reloads the controls of the subclass.
    const auto shown = [this] { showModel(); };
    // The list handlers read the index from the control and hand it to the model, then reload. The
    // sell and keep lists share one model handler and are told apart by the TRuleField value.
    edtSource->OnValidate = [this](TEditPanel&) {
        m_dispose.edtSourceValidate(edtSource->ItemIndex());
        showModel();
    };
    edtSell->OnValidate = [this](TEditPanel&) {
        m_dispose.edtRuleValidate(TRuleField::Sell, edtSell->ItemIndex());
        showModel();
    };
    edtKeep->OnValidate = [this](TEditPanel&) {
        m_dispose.edtRuleValidate(TRuleField::Keep, edtKeep->ItemIndex());
        showModel();
    };
    edtDraft->OnValidate = [this](TEditPanel&) {
        m_dispose.edtDraftValidate(edtDraft->ItemIndex());
        showModel();
    };
    // The missing flag is not used on validation, so an amount reaches edtAmountValidate as a
    // plain number.
    wireDisposeAmount(
        *edtSellAmt, model, TDisposeFieldId::SellAmt,
        [this](float value, bool) { m_dispose.edtAmountValidate(TRuleField::Sell, value); }, shown);
    wireDisposeAmount(
        *edtKeepAmt, model, TDisposeFieldId::KeepAmt,
        [this](float value, bool) { m_dispose.edtAmountValidate(TRuleField::Keep, value); }, shown);
    // Both ellipsis buttons lead to the same model handler, which is not told which of them was
    // pressed.
    for (TNumPanel* amount : {edtSellAmt, edtKeepAmt})
        amount->SetOnEllipsisClick([this](TEditPanel&) {
            m_dispose.keepButtonClick();
            showModel();
        });
}

// Reloads every list and amount, not just the one edited, so a change that the model makes to one
// rule because of another also reaches the screen.
void DisposeWidget::showModel() {
    TransactionPropertiesWidget::showModel();
    TFrameDispose& model = m_dispose;
    ShowDetailList(*edtSource, model.edtSource());
    ShowDetailList(*edtKeep, model.edtKeep());
    ShowDetailList(*edtSell, model.edtSell());
    ShowDetailList(*edtDraft, model.edtDraft());
    showRuleAmount(*edtSellAmt, model.edtSellAmt());
    showRuleAmount(*edtKeepAmt, model.edtKeepAmt());
}

SaleWidget::SaleWidget(TFrameSale& model, QWidget* parent)
    : DisposeWidget(model, parent), m_sale(model) {
    QGridLayout& grid = *fieldsGrid();
    // The counter goes up at the last control of a row, so controls placed before that share the
    // row. Counted from FirstFreeRow, the past text is at 0, the destination at 1, the headings at
    // 2, the weights at 3, Label2 at 4 and the prices at 5 to 7. A new row must keep this pattern
    // or controls will overlap.
    int row = FirstFreeRow;
    lblPast1 = new QLabel(panel3);
    lblPast1->setWordWrap(true);
    grid.addWidget(lblPast1, row++, 0, 1, 3);
    edtDest = MakeDetailList(panel3, "To", 50);
    grid.addWidget(edtDest, row++, 0, 1, 3);
    lblModel = new QLabel("Model", panel3);
    lblOverride = new QLabel(panel3);
    Label2 = new QLabel("I", panel3);
    grid.addWidget(lblModel, row, 1);
    grid.addWidget(lblOverride, row++, 2);
    lblCarcass = new QLabel(panel3);
    edtSellWt = MakeDetailNumber(panel3, "", 0);
    edtActualSellWt = MakeDetailNumber(panel3, "", 0);
    grid.addWidget(lblCarcass, row, 0);
    grid.addWidget(edtSellWt, row, 1);
    grid.addWidget(edtActualSellWt, row++, 2);
    grid.addWidget(Label2, row++, 0);
    Prices = makeDisposePrices(panel3, grid, row);

    // This button goes on the comment panel, outside the grid. As a checkable button it flips
    // itself on a click, and showModel then sets it to the state of the model.
    btnGrades = new QPushButton("Grades", pnlComment);
    btnGrades->setCheckable(true);
    pnlComment->layout()->addWidget(btnGrades);
    // The widget works on a grid that belongs to the sale model, which must therefore live longer
    // than the widget.
    FairReportGrades = new ReportGridWidget(model.FairReportGrades(), PanelFront);
    // The same minimum height as Panel1, so the front panel needs no less room when the grades are
    // shown in its place.
    FairReportGrades->setMinimumHeight(Panel1->minimumHeight());
    auto* frontLayout = static_cast<QVBoxLayout*>(PanelFront->layout());
    // Placed directly below Panel1, wherever that stands in the layout, with a stretch of 1 so
    // that it takes up the height Panel1 leaves when hidden.
    frontLayout->insertWidget(frontLayout->indexOf(Panel1) + 1, FairReportGrades, 1);
    lblWithholding = new QLabel(QString::fromUtf8(TFrameSale::WithholdingWarning), pnlEventHeader);
    lblWithholding->setStyleSheet("color: red;");
    pnlEventHeader->layout()->addWidget(lblWithholding);

    const auto shown = [this] { showModel(); };
    edtDest->OnValidate = [this](TEditPanel&) {
        m_sale.edtDestValidate(edtDest->ItemIndex());
        showModel();
    };
    // The weight is validated without its missing flag, unlike the three prices below, whose
    // handlers receive it.
    wireDisposeAmount(
        *edtActualSellWt, model, TDisposeFieldId::ActualSellWt,
        [this](float value, bool) { m_sale.edtActualSellWtValidate(value); }, shown);
    wireDisposePrices(
        Prices, model,
        [this](int kind, float value, bool missing) {
            // The kind is the index given by wireDisposePrices, so exactly one of the three tests
            // holds for each call.
            if (kind == 0) m_sale.edtActualPricePerKgValidate(value, missing);
            if (kind == 1) m_sale.edtActualPricePerHeadValidate(value, missing);
            if (kind == 2) m_sale.edtActualPriceTotalValidate(value, missing);
        },
        shown);
    connect(btnGrades, &QPushButton::clicked, this, [this] {
        m_sale.btnGradesClick();
        showModel();
    });
}

// Qt would delete this child only in the QWidget destructor, after this class's own part is gone.
// Deleting it here brings that forward, and a deleted child leaves its parent's list, so it is not
// deleted twice.
SaleWidget::~SaleWidget() {
    // The grid widget hands the sale's grid its editor and drop-downs back while the sale lives.
    delete FairReportGrades;
}

void SaleWidget::showModel() {
    DisposeWidget::showModel();
    TFrameSale& model = m_sale;
    ShowDetailLabel(*lblPast1, model.lblPast1());
    ShowDetailList(*edtDest, model.edtDest());
    // The override heading is set here because the disposal price block holds no heading labels
    // and its show() does not touch them.
    lblOverride->setText(QString::fromStdString(model.Prices().OverrideCaption));
    lblCarcass->setText(QString::fromStdString(model.lblCarcass()));
    ShowDetailField(*edtSellWt, model.edtSellWt());
    ShowDetailField(*edtActualSellWt, model.edtActualSellWt());
    Prices.show(model.Prices());
    btnGrades->setEnabled(model.btnGradesEnabled());
    // setChecked does not emit clicked, so bringing the button in line with the model does not
    // call btnGradesClick again.
    btnGrades->setChecked(model.btnGradesDown());
    // The model decides on the visibility of Panel1 and of the grades separately; nothing here
    // makes one the opposite of the other.
    Panel1->setVisible(model.Panel1Visible());
    FairReportGrades->setVisible(model.GradesVisible());
    // The grid draws from the model's report, so it is told to redraw after each reload, but only
    // while it is on view.
    if (model.GradesVisible()) FairReportGrades->grid().Invalidate();
    lblWithholding->setVisible(model.lblWithholdingVisible());
}

TransferOutWidget::TransferOutWidget(TFrameTransferOut& model, QWidget* parent)
    : DisposeWidget(model, parent), m_transfer(model) {
    QGridLayout& grid = *fieldsGrid();
    // Counted from FirstFreeRow: the caption is at 0, the destination at 1, the headings at 2, the
    // weights at 3, the internal price labels at 4, the prices at 5 to 7 and the dry-off box at 8.
    int row = FirstFreeRow;
    lblTransferTo = new QLabel("Transfer to:", panel3);
    lblTransferTo->setContentsMargins(TFrameTransferOut::TransferToLeft, 0, 0, 0);
    grid.addWidget(lblTransferTo, row++, 0, 1, 3);
    edtDest = new QComboBox(panel3);
    edtDest->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid.addWidget(edtDest, row++, 0, 1, 3);
    lblModel = new QLabel("Model", panel3);
    lblOverride = new QLabel(panel3);
    grid.addWidget(lblModel, row, 1);
    grid.addWidget(lblOverride, row++, 2);
    lblCarcass = new QLabel("Transfer", panel3);
    edtTransferWt = MakeDetailNumber(panel3, "", 0);
    edtActualWt = MakeDetailNumber(panel3, "", 0);
    grid.addWidget(lblCarcass, row, 0);
    grid.addWidget(edtTransferWt, row, 1);
    grid.addWidget(edtActualWt, row++, 2);
    lblInternalPrice = new QLabel("Internal Price:", panel3);
    lblBar = new QLabel("I", panel3);
    grid.addWidget(lblInternalPrice, row, 0);
    grid.addWidget(lblBar, row++, 1);
    Prices = makeDisposePrices(panel3, grid, row);
    // makeDisposePrices takes row by value, so the three rows it filled have to be added here;
    // otherwise the box below would land on the per kg price.
    row += 3;
    edtDryOff = new QCheckBox("Dry Off on Transfer", panel3);
    grid.addWidget(edtDryOff, row, 0, 1, 3);

    const auto shown = [this] { showModel(); };
    // QComboBox emits activated only for a choice by the user, not when showModel sets the index.
    // The flag also stops the handler while the list is being refilled.
    connect(edtDest, &QComboBox::activated, this, [this](int index) {
        if (m_isShowingDest) return;
        // The model is given the name, not the index, so the text in the box must stay exactly as
        // the model supplied it.
        m_transfer.edtDestChange(edtDest->itemText(index).toStdString());
        showModel();
    });
    connect(edtDryOff, &QCheckBox::clicked, this, [this](bool checked) {
        m_transfer.edtDryOffClick(checked);
        showModel();
    });
    // Uses the same field id as the sale's actual weight, so typed values take the same path
    // through FieldTyped; only the validation handler differs.
    wireDisposeAmount(
        *edtActualWt, model, TDisposeFieldId::ActualSellWt,
        [this](float value, bool) { m_transfer.edtActualWtValidate(value); }, shown);
    wireDisposePrices(
        Prices, model,
        [this](int kind, float value, bool missing) {
            // The shared price controls feed the internal price handlers here, where a sale would
            // use its ordinary price handlers.
            if (kind == 0) m_transfer.edtActualIntPricePerKgValidate(value, missing);
            if (kind == 1) m_transfer.edtActualIntPricePerHeadValidate(value, missing);
            if (kind == 2) m_transfer.edtActualIntPriceTotalValidate(value, missing);
        },
        shown);
}

void TransferOutWidget::showModel() {
    DisposeWidget::showModel();
    TFrameTransferOut& model = m_transfer;
    lblTransferTo->setVisible(model.lblTransferToVisible());
    // Raised before the list is cleared and lowered once the index and enabled state are set, so
    // the whole refill is covered. An early return added in between would leave the destination
    // box deaf to the user.
    m_isShowingDest = true;
    const TDetailList& dest = model.edtDest();
    // The list is emptied and filled again on every reload, even when the names are the same, so
    // the selection is lost here and has to be set again below.
    edtDest->clear();
    int widest = 0;
    const QFontMetrics metrics(edtDest->font());
    for (const std::string& item : dest.Items) {
        const QString text = QString::fromStdString(item);
        edtDest->addItem(text);
        // Keeps the widest name in pixels. With names of 80 and 140 and a scroll bar of 16, the
        // drop-down gets a minimum width of 140 + 2 * 16 = 172.
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    // The drop-down opens wide enough for the longest name.
    edtDest->view()->setMinimumWidth(widest + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Must follow the filling, since the index counts within the new items. An index of -1 leaves
    // the box without a selection.
    edtDest->setCurrentIndex(dest.ItemIndex);
    edtDest->setEnabled(dest.Enabled);
    m_isShowingDest = false;
    lblOverride->setText(QString::fromStdString(model.Prices().OverrideCaption));
    ShowDetailField(*edtTransferWt, model.edtTransferWt());
    ShowDetailField(*edtActualWt, model.edtActualWt());
    Prices.show(model.Prices());
    // The internal price labels use LabelsVisible, while the captions inside the price block
    // follow the per kg field.
    for (QLabel* label : {lblInternalPrice, lblBar})
        label->setVisible(model.Prices().LabelsVisible);
    edtDryOff->setVisible(model.edtDryOff().Visible);
    edtDryOff->setEnabled(model.edtDryOff().Enabled);
    edtDryOff->setChecked(model.edtDryOff().Checked);
}

DryOffWidget::DryOffWidget(TFrameDryOff& model, QWidget* parent)
    : DisposeWidget(model, parent), m_dryOff(model) {
    QGridLayout& grid = *fieldsGrid();
    imgHelpa = new QLabel(panel3);
    imgHelpa->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    lblHelp = new QLabel(panel3);
    lblHelp->setWordWrap(true);
    // The icon and the help text share the first free row, the text spanning columns 1 and 2 and
    // wrapping within them.
    grid.addWidget(imgHelpa, FirstFreeRow, 0);
    grid.addWidget(lblHelp, FirstFreeRow, 1, 1, 2);
}

void DryOffWidget::showModel() {
    DisposeWidget::showModel();
    ShowDetailLabel(*lblHelp, m_dryOff.lblHelp());
    // The icon has no state of its own and follows the help text, so it does not stand alone when
    // there is nothing to explain.
    imgHelpa->setVisible(m_dryOff.lblHelp().Visible);
}

namespace {

// The disposal details, each by the name of its class; a death shows the disposal rule alone.
const EventDetailWidgetRegistration disposeWidget(
    "TFrameDispose", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        // The static_cast is not checked at run time. It holds only if the model really is of the
        // class named in the registration, so a renamed class needs its string changed as well.
        return new DisposeWidget(static_cast<TFrameDispose&>(model), parent);
    });
const EventDetailWidgetRegistration saleWidget(
    "TFrameSale", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new SaleWidget(static_cast<TFrameSale&>(model), parent);
    });
const EventDetailWidgetRegistration transferOutWidget(
    "TFrameTransferOut",
    [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new TransferOutWidget(static_cast<TFrameTransferOut&>(model), parent);
    });
const EventDetailWidgetRegistration dryOffWidget(
    "TFrameDryOff", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new DryOffWidget(static_cast<TFrameDryOff&>(model), parent);
    });

}  // namespace

}  // namespace verdane
