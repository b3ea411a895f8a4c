// Runs the console action of the command line. Started without arguments, until the window
// program exists, it saves a small farm into a temporary folder and prints its tree outline
// through the console, proving the way from a farm in memory to a file and back.
#include "Common/URLProtocol.h"
#include "console/CommandLine.h"
#include "console/ConsoleRunner.h"
#include "farm/Block.h"
#include "farm/BlockList.h"
#include "farm/Blocks.h"
#include "farm/Farm.h"
#include "farm/FarmData.h"
#include "farm/ForestryBlock.h"
#include "farm/OpenFarms.h"
#include "farm/PastoralBlockList.h"
#include "farm/Plan.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A new folder of our own under the system's temporary folder, removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path candidate =
                fs::temp_directory_path() / ("VerdaneDairy-" + std::to_string(random()));
            if (fs::create_directory(candidate)) {
                m_path = candidate;
                return;
            }
        }
        throw std::runtime_error("Cannot create a temporary folder.");
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Keeps the process root of open farms for the run.
class ProcessRoot {
public:
    ProcessRoot() { verdane::InitialiseFarmData(); }
    ~ProcessRoot() { verdane::FinaliseFarmData(); }
    ProcessRoot(const ProcessRoot&) = delete;
    ProcessRoot& operator=(const ProcessRoot&) = delete;

    verdane::TFarmData& root() const { return *verdane::FarmData(); }
};

int runConsole(const std::vector<std::string>& arguments) {
    verdane::TConsoleParams params;
    params.Fill(arguments, verdane::LinkScheme);
    if (params.Link()) {
        std::fprintf(stderr, "This build has no window program to open the link %s in.\n",
                     params.Link()->c_str());
        return 2;
    }
    if (!params.ConsoleAction()) {
        std::fprintf(stderr, "This build has no window program to open a farm in.\n");
        return 2;
    }
    const ProcessRoot process;
    verdane::TVerdaneConsole console(process.root());
    return console.Execute(params, std::cout, std::cerr);
}

int sampleFarmOutline() {
    const TemporaryFolder folder;
    const std::string path = (folder.path() / "Sample Farm.vdnd").string();
    {
        verdane::TFarm farm(nullptr);
        farm.SetName("Sample Farm");
        verdane::TBlocks& blocks = farm.Plan()->Blocks();
        const struct {
            verdane::TBlockList& list;
            const char* name;
            float area;
        } sample[] = {{blocks.PastoralList(), "Milking Platform", 120.0f},
                      {blocks.PastoralList(), "Runoff", 35.5f},
                      {blocks.Forestry().List(), "Shelter Belts", 4.0f}};
        for (const auto& block : sample) {
            auto* added = static_cast<verdane::TBlock*>(block.list.AddItem());
            added->SetName(block.name);
            added->SetArea(block.area);
        }
        farm.SaveToZipFile2(path);
    }
    return runConsole({path, "/T"});
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return arguments.empty() ? sampleFarmOutline() : runConsole(arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
