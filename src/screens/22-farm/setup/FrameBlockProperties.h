#pragma once

#include "screens/22-farm/setup/PropertyCards.h"
#include "shell/FrameProperties.h"

#include <string>
#include <vector>

namespace verdane {

class TBlock;
class TBlockGroup;
class TFarm;
class TPastoralBlock;

// The property screen of a grazed pastoral block: its name and area, its pasture type and
// utilisation pattern, and for a short-term farm the initial pasture conditions. An area edit
// goes through the block-area check and is undone when the check is cancelled.
class TFramePastoralProperties : public TFrameProperties {
public:
    TFramePastoralProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TPastoralBlock* Block() const { return FBlock; }
    TFarm* Farm() const { return FFarm; }
    bool LongTerm() const { return FLongTerm; }
    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    TColor PanelColor() const;

    void Refresh() override;
    // "Area,<0.0>", "Pasture Type,<name>", "Utilisation,<name>".
    void GetCSV1(std::vector<std::string>& Lines) override;

    // The area entered: the block takes it, then the block-area check runs; a cancelled check
    // undoes the block back to before the entry.
    void edtAreaValidate(float area);

    TPropertyCard pnlName{"Name & Area"};
    TPropertyField edtBlockType{TPropertyFieldKind::Text, "Block Type"};
    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    TPropertyField edtArea{TPropertyFieldKind::Number, "Area"};

    TPropertyCard pnlPasture{"Pasture"};
    TPropertyField edtPastureType{TPropertyFieldKind::List, "Pasture Type"};
    TPropertyField edtUtilisation{TPropertyFieldKind::List, "Utilisation"};

    TPropertyCard pnlInitial{"Initial Pasture Conditions"};
    TPropertyField edtCover{TPropertyFieldKind::Number, "Cover"};
    TPropertyField edtPctGreen{TPropertyFieldKind::Number, "Percent Green"};
    TPropertyField edtPctDead{TPropertyFieldKind::Number, "Percent Dead"};
    TPropertyField edtPctStem{TPropertyFieldKind::Number, "Percent Stem"};
    TPropertyField edtControl{TPropertyFieldKind::Number, "Pasture Control"};

private:
    void fillInitial(bool isLocked);

    TPastoralBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    bool FLongTerm = false;
    TPropertyCards m_cards;
};

// The property screen of a non-grazed block, forestry or "Other": one card with the name, the
// block type, the area, for forestry the tree type and the planted year, the notes and a hint
// that asks for the "Area" help page. Typed notes are written when the box is left and when the
// screen is tidied up.
class TFrameForestryProperties : public TFrameProperties {
public:
    TFrameForestryProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TBlock* Block() const { return FBlock; }
    TFarm* Farm() const { return FFarm; }
    bool LongTerm() const { return FLongTerm; }
    bool CommentChanged() const { return FCommentChanged; }
    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    TColor PanelColor() const;

    void Refresh() override;
    void TidyUp() override;
    // "Area,<0.0>".
    void GetCSV1(std::vector<std::string>& Lines) override;
    // Writes the notes to the block when they were typed since the last refresh or exit.
    virtual void edtCommentExit();

    TPropertyCard pnlNotes{"Notes"};
    TPropertyField edtName{TPropertyFieldKind::Text, "Name"};
    TPropertyField edtBlockType{TPropertyFieldKind::Text, "Block Type"};
    TPropertyField edtArea{TPropertyFieldKind::Number, "Area"};
    TPropertyField edtTreeType{TPropertyFieldKind::List, "Predominantly"};
    TPropertyField edtPlanted{TPropertyFieldKind::Number, "Planted Year"};
    TPropertyField edtComment{TPropertyFieldKind::Memo, ""};
    TPropertyField lblHint{TPropertyFieldKind::Label, ""};

    // The notes box's colour while locked.
    static constexpr TColor ReadOnlyColor = RGB(255, 255, 224);

protected:
    // The type shown and whether the tree fields are there.
    virtual std::string BlockTypeCaption() const { return "Forestry"; }
    virtual bool HasTrees() const { return true; }
    virtual std::string HintSubject() const { return "Forestry blocks"; }
    virtual bool Shows(const TBlock& block) const;

private:
    void stepPlanted(int direction);

    TBlock* FBlock = nullptr;
    TFarm* FFarm = nullptr;
    bool FLongTerm = false;
    bool FCommentChanged = false;
    TPropertyCards m_cards;
};

// The "Other" block's screen: the forestry screen without the tree type and planted year.
class TFrameUndevelopedProperties : public TFrameForestryProperties {
public:
    TFrameUndevelopedProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

protected:
    std::string BlockTypeCaption() const override { return "Other"; }
    bool HasTrees() const override { return false; }
    std::string HintSubject() const override { return "\"Other\" blocks"; }
    bool Shows(const TBlock& block) const override;
};

// The read-only screen of a block group: the whole farm's area of the group and its type.
class TFrameBlockGroupProperties : public TFrameProperties {
public:
    TFrameBlockGroupProperties();

    static const TFrameDisplayClass& Class();
    const TFrameDisplayClass& ClassType() const override { return Class(); }

    TBlockGroup* Group() const { return FGroup; }
    TPropertyCards& PropertyCards() { return m_cards; }
    const TPropertyCards& PropertyCards() const { return m_cards; }
    TColor PanelColor() const;

    void Refresh() override;

    TPropertyCard pnlGroup{"Properties"};
    TPropertyField edtTotalArea{TPropertyFieldKind::Number, "Total Area"};
    TPropertyField edtBlockType{TPropertyFieldKind::Text, "Block Type"};

private:
    TBlockGroup* FGroup = nullptr;
    TPropertyCards m_cards;
};

}  // namespace verdane
