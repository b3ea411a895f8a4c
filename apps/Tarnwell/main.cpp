// Tarnwell: converts the feed reader's archives into CSV cover files. It reads no arguments.
#include "tarnwell/FRData.h"
#include "tarnwell/Termination.h"

#include <iostream>

int main() {
    tarnwell::InstallTerminationHandlers();
    // The folders are looked up inside the run, so that a failure to find them is its message.
    try {
        return tarnwell::RunTarnwell(tarnwell::TFRFolders::FromProductIdentity(), std::cerr);
    } catch (const std::exception& e) {
        std::cerr << tarnwell::MessageLine(e) << '\n';
        return 1;
    }
}
