#pragma once

#include <functional>
#include <optional>
#include <string>

namespace verdane {

// Where the pasture growth library finds the local folder of the downloaded help module, which
// may hold "pgr.lib". The cloud code registers its lookup for its lifetime; a registration
// restores the one before it when it ends, so tests can stand in. With none registered there is
// no folder, and the library uses its built-in table.
class HelpModuleFolder {
public:
    // Answers the folder, or nothing when no help module is downloaded.
    using Locate = std::function<std::optional<std::string>()>;
    explicit HelpModuleFolder(Locate locate);
    ~HelpModuleFolder();
    HelpModuleFolder(const HelpModuleFolder&) = delete;
    HelpModuleFolder& operator=(const HelpModuleFolder&) = delete;

    // The folder through the lookup in force.
    static std::optional<std::string> LocalPath();

private:
    Locate m_locate;
    HelpModuleFolder* m_previous;
};

}  // namespace verdane
