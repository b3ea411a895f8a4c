#pragma once

// The view classes of test pages that stand for screens: one class per name, made once.
#include "shell/FrameDisplay.h"

#include <map>
#include <memory>
#include <string>

namespace verdane::test {

// The class named `name` whose views are Page objects, each built from its class.
template <class Page>
const TFrameDisplayClass& StandInPageClass(const std::string& name) {
    static std::map<std::string, std::unique_ptr<TFrameDisplayClass>> classes;
    auto& viewClass = classes[name];
    if (!viewClass) {
        viewClass = std::make_unique<TFrameDisplayClass>();
        viewClass->ClassName = name;
        viewClass->Base = &TFrameDisplay::Class();
        const TFrameDisplayClass* self = viewClass.get();
        viewClass->Create = [self] { return std::make_unique<Page>(*self); };
    }
    return *viewClass;
}

}  // namespace verdane::test
