#pragma once

namespace verdane {

class TMobEvent;

// The carcass weight per head of animals of liveWt kg leaving the event's mob on its date: the
// farm's dressing-out table for the mob's sex and age then, with the weaning percentage when the
// mob was just weaned. 0 outside a farm's mob.
float EventCarcassWt(const TMobEvent& event, float liveWt);

}  // namespace verdane
