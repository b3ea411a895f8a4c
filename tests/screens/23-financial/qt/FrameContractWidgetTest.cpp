// The contract editor offscreen on the standard farm System 2: the by-age grid of fees with the
// contract's name in the tool bar, and the contracts page with the editor beside its menu.
#include "screens/23-financial/qt/FrameContractWidget.h"

#include "../ContractScreenTestSupport.h"
#include "controls/ReportGridWidget.h"
#include "controls/StringPanel.h"
#include "finance/AgewiseContract.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/qt/Fonts.h"
#include "screens/23-financial/FrameContract.h"
#include "screens/23-financial/FrameContracts.h"
#include "shell/qt/FrameListWidget.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

// Shows a contract screen for a given object through one shared helper and then works on the
// model, the widget and the contract side by side. An edit made through the name field or the
// clipboard is checked on the contract itself, so the tests cover the whole path from control to
// stored value. The fixture keeps both the widget and a plain pointer to the model it was built
// from, and the order of its cleanup depends on that.
class ContractWidget : public ContractFarmTest {
protected:
    static void SetUpTestSuite() { installFonts(); }
    ~ContractWidget() override {
        // The widget took over the model, so the model has to be tidied up while the widget still
        // exists; after the reset, screen would dangle.
        if (screen) screen->TidyUp();
        widget.reset();
    }
    // Returns the concrete view type, while the fixture keeps only the TFrameDisplay base that its
    // cleanup needs.
    template <class View>
    View& show(std::unique_ptr<View> model, TUndoObject& object) {
        View& view = *model;
        // Both the reference and the pointer are taken before the move, which leaves the local
        // pointer null.
        screen = model.get();
        widget.reset(MakeFrameWidget(std::move(model)));
        widget->resize(900, 600);
        view.SetSelObject(&object);
        widget->show();
        QApplication::processEvents();
        return view;
    }

    TFrameDisplay* screen = nullptr;
    std::unique_ptr<FrameDisplayWidget> widget;
};

TEST_F(ContractWidget, TheByAgeEditorRendersItsBandsWithTheNameInTheToolBar) {
    // The cast is unchecked and relies on the ByAge list creating TAgewiseContract objects.
    auto& contract = static_cast<TAgewiseContract&>(addContract(contracts().ByAge(), "Calves"));
    contract.SetGrazingFee(0, 4.5f);
    auto& view = show(std::make_unique<TFrameContract>(), contract);
    auto* editor = dynamic_cast<FrameContractWidget*>(widget.get());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->FairReport().isVisible());
    RAdudIvaruvGroup& group = view.FairReport().GetGroups(0);
    EXPECT_EQ(contractCellText(group.Data(), 0, 0), "0 - 4");
    EXPECT_EQ(contractCellText(group.Data(), 2, 9), "24 +");
    EXPECT_EQ(contractCellText(group.Data(), 1, 0), "4.50");
    const QImage image = widget->grab().toImage();
    EXPECT_FALSE(image.isNull());

    ASSERT_NE(editor->edtName, nullptr);
    EXPECT_EQ(editor->edtName->GetText(), "Calves");
    EXPECT_FALSE(editor->edtName->ReadOnly());
    editor->edtName->SetText("Weaners");
    // The new text is stored through Validate, so the contract's name is compared only after this
    // call.
    editor->edtName->Validate();
    EXPECT_EQ(contract.Name(), "Weaners");
}

TEST_F(ContractWidget, AFeeThatIsNoNumberIsRefusedAndAnEmptiedOneCarriesZeroForward) {
    auto& contract = static_cast<TAgewiseContract&>(addContract(contracts().ByAge(), "Calves"));
    // Every fee starts at the same value, so any fee that a paste touches stands out.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i) contract.SetGrazingFee(i, 6.0f);
    auto& view = show(std::make_unique<TFrameContract>(), contract);
    MemoryClipboard clipboard;
    const ClipboardRegistration registration(clipboard);
    RAdudIvaruv& grid = view.FairReport();
    // Selects the cell of fee index 2, which both pastes below are aimed at.
    grid.SelectCell(0, TBandType::btData, 1, 2);
    ASSERT_TRUE(grid.CanUseClipboard());
    clipboard.SetText("12a");
    grid.PasteFromClipboard();
    // Exactly one message may have been raised, and the loop after it shows that the refused text
    // changed no fee.
    EXPECT_EQ(m_messages, std::vector<std::string>{"'12a' is not a valid number."});
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        EXPECT_FLOAT_EQ(contract.GetGrazingFee(i), 6.0f) << i;
    clipboard.SetText("");
    grid.PasteFromClipboard();
    // Fees 0 and 1 keep 6 while fee 2 and all later ones become 0: the change runs from the
    // selected fee to the last.
    for (int i = 0; i < TAgewiseContract::FeeCount; ++i)
        EXPECT_FLOAT_EQ(contract.GetGrazingFee(i), i < 2 ? 6.0f : 0.0f) << i;
}

TEST_F(ContractWidget, TheContractsPageShowsTheEditorBesideTheMenu) {
    TContract& contract = addContract(contracts().ByMonth(), "Month");
    auto& view = show(std::make_unique<TFrameContracts>(), m_farm);
    // No contract is selected by hand; the page has to pick the only one by itself.
    EXPECT_EQ(view.SubObject(), &contract);
    auto* list = dynamic_cast<FrameListWidget*>(widget.get());
    ASSERT_NE(list, nullptr);
    // The list widget hosts the editor as its sub-frame, so the editor is reached through it.
    auto* editor = dynamic_cast<FrameContractWidget*>(list->SubFrameWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->edtName->GetText(), "Month");
    EXPECT_FALSE(widget->grab().toImage().isNull());
}

}  // namespace
}  // namespace verdane::test
