/*
 * Checks that model data kept as a flat store of values behaves like the same data kept in a full
 * tree. The helpers walk a tree in a fixed order, fill it with distinct numbers and turn it into a
 * list, a text or bit patterns that can be compared. The tests then run the same steps on periods
 * that own a tree and on periods that hold values and are lent a tree for a step, through
 * withData, TModelDataLoan or SumLoan. When the loan ends the values are stored back, and both
 * kinds must agree.
 */
#include "pasture/ModelValues.h"

#include "PastureTestSupport.h"
#include "model/CompoundField.h"
#include "model/CoverField.h"
#include "model/SimpleField1.h"
#include "pasture/InputData.h"
#include "pasture/ModelData.h"
#include "pasture/ModelPeriodListSet.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace verdane::test {
namespace {

// Every value a model tree holds, found through the nodes' children and the inputs' accessors
// (not through the values' walk), each handed to visit with its setter.
using ModelLeafVisit = std::function<void(float value, const std::function<void(float)>& set)>;

// The order of the casts matters: a cover or compound field is itself a TSimpleField, so the last
// branch would accept it and report its own total without Start and Finish. Each setter keeps a
// pointer to its field and may be used only while the tree lives.
void eachModelLeaf(TDataNode& node, const ModelLeafVisit& visit) {
    if (auto* cover = dynamic_cast<TCoverField*>(&node)) {
        // The cast to the base gives the braced list a single element type. The field's own total
        // comes first, then the start and the finish.
        for (TSimpleField* part :
             {static_cast<TSimpleField*>(cover), &cover->Start(), &cover->Finish()})
            visit(part->Total(), [part](float v) { part->SetTotal(v); });
        return;
    }
    if (auto* compound = dynamic_cast<TCompoundField*>(&node)) {
        for (TSimpleField* part :
             {static_cast<TSimpleField*>(compound), &compound->Start(), &compound->Finish()})
            visit(part->Total(), [part](float v) { part->SetTotal(v); });
        return;
    }
    // This kind stores a figure per grazed hectare next to its total, and both are visited because
    // both have to survive storing and loading.
    if (auto* field = dynamic_cast<TSimpleField1*>(&node)) {
        visit(field->Total(), [field](float v) { field->SetTotal(v); });
        visit(field->storedPerGrazeHa1(), [field](float v) { field->setStoredPerGrazeHa1(v); });
        return;
    }
    if (auto* field = dynamic_cast<TSimpleField*>(&node)) {
        visit(field->Total(), [field](float v) { field->SetTotal(v); });
        return;
    }
    // A node that is no field holds no value of its own here and only passes the walk on to its
    // children; empty child slots are skipped.
    for (int i = 0; i < node.GetChildCount(); ++i)
        if (TDataNode* child = node.GetChild(i)) eachModelLeaf(*child, visit);
}

// Adds the values that are not reached as children of a node: the final cover, six triples of
// green, stem and dead, and five single inputs. The order is fixed, so the lists taken from two
// trees can be compared position by position. A value that the store counts but this walk leaves
// out makes the ValueCount check below fail.
void eachModelValue(TModelData& tree, const ModelLeafVisit& visit) {
    eachModelLeaf(tree, visit);
    TPastureData& pasture = tree.Pasture();
    visit(pasture.FinalCover(), [&pasture](float v) { pasture.SetFinalCover(v); });
    TInputData& input = tree.Input();
    for (TPastureGSD* triple : {&input.Demand(), &input.StartCtrl(), &input.StartUnCtrl(),
                                &input.EndCtrl(), &input.EndUnCtrl(), &input.Quality()}) {
        visit(triple->Green(), [triple](float v) { triple->SetGreen(v); });
        visit(triple->Stem(), [triple](float v) { triple->SetStem(v); });
        visit(triple->Dead(), [triple](float v) { triple->SetDead(v); });
    }
    visit(input.PGR(), [&input](float v) { input.SetPGR(v); });
    visit(input.NGR(), [&input](float v) { input.SetNGR(v); });
    visit(input.Number(), [&input](float v) { input.SetNumber(v); });
    visit(input.NoLoss(), [&input](float v) { input.SetNoLoss(v); });
    visit(input.NoDecay(), [&input](float v) { input.SetNoDecay(v); });
}

// The tree is not const because the walk also builds the setters; none of them is called here.
std::vector<float> modelValues(TModelData& tree) {
    std::vector<float> values;
    eachModelValue(tree, [&values](float value, const auto&) { values.push_back(value); });
    return values;
}

// A different value in every field and input, from seed.
void fillModelValues(TModelData& tree, float seed) {
    // Counts the values in walk order, so two trees filled from the same seed get the same number
    // in the same place.
    int k = 0;
    eachModelValue(tree, [&k, seed](float, const std::function<void(float)>& set) {
        // With a seed of 3 the first value is 3 + 41.5 + 0.25 = 44.75 and the nineteenth is 3 + 0
        // + 4.75 = 7.75, so neighbours differ widely and a value that lands in the wrong place
        // shows up. With whole seeds the results are multiples of a quarter, which a float of this
        // size holds exactly.
        ++k;
        set(seed + static_cast<float>(k % 19) * 41.5f + static_cast<float>(k) * 0.25f);
    });
}

// Every key of the tree with what it answers, one per line.
std::string modelKeyValues(const TModelData& tree) {
    std::ostringstream keys;
    tree.ListAllColumns(keys, "", "", false);
    std::istringstream lines(keys.str());
    std::string key;
    std::string all;
    // getline removes only the newline; a carriage return left at the end would become part of the
    // key and spoil the lookup.
    while (std::getline(lines, key)) {
        while (!key.empty() && (key.back() == '\r' || key.back() == '\n')) key.pop_back();
        // Declared anew for each key, so a key that gets no answer shows as empty and not with the
        // answer of the key before it.
        std::string value;
        tree.StringByName(key, value);
        all += key + "=" + value + "\n";
    }
    return all;
}

TEST(ModelValues, EveryValueOfATreeComesBackIntoAFreshTree) {
    TModelData tree(nullptr);
    tree.SetDays(10.0f);
    fillModelValues(tree, 3.0f);
    tree.SetIntact(true);
    const std::vector<float> filled = modelValues(tree);
    // Compares the independent walk with the number of values the store is made for. This has to
    // hold before the lists below mean anything, since a value missed by the walk would otherwise
    // go unnoticed.
    ASSERT_EQ(filled.size(), static_cast<std::size_t>(TModelValues::ValueCount));

    TModelValues values;
    values.storeFrom(tree);
    TModelData fresh(nullptr);
    values.loadInto(fresh);
    EXPECT_EQ(modelValues(fresh), filled);
    EXPECT_TRUE(fresh.Intact());
    // Loading must also give the number of days to the fields deep in the tree; without it a fresh
    // tree would hold the right totals but answer wrong daily figures.
    EXPECT_EQ(fresh.Feed().NetGrowth1().DM().storedDays(), 10.0f);
    EXPECT_EQ(fresh.Pasture().Cover().Dead().ME().Finish().storedDays(), 10.0f);
    EXPECT_EQ(modelKeyValues(fresh), modelKeyValues(tree));

    // Loading a store that was reset overwrites the filled tree with zeros and takes away its
    // intact mark.
    values.reset();
    values.loadInto(fresh);
    EXPECT_EQ(modelValues(fresh), std::vector<float>(filled.size(), 0.0f));
    EXPECT_FALSE(fresh.Intact());
    // The number of days stays as the earlier load left it; the reset store does not clear it.
    EXPECT_EQ(fresh.storedDays(), 10.0f);
}

// Gives one text for the whole list: the dates of each period, then every key with its answer,
// then the raw values. The raw values are added so that the comparison does not depend on which of
// them the keys cover. to_string prints six decimals, so smaller differences do not show here.
std::string periodKeyValues(TModelPeriodList& list) {
    std::string all;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const auto& period = static_cast<const TModelPeriod&>(*list.GetItem(i));
        all += std::to_string(period.StartDateInt()) + "-" + std::to_string(period.EndDateInt());
        all += period.withData([](TModelData& data) {
            std::string inputs;
            for (const float value : modelValues(data)) inputs += std::to_string(value) + " ";
            return modelKeyValues(data) + inputs + "\n";
        });
    }
    return all;
}

