/*
 * Checks the ordered rules that send calves of one sex from a mating to named mobs. Rules are
 * added in order to the female or male list of the 2020 mating, then applied to calving records,
 * edited, stored or carried into another year. Order decides the outcome: a rule takes what the
 * earlier ones left, and a take-all rule ends the list. Mobs are matched by name, which is why the
 * fixture names its mobs before a test adds rules.
 */
#include "herd/DestMobList.h"

#include "Common/FileVersion.h"
#include "MobTestSupport.h"
#include "herd/CalvingOut.h"
#include "herd/DairyMating.h"
#include "herd/MatingHistory.h"
#include "herd/Purchase.h"

namespace verdane::test {
namespace {

// Supplies a cow mob and two calf mobs, all named from June 2020, so that rules can find their
// targets by name. The helpers work on the 2020 calving year and on the matching lists of one
// mating.
class DestMobListTest : public MobFixture {
protected:
    DestMobListTest() {
        m_mob->Names().SetByCode(202006, "Cows");
        heifers().Names().SetByCode(202006, "Heifer Calves");
        bobbies().Names().SetByCode(202006, "Bobby Calves");
    }
    TMob& heifers() { return calfMob(1); }
    TMob& bobbies() { return calfMob(2); }
    // Adds dairy mobs until the index exists, so the helpers can be called in whatever order.
    // Asking for index 3 also creates lower ones that are still missing.
    TMob& calfMob(int index) {
        TMobList& mobs = m_enterprise->Mobs();
        while (mobs.Count() <= index) mobs.AddSpeciesItem(TSpecies::spDairy);
        return *mobs.GetMob(index);
    }
    // Finds the mating again on later calls, so rules added through female() gather in one list
    // from call to call.
    TDairyMating& mating() { return *events().FindOrCreateMatingByCalvingYear(2020); }
    TDestMobList& female() { return mating().CalvingMobFemale1(); }
    TCalvingYear& year() { return m_mob->CalvingOut().GetByYear(2020); }
    // Records are keyed by day and sex: a second call for the same August day and sex overwrites
    // the model number instead of adding a record.
    TCalvingRecord& record(int day, bool isFemale, std::int32_t model) {
        TCalvingRecord& r = *year().Records().FindOrCreateByDaySex(
            static_cast<std::int32_t>(date(2020, 8, day)), isFemale);
        r.NumModel = model;
        return r;
    }
    // Appends to the list, so the order of calls is the order in which the rules apply. The number
    // matters to number rules and the date to date rules; the defaults of 0 fill whichever is not
    // used.
    static TDestMobRule& rule(TDestMobList& list, TDestMobVerb verb, std::string_view name,
                              std::int32_t number = 0, double until = 0) {
        TDestMobRule& r = *list.AddRule();
        r.SetVerb(verb);
        r.SetMobName(name);
        r.SetNumber(number);
        r.SetUntilDate(until);
        return r;
    }
};

TEST_F(DestMobListTest, ANumberRuleSplitsTheRecordThatStraddlesItsLimit) {
    // With 10 heifers a day, days 1 and 2 use 20 of the 22. Day 3 supplies the last 2, and its
    // other 8 fall to the take-all rule.
    rule(female(), TDestMobVerb::dmvNumber, "Heifer Calves", 22);
    rule(female(), TDestMobVerb::dmvAll, "Bobby Calves");
    for (int day : {1, 2, 3}) record(day, true, 10);
    record(2, false, 6);
    // The flag picks the female records. The 6 bulls of day 2 lie between heifer records, but must
    // neither be assigned nor use up the limit.
    female().ApplyToCalvingRecords(year(), true);

    struct Expected {
        int day;
        bool isFemale;
        std::int32_t best;
        std::string_view mob;
    };
    const Expected expected[] = {{1, true, 10, "Heifer Calves"},
                                 {2, true, 10, "Heifer Calves"},
                                 {2, false, 6, ""},
                                 {3, true, 2, "Heifer Calves"},
                                 {3, true, 8, "Bobby Calves"}};
    TCalvingRecordList& records = year().Records();
    // Four records went in; splitting day 3 makes the fifth. The new part follows directly after
    // the part it was cut from, with the same day and sex.
    ASSERT_EQ(records.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TCalvingRecord& r = *records.GetRecord(i);
        EXPECT_EQ(r.DateInt(), static_cast<std::int32_t>(date(2020, 8, expected[i].day)));
        EXPECT_EQ(r.IsFemale(), expected[i].isFemale);
        EXPECT_EQ(r.NumBest(), expected[i].best);
        EXPECT_EQ(r.OtherMobNameModel(), expected[i].mob);
    }
    EXPECT_EQ(female().GetRule(0)->Weaned(), 22);
    EXPECT_TRUE(female().GetRule(0)->Complete);
    EXPECT_EQ(female().GetRule(1)->Weaned(), 8);
}

TEST_F(DestMobListTest, AnEnteredNumberIsSplitOnTheActualSide) {
    rule(female(), TDestMobVerb::dmvNumber, "Heifer Calves", 3);
    rule(female(), TDestMobVerb::dmvAll, "Bobby Calves");
    // The entered 5, not the model's 9, is measured against the limit of 3, giving 3 to the first
    // mob and 2 to the second. The first record keeps its model number of 9.
    record(1, true, 9).NumActual().SetValue(5);
    female().ApplyToCalvingRecords(year(), true);
    TCalvingRecordList& records = year().Records();
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.GetRecord(0)->NumActual().Value(), 3);
    EXPECT_EQ(records.GetRecord(1)->NumActual().Value(), 2);
    EXPECT_EQ(records.GetRecord(0)->NumModel, 9);
    EXPECT_EQ(records.GetRecord(1)->OtherMobModel, &bobbies());
}

TEST_F(DestMobListTest, DateRulesCutOffAndAFinalRuleTakesTheRest) {
    // The until date is inclusive: the records of 1 and 2 August go to the first rule, 8 calves in
    // all. The number rule of 0 takes none and stays incomplete, so day 3 passes on to the second
    // date rule.
    rule(female(), TDestMobVerb::dmvDate, "Heifer Calves", 0, date(2020, 8, 2));
    rule(female(), TDestMobVerb::dmvNumber, "Heifer Calves", 0);
    rule(female(), TDestMobVerb::dmvDate, "Bobby Calves", 0, date(2020, 8, 31));
    for (int day : {1, 2, 3}) record(day, true, 4);
    female().ApplyToCalvingRecords(year(), true);
    // None of the three rules takes everything, so applying them appends a take-all rule. Without
    // it, calves born after 31 August would have no rule.
    ASSERT_EQ(female().Count(), 4);
    EXPECT_EQ(female().LastRule()->Verb(), TDestMobVerb::dmvAll);
    EXPECT_EQ(female().LastRule()->MobName(), "");
    EXPECT_EQ(female().GetRule(0)->Weaned(), 8);
    EXPECT_EQ(female().GetRule(1)->Weaned(), 0);
    EXPECT_FALSE(female().GetRule(1)->Complete);
    EXPECT_EQ(female().GetRule(2)->Weaned(), 4);
    EXPECT_EQ(year().Records().GetRecord(2)->OtherMobModel, &bobbies());
}

TEST_F(DestMobListTest, TidyUpDropsRulesAfterTheFirstTakeAllRuleAndKeepsInitialised) {
    TDestMobList& list = female();
    rule(list, TDestMobVerb::dmvAll, "A");
    rule(list, TDestMobVerb::dmvAll, "B");
    // Rule B could not receive a calf, because A already takes them all.
    list.TidyUp();
    EXPECT_EQ(list.Count(), 1);
    TDestMobList& male = mating().CalvingMobMale1();
    EXPECT_FALSE(male.Initialised());
    // Tidying an empty list gives it one rule but leaves the flag false, so the list can still be
    // told from one that was really set up.
    male.TidyUp();
    EXPECT_EQ(male.Count(), 1);
    EXPECT_FALSE(male.Initialised());
}

TEST_F(DestMobListTest, SeasonalDefaultsSendAShareOfTheCowsToTheHeifers) {
    // Of 137 cows, the first 30 heifer calves are kept by a number rule, and the take-all rule
    // behind it sends the others to the bobbies. The male list needs no number rule, so it gets a
    // single take-all rule.
    female().Initialise(true, 137, "Bobby Calves", "Heifer Calves");
    ASSERT_EQ(female().Count(), 2);
    EXPECT_EQ(female().GetRule(0)->Verb(), TDestMobVerb::dmvNumber);
    EXPECT_EQ(female().GetRule(0)->Number(), 30);
    EXPECT_EQ(female().GetRule(0)->MobName(), "Heifer Calves");
    EXPECT_EQ(female().GetRule(1)->MobName(), "Bobby Calves");
    EXPECT_TRUE(female().Initialised());
    TDestMobList& male = mating().CalvingMobMale1();
    male.Initialise(false, 137, "Bobby Calves", "Heifer Calves");
    ASSERT_EQ(male.Count(), 1);
    EXPECT_EQ(male.GetRule(0)->Verb(), TDestMobVerb::dmvAll);
}

TEST(DestMobRules, CalfMobNamesFollowTheHalfYearOfBirth) {
    struct Case {
        int month, year;
        bool isFemale, uk;
        std::string_view name;
    };
    // Months 1 to 6 and 7 to 12 form the half-years, and the uk flag swaps their seasons: March is
    // autumn without it and spring with it. June and July test the boundary. The year is cut to
    // its last two digits without padding, so 2005 gives 5 and 2000 gives 0.
    const Case cases[] = {
        {9, 2024, true, false, "Spring Heifers 24"}, {3, 2005, false, false, "Autumn Bulls 5"},
        {3, 2024, true, true, "Spring Heifers 24"},  {6, 2024, true, false, "Autumn Heifers 24"},
        {7, 2010, false, true, "Autumn Bulls 10"},   {12, 2000, false, false, "Spring Bulls 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TDestMobList::CalfMobName(c.month, c.year, c.isFemale, c.uk), c.name);
    }
}

TEST_F(DestMobListTest, YearRoundDefaultsEndEachHalfYearOfTheRun) {
    setRun(202407);
    struct Case {
        std::int32_t year;
        double until;
        std::string_view name;
    };
    // A run from July 2024 covers just the second half of 2024 and the first half of 2025, so each
    // calving year gets one rule, ending with its half.
    const Case cases[] = {{2024, date(2024, 12, 31), "Spring Heifers 24"},
                          {2025, date(2025, 6, 30), "Autumn Heifers 25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        // The list is filled again for each case, so a count of 1 also shows that earlier rules
        // are replaced rather than added to. A lone rule takes everything yet still carries its
        // end date.
        female().Initialise2(c.year, true);
        ASSERT_EQ(female().Count(), 1);
        EXPECT_EQ(female().GetRule(0)->Verb(), TDestMobVerb::dmvAll);
        EXPECT_EQ(female().GetRule(0)->UntilDate(), c.until);
        EXPECT_EQ(female().GetRule(0)->MobName(), c.name);
    }
    // Starting in March brings both halves of 2024 into the run. The first rule must now be a date
    // rule ending on 30 June, or no bull calf would reach the spring mob.
    setRun(202403);
    female().Initialise2(2024, false);
    ASSERT_EQ(female().Count(), 2);
    EXPECT_EQ(female().GetRule(0)->UntilDate(), date(2024, 6, 30));
    EXPECT_EQ(female().GetRule(0)->Verb(), TDestMobVerb::dmvDate);
    EXPECT_EQ(female().GetRule(1)->UntilDate(), date(2024, 12, 31));
    EXPECT_EQ(female().GetRule(1)->MobName(), "Spring Bulls 24");
}

TEST_F(DestMobListTest, VerbsReadByTheirPlaceInTheList) {
    TDestMobList& list = female();
    const TDestMobVerb verbs[] = {TDestMobVerb::dmvNumber, TDestMobVerb::dmvNumber,
                                  TDestMobVerb::dmvDate, TDestMobVerb::dmvAll};
    for (TDestMobVerb verb : verbs) rule(list, verb, "x");
    // The wording depends on position as well as verb: the first number rule reads "First" and a
    // later one "Next". Take-all reads "Remainder" after other rules but "All" at the head of the
    // list, as the change to rule 0 shows.
    const std::string_view later[] = {"First", "Next", "Born by", "Remainder"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list.GetRule(i)->VerbAsString(), later[i]);
    list.GetRule(0)->SetVerb(TDestMobVerb::dmvAll);
    EXPECT_EQ(list.GetRule(0)->VerbAsString(), "All");
}

TEST_F(DestMobListTest, NamesByDateAndPeriodEnds) {
    TDestMobList& list = female();
    rule(list, TDestMobVerb::dmvDate, "A", 0, date(2020, 8, 10));
    rule(list, TDestMobVerb::dmvDate, "B", 0, date(2020, 8, 20));
    rule(list, TDestMobVerb::dmvDate, "C", 0, date(2020, 8, 20));
    // For this lookup a rule's date works as the day its name comes into force: 15 August lies
    // past A's date and gives A. By 1 September all three have passed, and of the two dated 20
    // August the first, B, wins.
    EXPECT_EQ(list.GetMobNameOn(date(2020, 8, 9)), "");
    EXPECT_EQ(list.GetMobNameOn(date(2020, 8, 15)), "A");
    EXPECT_EQ(list.GetMobNameOn(date(2020, 9, 1)), "B");
    // A period ends on the day before a rule's date, so 19 August counts and 20 August does not.
    EXPECT_TRUE(list.IsEndOfPeriod(date(2020, 8, 19)));
    EXPECT_FALSE(list.IsEndOfPeriod(date(2020, 8, 20)));
    // An existing date renames its rule, the first one when two share the date, so B becomes D and
    // the count stays at 3. The new date in September adds a rule at the end.
    list.Update("D", date(2020, 8, 20));
    EXPECT_EQ(list.GetRule(1)->MobName(), "D");
    list.Update("E", date(2020, 9, 30));
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.LastRule()->MobName(), "E");
}

TEST_F(DestMobListTest, ScalingRoundsHalvesToEven) {
    TDestMobList& list = female();
    rule(list, TDestMobVerb::dmvNumber, "A", 5);
    rule(list, TDestMobVerb::dmvNumber, "B", 7);
    rule(list, TDestMobVerb::dmvAll, "C", 9);
    // Halving gives 2.5 and 3.5, which go to the even neighbours 2 and 4. The take-all rule keeps
    // its 9, since its number sets no limit.
    list.Scale(0.5f);
    EXPECT_EQ(list.GetRule(0)->Number(), 2);
    EXPECT_EQ(list.GetRule(1)->Number(), 4);
    EXPECT_EQ(list.GetRule(2)->Number(), 9);
}

TEST_F(DestMobListTest, CopiesIntoAMatingKeepTheRulesOfItsCalvingWindow) {
    TDestMobList& source = mating().CalvingMobMale1();
    const double start = mating().CalvingDate();
    const double end = mating().EndCalvingDate();
    // The dates are placed relative to the mating's own calving window, so the test holds wherever
    // that window falls. Both lists belong to the same mating and share it.
    rule(source, TDestMobVerb::dmvDate, "Before", 0, start - 1);
    rule(source, TDestMobVerb::dmvDate, "Inside", 0, start + 1);
    rule(source, TDestMobVerb::dmvDate, "After", 0, end + 5);
    rule(source, TDestMobVerb::dmvAll, "Never");
    // A rule ending before calving starts could catch nothing and is left out. The first rule
    // reaching past the end already covers the rest of the window, so it becomes the take-all rule
    // and "Never" is not copied.
    female().Assign1(source);
    ASSERT_EQ(female().Count(), 2);
    EXPECT_EQ(female().GetRule(0)->MobName(), "Inside");
    EXPECT_EQ(female().GetRule(1)->MobName(), "After");
    EXPECT_EQ(female().GetRule(1)->Verb(), TDestMobVerb::dmvAll);
}

TEST_F(DestMobListTest, DroppingMonthsCutsDateRules) {
    // Clears the list first, so both cuts start from the same four rules.
    auto fill = [this](TDestMobList& list) {
        list.Clear();
        rule(list, TDestMobVerb::dmvDate, "Jul", 0, date(2020, 7, 31));
        rule(list, TDestMobVerb::dmvDate, "Sep", 0, date(2020, 9, 30));
        rule(list, TDestMobVerb::dmvDate, "Nov", 0, date(2020, 11, 30));
        rule(list, TDestMobVerb::dmvAll, "Rest");
    };
    TDestMobList& list = female();
    fill(list);
    // Months are given as year times 100 plus month. The July rule ends before August 2020 and
    // goes; the other three stay.
    list.DropBefore(202008);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetRule(0)->MobName(), "Sep");
    fill(list);
    // September becomes the last rule kept, so it changes from a date rule to take-all; otherwise
    // later calves would have no destination. July still ends on its date.
    list.DropAfter(202009);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetRule(1)->MobName(), "Sep");
    EXPECT_EQ(list.GetRule(1)->Verb(), TDestMobVerb::dmvAll);
    EXPECT_EQ(list.GetRule(0)->Verb(), TDestMobVerb::dmvDate);
}

