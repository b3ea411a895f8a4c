#pragma once

namespace verdane {

class Bitmap;

// The company logo that printed blocks carry in their header: a 24-bit picture on white, given
// by the window layer's logo form. Headless there is none, and printed blocks leave the place
// of the logo empty.
const Bitmap* PrintLogo();

// Makes a logo (not owned) the one printed for a scope; the one before it returns when it ends.
class PrintLogoRegistration {
public:
    explicit PrintLogoRegistration(const Bitmap& ALogo);
    ~PrintLogoRegistration();
    PrintLogoRegistration(const PrintLogoRegistration&) = delete;
    PrintLogoRegistration& operator=(const PrintLogoRegistration&) = delete;

private:
    const Bitmap* m_previous;
};

}  // namespace verdane
