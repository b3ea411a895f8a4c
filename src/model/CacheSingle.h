#pragma once

namespace verdane {

// One computed number kept until an input changes. The owner computes it when not intact,
// stores it and marks it intact; a touch resets the value to 0 as well as the flag.
class TCacheSingle {
public:
    float Value() const { return FValue; }
    void SetValue(float value) { FValue = value; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    void Touch() {
        FIntact = false;
        FValue = 0.0f;
    }

private:
    float FValue = 0.0f;
    bool FIntact = false;
};

}  // namespace verdane