TEST_F(DestMobListTest, StoredFormsRoundTrip) {
    TDestMobList& list = female();
    // The quotation marks in the name make the JSON form prove its escaping in both directions.
    rule(list, TDestMobVerb::dmvNumber, "Heifer \"Calves\"", 12);
    rule(list, TDestMobVerb::dmvDate, "Bobbies", 0, date(2020, 9, 30));
    rule(list, TDestMobVerb::dmvAll, "Rest");
    // A failed ASSERT_EQ leaves only this lambda, which keeps GetRule from being called on too
    // short a list while the test itself goes on.
    auto expectCopy = [](const TDestMobList& copy) {
        ASSERT_EQ(copy.Count(), 3);
        EXPECT_TRUE(copy.Initialised());
        EXPECT_EQ(copy.GetRule(0)->MobName(), "Heifer \"Calves\"");
        EXPECT_EQ(copy.GetRule(0)->Number(), 12);
        EXPECT_EQ(copy.GetRule(1)->Verb(), TDestMobVerb::dmvDate);
        EXPECT_EQ(copy.GetRule(1)->UntilDate(), date(2020, 9, 30));
    };
    TDestMobList& male = mating().CalvingMobMale1();
    {
        MemoryStream s;
        list.WriteStream2(s);
        // Size() has to agree with the bytes WriteStream2 really produces.
        EXPECT_EQ(s.Size(), list.Size());
        s.Seek(0);
        male.ReadStream2(s);
        expectCopy(male);
    }
    {
        MemoryStream s;
        list.WriteStream(s);
        s.Seek(0);
        // The flag is cleared so that a true value afterwards must come from the stream. The rules
        // of the previous block are still there, so the count of 3 also shows that reading
        // replaces them.
        male.SetInitialised(false);
        male.ReadStream(s);
        EXPECT_EQ(s.Remaining(), 0u);
        expectCopy(male);
    }
    {
        const std::string json = list.ToJSON();
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test. It fixes the CRLF line ends and the place of the flag before the rules.
        EXPECT_EQ(json.rfind("{\r\n  \"initialised\": true,\r\n  \"rules\":\r\n", 0), 0u) << json;
        MemoryStream text(json);
        male.Clear();
        male.SetInitialised(false);
        male.ReadJSON(text);
        expectCopy(male);
        // Writing the copy again must give identical text, which also catches fields that
        // expectCopy leaves unchecked.
        EXPECT_EQ(male.ToJSON(), json);
    }
    // Leaving off the first letter lets the search catch the flag's name with either a capital or
    // a small i. The XML form must not contain it.
    EXPECT_EQ(list.ToXML("Rules").find("nitialised"), std::string::npos);
}

