/*
 * Checks that a view class declared with DeclareFrameDisplayClass can be looked up by name, that
 * one name stands for one class at a time, and that a view is titled from its class. Three pages
 * form a chain for this: DeclaredPage gives a full title, InheritingPage gives none, and
 * OwnTitlePage gives a name and UID but leaves the help page empty. Classes are compared by
 * address, so each Class() must keep returning the same record.
 */
#include "shell/FrameClassRegistry.h"

#include "ShellTestSupport.h"
#include "platform/rtl/Error.h"
#include "shell/FrameDisplay.h"
#include "shell/FrameReport.h"
#include "shell/FrameTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace verdane::test {
namespace {

// A page's class as a screen declares it, and one derived from it with and without its own.
class DeclaredPage : public TFrameReport {
public:
    static const TFrameDisplayClass& Class() {
        return DeclareFrameDisplayClass<DeclaredPage>("TDeclaredPage", TFrameReport::Class(),
                                                      {"Declared Page", "declared", 9001});
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

class InheritingPage : public DeclaredPage {
public:
    // With no title passed, views of this class must show the one of DeclaredPage, their nearest
    // base that has one.
    static const TFrameDisplayClass& Class() {
        return DeclareFrameDisplayClass<InheritingPage>("TInheritingPage", DeclaredPage::Class());
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

class OwnTitlePage : public DeclaredPage {
public:
    static const TFrameDisplayClass& Class() {
        return DeclareFrameDisplayClass<OwnTitlePage>("TOwnTitlePage", DeclaredPage::Class(),
                                                      {"Own Title", {}, 9002});
    }
    const TFrameDisplayClass& ClassType() const override { return Class(); }
};

using FrameClassRegistryTest = ShellTest;

TEST_F(FrameClassRegistryTest, ADeclaredClassIsRegisteredWhenTheProgramLoads) {
    // Looked up by name before anything here asked for the class.
    const TFrameDisplayClass* found = FindFrameDisplayClass("TOwnTitlePage");
    // Stops the test here on null, because the lines below read through the pointer.
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &OwnTitlePage::Class());
    EXPECT_EQ(found->Base, &DeclaredPage::Class());
    const auto listed = RegisteredFrameDisplayClasses();
    EXPECT_NE(std::find(listed.begin(), listed.end(), found), listed.end());
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [](const auto* a, const auto* b) {
        return a->ClassName < b->ClassName;
    }));
}

TEST_F(FrameClassRegistryTest, ASecondClassOfATakenNameIsRefused) {
    // Same name as DeclaredPage's record but another address, which is what makes it a second
    // class. It is static so that its address stays valid for as long as the program runs.
    static const TFrameDisplayClass impostor =
        MakeFrameDisplayClass<DeclaredPage>("TDeclaredPage", TFrameReport::Class());
    try {
        RegisterFrameDisplayClass(impostor);
        FAIL() << "a second class of one name was taken";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "A second view class is named TDeclaredPage.");
    }
    // The refused call must leave the first entry in place.
    EXPECT_EQ(FindFrameDisplayClass("TDeclaredPage"), &DeclaredPage::Class());
    // The same class again is no second one.
    EXPECT_EQ(&RegisterFrameDisplayClass(DeclaredPage::Class()), &DeclaredPage::Class());
    // A test may stand one in for a scope.
    {
        // Replaces the entry while it lives; its destructor puts the earlier class back, as the
        // lookup after the block shows.
        const FrameDisplayClassRegistration standIn(impostor);
        EXPECT_EQ(FindFrameDisplayClass("TDeclaredPage"), &impostor);
    }
    EXPECT_EQ(FindFrameDisplayClass("TDeclaredPage"), &DeclaredPage::Class());
}

TEST_F(FrameClassRegistryTest, TheViewTakesItsClasssTitleOrItsNearestBasesOne) {
    const struct {
        const TFrameDisplayClass* viewClass;
        const char* pageName;
        const char* helpPage;
        std::uint32_t uid;
    } cases[] = {
        {&DeclaredPage::Class(), "Declared Page", "declared", 9001},
        {&InheritingPage::Class(), "Declared Page", "declared", 9001},
        // No help page of its own: the one derived from the page name.
        {&OwnTitlePage::Class(), "Own Title", "owntitle", 9002},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewClass->ClassName);
        // Made through the class record, as no page here sets its own title in a constructor.
        const auto view = c.viewClass->Create();
        EXPECT_EQ(view->Title().PageName(), c.pageName);
        EXPECT_EQ(view->HelpPage(), c.helpPage);
        EXPECT_EQ(view->Title().UID, c.uid);
        EXPECT_EQ(view->DisplayCaption(), c.pageName);
    }
    // A page name the view sets later stays.
    OwnTitlePage view;
    view.Title().SetPageName("Live Weight");
    EXPECT_EQ(view.Title().PageName(), "Live Weight");
    // Renaming the page leaves the UID that came from the class, even for a view constructed
    // directly.
    EXPECT_EQ(view.Title().UID, 9002u);
}

}  // namespace
}  // namespace verdane::test
