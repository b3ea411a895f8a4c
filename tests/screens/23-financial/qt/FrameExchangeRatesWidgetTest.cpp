// The exchange rate page in its widget offscreen: the fields show and store the rates, the copy
// button follows the open farms, and the links ask for their pages.
#include "screens/23-financial/qt/FrameExchangeRatesWidget.h"

#include "../StatementScreenTestSupport.h"
#include "Common/CurrencyExchange.h"
#include "controls/NumPanel.h"
#include "platform/qt/Fonts.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Drives the exchange rate page with two open farms that differ in a single rate, then follows one
// click of the copy button into the second farm's rates. The links are triggered by emitting their
// label signals, and a handler on the model collects the pages asked for.
class ExchangeRatesWidget : public StandardStatementFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
};

TEST_F(ExchangeRatesWidget, FieldsButtonsAndLinksFollowTheView) {
    auto model = std::make_unique<TFrameExchangeRates>();
    TFrameExchangeRates& screen = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* rates = dynamic_cast<FrameExchangeRatesWidget*>(widget.get());
    ASSERT_NE(rates, nullptr);
    // The second farm is added before the page gets its object, so the page already finds two
    // farms when it sets up its button.
    TFarm& second = *m_root.AddFarm();
    TFarmGenerator().FillStandardFarm(second, 2, false, 2020);
    // Both farms are filled alike; 0.6 against 0.7047 gives the copy something to change.
    second.Exchange().SetRate(TCurrency::cNZD, 0.6F);
    screen.SetSelObject(&m_farm);
    widget->show();
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(rates->edtNZD->Value(), 0.7047F);
    EXPECT_FLOAT_EQ(rates->edtBRL->Value(), 0.5646F);
    EXPECT_TRUE(rates->btnSync->isVisible());
    EXPECT_TRUE(rates->btnSync->isEnabled());

    rates->btnSync->click();
    EXPECT_FLOAT_EQ(second.Exchange().GetRate(TCurrency::cNZD), 0.7047F);
    // With the rate copied, the button is disabled.
    EXPECT_FALSE(rates->btnSync->isEnabled());

    std::vector<std::string> asked;
    // The order counts: the button and the first label ask for NZDUSD, the second label for
    // BRLUSD.
    screen.OnHelp = [&](TFrameDisplay&, const std::string& page) { asked.push_back(page); };
    rates->btnUpdate->click();
    emit rates->label1->linkActivated(QStringLiteral("#"));
    emit rates->Label2->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(asked, (std::vector<std::string>{"NZDUSD", "NZDUSD", "BRLUSD"}));
}

}  // namespace
}  // namespace verdane::test
