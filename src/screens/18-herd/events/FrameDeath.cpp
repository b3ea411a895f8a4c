/*
 * Reuses the disposal detail for events of code 3 and changes two captions, the second after each
 * inherited refresh and only while a disposal is loaded.
 */
#include "screens/18-herd/events/FrameDeath.h"

#include "screens/18-herd/events/EventDetailRegistry.h"
#include "shell/FrameClassRegistry.h"

namespace verdane {

const TFrameDisplayClass& TFrameDeath::Class() {
    return DeclareFrameDisplayClass<TFrameDeath>("TFrameDeath", TFrameDispose::Class());
}

namespace {

const EventDetailRegistration deathDetail(3, TFrameDeath::Class());

}  // namespace

TFrameDeath::TFrameDeath() {
    sellList().Caption = "Died";
}

void TFrameDeath::Refresh() {
    TFrameDispose::Refresh();
    if (Dispose()) draftList().Caption = "Deaths";
}

}  // namespace verdane
