/*
 * Builds the Qt controls for arrival events and for the opening and closing states, and joins them
 * to their frame models. An edit or click goes to a handler of the model, and showModel then
 * copies the whole model state back into the controls, so the model alone decides what is shown.
 * Each subclass adds its own controls to the grid layout the base constructor made, and its
 * showModel runs the base's first. The registrations at the end tie each widget to the name of its
 * model's class.
 */
#include "screens/18-herd/events/qt/ArrivalDetailWidgets.h"

#include "controls/DatePanel.h"
#include "controls/NumPanel.h"
#include "controls/PopupMenu.h"
#include "screens/18-herd/events/FrameAcquire.h"
#include "screens/18-herd/events/FrameInitial.h"
#include "screens/18-herd/events/FramePurchase.h"
#include "screens/18-herd/events/FrameTransferIn.h"
#include "screens/18-herd/events/qt/DetailFieldWidgets.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace verdane {

namespace {

constexpr int ArrivalCaptionWidth = 58;
constexpr int ArrivalFieldHeight = 22;

TNumPanel* arrivalNumPanel(QWidget* parent, const char* caption) {
    auto* panel = new TNumPanel(parent);
    panel->SetCaption(caption);
    // A panel without a caption gives up the caption's width too, so the whole panel is left for
    // the number.
    panel->SetCaptionWidth(caption[0] == '\0' ? 0 : ArrivalCaptionWidth);
    panel->setMinimumHeight(ArrivalFieldHeight);
    panel->setMinimumWidth(120);
    return panel;
}

// The panel's typed value goes to the model while it is typed and its validation to the handler.
void wireArrivalField(TNumPanel& panel, TFrameAcquire& model, TArrivalFieldId id,
                      std::function<void(float, bool)> validate, std::function<void()> shown) {
    // The handler holds the model by reference, so the model must outlive the panel. The typed
    // value is passed on without a call to showModel, so the controls are not reloaded at each
    // keystroke.
    panel.OnChange = [&model, id](TEditPanel& sender) {
        auto& number = static_cast<TNumPanel&>(sender);
        model.FieldTyped(id, number.Value(), number.IsMissing());
    };
    // The order matters: the model takes the value first, and only then are the controls reloaded
    // from it. Reloading first would show the state from before the edit.
    panel.OnValidate = [validate = std::move(validate),
                        shown = std::move(shown)](TEditPanel& sender) {
        auto& number = static_cast<TNumPanel&>(sender);
        validate(number.Value(), number.IsMissing());
        shown();
    };
}

// Copies a toggle's state to its button. QAbstractButton::setChecked does not emit clicked, so
// this does not set off the click handlers that change the model.
void showSpreadToggle(QPushButton& button, const TSpreadToggle& toggle) {
    button.setVisible(toggle.Visible);
    button.setChecked(toggle.Lowered);
    button.setToolTip(QString::fromStdString(toggle.Hint));
}

// Makes the price block and places it in four grid rows from the given one: the headings, then per
// kg, per head and total. With row 7 the headings are in row 7 and the prices in rows 8, 9 and 10.
// The caller must keep those rows free.
ArrivalPriceWidgets makePriceWidgets(QWidget* parent, QGridLayout* grid, int row) {
    ArrivalPriceWidgets prices{};
    prices.lblModel = new QLabel("Model", parent);
    prices.lblOverride = new QLabel(parent);
    prices.lblPerKg = new QLabel(parent);
    prices.lblPerHead = new QLabel(parent);
    prices.lblTotal = new QLabel(parent);
    prices.edtPricePerKg = arrivalNumPanel(parent, "");
    prices.edtPricePerHead = arrivalNumPanel(parent, "");
    prices.edtPriceTotal = arrivalNumPanel(parent, "");
    prices.edtActualPricePerKg = arrivalNumPanel(parent, "");
    prices.edtActualPricePerHead = arrivalNumPanel(parent, "");
    prices.edtActualPriceTotal = arrivalNumPanel(parent, "");
    grid->addWidget(prices.lblModel, row, 1);
    grid->addWidget(prices.lblOverride, row, 2);
    QLabel* captions[] = {prices.lblPerKg, prices.lblPerHead, prices.lblTotal};
    TNumPanel* model[] = {prices.edtPricePerKg, prices.edtPricePerHead, prices.edtPriceTotal};
    TNumPanel* actual[] = {prices.edtActualPricePerKg, prices.edtActualPricePerHead,
                           prices.edtActualPriceTotal};
    // The three arrays run in the same order, so one index gives a row its caption, model price
    // and actual price.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(captions[i], row + 1 + i, 0);
        grid->addWidget(model[i], row + 1 + i, 1);
        grid->addWidget(actual[i], row + 1 + i, 2);
    }
    return prices;
}

