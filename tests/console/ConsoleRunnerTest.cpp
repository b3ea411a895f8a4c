#include "console/ConsoleRunner.h"

#include "../platform/ScratchFolder.h"
#include "Common/ProductInfo.h"
#include "console/CommandLine.h"
#include "console/HelpText.h"
#include "platform/rtl/Error.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace verdane {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const Bytes TaggedBody = {0x54, 0x45, 0x04, 0x03, 0x01, 0x00};

TEST(OutputFile, FarmFileContent) {
    const Bytes zippedFarm = ZipOneEntry("data", TaggedBody);
    struct Case {
        const char* name;
        Bytes head;
        bool isFarm;
    } cases[] = {
        {"zip with a data entry", zippedFarm, true},
        {"tagged form", TaggedBody, true},
        {"zipped JSON", ZipOneEntry("data.json", bytesOf("{}")), false},
        {"zip with another entry", ZipOneEntry("date", TaggedBody), false},
        {"zip header cut short", Bytes(zippedFarm.begin(), zippedFarm.begin() + 20), false},
        {"text", bytesOf("VerdaneDairy 1.0\n"), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFarmFileContent(c.head), c.isFarm);
    }
}

// The message of CheckOutputFile, empty when the output file is accepted.
std::string refusal(const std::string& source, const std::string& output) {
    try {
        CheckOutputFile(source, output);
        return {};
    } catch (const Error& e) {
        return e.what();
    }
}

TEST(OutputFile, RefusesSourceAndFarmFiles) {
    testing::ScratchFolder folder;
    const std::string farm = folder.write("a/farm.vdnd", asText(ZipOneEntry("data", TaggedBody)));
    const std::string tagged = folder.write("tagged.bin", asText(TaggedBody));
    const std::string text = folder.write("old.txt", "old\n");
    const std::string json = folder.write("farm.json", "{}");
    struct Case {
        const char* name;
        std::string source;
        std::string output;
        std::string message;
    } cases[] = {
        {"no output file", farm, "", ""},
        {"new output file", farm, folder / "new.txt", ""},
        {"existing text file", farm, text, ""},
        {"output is the source", json, json, "The output file \"" + json + "\" is the source file."},
        {"output is the source by another path", json, folder / "a/../farm.json",
         "The output file \"" + folder / "a/../farm.json" + "\" is the source file."},
        {"missing source named twice", folder / "none.vdnd", folder / "./none.vdnd",
         "The output file \"" + folder / "./none.vdnd" + "\" is the source file."},
        {"zipped farm file", json, farm, "The output file \"" + farm + "\" is a farm file."},
        {"tagged farm file", "", tagged, "The output file \"" + tagged + "\" is a farm file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(refusal(c.source, c.output), c.message);
    }
}

struct RunResult {
    int status;
    std::string out;
    std::string err;
};

RunResult execute(const std::vector<std::string>& arguments) {
    TConsoleParams params;
    params.Fill(arguments);
    std::ostringstream out;
    std::ostringstream err;
    TVerdaneConsole console;
    const int status = console.Execute(params, out, err);
    return {status, out.str(), err.str()};
}

TEST(ConsoleRunner, VersionAndHelp) {
    testing::ScratchFolder folder;
    const std::string farmBytes = asText(ZipOneEntry("data", TaggedBody));
    const std::string farm = folder.write("farm.vdnd", farmBytes);
    const std::string version = GetDisplayVersion() + "\n";
    std::string help;
    for (const std::string& line : HelpTextLines()) help += line + "\n";
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
        std::string file;  // the output file "out.txt" afterwards; empty when there is none
    } cases[] = {
        {"version to the standard output", {"/V"}, 0, version, "", ""},
        {"version into a file", {farm, folder / "out.txt", "/V"}, 0, "", "", version},
        {"help to the standard output", {"-?"}, 0, help, "", ""},
        {"help into a file", {"/?", folder / "out.txt"}, 0, "", "", help},
        {"version over a farm file", {"/V", farm}, 1, "",
         "The output file \"" + farm + "\" is a farm file.\n", ""},
        {"an action not built yet", {farm, "/T"}, 2, "", "This console action is not available yet.\n",
         ""},
        {"no console action", {farm}, 1, "", "No console action was given.\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folder / "out.txt");
        const RunResult run = execute(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(readFile(folder / "out.txt"), c.file);
        EXPECT_EQ(readFile(farm), farmBytes);
    }
}

TEST(ConsoleRunner, UnwritableOutputLeavesNoFile) {
    testing::ScratchFolder folder;
    const std::string output = folder / "missing/out.txt";
    const RunResult run = execute({"/V", output});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Cannot write the output file \"" + output + "\".\n");
    EXPECT_EQ(std::filesystem::exists(output), false);
}

}  // namespace
}  // namespace verdane
