// The block detail offscreen: its fields show the block, the paddock table takes a third.
#include "screens/21-pasture/wedge/qt/FrameWedgeBlockWidget.h"

#include "../../WedgeFixture.h"
#include "controls/NumPanel.h"
#include "controls/StringPanel.h"
#include "farm/PastoralBlock.h"
#include "platform/qt/Fonts.h"
#include "screens/21-pasture/wedge/FrameWedgeBlocks.h"
#include "shell/qt/FrameWidgetRegistry.h"

#include <QApplication>
#include <QSplitter>
#include <gtest/gtest.h>

#include <memory>

namespace verdane::test {
namespace {

TEST(WedgeBlockWidget, ShowsTheBlockAndGivesThePaddocksAThird) {
    installFonts();
    WedgeFixture fixture;
    auto model = std::make_unique<TFrameWedgeBlock>();
    TFrameWedgeBlock& page = *model;
    std::unique_ptr<FrameDisplayWidget> widget(MakeFrameWidget(std::move(model)));
    auto* body = dynamic_cast<FrameWedgeBlockWidget*>(widget.get());
    ASSERT_NE(body, nullptr);
    // The page takes a block here, not the farm, and gets it before the widget is sized and shown.
    page.SetSelObject(fixture.north);
    widget->resize(900, 500);
    widget->show();
    QApplication::processEvents();
    EXPECT_EQ(body->edtName->GetText(), "North");
    EXPECT_FLOAT_EQ(body->edtArea->Value(), 30.0f);
    // Whole-number division: a client width of 900 gives a left part of 300.
    EXPECT_EQ(page.LeftWidth(), page.ClientWidth / 3);
    // The splitter may differ from the model's width by up to 8 pixels, which leaves room for its
    // handle and rounding.
    EXPECT_NEAR(body->Splitter1->sizes().value(0), page.LeftWidth(), 8);
    body->edtName->SetText("Top");
    // The handler is called by hand, standing in for the user leaving the field; the check after
    // it shows that the new name reached the block itself.
    body->edtName->OnValidate(*body->edtName);
    EXPECT_EQ(fixture.north->Name(), "Top");
    page.TidyUp();
}

}  // namespace
}  // namespace verdane::test
