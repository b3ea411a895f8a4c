/*
 * Shows a mob's properties page as one widget per property card and sends the user's edits back to
 * the page. The constructor builds the cards, embeds the initial-state widget and wires the
 * fields, then calls showModel for the first fill. From then on an edit runs through a small
 * adapter into run, which calls the page's handler; the page answers a change through
 * onContentChanged, which leads to showModel again. The card's isShowing flag breaks that loop,
 * because filling a field must not count as an edit.
 */
#include "screens/18-herd/qt/FrameMobPropertiesWidget.h"

#include "Common/ProductInfo.h"
#include "controls/ListPanel.h"
#include "controls/MiniButton.h"
#include "controls/NumPanel.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "platform/notify/Notify.h"
#include "platform/qt/MessageBoxTitle.h"
#include "platform/rtl/Error.h"
#include "screens/18-herd/FrameMobProperties.h"
#include "screens/18-herd/events/FrameInitial.h"
#include "screens/18-herd/events/qt/EventDetailWidgets.h"
#include "shell/qt/FrameWidgetRegistry.h"
#include "shell/qt/PropertyCardWidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace verdane {

namespace {

[[maybe_unused]] const TFrameDisplayClass& frameMobPropertiesWidget =
    RegisterFrameWidget<FrameMobPropertiesWidget>(TFrameMobProperties::Class());

// Listens to clicked, which Qt emits for a user's click but not for setChecked, so filling the box
// from the model does not call the handler. The context object ends the connection when it is
// destroyed.
void onCheck(QCheckBox* box, QObject* context, std::function<void(bool)> handler) {
    QObject::connect(box, &QCheckBox::clicked, context, std::move(handler));
}

// The callback delivers a TEditPanel, but it is installed on a TNumPanel, so the downcast holds.
// The handler is moved into the callback and lives as long as the field keeps it.
void onNumber(TNumPanel* field, std::function<void(float)> handler) {
    field->OnValidate = [handler = std::move(handler)](TEditPanel& sender) {
        handler(static_cast<TNumPanel&>(sender).Value());
    };
}

void onList(TListPanel* field, std::function<void(int)> handler) {
    // Passes the selected position, not the text; the page's handler has to map the index to its
    // own list.
    field->OnValidate = [handler = std::move(handler)](TEditPanel& sender) {
        handler(static_cast<TListPanel&>(sender).ItemIndex());
    };
}

}  // namespace

