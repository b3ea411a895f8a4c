#pragma once

namespace verdane::test {

// Puts the process's state back as a fresh process has it before and after every test, so no
// test sees what another left and the order the tests run in does not matter. Call once, after
// testing::InitGoogleTest.
void InstallProcessStateResets();

}  // namespace verdane::test