TEST_F(DestMobListTest, RulesOfTheOldSchemeBecomeDateRules) {
    MemoryStream s;
    s.WriteInt32(3);
    // In this layout a rule holds the day it starts, not the day it ends. On reading, each rule
    // takes its successor's start as its until date: A gets 1 August and B gets 1 September. C has
    // no successor and becomes take-all.
    for (const auto& [name, day] :
         {std::pair{"A", date(2020, 7, 1)}, std::pair{"B", date(2020, 8, 1)},
          std::pair{"C", date(2020, 9, 1)}}) {
        s.WriteInt32(1);
        s.Write(std::string(name));
        s.WriteDouble(day);
    }
    s.Seek(0);
    TDestMobList& list = female();
    {
        ReadingFileScope scope;
        scope.SetVersion(6340);
        list.ReadStream(s);
    }
    EXPECT_EQ(s.Remaining(), 0u);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.Initialised());
    const double until[] = {date(2020, 8, 1), date(2020, 9, 1)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(list.GetRule(i)->Verb(), TDestMobVerb::dmvDate);
        EXPECT_EQ(list.GetRule(i)->UntilDate(), until[i]);
    }
    EXPECT_EQ(list.GetRule(2)->Verb(), TDestMobVerb::dmvAll);
}

TEST_F(DestMobListTest, ALegacyCountBeyondTheBytesLeftIsTheFileError) {
    MemoryStream s;
    // The count promises a million rules with four bytes left, and must end in a FileError instead
    // of a read past the end.
    s.WriteInt32(1000000);
    s.WriteInt32(0);
    s.Seek(0);
    EXPECT_THROW(female().ReadStream(s), FileError);
    MemoryStream badVerb;
    badVerb.WriteInt32(1);
    badVerb.WriteInt32(0);
    badVerb.WriteDouble(0);
    // Verb 7 is out of range. The rest of the rule is present, so the error must come from
    // checking the verb and not from a short stream.
    badVerb.WriteUInt8(7);
    badVerb.WriteInt32(0);
    badVerb.WriteUInt8(1);
    badVerb.Seek(0);
    EXPECT_THROW(female().ReadStream(badVerb), FileError);
}

