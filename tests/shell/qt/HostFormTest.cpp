/*
 * Checks the dialog frame TfrmHostForm against a palette the fixture sets up: the colours it takes
 * over, where its buttons lie and what they leave in the OK flag. A form gets the palette through
 * its constructor, so a test that needs other colours changes the palette before it builds the
 * next form. AllowCancel is set after construction but before show, and OK is read once a button
 * has closed the form.
 */
#include "shell/qt/HostForm.h"

#include "../ShellTestSupport.h"
#include "Common/VerdanePalette.h"
#include "controls/PanelWidget.h"
#include "controls/model/CustomPanel.h"
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace verdane::test {
namespace {

class HostFormTest : public ShellTest {
protected:
    HostFormTest() {
        installFonts();
        // A TColor keeps red in its low byte: 0x00C0D0E0 is blue C0, green D0, red E0, hence the
        // QColor(0xE0, 0xD0, 0xC0) expected of the window.
        palette.Background.SetFace(0x00C0D0E0);
        palette.Header.SetFace(0x00402010);
        palette.Header.SetText(clWhite);
    }
    TVerdanePalette palette;
};

TEST_F(HostFormTest, CopiesThePaletteAndPicksTheCloseImageByTheHeaderText) {
    TfrmHostForm form(nullptr, palette);
    EXPECT_EQ(form.Palette().Background.Face(), 0x00C0D0E0);
    EXPECT_NE(&form.Palette(), &palette);
    EXPECT_FALSE(form.OK);
    EXPECT_FALSE(form.AllowCancel);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xE0, 0xD0, 0xC0));
    EXPECT_EQ(form.pnlHeader().Panel().Color(), 0x00402010);
    EXPECT_EQ(form.pnlHeader().Panel().Font().Color, clWhite);
    EXPECT_TRUE(form.pnlHeader().Panel().Font().Bold);
    EXPECT_FALSE(form.pnlHeader().Panel().Visible());
    EXPECT_TRUE(form.imgCloseLight().isVisibleTo(&form.pnlHeader()));
    EXPECT_FALSE(form.imgCloseDark().isVisibleTo(&form.pnlHeader()));

    palette.Header.SetText(0x00F0F0F0);  // light, but not white
    TfrmHostForm dark(nullptr, palette);
    EXPECT_FALSE(dark.imgCloseLight().isVisibleTo(&dark.pnlHeader()));
    EXPECT_TRUE(dark.imgCloseDark().isVisibleTo(&dark.pnlHeader()));
}

TEST_F(HostFormTest, PlacesOKAloneOrBesideCancel) {
    const struct {
        bool allowCancel;
        int okX;
        int cancelX;
    } cases[] = {{false, 400 - 120, -1}, {true, 400 - 220, 400 - 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allowCancel);
        TfrmHostForm form(nullptr, palette);
        form.AllowCancel = c.allowCancel;
        form.resize(400, 300);
        form.show();
        // Positions are read after the pending show and layout events have run.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.pnlBottom().height(), 40);
        EXPECT_EQ(form.pnlBottom().y(), 300 - 40);
        EXPECT_TRUE(form.btnOK().isVisible());
        EXPECT_EQ(form.btnOK().text(), "OK");
        EXPECT_EQ(form.btnOK().size(), QSize(80, 25));
        EXPECT_EQ(form.btnOK().x(), c.okX);
        EXPECT_EQ(form.btnCancel().isVisible(), c.allowCancel);
        if (c.allowCancel) {
            EXPECT_EQ(form.btnCancel().x(), c.cancelX);
        }
        form.close();
    }
}

TEST_F(HostFormTest, OKAndCancelSetTheResultAndClose) {
    TfrmHostForm form(nullptr, palette);
    form.AllowCancel = true;
    form.show();
    form.btnOK().click();
    EXPECT_TRUE(form.OK);
    EXPECT_FALSE(form.isVisible());

    // The first round left OK true, so the false below shows that the second round clears it.
    form.show();
    form.btnCancel().click();
    EXPECT_FALSE(form.OK);
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace verdane::test
