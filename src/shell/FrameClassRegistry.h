#pragma once

#include <string>
#include <string_view>

namespace verdane {

struct TFrameDisplayClass;

// The view classes the page registry can create, by class name. Each screen registers the
// classes it builds from a static initialiser of its plain half (the library is linked whole),
// so that its pages open in the window and dump from the console:
//   const TFrameDisplayClass& registered = RegisterFrameDisplayClass(TFrameNotes::Class());
// The class is not owned and must outlive the program's use of it. A second class of one name
// replaces the first.
const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass& viewClass);
// A temporary class would be gone before its first use.
const TFrameDisplayClass& RegisterFrameDisplayClass(const TFrameDisplayClass&&) = delete;

// The class registered under that name; null when none is.
const TFrameDisplayClass* FindFrameDisplayClass(std::string_view className);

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

}  // namespace verdane