// Connects the actual prices only; the model prices get no handlers. The validate callback
// receives the index of the price, 0 for per kg, 1 for per head and 2 for the total.
void wirePriceWidgets(ArrivalPriceWidgets& prices, TFrameAcquire& model,
                      const std::function<void(int, float, bool)>& validate,
                      const std::function<void()>& shown) {
    TNumPanel* actual[] = {prices.edtActualPricePerKg, prices.edtActualPricePerHead,
                           prices.edtActualPriceTotal};
    // The order must match the array of panels above and the kind numbers the callers test, or a
    // price typed in one field would be stored as another.
    const TArrivalFieldId ids[] = {TArrivalFieldId::ActualPricePerKg,
                                   TArrivalFieldId::ActualPricePerHead,
                                   TArrivalFieldId::ActualPriceTotal};
    // Each handler keeps its own copy of validate and of the index, since the references passed in
    // and the loop variable are gone when an edit comes.
    for (int i = 0; i < 3; ++i)
        wireArrivalField(
            *actual[i], model, ids[i],
            [validate, i](float value, bool missing) { validate(i, value, missing); }, shown);
}

}  // namespace

// The labels share the one LabelsVisible flag, while each price field follows the Visible flag of
// its own state.
void ArrivalPriceWidgets::show(const TArrivalPrices& prices) {
    ShowDetailField(*edtPricePerKg, prices.PricePerKg);
    ShowDetailField(*edtPricePerHead, prices.PricePerHead);
    ShowDetailField(*edtPriceTotal, prices.PriceTotal);
    ShowDetailField(*edtActualPricePerKg, prices.ActualPricePerKg);
    ShowDetailField(*edtActualPricePerHead, prices.ActualPricePerHead);
    ShowDetailField(*edtActualPriceTotal, prices.ActualPriceTotal);
    lblPerKg->setText(QString::fromStdString(prices.PerKgCaption));
    lblPerHead->setText(QString::fromStdString(prices.PerHeadCaption));
    lblTotal->setText(QString::fromStdString(prices.TotalCaption));
    lblOverride->setText(QString::fromStdString(prices.OverrideCaption));
    for (QLabel* label : {lblModel, lblOverride, lblPerKg, lblPerHead, lblTotal})
        label->setVisible(prices.LabelsVisible);
}

