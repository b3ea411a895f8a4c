// Runs the console action of the command line. Started without arguments, until the window
// program exists, it shows its version and proves a sample tree through every stored form.
#include "Common/ProductInfo.h"
#include "Common/SharedTypes.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "platform/rtl/Error.h"
#include "platform/rtl/MemoryStream.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using verdane::MemoryStream;
using verdane::TUndoSingleArray12;

bool sameValues(const TUndoSingleArray12& a, const TUndoSingleArray12& b) {
    for (int i = 1; i <= 12; ++i)
        if (a.GetValue(i) != b.GetValue(i)) return false;
    return true;
}

int run() {
    std::printf("%s\n", verdane::GetProductVersion().c_str());
    TUndoSingleArray12 sample(nullptr);
    for (int i = 1; i <= 12; ++i) sample.SetValue(i, 10.8f * static_cast<float>(i));

    struct Form {
        const char* name;
        std::function<void(MemoryStream&)> write;
    } forms[] = {
        {"zipped tagged", [&](MemoryStream& s) { sample.WriteStreamZipped2(s); }},
        {"zipped legacy", [&](MemoryStream& s) { sample.WriteStreamZipped(s); }},
        {"raw legacy", [&](MemoryStream& s) { sample.WriteStream(s); }},
        {"zipped JSON", [&](MemoryStream& s) { sample.WriteJSONZipped(s, {}, 0, {}, {}); }},
        {"JSON", [&](MemoryStream& s) { s.Write(sample.ToJSON()); }},
    };
    int failures = 0;
    for (const Form& form : forms) {
        MemoryStream s;
        form.write(s);
        s.Seek(0);
        TUndoSingleArray12 copy(nullptr);
        copy.ReadStreamZipped(s);
        const bool ok = sameValues(sample, copy);
        failures += ok ? 0 : 1;
        std::printf("%-14s %6zu bytes  %s\n", form.name, s.Size(), ok ? "round trip ok" : "MISMATCH");
    }
    std::printf("XML:\n%s", sample.ToXML("Sample").c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        if (arguments.empty()) return run();
        verdane::TConsoleParams params;
        params.Fill(arguments);
        if (!params.ConsoleAction()) {
            std::fprintf(stderr, "This build has no window program to open a farm in.\n");
            return 2;
        }
        verdane::TVerdaneConsole console;
        return console.Execute(params, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
