#include "screens/17-dialogs/cPaddockSelect.h"

#include "../21-pasture/WedgeFixture.h"
#include "Common/UndoClock.h"
#include "Common/UndoLog.h"
#include "land/NitrogenList.h"
#include "platform/canvas/RecordingCanvas.h"
#include "screens/17-dialogs/FPaddockSelect.h"
#include "screens/17-dialogs/LandDialogRunners.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// The field over the nitrogen application on N2 of the wedge fixture's North block.
class PaddockFieldTest : public ::testing::Test {
protected:
    PaddockFieldTest() {
        application = fixture.north->Nitrogen().GetNitrogen(0);
        field.SetBlock(fixture.north);
        field.SetSelObject(application);
        field.SetSelPaddocks(&application->Paddocks());
        field.Refresh();
    }
    // Opens the map with a user who does `act` on it.
    void open(const std::function<void(TfrmPaddockSelect&)>& act) {
        LandDialogRunnersScope runners({.PaddockSelect = [&](TfrmPaddockSelect& dialog) {
            dialog.SetPaintBoxSize(601, 402);
            act(dialog);
        }});
        field.Click();
    }
    static void clickItem(TfrmPaddockSelect& dialog, int i) {
        const TPaddockMapItem& item = dialog.Map().GetItem(i);
        const MouseEvent at{
            TMouseButton::mbLeft, {}, (item.X1 + item.X2) / 2, (item.Y1 + item.Y2) / 2};
        dialog.PaintBox1MouseDown(at);
        dialog.PaintBox1MouseUp(at);
    }
    // Paints the map once, so that its items have their rectangles, then clicks them.
    static void select(TfrmPaddockSelect& dialog, const std::vector<int>& items) {
        RecordingCanvas canvas;
        dialog.PaintBox1Paint(canvas);
        for (const int i : items) clickItem(dialog, i);
    }
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int i = 0; i < application->Paddocks().Count(); ++i)
            names.push_back(application->Paddocks().GetPaddock(i)->Name());
        return names;
    }
    std::vector<std::string> listRows() {
        std::vector<std::string> rows;
        for (int i = 0; i < field.List().Count(); ++i)
            rows.push_back(field.List().GetItem(i).Caption());
        return rows;
    }

    WedgeFixture fixture;
    TNitrogen* application = nullptr;
    TPaddockSelect field;
};

TEST_F(PaddockFieldTest, ShowsTheObjectsPaddocksBetweenItsCaptions) {
    EXPECT_EQ(TPaddockSelect::TopCaption, "Paddocks (click to edit)");
    EXPECT_EQ(field.BottomCaption(), "1 Paddocks, 2.5 ha");
    EXPECT_EQ(listRows(), (std::vector<std::string>{"N2"}));
    EXPECT_EQ(field.List().Master().Color(), RGB(197, 215, 185));
    TPaddockSelect empty;
    EXPECT_EQ(empty.BottomCaption(), "0 Paddocks, 0.0 ha");
}

TEST_F(PaddockFieldTest, OKTakesTheMapSelectionInMapOrderAsOneUndoableEdit) {
    const int entries = UndoLog().Count();
    const double before = UndoNow();
    std::string caption;
    open([&](TfrmPaddockSelect& dialog) {
        caption = dialog.Caption();
        EXPECT_TRUE(PaddockSelectShowing());
        EXPECT_EQ(dialog.Map().Count(), 6);
        EXPECT_EQ(dialog.Map().RowCount(), 2);
        EXPECT_EQ(dialog.Map().ColCount(), 3);
        // The object's paddock is selected when the map opens.
        EXPECT_EQ(dialog.Map().SelCount(), 1);
        EXPECT_TRUE(dialog.Map().GetItem(1).Selected);
        // Clicked out of order; the list takes map order.
        select(dialog, {5, 0, 3, 2, 4});
        EXPECT_EQ(dialog.StatusText(), "6 Paddocks Selected, 19.5 ha");
        dialog.btnOKClick();
    });
    EXPECT_EQ(caption, "Paddocks for " + application->Name());
    EXPECT_EQ(listed(), (std::vector<std::string>{"N1", "N2", "N3", "N4", "N5", "N6"}));
    EXPECT_EQ(field.BottomCaption(), "6 Paddocks, 19.5 ha");
    EXPECT_EQ(listRows().size(), 6u);
    EXPECT_FLOAT_EQ(application->Area(), 19.5f);
    EXPECT_FLOAT_EQ(application->MapPos1(), application->Paddocks().YPos());
    ASSERT_EQ(UndoLog().Count(), entries + 1);
    EXPECT_EQ(UndoLog().GetItem(entries).Action(), "Edit");
    EXPECT_EQ(UndoLog().GetItem(entries).Element(), "Paddocks");
    EXPECT_EQ(UndoLog().GetItem(entries).Operand(), application->Name());

    fixture.plan().Undo(before);
    EXPECT_EQ(listed(), (std::vector<std::string>{"N2"}));
    EXPECT_FLOAT_EQ(application->Area(), 2.5f);
}

