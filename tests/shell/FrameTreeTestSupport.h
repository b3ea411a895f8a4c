#pragma once

// A farm tree over the process root with small farms built by hand, a host that records what the
// tree asked of its window, and dialogs that answer as the test says.
#include "Common/Calendar.h"
#include "ShellTestSupport.h"
#include "farm/Block.h"
#include "farm/BlockGroup.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Enterprise.h"
#include "farm/EnterpriseList.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/FarmletData.h"
#include "farm/OpenFarms.h"
#include "farm/Plan.h"
#include "herd/Mob.h"
#include "herd/MobList.h"
#include "shell/FrameTreeView.h"
#include "shell/UnitMoveLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdane::test {

class RecordingTreeHost : public TreeViewHost {
public:
    void NodesRebuilt() override { ++rebuilds; }
    void StartEditing(TTreeNode& node) override { edited.push_back(node.Text); }
    void Repaint() override { ++repaints; }
    void Popup(TreeMenu& menu, TPoint screen) override {
        menus.push_back(menu.Name);
        popupAt = screen;
        shownMenu = menu;
    }

    int rebuilds = 0;
    std::vector<std::string> edited;
    int repaints = 0;
    std::vector<std::string> menus;
    TPoint popupAt;
    // The menu as it was shown last.
    TreeMenu shownMenu;
};

class ScriptedTreeDialogs : public TreeDialogs {
public:
    bool BlockArea(const std::string& caption, TBlock& block) override {
        blockAreas.push_back(caption + ": " + block.Name());
        return blockAreaAnswer;
    }
    bool ConfirmUnitMove(TStoreObject& object, TFarmlet& unit, TPoint screen) override {
        unitMoves.push_back(UnitMoveQuestion(object, unit));
        confirmAt = screen;
        return confirmAnswer;
    }
    int EnterpriseMerge(TEnterprise& dragged, TEnterprise& target, TPoint /*screen*/) override {
        // The dialog itself answers "rearrange" for two species, without showing.
        if (dragged.Species() != target.Species()) return 1;
        merges.push_back(dragged.Name() + " onto " + target.Name());
        return mergeAnswer;
    }

    bool blockAreaAnswer = true;
    bool confirmAnswer = true;
    int mergeAnswer = 2;
    std::vector<std::string> blockAreas;
    std::vector<std::string> unitMoves;
    std::vector<std::string> merges;
    TPoint confirmAt;
};

class FrameTreeTest : public ShellTest {
protected:
    FrameTreeTest() {
        UndoLog().Clear();
        tree.SetHost(&host);
        tree.SetDialogs(&dialogs);
    }
    ~FrameTreeTest() override { UndoLog().Clear(); }

    TFarmData& root() { return m_scope.root(); }
    TFarm& addFarm(const std::string& name) {
        TFarm& farm = *root().AddFarm();
        farm.SetName(name);
        return farm;
    }
    // A farm with the named farm units and no others.
    static void setUnits(TFarm& farm, const std::vector<std::string>& names) {
        TFarmletData& units = farm.Plan()->Farmlets();
        units.Clear();
        for (const std::string& name : names)
            static_cast<TFarmlet*>(units.List().AddItem())->SetName(name);
    }
    // kind 0 pastoral, 1 forestry, 2 other.
    static TBlock& addBlock(TFarm& farm, int kind, const std::string& name, int unit = 0,
                            float area = 10.0f) {
        TBlockGroup& group = *farm.Plan()->Blocks().GetByIndex(kind);
        auto& block = *static_cast<TBlock*>(group.List().AddItem());
        block.SetName(name);
        block.SetArea(area);
        block.SetInitialUnit(unit);
        return block;
    }
    static TEnterprise& addEnterprise(TFarm& farm, TSpecies species, const std::string& name,
                                      int unit = 0) {
        TEnterpriseList& list = farm.Plan()->Enterprises();
        auto& enterprise = *static_cast<TEnterprise*>(list.AddItem());
        enterprise.SetSpecies(species);
        enterprise.SetName(name);
        enterprise.SetDefaultUnit(unit);
        return enterprise;
    }
    static TMob& addMob(TEnterprise& enterprise, const std::string& name, int unit = 0) {
        TMob& mob = *enterprise.Mobs().AddSpeciesItem(enterprise.Species());
        mob.Names().SetByCode(mob.Cal()->Run()->Start1Code(), name);
        mob.SetInitialUnit(unit);
        return mob;
    }

    // The nodes in display order, indented two blanks a level, with " @u" for a unit index,
    // " #i" for an image and " +" for an expanded node.
    std::vector<std::string> outline() {
        std::vector<std::string> lines;
        for (TTreeNode* node : tree.Items().All()) {
            int depth = 0;
            for (TTreeNode* p = node->Parent(); p; p = p->Parent()) ++depth;
            std::string line = std::string(static_cast<std::size_t>(2 * depth), ' ') + node->Text;
            if (node->StateIndex >= 0) line += " @" + std::to_string(node->StateIndex);
            if (node->ImageIndex >= 0) line += " #" + std::to_string(node->ImageIndex);
            if (node->Expanded) line += " +";
            lines.push_back(line);
        }
        return lines;
    }
    // The first node of the object in the unit (any unit when negative).
    TTreeNode* nodeOf(const TStoreObject& object, int unit = -1) {
        for (TTreeNode* node : tree.Items().All())
            if (node->Data == &object && (unit < 0 || node->StateIndex == unit)) return node;
        return nullptr;
    }
    // Presses the left button on the object's node and clicks it, as the window reports a click.
    void click(const TStoreObject& object, int unit = -1) {
        TTreeNode* node = nodeOf(object, unit);
        ASSERT_NE(node, nullptr) << object.Name();
        tree.TreeView1MouseDown(TreeMouseButton::mbLeft, {10, 10}, node);
        tree.TreeView1MouseUp(TreeMouseButton::mbLeft, {10, 10});
        tree.TreeView1Click(node);
    }
    std::vector<std::string> undoCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < UndoLog().Count(); ++i)
            captions.push_back(UndoLog().GetItem(i).Caption());
        return captions;
    }

    FarmDataScope m_scope;
    RecordingTreeHost host;
    ScriptedTreeDialogs dialogs;
    TFrameTreeView tree;
};

}  // namespace verdane::test