// Lays out the arrival fields in rows 0 to 6 of a new grid on panel3 and connects them. Subclasses
// fetch this grid through fieldsPanel(), so it must be made here, before their constructors run.
AcquireWidget::AcquireWidget(TFrameAcquire& model, QWidget* parent)
    : TransactionPropertiesWidget(model, parent), m_acquire(model) {
    auto* grid = new QGridLayout(panel3);
    grid->setContentsMargins(0, 0, 4, 0);
    edtNumber = arrivalNumPanel(panel3, "Number");
    edtWeight = arrivalNumPanel(panel3, "Live Wt.");
    edtBCS = arrivalNumPanel(panel3, "BCS");
    edtCVWt = arrivalNumPanel(panel3, "");
    edtCVBCS = arrivalNumPanel(panel3, "");
    pnlCVWt = new QPushButton("CV", panel3);
    pnlCVBCS = new QPushButton("CV", panel3);
    // A checkable button flips itself when clicked. The click handlers below then call showModel,
    // which sets the button to the state the model holds.
    for (QPushButton* toggle : {pnlCVWt, pnlCVBCS}) {
        toggle->setCheckable(true);
        toggle->setFixedWidth(30);
    }
    grid->addWidget(edtNumber, 0, 0);
    grid->addWidget(edtWeight, 1, 0);
    grid->addWidget(pnlCVWt, 1, 1);
    grid->addWidget(edtCVWt, 1, 2);
    grid->addWidget(edtBCS, 2, 0);
    grid->addWidget(pnlCVBCS, 2, 1);
    grid->addWidget(edtCVBCS, 2, 2);

    pnlPreg = new QWidget(panel3);
    auto* pregLayout = new QVBoxLayout(pnlPreg);
    pregLayout->setContentsMargins(2, 2, 2, 2);
    auto* mating = new QLabel("Mating", pnlPreg);
    auto* history = new QLabel("History...", pnlPreg);
    pregLayout->addWidget(mating);
    pregLayout->addWidget(history);
    // Qt sends a mouse press to the innermost widget first, so the two labels need the filter as
    // well as the panel around them.
    for (QWidget* pressed : {static_cast<QWidget*>(pnlPreg), static_cast<QWidget*>(mating),
                             static_cast<QWidget*>(history)})
        pressed->installEventFilter(this);
    edtPregPct = arrivalNumPanel(panel3, "Pregnant");
    edtLactPct = arrivalNumPanel(panel3, "Lactating");
    // The pregnancy panel spans rows 3 and 4, which is why the next field is in row 5.
    grid->addWidget(pnlPreg, 3, 0, 2, 1);
    grid->addWidget(edtPregPct, 5, 0);
    grid->addWidget(edtLactPct, 6, 0);
    // An empty row far down takes the spare height and keeps the fields together at the top.
    // Subclass rows must stay above it; the lowest used here is 13, by the prices of a transfer
    // in.
    grid->setRowStretch(20, 1);

    // showModel is virtual and runs only when a handler is called after construction, so an edit
    // in a base field also reloads the subclass's controls.
    const auto shown = [this] { showModel(); };
    // This and the four connections after it ignore the missing flag and pass on just the number.
    // The typed path through FieldTyped does carry the flag.
    wireArrivalField(
        *edtNumber, model, TArrivalFieldId::Number,
        [this](float value, bool) { m_acquire.edtNumberValidate(value); }, shown);
    wireArrivalField(
        *edtWeight, model, TArrivalFieldId::Weight,
        [this](float value, bool) { m_acquire.edtWeightValidate(value); }, shown);
    wireArrivalField(
        *edtBCS, model, TArrivalFieldId::BCS,
        [this](float value, bool) { m_acquire.edtBCSValidate(value); }, shown);
    wireArrivalField(
        *edtCVWt, model, TArrivalFieldId::CVWt,
        [this](float value, bool) { m_acquire.edtCVWtValidate(value); }, shown);
    wireArrivalField(
        *edtCVBCS, model, TArrivalFieldId::CVBCS,
        [this](float value, bool) { m_acquire.edtCVBCSValidate(value); }, shown);
    connect(pnlCVWt, &QPushButton::clicked, this, [this] {
        m_acquire.pnlCVWtClick();
        showModel();
    });
    connect(pnlCVBCS, &QPushButton::clicked, this, [this] {
        m_acquire.pnlCVBCSClick();
        showModel();
    });
    // The pregnant and lactating fields share one click handler, so a click on either has the same
    // effect in the model.
    for (TNumPanel* pregnancy : {edtPregPct, edtLactPct})
        pregnancy->OnClick = [this](TEditPanel&) {
            m_acquire.edtPregPctClick();
            showModel();
        };
}

