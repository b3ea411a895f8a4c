/*
 * Checks the colour arithmetic, the fixed colour tables and the palette that turns a theme into
 * pairs of face and text colours. The palette tests share a fixture that writes a settings file
 * into a scratch folder and puts a store on it in place for the process. Tests that depend on
 * saved settings must therefore call settings or reopen before they use the palette. Two helpers
 * compare a whole palette, one against literal colours and one against colours derived from a
 * base.
 */
#include "Common/VerdanePalette.h"

#include "../platform/ScratchFolder.h"
#include "Common/ImportEventID.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"

#include <gtest/gtest.h>

#include <string>

namespace verdane {
namespace {

using testing::readFile;
using testing::ScratchFolder;

TEST(ColourRoutines, LightenAndDarken) {
    struct Row {
        TColor colour;
        int pct;
        TColor lightened;
        TColor darkened;
    };
    // Colours hold blue, green and red from the high byte down, and each is worked out by itself.
    // Lightening 0xB1 = 177 by 10 percent adds 7.8 and gives 185 = 0xB9. Darkening rounds the
    // amount taken off: at 50 percent 177 loses 88.5, rounded to 89, which leaves 88 = 0x58.
    const Row rows[] = {
        {0xB18B53, 10, 0xB99764, 0x9F7D4B},
        {0xB18B53, 50, 0xD8C5A9, 0x584529},  // halves away from zero
        {0xB18B53, 70, 0xE8DCCB, 0x352A19},
        {0xB18B53, 80, 0xEFE8DD, 0x231C11},
        {0xB18B53, 90, 0xF7F3EE, 0x120E08},
        {0x946E32, 10, 0x9F7D47, 0x85632D},  // red 50 + 20.5 rounds away from zero to 71
        {0x123456, 0, 0x123456, 0x123456},
        {0x123456, 100, 0xFFFFFF, 0x000000},
        {clBtnFace, 0, 0xF0F0F0, 0xF0F0F0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.colour << " " << std::dec << row.pct);
        EXPECT_EQ(LightenColor(row.colour, row.pct), row.lightened);
        EXPECT_EQ(DarkenColor(row.colour, row.pct), row.darkened);
    }
    // Each channel is halved: 0x80 becomes 0x40.
    EXPECT_EQ(DimColor(0x808080), 0x404040u);
}

TEST(ColourRoutines, DarkColours) {
    struct Row {
        TColor colour;
        bool dark;
    };
    // A colour is dark when its weighted brightness is below 140, so 140 itself is light. Red is
    // the low byte and weighs 0.299, green 0.587 and blue 0.114. 0xB99764 comes to about 139.6 and
    // is only just dark, so a small change to the weights or the limit would flip it.
    const Row rows[] = {
        {0x808080, true},  {0x93939D, false},  // about 149.99
        {0x8C8C8C, false},                     // exactly 140
        {0x8C8C8B, true},  {0x4F4D57, true},   {0xE3E3EC, false},
        {0xB99764, true},  {clBtnFace, false}, {clBlack, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << std::hex << row.colour);
        EXPECT_EQ(IsDarkColor(row.colour), row.dark);
    }
}

TEST(ColourRoutines, SeriesAndComparisonTables) {
    // Series indexes run from 0 to 17 and comparison indexes from 0 to 13. Anything outside,
    // negative numbers included, gets silver in the first table and black in the second.
    EXPECT_EQ(SeriesColor(0), 0x8080F0u);
    EXPECT_EQ(SeriesColor(3), 0xDCF8FFu);
    EXPECT_EQ(SeriesColor(17), 0xFFFF00u);
    EXPECT_EQ(SeriesColor(18), clSilver);
    EXPECT_EQ(SeriesColor(-1), clSilver);
    EXPECT_EQ(ComparisonColor(3), 0xEE82EEu);
    EXPECT_EQ(ComparisonColor(14), clBlack);
    EXPECT_EQ(ComparisonColor(-1), clBlack);
    // The comparison table is the series table without its pale entries 3, 5, 9 and 15.
    int comparison = 0;
    for (int series = 0; series < 18; ++series) {
        if (series == 3 || series == 5 || series == 9 || series == 15) continue;
        SCOPED_TRACE(series);
        // The comparison index advances only for entries that are not skipped, so the two tables
        // are walked at different speeds.
        EXPECT_EQ(ComparisonColor(comparison++), SeriesColor(series));
    }
    // 18 entries less the 4 skipped ones leave 14, so the loop has reached the whole comparison
    // table.
    EXPECT_EQ(comparison, 14);
}

TEST(ImportEventID, ColoursBySource) {
    EXPECT_EQ(TImportEventID::ColorBySource(TEventSource::esVerdane), 0xE0E0E0u);
    EXPECT_EQ(TImportEventID::ColorBySource(TEventSource::esCRS), 0x92C9C9u);
    EXPECT_EQ(TImportEventID::ColorBySource(TEventSource::esFarmIQ), 0xA18401u);
    // A source outside the known ones falls back to the button face.
    EXPECT_EQ(TImportEventID::ColorBySource(static_cast<TEventSource>(7)), clBtnFace);
    EXPECT_EQ(TImportEventID::TextColorBySource(TEventSource::esFarmIQ), 0xDDDDDDu);
    EXPECT_EQ(TImportEventID::TextColorBySource(TEventSource::esCRS), clBlack);
    EXPECT_EQ(TImportEventID::TextColorBySource(TEventSource::esVerdane), clBlack);
}

// A settings store of its own serves the process while a test runs.
class PaletteTest : public ::testing::Test {
protected:
    // The folder must exist before a settings file is written into it.
    PaletteTest() { folder.makeFolder("app"); }