TEST_F(DestMobListTest, OldEnterprisesNameRulesByTheirMobsNameAtTheRunsStart) {
    TMob& calves = calfMob(3);
    // One mob bears two names over time. The rule uses the older one, and the conversion must
    // replace it with the name valid from June 2020.
    calves.Names().SetByCode(202001, "Calves");
    calves.Names().SetByCode(202006, "Weaners");
    rule(female(), TDestMobVerb::dmvAll, "Calves");
    rule(mating().CalvingMobMale1(), TDestMobVerb::dmvAll, "Nobody");
    // Counted before the conversion, to show afterwards that renaming rules adds neither events
    // nor opening matings to the heifers.
    const int events = heifers().Events().Count() + heifers().Events().Initial().Matings().Count();
    m_enterprise->ConvertCalfDestinations();
    EXPECT_EQ(female().GetRule(0)->MobName(), "Weaners");
    // No mob has borne this name, so the rule keeps it.
    EXPECT_EQ(mating().CalvingMobMale1().GetRule(0)->MobName(), "Nobody");
    EXPECT_EQ(heifers().Events().Count() + heifers().Events().Initial().Matings().Count(), events);
    EXPECT_EQ(calves.Names().Initial(), "Weaners");
}

TEST_F(DestMobListTest, ExtendingAYearFollowsTheTemplatesLaterRules) {
    TDestMobList& source = mating().CalvingMobMale1();
    rule(source, TDestMobVerb::dmvDate, "Early", 0, date(2019, 3, 31));
    rule(source, TDestMobVerb::dmvDate, "Calves A", 0, date(2019, 11, 30));
    rule(source, TDestMobVerb::dmvAll, "Calves B");
    TMob& old = calfMob(3);
    old.Names().SetByCode(202006, "Calves A");
    TMob& successor = calfMob(4);
    successor.Names().SetByCode(202006, "Calves A 21");
    // The template link is what lets a rule naming "Calves A" be turned into one naming "Calves A
    // 21" for the following year.
    successor.SetExtendTemplate(&old);

    TDestMobList& list = female();
    rule(list, TDestMobVerb::dmvAll, "Mine");
    // Six months is too short to bring in the template's next calving year, so the list stays as
    // it was.
    list.Extend(source, 6);
    EXPECT_EQ(list.Count(), 1);
    // The template's dates move on by a year. "Mine" stops being take-all and ends on 31 May 2020,
    // which makes room for the later rules. "Early" would end on 31 March 2020, before that cut,
    // and is skipped.
    list.Extend(source, 12);
    list.FindWeanMobs();
    struct Expected {
        std::string_view name;
        TDestMobVerb verb;
        double until;
        bool newlyCreated;
    };
    const Expected expected[] = {{"Mine", TDestMobVerb::dmvDate, date(2020, 5, 31), false},
                                 {"Calves A 21", TDestMobVerb::dmvDate, date(2020, 11, 30), true},
                                 {"Calves B", TDestMobVerb::dmvAll, 0, true}};
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list.GetRule(i)->MobName(), expected[i].name);
        EXPECT_EQ(list.GetRule(i)->Verb(), expected[i].verb);
        EXPECT_EQ(list.GetRule(i)->UntilDate(), expected[i].until);
        EXPECT_EQ(list.GetRule(i)->FNewlyCreated, expected[i].newlyCreated);
    }
    // The mark for new rules lasts only until this tidying, after which copied rules look like the
    // others.
    list.TidyUpAfterExtend();
    EXPECT_FALSE(list.GetRule(1)->FNewlyCreated);

    // Unlike Extend, this replaces the whole list and takes all three rules, "Early" included,
    // with dates a year on. The take-all rule's date of 0 stays 0 and is not shifted.
    list.Assign2(source);
    const std::pair<std::string_view, double> copied[] = {
        {"", date(2020, 3, 31)}, {"Calves A 21", date(2020, 11, 30)}, {"", 0}};
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.GetRule(i)->MobName(), copied[i].first);
        EXPECT_EQ(list.GetRule(i)->UntilDate(), copied[i].second);
    }
}

}  // namespace
}  // namespace verdane::test
