/*
 * Checks the tree that an Overseer project file is read into: objects holding fields and further
 * objects, with an old and a new value in each field. Most tests parse a short text with loaded(),
 * look at the tree and compare what linesOf() writes back. Getters by name report the value as
 * loaded, while the writer uses the new one, so an edit shows up in the text first. Others cover
 * encodings, size limits and unreadable files, and the last ones use a single field without a
 * file.
 */
#include "overseer/OverseerFile.h"

#include "../platform/ScratchFolder.h"
#include "overseer/OverseerBlocks.h"
#include "overseer/OverseerStockRec.h"
#include "overseer/OverseerSupps.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/FormatSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane {
namespace {

using testing::readFile;
using testing::ScratchFolder;

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// The tree's own lines (what the writer makes of it, without the save's stock and supplement
// steps), joined with LF.
std::string linesOf(TOverseerFile& file) {
    std::vector<std::string> lines;
    file.AddToStringList(lines, "");
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The caller must keep the returned owner alive for as long as it uses a reference to the file.
std::unique_ptr<TOverseerFile> loaded(const std::string& text) {
    auto file = std::make_unique<TOverseerFile>();
    file->LoadFromBytes(bytesOf(text));
    return file;
}

// UTF-16LE behind its byte-order mark.
std::string utf16(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        // The low byte comes first: U+00E9 becomes E9 00.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(OverseerFile, AnUnchangedTemplateIsWrittenBackWithNormalisedLayout) {
    const std::string templateText =
        "object TFarmV5\r\n"
        "    Notes='A farm'\r\n"
        " Region=3\r\n"
        "\tobject TThing\r\n"
        "       Value   =   12.50\r\n"
        "       Pair = 'it''s'\r\n"
        "       Formula = a=b=c\r\n"
        "       Empty = \r\n"
        "   end\r\n"
        "end\r\n";
    // Only the layout changes between the template and the text expected below. Indents and the
    // spaces around "=" are made uniform, while values stay as text, so 12.50 keeps its last zero
    // and an empty value stays empty.
    TOverseerFile file;
    file.LoadFromBytes(bytesOf(templateText));
    EXPECT_EQ(file.FCaption, "TFarmV5");
    ASSERT_EQ(file.FieldCount(), 2);
    EXPECT_EQ(file.GetField(0).FName, "Notes");
    EXPECT_TRUE(file.GetField(0).FQuoted);
    EXPECT_EQ(file.GetField(0).FOld.FValue, "A farm");
    // The caption keeps the line as it was read, without its indent but with its own spacing
    // around "=".
    EXPECT_EQ(file.GetField(0).FCaption, "Notes='A farm'");
    ASSERT_EQ(file.ChildCount(), 1);
    const TOverseerObject& thing = file.GetChild(0);
    EXPECT_EQ(thing.FCaption, "TThing");
    // Everything after the first "=" is the value; two quotes inside stay as read.
    EXPECT_EQ(thing.GetStringByName("Formula"), "a=b=c");
    // The doubled quote is not reduced to one when read, so it can be written back without being
    // doubled again.
    EXPECT_EQ(thing.GetField(1).FOld.FValue, "it''s");
    const std::string expected =
        "object TFarmV5\n"
        "  Notes = 'A farm'\n"
        "  Region = 3\n"
        "  object TThing\n"
        "    Value = 12.50\n"
        "    Pair = 'it''s'\n"
        "    Formula = a=b=c\n"
        "    Empty = \n"
        "  end\n"
        "end\n";
    EXPECT_EQ(linesOf(file), expected);
    // Written again, the same tree.
    const auto againOwner = loaded(expected);
    TOverseerFile& again = *againOwner;
    // Normalised text is a fixed point: reading and writing it again alters nothing.
    EXPECT_EQ(linesOf(again), expected);
}

TEST(OverseerFile, NamesAreFoundIgnoringCase) {
    const auto fileOwner = loaded("object TFarmV5\n  olsenp = 30\nend\n");
    TOverseerFile& file = *fileOwner;
    ASSERT_NE(file.GetFieldByName("olsenP"), nullptr);
    // The lookup ignores case, so this finds the loaded field instead of adding a second one. The
    // spelling from the template is the one written.
    file.FindOrCreateByName("OLSENP").FNew.SetAsInteger(42);
    EXPECT_EQ(file.FieldCount(), 1);
    // The getter still gives 30, the loaded value, although the writer puts out 42.
    EXPECT_EQ(file.GetIntByName("olsenP"), 30);
    EXPECT_EQ(linesOf(file), "object TFarmV5\n  olsenp = 42\nend\n");
    // A missing field reads the same as one holding 0 or an empty text. Use GetFieldByName(),
    // which can return null, to tell them apart.
    EXPECT_EQ(file.GetIntByName("missing"), 0);
    EXPECT_EQ(file.GetStringByName("missing"), "");
}

// A long text may be split into quoted pieces joined by "+". The closing quote, the "+" and the
// next opening quote disappear, so 'x' + 'y' + 'z' becomes 'xyz'. "Next = 1" has a "=" and starts
// a new field, and "end" stays a line of its own even though it has none.
TEST(OverseerFile, ContinuationLinesJoinIntoOneQuotedValue) {
    const auto fileOwner = loaded(
        "object TFarmV5\n"
        "  Notes = 'The first part, ' +\n"
        "    'the second part ' +\n"
        "    'and the end'\n"
        "  Next = 1\n"
        "end\n");
    TOverseerFile& file = *fileOwner;
    ASSERT_EQ(file.FieldCount(), 2);
    EXPECT_TRUE(file.GetField(0).FQuoted);
    EXPECT_EQ(file.GetField(0).FOld.FValue, "The first part, the second part and the end");
    EXPECT_EQ(linesOf(file),
              "object TFarmV5\n  Notes = 'The first part, the second part and the end'\n"
              "  Next = 1\nend\n");
    // The join itself: a piece without "=" goes onto the line before.
    EXPECT_EQ(JoinContinuationLines({"a = 'x' +", " 'y' +", "'z'", "b = 1", "end"}),
              (std::vector<std::string>{"a = 'xyz'", "b = 1", "end"}));
}

TEST(OverseerFile, ALoneQuoteIsAnEmptyQuotedValue) {
    // The single quote opens a value that never closes. It still marks the field as quoted, so it
    // is written as '' while Blank, which has no quote, stays bare.
    const auto fileOwner = loaded("object TFarmV5\n  Notes = '\n  Blank =\nend\n");
    TOverseerFile& file = *fileOwner;
    EXPECT_TRUE(file.GetField(0).FQuoted);
    EXPECT_EQ(file.GetField(0).FOld.FValue, "");
    EXPECT_FALSE(file.GetField(1).FQuoted);
    EXPECT_EQ(linesOf(file), "object TFarmV5\n  Notes = ''\n  Blank = \nend\n");
}

TEST(OverseerFile, BlocksWhereverTheyStandGatherInOneContainerAtTheFirstPlace) {
    const auto fileOwner = loaded(
        "object TFarmV5\n"
        "  object TFirst\n"
        "  end\n"
        "  object TPastoralBlockv5\n"
        "    BlockType = 1\n"
        "    Name = 'A'\n"
        "  end\n"
        "  object TMiddle\n"
        "  end\n"
        "  object TPastoralBlockv5\n"
        "    BlockType = 2\n"
        "    Name = 'B'\n"
        "  end\n"
        "  After = 1\n"
        "end\n");
    TOverseerFile& file = *fileOwner;
    ASSERT_NE(file.Blocks(), nullptr);
    // Four objects in the text become three children: both blocks move into one container, which
    // stands where the first block stood.
    ASSERT_EQ(file.ChildCount(), 3);
    EXPECT_EQ(file.GetChild(0).FCaption, "TFirst");
    EXPECT_EQ(&file.GetChild(1), file.Blocks());
    EXPECT_EQ(file.GetChild(2).FCaption, "TMiddle");
    ASSERT_EQ(file.Blocks()->ChildCount(), 2);
    // BlockType tells the two apart, 1 for pastoral and 2 for fodder; the class name is the same
    // for both.
    EXPECT_EQ(file.Blocks()->FirstPastoralBlock()->Name(), "A");
    EXPECT_EQ(file.Blocks()->FirstFodderCropBlock()->Name(), "B");
    EXPECT_EQ(file.Blocks()->OldBlockCountByClass(TBlockClass::bcFodder), 1);
    // The field after the second block's "end" belongs to the root again.
    EXPECT_EQ(file.GetIntByName("After"), 1);
    // The template's blocks are not written; the plan's would stand in their place.
    EXPECT_EQ(
        linesOf(file),
        "object TFarmV5\n  After = 1\n  object TFirst\n  end\n  object TMiddle\n  end\nend\n");
}

TEST(OverseerFile, TheSpecialObjectsAreMadeByClassName) {
    const auto fileOwner = loaded(
        "object TFarmV5\n"
        "  object TStockReconV5\n"
        "    count_dairy = 2\n"
        "  end\n"
        "  object TFarmSuppV5\n"
        "    object TFarmSuppItemV5\n"
        "      SuppCat = 3\n"
        "    end\n"
        "  end\n"
        "end\n");
    TOverseerFile& file = *fileOwner;
    // The accessors return the objects parsed from the template, in their own places, and add no
    // second copy.
    EXPECT_EQ(&file.StockRec(), &file.GetChild(0));
    EXPECT_EQ(&file.Supps(), &file.GetChild(1));
    EXPECT_EQ(file.StockRec().GetIntByName("count_dairy"), 2);
    EXPECT_EQ(file.ChildCount(), 2);
    // A template without them gets them appended.
    const auto bareOwner = loaded("object TFarmV5\nend\n");
    TOverseerFile& bare = *bareOwner;
    // Calling the accessor is enough to add the object, so these calls change the tree although
    // their results are unused. The objects are appended in the order of the calls.
    bare.StockRec();
    bare.Supps();
    ASSERT_EQ(bare.ChildCount(), 2);
    EXPECT_EQ(bare.GetChild(0).FCaption, "TStockReconV5");
    EXPECT_EQ(bare.GetChild(1).FCaption, "TFarmSuppV5");
}

TEST(OverseerFile, UnbalancedEndsAndFieldsWithoutEqualsAreAccepted) {
    // The second "end" has nothing left to close and is ignored, so B still lands in the root.
    const auto fileOwner = loaded("object TFarmV5\n  A = 1\nend\nend\n  B = 2\n");
    TOverseerFile& file = *fileOwner;
    EXPECT_EQ(file.GetIntByName("B"), 2);
    // Text ahead of the first object goes into the root as a field without a name. The object
    // after it then becomes a child and does not name the root.
    const auto firstOwner = loaded("Loose\nobject TX\nend\n");
    TOverseerFile& first = *firstOwner;
    ASSERT_EQ(first.FieldCount(), 1);
    EXPECT_EQ(first.GetField(0).FName, "");
    EXPECT_EQ(first.ChildCount(), 1);
}

TEST(OverseerFile, TheByteOrderMarkChoosesTheEncodingAndSavingWritesWindows1252) {
    const ScratchFolder folder;
    // Saving makes the supplements object, which reads the user's supplement list.
    const testing::EnvironmentGuard documents("XDG_DOCUMENTS_DIR", folder.path());
    // The same accented letter arrives as the byte E9, as C3 A9 and as the UTF-16 unit 00E9. The
    // last text also lacks a line break at its end.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"Windows-1252", "object TFarmV5\r\n  Notes = 'Caf\xE9'\r\nend\r\n"},
        {"UTF-8", "\xEF\xBB\xBFobject TFarmV5\n  Notes = 'Caf\xC3\xA9'\nend\n"},
        {"UTF-16", utf16(u"object T\r\n  N = '\u00E9'\r\nend")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TOverseerFile file;
        file.LoadFromFile(folder.write("template.ovp", c.bytes));
        const std::string value = file.FieldCount() > 0 ? file.GetField(0).FOld.FValue : "";
        // Whatever the file's encoding was, values are held as UTF-8 in memory.
        EXPECT_NE(value.find("\xC3\xA9"), std::string::npos);
        const std::string saved = folder / "saved.ovp";
        file.SaveToFile(saved);
        const std::string bytes = *readFile(saved);
        // The letter is back to one byte, and the lines end in CR LF even where the template had
        // LF alone.
        EXPECT_NE(bytes.find("\xE9'\r\n"), std::string::npos);
        EXPECT_NE(bytes.compare(0, 3, "\xEF\xBB\xBF"), 0);
        EXPECT_EQ(bytes.substr(bytes.size() - 5), "end\r\n");
    }
}

TEST(OverseerFile, ATemplateThatCannotBeReadIsTheFileErrorAndLeavesTheTreeEmpty) {
    const auto fileOwner = loaded("object TFarmV5\n  A = 1\nend\n");
    TOverseerFile& file = *fileOwner;
    // The tree loaded before is given up as well, so a failed load never leaves old fields behind.
    // The name of the file that was tried is kept.
    EXPECT_THROW(file.LoadFromFile("/nonexistent/template.ovp"), FileError);
    EXPECT_EQ(file.FieldCount(), 0);
    EXPECT_EQ(file.ChildCount(), 0);
    EXPECT_EQ(file.TemplateName(), "/nonexistent/template.ovp");
}

TEST(OverseerFile, HostileTemplatesAreTheFileError) {
    std::string deep = "object TFarmV5\n";
    // The root does not count towards the depth: MaxDepth objects inside it are accepted and one
    // more is refused. None of them is closed, and a missing "end" is no error.
    for (int i = 0; i < TOverseerFile::MaxDepth + 1; ++i) deep += "object TX\n";
    TOverseerFile file;
    EXPECT_THROW(file.LoadFromBytes(bytesOf(deep)), FileError);
    EXPECT_EQ(file.ChildCount(), 0);
    std::string allowed = "object TFarmV5\n";
    for (int i = 0; i < TOverseerFile::MaxDepth; ++i) allowed += "object TX\n";
    EXPECT_NO_THROW(file.LoadFromBytes(bytesOf(allowed)));
    // One byte over the limit is refused, even if the text is nothing but blanks.
    const std::string large(TOverseerFile::MaxTemplateBytes + 1, ' ');
    EXPECT_THROW(file.LoadFromBytes(bytesOf(large)), FileError);
    // Many short continuation pieces join in linear time.
    std::string pieces = "object TFarmV5\n  Notes = 'a' +\n";
    // Adding each piece by copying the whole value so far would take quadratic time here. The
    // length is one "a", 200000 times "b" and one "c", which makes 200002.
    for (int i = 0; i < 200000; ++i) pieces += "'b' +\n";
    pieces += "'c'\nend\n";
    file.LoadFromBytes(bytesOf(pieces));
    EXPECT_EQ(file.GetStringByName("Notes").size(), 200002u);
}

TEST(OverseerSubField, ValuesReadAndWriteAsTheyShould) {
    TOverseerField field;
    field.FName = "x";
    // Quotes around the value are removed when it is read as text.
    field.FNew.FValue = "'quoted'";
    EXPECT_EQ(field.FNew.AsString(), "quoted");
    // The whole text must be an integer. "1.5" and "12a" give 0 and not 1 or 12, and no error is
    // raised.
    for (const char* text : {"", "abc", "1.5", "12a"}) {
        field.FNew.FValue = text;
        EXPECT_EQ(field.FNew.AsInteger(), 0) << text;
    }
    field.FNew.FValue = "-17";
    EXPECT_EQ(field.FNew.AsInteger(), -17);
    field.FNew.FValue = "2.75";
    EXPECT_EQ(field.FNew.AsFloat(), 2.75);
    field.FNew.FValue = "x2";
    EXPECT_EQ(field.FNew.AsFloat(), 0.0);
    field.FNew.SetAsFloat(12.25);
    // Without a format one decimal is written, and a half is rounded up: 12.25 becomes 12.3.
    EXPECT_EQ(field.FNew.FValue, "12.3");
    field.FNew.FFormat = "0.00";
    field.FNew.SetAsFloat(0.0);
    EXPECT_EQ(field.FNew.FValue, "0.00");
    for (const char* yes : {"True", "TRUE", "true"}) {
        field.FNew.FValue = yes;
        EXPECT_TRUE(field.FNew.AsBoolean()) << yes;
    }
    // Only the word "true", in any case, counts as true; a number does not.
    field.FNew.FValue = "1";
    EXPECT_FALSE(field.FNew.AsBoolean());
    field.FNew.SetAsBoolean(false);
    EXPECT_EQ(field.FNew.ValuePair(), "x = False");
    field.FQuoted = true;
    // The quotes come from the field's FQuoted flag when the pair is put together; the value
    // itself holds none.
    EXPECT_EQ(field.FNew.ValuePair(), "x = 'False'");
    field.FName.clear();
    // A field without a name is written as its value alone behind two spaces, with no "=".
    EXPECT_EQ(field.FNew.ValuePair(), "  'False'");
    field.ResetNew();
    EXPECT_EQ(field.FNew.FValue, "");
    // Numbers follow the program's number format.
    FormatSettings comma;
    comma.DecimalSeparator = ',';
    // The guard needs a name to last until the end of the test; an unnamed one would be destroyed
    // before the next line.
    const FormatSettingsGuard guard(comma);
    // The format is always spelt with a point; the separator of the settings replaces it in the
    // result.
    field.FNew.FFormat = "0.0";
    field.FNew.SetAsFloat(2.5);
    EXPECT_EQ(field.FNew.FValue, "2,5");
    // Reading uses the same separator as writing, so the value survives the round trip.
    EXPECT_EQ(field.FNew.AsFloat(), 2.5);
}

TEST(OverseerSubField, DisplayTables) {
    TOverseerField field;
    // One code means something different for each species, and the lists differ in length: 10 has
    // no deer entry and 16 exists for beef alone. An unknown code gives "?" for topography but an
    // empty text for a breed.
    const struct {
        const char* value;
        const char* topography;
        const char* sheep;
        const char* beef;
        const char* deer;
    } cases[] = {
        {"1", "Flat", "Breeding Ewes (mixed age)", "Breeding Cows (mixed age)",
         "Breeding Hinds (mixed age)"},
        {"4", "Steep Hill", "Hoggets (lambing)", "Cows (non breeding)", "Hinds (non breeding)"},
        {"9", "?", "Wethers", "Steers", "Stags"},
        {"10", "?", "Rams (mixed age)", "Bulls", ""},
        {"16", "?", "", "Dairy (heifers)", ""},
        {"0", "?", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        field.FNew.FValue = c.value;
        EXPECT_EQ(field.FNew.TopographyString(), c.topography);
        EXPECT_EQ(field.FNew.SheepBreedString(), c.sheep);
        EXPECT_EQ(field.FNew.BeefBreedString(), c.beef);
        EXPECT_EQ(field.FNew.DeerBreedString(), c.deer);
    }
}

}  // namespace
}  // namespace verdane