TEST(ModelPeriod, PeriodsHoldingValuesCombineAsPeriodsHoldingTrees) {
    ModelPeriods values;
    ModelPeriods trees;
    // The same steps run on both lists, and the only difference is how each period first gets its
    // data.
    for (ModelPeriods* periods : {&values, &trees}) {
        const bool madeTrees = periods == &trees;
        SCOPED_TRACE(madeTrees ? "trees" : "values");
        periods->owner.denominators.values = {{'A', 120.0f}, {'F', 100.0f}, {'G', 80.0f}};
        const auto add = [&](std::int32_t first, std::int32_t last, float seed) -> TModelPeriod& {
            // Data() leaves a period holding its tree, while withData lends one for the length of
            // the call and stores the values back. The references returned here are used after
            // more periods have been added, so adding must not move the periods already in the
            // list.
            TModelPeriod& period = periods->add(first, last);
            if (madeTrees)
                fillModelValues(period.Data(), seed);
            else
                period.withData([seed](TModelData& data) { fillModelValues(data, seed); });
            return period;
        };
        TModelPeriod& march = add(day(2021, 3, 1), day(2021, 3, 31), 2.0f);
        TModelPeriod& april = add(day(2021, 4, 1), day(2021, 4, 30), 7.0f);
        TModelPeriod& inside = add(day(2021, 5, 1), day(2021, 5, 10), 3.0f);
        TModelPeriod& renewed = add(day(2021, 5, 11), day(2021, 5, 31), 5.0f);
        TModelPeriod& reset = add(day(2021, 6, 1), day(2021, 6, 30), 9.0f);
        april.addDataFrom(inside);
        // Cuts March into 1 to 11 and 12 to 31. The later part is created in the argument, as the
        // sixth period, and from here on the name march means the first eleven days, which are
        // what is added to the renewed period below.
        march.Split(day(2021, 3, 12), periods->list.AddAfter(march));
        // Renewed first and added to afterwards, so the add meets a period that has just been
        // cleared.
        renewed.Renew();
        renewed.addDataFrom(march);
        reset.Reset();
        {
            // A model's step sees the lent tree through Data().
            const TModelDataLoan loan(inside);
            // The block ends the loan before the sets are refreshed, so that these two changes are
            // stored by the time the joined data is built.
            inside.Data().Feed().Decay().SetTotal(12.5f);
            inside.Data().Input().SetPGR(33.0f);
        }
        periods->list.RefreshSets();
        periods->list.SetIntact(true);
    }
    EXPECT_EQ(values.list.GetItemCount(), 6);
    EXPECT_EQ(periodKeyValues(values.list), periodKeyValues(trees.list));
    TModelPeriodSet& valuesAll = values.list.All();
    TModelPeriodSet& treesAll = trees.list.All();
    EXPECT_EQ(modelKeyValues(valuesAll.Data()), modelKeyValues(treesAll.Data()));
    EXPECT_EQ(valuesAll.AvgCover(), treesAll.AvgCover());
    EXPECT_EQ(valuesAll.MaxCover1(), treesAll.MaxCover1());
    EXPECT_EQ(valuesAll.PGRWithN(), treesAll.PGRWithN());
    EXPECT_EQ(valuesAll.MaxGrowthRate1(), treesAll.MaxGrowthRate1());
    for (int i = 0; i < values.list.GetItemCount(); ++i) {
        const auto& period = static_cast<TModelPeriod&>(*values.list.GetItem(i));
        // Read off the values, and off the tree.
        EXPECT_EQ(period.meanGrazeArea(),
                  static_cast<TModelPeriod&>(*trees.list.GetItem(i)).meanGrazeArea())
            << i;
        // Neither the steps above nor the reads of the comparison may leave a tree behind in a
        // period that holds values.
        EXPECT_FALSE(period.holdsTree()) << i;
    }
}

