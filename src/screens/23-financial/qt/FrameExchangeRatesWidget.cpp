/*
 * Shows two exchange rates on a properties page and forwards each edit, link and button press to
 * the view, which does the work. The constructor builds the controls, then hands the view a
 * callback to showFields, so that the view can have values, enabled states and button positions
 * copied again whenever they change. The callback is taken back in the destructor.
 */
#include "screens/23-financial/qt/FrameExchangeRatesWidget.h"

#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QLabel>
#include <QPushButton>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameExchangeRatesWidgetClass =
    RegisterFrameWidget<FrameExchangeRatesWidget>(TFrameExchangeRates::Class());

constexpr int RateCaptionWidth = 100;
constexpr int RateFieldWidth = 80;
constexpr int RateHeight = 21;
constexpr int RateLeft = 20;
// 20 + 100 + 80 + 10 = 210, ten pixels right of the fields' end.
constexpr int RateLinkLeft = RateLeft + RateCaptionWidth + RateFieldWidth + 10;
constexpr int RateButtonWidth = 130;
constexpr int RateButtonTop = 90;

// The link goes nowhere: its "#" target only makes the label emit linkActivated, which runs click.
// The handler is stored with the connection and lives as long as the label.
QLabel* rateLink(QWidget& parent, int top, std::function<void()> click) {
    auto* label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>")
                                 .arg(QString::fromUtf8(TFrameExchangeRates::LinkCaption)),
                             &parent);
    label->move(RateLinkLeft, top + 3);
    QObject::connect(label, &QLabel::linkActivated,
                     [click = std::move(click)](const QString&) { click(); });
    return label;
}

TNumPanel* rateField(QWidget& parent, const char* caption, int top) {
    auto* field = new TNumPanel(&parent);
    field->SetCaption(caption);
    field->SetCaptionWidth(RateCaptionWidth);
    field->SetFieldWidth(RateFieldWidth);
    field->SetDecimals(4);
    field->resize(RateCaptionWidth + RateFieldWidth, RateHeight);
    field->move(RateLeft, top);
    return field;
}

}  // namespace

FrameExchangeRatesWidget::FrameExchangeRatesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    QWidget& frame = PanelFrame1();
    edtNZD = rateField(frame, TFrameExchangeRates::edtNZDCaption, 20);
    edtBRL = rateField(frame, TFrameExchangeRates::edtBRLCaption, 50);
    // The rate is read from the field as a number, so the sender is not needed.
    edtNZD->OnValidate = [this](TEditPanel&) { Rates().edtNZDValidate(edtNZD->Value()); };
    edtBRL->OnValidate = [this](TEditPanel&) { Rates().edtBRLValidate(edtBRL->Value()); };
    label1 = rateLink(frame, 20, [this] { Rates().label1Click(); });
    Label2 = rateLink(frame, 50, [this] { Rates().Label2Click(); });
    btnSync = new QPushButton(QString::fromUtf8(TFrameExchangeRates::btnSyncCaption), &frame);
    btnUpdate = new QPushButton(QString::fromUtf8(TFrameExchangeRates::btnUpdateCaption), &frame);
    btnSync->resize(RateButtonWidth, 25);
    btnUpdate->resize(RateButtonWidth, 25);
    QObject::connect(btnSync, &QPushButton::clicked, [this] { Rates().btnSyncClick(); });
    QObject::connect(btnUpdate, &QPushButton::clicked, [this] { Rates().btnUpdateClick(); });
    // Set only once all controls exist, since showFields uses them without null checks.
    Rates().OnFieldsShown = [this] { showFields(); };
    showFields();
}

FrameExchangeRatesWidget::~FrameExchangeRatesWidget() {
    // The callback captures this widget and would dangle if the view called it later.
    Rates().OnFieldsShown = nullptr;
}

TFrameExchangeRates& FrameExchangeRatesWidget::Rates() const {
    return static_cast<TFrameExchangeRates&>(View());
}

void FrameExchangeRatesWidget::showFields() {
    const TFrameExchangeRates& rates = Rates();
    // Both fields share one pass; the guard covers one field and ends with its turn of the loop.
    for (TNumPanel* field : {edtNZD, edtBRL}) {
        const TEditPanel::LoadingGuard loading(*field);
        field->SetValue(field == edtNZD ? rates.edtNZDValue() : rates.edtBRLValue());
        field->setEnabled(rates.FieldsEnabled());
    }
    btnSync->setVisible(rates.btnSyncVisible());
    btnSync->setEnabled(rates.btnSyncEnabled());
    btnUpdate->move(rates.btnUpdateLeft(), RateButtonTop);
    // The copy button follows the update button: with the latter at 20 it starts at 20 + 130 + 10
    // = 160.
    btnSync->move(rates.btnUpdateLeft() + RateButtonWidth + 10, RateButtonTop);
}

}  // namespace verdane
