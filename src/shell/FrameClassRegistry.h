#pragma once

#include "shell/FrameDisplay.h"

#include <string>
#include <string_view>
#include <vector>

namespace verdane {

// The view classes the page registry can create, by class name. A screen declares its class once,
// at the top of its plain half's .cpp, and the declaration registers it by the registry's first
// use after the program loads (the library is linked whole), so that its pages open in the window
// and dump from the console:
//   const TFrameDisplayClass& TFrameGrossMargin::Class() {
//       return DeclareFrameDisplayClass<TFrameGrossMargin>(
//           "TFrameGrossMargin", TFrameStatement::Class(), {"Gross Margin", {}, 275});
//   }
// The class is not owned and must outlive the program's use of it. A name that is taken already
// raises Error: two classes of one name would make the page rows ambiguous.
const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass& viewClass);
// A temporary class would be gone before its first use.
const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass&&) = delete;

// The class registered under that name; null when none is.
const TFrameDisplayClass* FindFrameDisplayClass(std::string_view className);
// Every registered class, by name.
std::vector<const TFrameDisplayClass*> RegisteredFrameDisplayClasses();

// Registers a class for a scope and puts back what it replaced (tests).
class FrameDisplayClassRegistration {
public:
    explicit FrameDisplayClassRegistration(const TFrameDisplayClass& viewClass);
    explicit FrameDisplayClassRegistration(const TFrameDisplayClass&&) = delete;
    ~FrameDisplayClassRegistration();
    FrameDisplayClassRegistration(const FrameDisplayClassRegistration&) = delete;
    FrameDisplayClassRegistration& operator=(const FrameDisplayClassRegistration&) = delete;

private:
    std::string m_className;
    const TFrameDisplayClass* m_previous;
};

namespace frame_class_detail {
// A screen's Class(), which makes and registers its class.
using Declarer = const TFrameDisplayClass& (*)();
// Notes a declarer when the program loads; the registry runs the declarers noted on its first
// use. Answers true.
bool NoteDeclarer(Declarer declarer);
// RegisterFrameDisplayClass for a declaration: without running the declarers noted, one of which
// may be the declaration's own.
const TFrameDisplayClass& RegisterDeclared(const TFrameDisplayClass& viewClass);
// Notes the class's declarer when the program loads: a pointer kept, and no code of the screen
// run, so that a start that shows no page runs none of the screens' code (which lies all over
// the program, a page of it each).
template <class View>
struct LoadRegistration {
    static inline const bool Registered = NoteDeclarer(&View::Class);
};
}  // namespace frame_class_detail

// A screen's class: made and registered once, on the first call (at the latest when the program
// loads). View::Class() returns it.
template <class View>
const TFrameDisplayClass& DeclareFrameDisplayClass(const char* name, const TFrameDisplayClass& base,
                                                   TFrameTitleInfo titleInfo = {}) {
    static_cast<void>(&frame_class_detail::LoadRegistration<View>::Registered);
    static const TFrameDisplayClass viewClass =
        MakeFrameDisplayClass<View>(name, base, std::move(titleInfo));
    static const TFrameDisplayClass& registered = frame_class_detail::RegisterDeclared(viewClass);
    return registered;
}

// The same for a class of which only derived classes are made: it has no factory, so the page
// registry treats it as no view.
template <class View>
const TFrameDisplayClass& DeclareAbstractFrameDisplayClass(const char* name,
                                                           const TFrameDisplayClass& base,
                                                           TFrameTitleInfo titleInfo = {}) {
    static_cast<void>(&frame_class_detail::LoadRegistration<View>::Registered);
    static const TFrameDisplayClass viewClass{name, &base, nullptr, std::move(titleInfo)};
    static const TFrameDisplayClass& registered = frame_class_detail::RegisterDeclared(viewClass);
    return registered;
}

}  // namespace verdane