// Every value of a period's data as bits (-0 and the last bit count), read without storing.
std::vector<std::uint32_t> modelBits(const TModelPeriod& period) {
    return period.readData([](const TModelData& data) {
        std::vector<std::uint32_t> bits;
        // The walk asks for a tree it may change because it builds setters. Only the values are
        // used, so the const tree is not written to.
        for (const float value : modelValues(const_cast<TModelData&>(data)))
            bits.push_back(std::bit_cast<std::uint32_t>(value));
        return bits;
    });
}

// Into a target holding a tree (the reference), into a target lent a tree for the add, and
// into a target summing into its values (a merge's).
TEST(ModelPeriod, AddsFromPeriodsHoldingValuesLeaveBothAsAnAddOfTrees) {
    struct Case {
        const char* name;
        std::int32_t sourceFirst, sourceLast, targetFirst, targetLast;
        float sourceArea;
        bool sourceDaysKnown;
    };
    // The rows vary how the two spans lie to each other and what the source can be divided by:
    // equal days, 31 days into 10 of them, the same month of different years, zero hectares, and a
    // number of days that was never set.
    const Case cases[] = {
        {"one day into the same day", day(2021, 5, 3), day(2021, 5, 3), day(2021, 5, 3),
         day(2021, 5, 3), 12.0f, true},
        {"a month into ten days of it", day(2021, 5, 1), day(2021, 5, 31), day(2021, 5, 11),
         day(2021, 5, 20), 30.0f, true},
        {"a month of another year", day(2020, 4, 1), day(2020, 4, 30), day(2021, 4, 1),
         day(2021, 4, 30), 8.0f, true},
        {"a source of no graze area", day(2021, 6, 1), day(2021, 6, 10), day(2021, 6, 1),
         day(2021, 6, 30), 0.0f, true},
        {"a source whose days are unknown", day(2021, 7, 1), day(2021, 7, 10), day(2021, 7, 1),
         day(2021, 7, 31), 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelPeriods trees;
        ModelPeriods values;
        ModelPeriods sums;
        const auto fill = [](TModelData& data, const TModelPeriod& period, float seed, float area,
                             bool daysKnown) {
            if (daysKnown) data.SetDays(static_cast<float>(period.Days()));
            fillModelValues(data, seed);
            // Has to follow the filling, which would overwrite it. The area is held as hectares x
            // days, so 30 hectares over 31 days are stored as 930, and an area of 0 gives a total
            // of 0.
            data.Feed().GrazeArea().SetAllTotals(area * static_cast<float>(period.Days()));
        };
        std::vector<TModelPeriod*> sources;
        std::vector<TModelPeriod*> targets;
        // The first list keeps its trees and is the reference; the second takes each add in a lent
        // tree, the third sums into its values.
        for (ModelPeriods* periods : {&trees, &values, &sums}) {
            TModelPeriod& source = periods->add(c.sourceFirst, c.sourceLast);
            TModelPeriod& target = periods->add(c.targetFirst, c.targetLast);
            // Has the target's dates and no data, and serves only to read the target once as a
            // source.
            TModelPeriod& other = periods->add(c.targetFirst, c.targetLast);
            if (periods == &trees) {
                fill(source.Data(), source, 4.0f, c.sourceArea, c.sourceDaysKnown);
                fill(target.Data(), target, 1.0f, 20.0f, true);
            } else {
                source.withData([&](TModelData& data) {
                    fill(data, source, 4.0f, c.sourceArea, c.sourceDaysKnown);
                });
                target.withData([&](TModelData& data) { fill(data, target, 1.0f, 20.0f, true); });
            }
            // The target was read as a source before: its values refreshed by that read.
            other.addDataFrom(target);
            sources.push_back(&source);
            targets.push_back(&target);
        }
        // Twice: the second add reads the values the first one refreshed.
        for (int add = 0; add < 2; ++add) {
            targets[0]->addDataFrom(*sources[0]);
            targets[1]->addDataFrom(*sources[1]);
            {
                // The sum is opened on the target, takes the source and is ended before the block
                // closes, so the target's values are complete when the comparison below reads
                // them.
                TModelPeriod::SumLoan sum(*targets[2]);
                sum.add(*sources[2]);
                sum.end();
            }
            // The sources are compared as well as the targets, because an add may refresh values
            // stored in the period it reads from.
            for (std::size_t i : {1u, 2u}) {
                EXPECT_EQ(modelBits(*targets[i]), modelBits(*targets[0])) << add << " " << i;
                EXPECT_EQ(modelBits(*sources[i]), modelBits(*sources[0])) << add << " " << i;
                EXPECT_FALSE(sources[i]->holdsTree());
                EXPECT_FALSE(targets[i]->holdsTree());
            }
        }
        // A step of a model on the source after the adds stores what it sees.
        for (TModelPeriod* source : sources) {
            // The loan ends with each turn of the loop, so the change to the decay is stored
            // before the sources are compared.
            const TModelDataLoan loan(*source);
            source->Data().Feed().Decay().SetTotal(6.5f);
        }
        EXPECT_EQ(modelBits(*sources[1]), modelBits(*sources[0]));
        EXPECT_EQ(modelBits(*sources[2]), modelBits(*sources[0]));
        const auto perGrazeHa1 = [](const TModelPeriod& period) {
            return period.readData([](const TModelData& data) {
                return data.Feed().EatenPastureDM().storedPerGrazeHa1();
            });
        };
        EXPECT_EQ(perGrazeHa1(*sources[1]), perGrazeHa1(*sources[0]));
        EXPECT_EQ(perGrazeHa1(*sources[2]), perGrazeHa1(*sources[0]));
    }
}

}  // namespace
}  // namespace verdane::test