    void reopen() {
        // The override refers to the store, so it has to go before the assignment below destroys
        // the old store. The new override is set only once the new store exists.
        m_scope.reset();
        store = std::make_unique<TVerdanePersist>(
            folder / "app", folder / "exe",
            std::make_unique<UserFileSecretStore>(folder / "app/secrets"));
        m_scope = std::make_unique<VerdanePersistOverride>(*store);
    }
    void settings(const std::string& text) {
        // The file is written first and the store is created anew afterwards, so the new text is
        // what the palette gets to see.
        folder.write("app/settings.ini", text);
        reopen();
    }

    struct Expected {
        const char* name;
        // A reference to the palette's own pair, so the palette must outlive the row. The colours
        // are read when the row is compared, not when it is built.
        const TColorPair& pair;
        TColor face;
        TColor text;
    };
    static void expectPairs(std::initializer_list<Expected> rows) {
        for (const Expected& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(row.pair.Face(), row.face);
            EXPECT_EQ(row.pair.Text(), row.text);
        }
    }
    // The colours are written out here instead of being computed, so any drift in the fixed theme
    // shows up by name.
    static void expectVerdane8(const TVerdanePalette& p) {
        expectPairs({{"Button", p.Button, 0xFCFCFD, clBlack},
                     {"ButtonDown", p.ButtonDown, 0xE3E3EC, clBlack},
                     {"ButtonPanel", p.ButtonPanel, 0xFCFCFD, clBlack},
                     {"TreeView", p.TreeView, 0xE3E3EC, clBlack},
                     {"ListView", p.ListView, 0xE3E3EC, clBlack},
                     {"MenuPanel", p.MenuPanel, 0xC5C5CF, clBlack},
                     {"MenuPanelInputs", p.MenuPanelInputs, 0xC5C5CF, clBlack},
                     {"MenuPanelCompare", p.MenuPanelCompare, 0xC5C5CF, clBlack},
                     {"MenuPanelCaption", p.MenuPanelCaption, 0x4F4D57, clWhite},
                     {"Properties", p.Properties, 0x93939D, clBlack},
                     {"PropertiesPanel", p.PropertiesPanel, 0xE3E3EC, clBlack},
                     {"PropertiesSubPanel", p.PropertiesSubPanel, clWhite, clBlack},
                     {"Header", p.Header, 0x9F7D47, clWhite},
                     {"Background", p.Background, 0x93939D, clBlack},
                     {"Footnote", p.Footnote, 0xE3E3EC, clBlack}});
    }
    // The faces derived from a base colour, with the texts that read on them.
    static void expectDerived(const TVerdanePalette& p, TColor base) {
        // Lightens the base by the given percentage and expects white text where the result is
        // dark. The pair must come in by reference, because the returned row keeps referring to it
        // after the lambda ends. LightenColor and IsDarkColor supply the expected values here;
        // their own results are pinned by the literal tables in the ColourRoutines tests.
        const auto pair = [base](const char* name, const TColorPair& pair, int pct) {
            const TColor face = LightenColor(base, pct);
            return Expected{name, pair, face, IsDarkColor(face) ? clWhite : clBlack};
        };
        expectPairs(
            {pair("Button", p.Button, 90), pair("ButtonDown", p.ButtonDown, 80),
             pair("ButtonPanel", p.ButtonPanel, 90), pair("TreeView", p.TreeView, 80),
             pair("ListView", p.ListView, 80), pair("MenuPanel", p.MenuPanel, 70),
             pair("MenuPanelInputs", p.MenuPanelInputs, 70),
             pair("MenuPanelCompare", p.MenuPanelCompare, 70),
             pair("MenuPanelCaption", p.MenuPanelCaption, 10), pair("Properties", p.Properties, 50),
             pair("PropertiesPanel", p.PropertiesPanel, 80),
             pair("PropertiesSubPanel", p.PropertiesSubPanel, 90), pair("Header", p.Header, 10),
             pair("Background", p.Background, 50), pair("Footnote", p.Footnote, 70)});
    }