// Turns a press of any mouse button on the pregnancy panel or one of its direct children into one
// call of pregnancyPressed. Returning true ends the event there, so a press on a label does not go
// on to the panel and count twice. isWidgetType is tested before the cast to QWidget, and other
// events go to the base.
bool AcquireWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        (watched == pnlPreg || static_cast<QWidget*>(watched)->parentWidget() == pnlPreg)) {
        pregnancyPressed(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return TransactionPropertiesWidget::eventFilter(watched, event);
}

// The base has no use for the position; TransferInWidget overrides this and opens its menu there.
void AcquireWidget::pregnancyPressed(QPoint) {
    m_acquire.pnlPregClick();
    showModel();
}

// Reloads the base's controls, then the arrival fields. The flag is up only while this method
// loads its own fields and is down again when a subclass goes on with its showModel, so the
// subclass check boxes rely on setChecked not emitting clicked.
void AcquireWidget::showModel() {
    TransactionPropertiesWidget::showModel();
    TFrameAcquire& model = m_acquire;
    m_isShowingFields = true;
    ShowDetailField(*edtNumber, model.edtNumber());
    ShowDetailField(*edtWeight, model.edtWeight());
    ShowDetailField(*edtBCS, model.edtBCS());
    ShowDetailField(*edtCVWt, model.edtCVWt());
    ShowDetailField(*edtCVBCS, model.edtCVBCS());
    ShowDetailField(*edtPregPct, model.edtPregPct());
    ShowDetailField(*edtLactPct, model.edtLactPct());
    showSpreadToggle(*pnlCVWt, model.pnlCVWt());
    showSpreadToggle(*pnlCVBCS, model.pnlCVBCS());
    pnlPreg->setVisible(model.pnlPregVisible());
    edtDate->SetReadOnlyColor(ArrivalReadOnlyColor);
    m_isShowingFields = false;
}

PurchaseWidget::PurchaseWidget(TFramePurchase& model, QWidget* parent)
    : AcquireWidget(model, parent), m_purchase(model) {
    // The cast relies on AcquireWidget having put a QGridLayout on the panel; another layout there
    // would break it.
    auto* grid = static_cast<QGridLayout*>(fieldsPanel()->layout());
    edtBuyDry = new QCheckBox("Empty/Dry &animals only", fieldsPanel());
    // Row 5 is shared with the pregnant field, which takes column 0; the box spans columns 1 and
    // 2.
    grid->addWidget(edtBuyDry, 5, 1, 1, 2);
    // The price block fills rows 7 to 10, directly below the lactating field in row 6.
    Prices = makePriceWidgets(fieldsPanel(), grid, 7);
    connect(edtBuyDry, &QCheckBox::clicked, this, [this](bool checked) {
        if (isShowing()) return;
        m_purchase.edtBuyDryClick(checked);
        showModel();
    });
    wirePriceWidgets(
        Prices, model,
        [this](int kind, float value, bool missing) {
            // The kind is the position in the price arrays. The missing flag is passed on here, so
            // the model can tell a cleared price from a price of 0.
            if (kind == 0) m_purchase.edtActualPricePerKgValidate(value, missing);
            if (kind == 1) m_purchase.edtActualPricePerHeadValidate(value, missing);
            if (kind == 2) m_purchase.edtActualPriceTotalValidate(value, missing);
        },
        [this] { showModel(); });
}

// The box is set from the model after every edit, so a choice the model did not take up is undone
// on screen.
void PurchaseWidget::showModel() {
    AcquireWidget::showModel();
    edtBuyDry->setVisible(m_purchase.edtBuyDry().Visible);
    edtBuyDry->setEnabled(m_purchase.edtBuyDry().Enabled);
    edtBuyDry->setChecked(m_purchase.edtBuyDry().Checked);
    Prices.show(m_purchase.Prices());
}

TransferInWidget::TransferInWidget(TFrameTransferIn& model, QWidget* parent)
    : AcquireWidget(model, parent), m_transfer(model) {
    auto* grid = static_cast<QGridLayout*>(fieldsPanel()->layout());
    lblFrom = new QLabel("From", fieldsPanel());
    pnlSource = new QLabel(fieldsPanel());
    pnlSource->setFrameShape(QFrame::StyledPanel);
    // A label leaves its background unpainted by default; without this the window colour set in
    // the palette below would not show.
    pnlSource->setAutoFillBackground(true);
    QPalette palette = pnlSource->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 224));
    pnlSource->setPalette(palette);
    grid->addWidget(lblFrom, 7, 0);
    grid->addWidget(pnlSource, 8, 0, 1, 3);
    edtBuyDry = new QCheckBox("Empty/Dry &animals only", fieldsPanel());
    grid->addWidget(edtBuyDry, 5, 1, 1, 2);
    lblInternalPrice1 = new QLabel("Internal", fieldsPanel());
    lblInternalPrice2 = new QLabel("Price:", fieldsPanel());
    Label3 = new QLabel("I", fieldsPanel());
    grid->addWidget(lblInternalPrice1, 9, 0);
    grid->addWidget(lblInternalPrice2, 9, 1);
    grid->addWidget(Label3, 9, 2);
    // Row 9 holds the internal price labels, so the price block begins at row 10 and ends at row
    // 13, against 7 to 10 for a purchase.
    Prices = makePriceWidgets(fieldsPanel(), grid, 10);
    connect(edtBuyDry, &QCheckBox::clicked, this, [this](bool checked) {
        if (isShowing()) return;
        m_transfer.edtBuyDryClick(checked);
        showModel();
    });
    wirePriceWidgets(
        Prices, model,
        [this](int kind, float value, bool missing) {
            if (kind == 0) m_transfer.edtActualPricePerKgValidate(value, missing);
            if (kind == 1) m_transfer.edtActualPricePerHeadValidate(value, missing);
            if (kind == 2) m_transfer.edtActualPriceTotalValidate(value, missing);
        },
        [this] { showModel(); });
}

