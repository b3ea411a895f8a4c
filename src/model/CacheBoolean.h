#pragma once

namespace verdane {

// One computed flag kept until an input changes; a touch resets the value to false as well.
class TCacheBoolean {
public:
    bool Value() const { return FValue; }
    void SetValue(bool value) { FValue = value; }
    bool Intact() const { return FIntact; }
    void SetIntact(bool intact) { FIntact = intact; }
    void Touch() {
        FIntact = false;
        FValue = false;
    }

private:
    bool FValue = false;
    bool FIntact = false;
};

}  // namespace verdane
