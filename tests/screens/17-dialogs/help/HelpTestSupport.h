#pragma once

#include "../../../platform/ScratchFolder.h"
#include "Common/SecretStore.h"
#include "Common/VerdanePersist.h"
#include "land/HelpModuleFolder.h"
#include "platform/folders/Executable.h"

#include <memory>
#include <optional>
#include <string>

namespace verdane::test {

// A scratch world for the help: the downloaded help module's folder ("module", registered
// while it is present), the program's folder ("bin", with its own "Help") and a settings store
// whose machine-wide file holds the given text.
class HelpWorld {
public:
    explicit HelpWorld(const std::string& machineIni = {}, bool hasModule = true)
        : m_executable(m_folder.makeFolder("bin") + "/VerdaneDairy", {8, 0, 2, 11}),
          m_module([this, hasModule]() -> std::optional<std::string> {
              if (!hasModule) return std::nullopt;
              return moduleFolder();
          }) {
        m_folder.makeFolder("module");
        m_folder.makeFolder("bin/Help");
        m_folder.makeFolder("app");
        m_folder.makeFolder("exe");
        if (!machineIni.empty()) m_folder.write("exe/settings.ini", machineIni);
        m_store = std::make_unique<TVerdanePersist>(
            m_folder / "app", m_folder / "exe",
            std::make_unique<UserFileSecretStore>(m_folder / "app/secrets"));
        m_override = std::make_unique<VerdanePersistOverride>(*m_store);
    }

    std::string moduleFolder() const { return m_folder / "module"; }
    std::string programHelpFolder() const { return m_folder / "bin/Help"; }
    std::string write(const std::string& relative, const std::string& bytes) const {
        return m_folder.write(relative, bytes);
    }
    TVerdanePersist& store() { return *m_store; }

private:
    verdane::testing::ScratchFolder m_folder;
    ExecutableOverride m_executable;
    HelpModuleFolder m_module;
    std::unique_ptr<TVerdanePersist> m_store;
    std::unique_ptr<VerdanePersistOverride> m_override;
};

}  // namespace verdane::test