// Replaces the base's click with a menu at the press position. The menu opens only if the model
// answers true, but the controls are reloaded either way, since the model call may have changed
// its state.
void TransferInWidget::pregnancyPressed(QPoint globalPosition) {
    if (m_transfer.pnlPregMouseDown()) ShowPopupMenu(m_transfer.mnuRepro(), globalPosition, this);
    showModel();
}

void TransferInWidget::showModel() {
    AcquireWidget::showModel();
    pnlSource->setText(QString::fromStdString(m_transfer.pnlSource()));
    edtBuyDry->setVisible(m_transfer.edtBuyDry().Visible);
    edtBuyDry->setEnabled(m_transfer.edtBuyDry().Enabled);
    edtBuyDry->setChecked(m_transfer.edtBuyDry().Checked);
    Prices.show(m_transfer.Prices());
    // The three labels form one heading and appear or vanish together.
    for (QLabel* label : {lblInternalPrice1, lblInternalPrice2, Label3})
        label->setVisible(m_transfer.InternalLabelsVisible());
}

// The model is passed twice, once as the base type that AcquireWidget needs and once as its own
// type for the once-a-day box. The null marks the state this widget is not showing.
RunStateWidget::RunStateWidget(TFrameInitial& model, QWidget* parent)
    : RunStateWidget(model, &model, nullptr, parent) {}

RunStateWidget::RunStateWidget(TFrameFinal& model, QWidget* parent)
    : RunStateWidget(model, nullptr, &model, parent) {}

// Exactly one of initial and final is non-null, as the two public constructors ensure. Both refer
// to the same object as model.
RunStateWidget::RunStateWidget(TFrameAcquire& model, TFrameInitial* initial, TFrameFinal* final,
                               QWidget* parent)
    : AcquireWidget(model, parent), m_initial(initial), m_final(final) {
    auto* grid = static_cast<QGridLayout*>(fieldsPanel()->layout());
    edtOnceADay = new QCheckBox("Once a Day Milking", fieldsPanel());
    grid->addWidget(edtOnceADay, 7, 0, 1, 3);
    connect(edtOnceADay, &QCheckBox::clicked, this, [this](bool checked) {
        // Only an opening state takes the click; for a closing state m_initial is null and nothing
        // is passed to a model.
        if (isShowing() || !m_initial) return;
        m_initial->edtOnceADayClick(checked);
        showModel();
    });
}

void RunStateWidget::showModel() {
    AcquireWidget::showModel();
    // With m_initial null, m_final must be set, because it is dereferenced without a test. A new
    // constructor has to keep that rule.
    const TOnceADayBox& box = m_initial ? m_initial->edtOnceADay() : m_final->edtOnceADay();
    edtOnceADay->setVisible(box.Visible);
    edtOnceADay->setEnabled(box.Enabled);
    edtOnceADay->setChecked(box.Checked);
}

namespace {

// The arrival details, each by the name of its class.
const EventDetailWidgetRegistration purchaseWidget(
    "TFramePurchase", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        // The cast is unchecked and relies on the class name given above, so the name and the cast
        // type must change together. The same holds for the registrations below.
        return new PurchaseWidget(static_cast<TFramePurchase&>(model), parent);
    });
const EventDetailWidgetRegistration transferInWidget(
    "TFrameTransferIn",
    [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new TransferInWidget(static_cast<TFrameTransferIn&>(model), parent);
    });
const EventDetailWidgetRegistration initialWidget(
    "TFrameInitial", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        // The cast also picks the constructor: this type fills m_initial, while TFrameFinal below
        // fills m_final.
        return new RunStateWidget(static_cast<TFrameInitial&>(model), parent);
    });
const EventDetailWidgetRegistration finalWidget(
    "TFrameFinal", [](TFrameEventProperties& model, QWidget* parent) -> EventPropertiesWidget* {
        return new RunStateWidget(static_cast<TFrameFinal&>(model), parent);
    });

}  // namespace

}  // namespace verdane