    // Members are destroyed in reverse order: first the override, then the store, and the folder
    // last. Moving the override above the store would leave it referring to a destroyed object.
    ScratchFolder folder;
    std::unique_ptr<TVerdanePersist> store;

private:
    std::unique_ptr<VerdanePersistOverride> m_scope;
};

TEST_F(PaletteTest, RowShadingFollowsTheScreenAndPrintLevels) {
    // With nothing saved, both screen and print use the shade of level 2.
    reopen();
    EXPECT_EQ(GetRowShading(true), 0xF4F4F4u);
    EXPECT_EQ(GetRowShading(false), 0xF4F4F4u);
    struct Row {
        int level;
        TColor fill;
    };
    // Levels run from 0 to 3, and a level outside is moved to the nearest end: -1 shades like 0
    // and 9 like 3.
    const Row rows[] = {{0, 0xFFFFFF}, {1, 0xF8F8F8},  {2, 0xF4F4F4},
                        {3, 0xEEEEEE}, {-1, 0xFFFFFF}, {9, 0xEEEEEE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        // The print level stays at 1 while the screen level varies, which shows that the two
        // settings do not affect each other.
        settings("[GENERAL]\nRowShading=" + std::to_string(row.level) + "\nPrintRowShading=1\n");
        EXPECT_EQ(GetRowShading(true), row.fill);
        EXPECT_EQ(GetRowShading(false), 0xF8F8F8u);
    }
}

TEST_F(PaletteTest, NewPaletteHasTheVerdane8Colours) {
    const TVerdanePalette palette;
    EXPECT_EQ(palette.Theme(), TColorTheme::ctVerdane8);
    EXPECT_EQ(palette.BaseColor(), 0u);
    EXPECT_FALSE(palette.Printing);
    expectVerdane8(palette);
}

// SetFace chooses the text colour anew each time and so discards one set by hand. A caller who
// wants a text colour of its own must call SetText after SetFace.
TEST_F(PaletteTest, PairsSetTheirTextFromTheFace) {
    TVerdanePalette palette;
    palette.Footnote.SetFace(0x4F4D57);
    EXPECT_EQ(palette.Footnote.Text(), clWhite);
    palette.Footnote.SetText(0x0000FF);
    EXPECT_EQ(palette.Footnote.Text(), 0x0000FFu);
    palette.Footnote.SetFace(0xE3E3EC);
    EXPECT_EQ(palette.Footnote.Text(), clBlack);
    EXPECT_EQ(palette.Footnote.FaceAsString(), "$00E3E3EC");
    // Printing changes only what the pairs answer, white with black text. The stored colours stay
    // as they were and are back once the flag is cleared.
    palette.Printing = true;
    EXPECT_EQ(palette.Footnote.FaceAsString(), "$00FFFFFF");
    EXPECT_EQ(palette.MenuPanelCaption.Face(), clWhite);
    EXPECT_EQ(palette.MenuPanelCaption.Text(), clBlack);
    palette.Printing = false;
    EXPECT_EQ(palette.MenuPanelCaption.Text(), clWhite);
}

TEST_F(PaletteTest, BrandThemeDerivesFromTheBrandColour) {
    reopen();
    TVerdanePalette palette;
    // This base is only stored under the current theme, and the brand theme then replaces it with
    // its own colour.
    palette.SetBaseColor(0x336699);
    palette.SetTheme(TColorTheme::ctBrand);
    EXPECT_EQ(palette.BaseColor(), 0xB18B53u);
    expectDerived(palette, 0xB18B53);
    // Only the header and the menu caption get white text.
    expectPairs({{"Header", palette.Header, 0xB99764, clWhite},
                 {"MenuPanelCaption", palette.MenuPanelCaption, 0xB99764, clWhite},
                 {"Button", palette.Button, 0xF7F3EE, clBlack},
                 {"Background", palette.Background, 0xD8C5A9, clBlack}});
}

TEST_F(PaletteTest, GrayTheme) {
    reopen();
    TVerdanePalette palette;
    palette.SetTheme(TColorTheme::ctGray);
    const TVerdanePalette& p = palette;
    expectPairs({{"Button", p.Button, clBtnFace, clBlack},
                 {"ButtonDown", p.ButtonDown, 0xE0E0E0, clBlack},
                 {"ButtonPanel", p.ButtonPanel, clBtnFace, clBlack},
                 {"TreeView", p.TreeView, 0xD7C9BF, clBlack},
                 {"ListView", p.ListView, 0xF0FBFF, clBlack},
                 {"MenuPanel", p.MenuPanel, 0xE2D7D1, clBlack},
                 {"MenuPanelInputs", p.MenuPanelInputs, 0xB9D7C5, clBlack},
                 {"MenuPanelCompare", p.MenuPanelCompare, 0x98BCF8, clBlack},
                 {"MenuPanelCaption", p.MenuPanelCaption, 0x808000, clWhite},
                 {"Properties", p.Properties, 0xB19583, clBlack},
                 {"PropertiesPanel", p.PropertiesPanel, clBtnFace, clBlack},
                 {"PropertiesSubPanel", p.PropertiesSubPanel, clWhite, clBlack},
                 {"Header", p.Header, 0xDBCDBF, clBlack},
                 {"Background", p.Background, clBtnFace, clBlack},
                 {"Footnote", p.Footnote, clBtnFace, clBlack}});
    // Going back to the first theme must set each pair again, or a gray one left behind would fail
    // the full comparison.
    palette.SetTheme(TColorTheme::ctVerdane8);
    expectVerdane8(palette);
}

TEST_F(PaletteTest, WritingTheCurrentThemeChangesNothing) {
    reopen();
    TVerdanePalette palette;
    // A colour set by hand serves as a marker: it would be overwritten if the theme were applied
    // again.
    palette.Button.SetFace(0x0000FF);
    palette.SetTheme(TColorTheme::ctVerdane8);
    EXPECT_EQ(palette.Button.Face(), 0x0000FFu);
    // A value outside the four themes is kept but applies nothing.
    palette.SetTheme(static_cast<TColorTheme>(7));
    EXPECT_EQ(palette.Theme(), static_cast<TColorTheme>(7));
    EXPECT_EQ(palette.Button.Face(), 0x0000FFu);
}

TEST_F(PaletteTest, CustomThemeUsesTheSavedColourNotTheCurrentBase) {
    settings("[GENERAL]\ncustomcolour=0x2040A0\n");
    TVerdanePalette palette;
    palette.SetBaseColor(0x336699);  // under ctVerdane8: only stored
    expectVerdane8(palette);
    EXPECT_EQ(palette.BaseColor(), 0x336699u);
    // Switching to the custom theme loads the base from the settings, so the 0x336699 set just
    // before is lost.
    palette.SetTheme(TColorTheme::ctCustom);
    EXPECT_EQ(palette.BaseColor(), 0x2040A0u);
    expectDerived(palette, 0x2040A0);
    palette.SetBaseColor(0x336699);  // under ctCustom: derived at once
    expectDerived(palette, 0x336699);
}

TEST_F(PaletteTest, FinaliseSavesTheBaseColourAndTheme) {
    reopen();
    TVerdanePalette palette;
    palette.SetTheme(TColorTheme::ctGray);
    // Under the gray theme the base colours nothing, but it is still saved for later use.
    palette.SetBaseColor(0x336699);
    palette.Finalise();
    // The whole file is compared, so the order of the keys matters as well. The colour is written
    // in decimal, 3368601 being 0x336699, and gray is theme 2.
    EXPECT_EQ(readFile(folder / "app/settings.ini"),
              "[GENERAL]\ncustomcolour=3368601\ncolourtheme=2\n");
}

TEST_F(PaletteTest, InitialiseRestoresTheSavedTheme) {
    struct Row {
        const char* name;
        const char* settings;
        TColorTheme theme;
        TColor derivedFrom;  // 0: the fixed colours of the theme
    };
    // The brand row saves a custom colour as well, to show that the brand theme ignores it. 258 is
    // 0x102, whose low byte 2 selects gray.
    const Row rows[] = {
        {"nothing saved", "", TColorTheme::ctVerdane8, 0},
        {"verdane 8", "colourtheme=0\ncustomcolour=0x336699\n", TColorTheme::ctVerdane8, 0},
        {"brand", "colourtheme=1\ncustomcolour=0x336699\n", TColorTheme::ctBrand, 0xB18B53},
        {"gray", "colourtheme=2\n", TColorTheme::ctGray, 0},
        {"low byte of the stored value", "colourtheme=258\n", TColorTheme::ctGray, 0},
        {"custom", "colourtheme=3\ncustomcolour=0x336699\n", TColorTheme::ctCustom, 0x336699},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings(std::string("[GENERAL]\n") + row.settings);
        // A fresh palette for each row keeps the theme of the previous row from showing through.
        TVerdanePalette palette;
        palette.Initialise();
        EXPECT_EQ(palette.Theme(), row.theme);
        if (row.derivedFrom != 0) {
            expectDerived(palette, row.derivedFrom);
        } else if (row.theme == TColorTheme::ctVerdane8) {
            expectVerdane8(palette);
        } else {
            // One pair is enough to recognise gray here, as its full table is checked in the
            // GrayTheme test.
            EXPECT_EQ(palette.Button.Face(), clBtnFace);
        }
    }
}

TEST_F(PaletteTest, AssignCopiesThePairsAsTheyRead) {
    reopen();
    TVerdanePalette source;
    source.SetTheme(TColorTheme::ctBrand);
    // Set by hand after the theme, so the copy can only have this text from the source's pair and
    // not from a theme.
    source.Header.SetText(0x00FF00);
    TVerdanePalette copy;
    copy.Assign(source);
    expectPairs({{"Button", copy.Button, 0xF7F3EE, clBlack},
                 {"Header", copy.Header, 0xB99764, 0x00FF00},
                 {"Footnote", copy.Footnote, 0xE8DCCB, clBlack}});
    // The pairs are copied but the theme is not, so the copy shows brand colours while still
    // naming its initial theme.
    EXPECT_EQ(copy.Theme(), TColorTheme::ctVerdane8);

    // Assigning reads the source through its printing state, so white and black become the copy's
    // own colours. They stay after the flag on the source is cleared.
    source.Printing = true;
    copy.Assign(source);
    source.Printing = false;
    expectPairs({{"Header", copy.Header, clWhite, clBlack},
                 {"MenuPanelCaption", copy.MenuPanelCaption, clWhite, clBlack}});
}

}  // namespace
}  // namespace verdane