FrameMobPropertiesWidget::FrameMobPropertiesWidget(HeldView view, QWidget* parent)
    : FramePropertiesWidget(std::move(view), parent) {
    TFrameMobProperties& page = Page();
    // Cards are created in the page's order, and the indexes below depend on it. A card inserted
    // or moved in CardsInOrder must be matched here, or fields would be looked up on the wrong
    // card; fewer than seven cards would read past the end of m_cards.
    for (PropertyCard* card : page.CardsInOrder())
        m_cards.push_back(new PropertyCardWidget(*card, &PanelFrame1()));
    PropertyCardWidget& sexAge = *m_cards[0];
    PropertyCardWidget& breed = *m_cards[1];
    PropertyCardWidget& contracts = *m_cards[2];
    PropertyCardWidget& initial = *m_cards[3];
    PropertyCardWidget& lactation = *m_cards[4];
    PropertyCardWidget& dryOff = *m_cards[5];
    PropertyCardWidget& merit = *m_cards[6];

    // The initial state fills its host: aligned to the bottom, no border on its back panel.
    QWidget* host = initial.widgetOf(page.pnlHost());
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    // The widget keeps a fixed height, and the stretch above it takes the rest of the host, which
    // holds it at the bottom edge.
    m_initial = MakeEventDetailWidget(page.Frame(), host);
    m_initial->setFixedHeight(TFrameMobProperties::FrameHeight);
    hostLayout->addStretch(1);
    hostLayout->addWidget(m_initial);

    // Has no initial value in the class, so it must be created before the first showModel, which
    // dereferences it.
    lblUnstable = new QLabel(&pnlDisplayBack());
    lblUnstable->setStyleSheet("color: red;");

    wireSexAge(sexAge);
    wireBreedAndContracts(breed, contracts);
    wireLactationAndDryOff(lactation, dryOff);
    wireGeneticMerit(merit);

    // Only Yes returns true to the page; any other result of the box counts as a refusal. The call
    // blocks until the user has answered.
    page.OnAskWarning = [this](const std::string& text) {
        return ShowMessageBox(QMessageBox::Warning, this,
                              QString::fromStdString(TProductInfo::Name()),
                              QString::fromStdString(text),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    // Set after the cards, label and wiring exist, since showModel uses them. The direct call that
    // follows does the first fill, without waiting for a change.
    page.onContentChanged = [this] { showModel(); };
    showModel();
}

// Both hooks capture this, so they are cleared while the page can still be reached through View().
FrameMobPropertiesWidget::~FrameMobPropertiesWidget() {
    TFrameMobProperties& page = Page();
    page.onContentChanged = nullptr;
    page.OnAskWarning = nullptr;
}

TFrameMobProperties& FrameMobPropertiesWidget::Page() const {
    return static_cast<TFrameMobProperties&>(View());
}

// The common path of the field callbacks. A handler that throws Error has its message shown, and
// then showModel puts the page's values back over the rejected input: if the page holds 24 and
// refuses 400, the field returns to 24. Other exception types pass through to the caller.
void FrameMobPropertiesWidget::run(const PropertyCardWidget& card,
                                   const std::function<void()>& handler) {
    // A value written by showFields can trigger the field's own callback; without this test it
    // would go back to the page as if the user had typed it.
    if (card.isShowing()) return;
    try {
        handler();
    } catch (const Error& error) {
        NotifyHandler::Message(error.what());
        showModel();
    }
}

// The callbacks keep a reference to the card, which is a heap object that m_cards merely points
// to, so the reference does not depend on the vector's storage. They fetch the page anew through
// Page() when they run.
void FrameMobPropertiesWidget::wireSexAge(PropertyCardWidget& card) {
    TFrameMobProperties& page = Page();
    onCheck(card.checkBoxOf(page.edtMixedAge()), this, [this, &card](bool checked) {
        run(card, [this, checked] { Page().edtMixedAgeClick(checked); });
    });
    onCheck(card.checkBoxOf(page.edtFeedWedge()), this, [this, &card](bool checked) {
        run(card, [this, checked] { Page().edtFeedWedgeClick(checked); });
    });
    onList(card.listOf(page.edtOpenState()), [this, &card](int index) {
        run(card, [this, index] { Page().edtOpenStateChange(index); });
    });
    onNumber(card.numberOf(page.edtStartAge()), [this, &card](float months) {
        run(card, [this, months] { Page().edtStartAgeValidate(months); });
    });
    onNumber(card.numberOf(page.edtEndAge()), [this, &card](float months) {
        run(card, [this, months] { Page().edtEndAgeValidate(months); });
    });
    // The month is stepped with the next and previous buttons, which carry no value: the page
    // works out the new month from the one it holds.
    TEditPanel* birthMonth = card.editOf(page.edtBirthMonth());
    birthMonth->ButtonNext().OnClick = [this, &card](TEditPanel&) {
        run(card, [this] { Page().edtBirthMonthNextClick(); });
    };
    birthMonth->ButtonPrev().OnClick = [this, &card](TEditPanel&) {
        run(card, [this] { Page().edtBirthMonthPrevClick(); });
    };
}

// Each callback passes its own card to run, because the showing test is made per card. Giving it
// the wrong one would let a refill of this card through as an edit.
void FrameMobPropertiesWidget::wireBreedAndContracts(PropertyCardWidget& breed,
                                                     PropertyCardWidget& contracts) {
    TFrameMobProperties& page = Page();
    onList(breed.listOf(page.edtBreed()), [this, &breed](int index) {
        run(breed, [this, index] { Page().edtBreedValidate(index); });
    });
    onNumber(breed.numberOf(page.edtAdjustMatureWt()), [this, &breed](float percent) {
        run(breed, [this, percent] { Page().edtAdjustMatureWtValidate(percent); });
    });
    onList(contracts.listOf(page.edtOwnership()), [this, &contracts](int index) {
        run(contracts, [this, index] { Page().edtOwnershipValidate(index); });
    });
    onList(contracts.listOf(page.edtContractOn()), [this, &contracts](int index) {
        run(contracts, [this, index] { Page().edtContractOnValidate(index); });
    });
    onList(contracts.listOf(page.edtContractOff()), [this, &contracts](int index) {
        run(contracts, [this, index] { Page().edtContractOffValidate(index); });
    });
}

// The check boxes and day counts go to separate page handlers; any dependence between them is left
// to the page, and showModel then displays the result.
void FrameMobPropertiesWidget::wireLactationAndDryOff(PropertyCardWidget& lactation,
                                                      PropertyCardWidget& dryOff) {
    TFrameMobProperties& page = Page();
    onList(lactation.listOf(page.edtCalvingYear()), [this, &lactation](int index) {
        run(lactation, [this, index] { Page().edtCalvingYearValidate(index); });
    });
    onCheck(lactation.checkBoxOf(page.edtYearRoundCalving()), this,
            [this, &lactation](bool checked) {
                run(lactation, [this, checked] { Page().edtYearRoundCalvingClick(checked); });
            });
    onCheck(dryOff.checkBoxOf(page.edtDryBefore()), this, [this, &dryOff](bool checked) {
        run(dryOff, [this, checked] { Page().edtDryBeforeClick(checked); });
    });
    onCheck(dryOff.checkBoxOf(page.edtDryAfter()), this, [this, &dryOff](bool checked) {
        run(dryOff, [this, checked] { Page().edtDryAfterClick(checked); });
    });
    onNumber(dryOff.numberOf(page.edtDaysBefore()), [this, &dryOff](float days) {
        run(dryOff, [this, days] { Page().edtDaysBeforeValidate(days); });
    });
    onNumber(dryOff.numberOf(page.edtDaysAfter()), [this, &dryOff](float days) {
        run(dryOff, [this, days] { Page().edtDaysAfterValidate(days); });
    });
}

void FrameMobPropertiesWidget::wireGeneticMerit(PropertyCardWidget& card) {
    TFrameMobProperties& page = Page();
    // Pairs a field with the page method that takes its value, so the six breeding values share
    // one wiring loop. A new number of this kind needs only a row here.
    const struct {
        const PropertyField& field;
        void (TFrameMobProperties::*handler)(float);
    } values[] = {
        {page.edtBW(), &TFrameMobProperties::edtBWValidate},
        {page.edtBVMilk(), &TFrameMobProperties::edtBVMilkValidate},
        {page.edtBVFat(), &TFrameMobProperties::edtBVFatValidate},
        {page.edtBVProtein(), &TFrameMobProperties::edtBVProteinValidate},
        {page.edtBVCS(), &TFrameMobProperties::edtBVCSValidate},
        {page.edtBVLwt(), &TFrameMobProperties::edtBVLwtValidate},
    };
    // The method pointer is copied into the callback, since the table is a local that is gone once
    // this method returns.
    for (const auto& value : values)
        onNumber(card.numberOf(value.field), [this, &card, handler = value.handler](float x) {
            run(card, [this, handler, x] { (Page().*handler)(x); });
        });
    onList(card.listOf(page.edtGeneticYear()), [this, &card](int index) {
        run(card, [this, index] { Page().edtGeneticYearValidate(index); });
    });
    onList(card.listOf(page.edtEconomicYear()), [this, &card](int index) {
        run(card, [this, index] { Page().edtEconomicYearValidate(index); });
    });
}

// Redraws everything from the page and keeps no values of its own, so it can be called at any time
// after construction, also to undo a rejected edit.
void FrameMobPropertiesWidget::showModel() {
    TFrameMobProperties& page = Page();
    for (PropertyCardWidget* card : m_cards) card->showFields();
    PanelFront().Panel().SetColor(page.PanelFrontColor());
    ShowPropertyLabel(*lblUnstable, page.lblUnstable());
    // The embedded widget has its own fields, which showFields on the outer cards does not
    // refresh.
    if (m_initial) m_initial->showModel();
}

}  // namespace verdane