TEST_F(PaddockFieldTest, ThreePaddocksOfTwoAndAHalfHectaresReadSevenAndAHalf) {
    for (int i = 2; i < 5; ++i) fixture.northPaddocks[static_cast<std::size_t>(i)]->SetArea(2.5f);
    open([&](TfrmPaddockSelect& dialog) {
        select(dialog, {1, 2, 3, 4});
        EXPECT_EQ(dialog.StatusText(), "3 Paddocks Selected, 7.5 ha");
        dialog.btnOKClick();
    });
    EXPECT_EQ(field.BottomCaption(), "3 Paddocks, 7.5 ha");
    EXPECT_EQ(listed(), (std::vector<std::string>{"N3", "N4", "N5"}));
    EXPECT_FLOAT_EQ(application->MapPos1(), fixture.northPaddocks[2]->YPos());
}

TEST_F(PaddockFieldTest, TheCloseBoxAndCancelChangeNothingAndWriteNoEntry) {
    const int entries = UndoLog().Count();
    struct Case {
        const char* name;
        std::function<void(TfrmPaddockSelect&)> close;
    };
    const Case cases[] = {
        {"close box", [](TfrmPaddockSelect&) {}},
        {"cancel", [](TfrmPaddockSelect& dialog) { dialog.btnCancelClick(); }},
        {"no window", nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.close) {
            open([&](TfrmPaddockSelect& dialog) {
                select(dialog, {0, 2, 3});
                row.close(dialog);
            });
        } else {
            field.Click();
        }
        EXPECT_FALSE(field.Dialog()->OK());
        EXPECT_EQ(listed(), (std::vector<std::string>{"N2"}));
        EXPECT_EQ(field.BottomCaption(), "1 Paddocks, 2.5 ha");
        EXPECT_EQ(UndoLog().Count(), entries);
    }
}

TEST_F(PaddockFieldTest, KeepsItsMapUntilTheBlockChanges) {
    open([](TfrmPaddockSelect& dialog) { dialog.btnCancelClick(); });
    const TfrmPaddockSelect* first = field.Dialog();
    ASSERT_NE(first, nullptr);
    open([](TfrmPaddockSelect& dialog) { dialog.btnCancelClick(); });
    EXPECT_EQ(field.Dialog(), first);
    field.SetBlock(fixture.north);
    EXPECT_EQ(field.Dialog(), first);
    field.SetBlock(fixture.south);
    EXPECT_EQ(field.Dialog(), nullptr);
    std::vector<std::string> names;
    open([&](TfrmPaddockSelect& dialog) {
        for (int i = 0; i < dialog.Map().Count(); ++i)
            names.push_back(dialog.Map().GetItem(i).Name);
        dialog.btnCancelClick();
    });
    EXPECT_EQ(names, (std::vector<std::string>{"S1", "S2", "S3", "S4", "S5", "S6"}));
}

TEST_F(PaddockFieldTest, AllowNoneReachesTheMap) {
    field.SetAllowNone(true);
    open([](TfrmPaddockSelect& dialog) {
        EXPECT_TRUE(dialog.AllowNone());
        select(dialog, {1});
        EXPECT_EQ(dialog.Map().SelCount(), 0);
        EXPECT_TRUE(dialog.OKEnabled());
        dialog.btnOKClick();
    });
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(field.BottomCaption(), "0 Paddocks, 0.0 ha");
}

}  // namespace
}  // namespace verdane::test
