/*
 * Gives tests a temporary folder and temporary environment variables, both undone by destructors.
 * The helpers write files below the folder and read any file back as bytes.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

namespace verdane::testing {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "verdane-XXXXXX").string();
        // mkdtemp replaces the X characters in place and creates the folder, so it needs a
        // writable buffer. If it fails, the constructor throws and no destructor runs.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    ~ScratchFolder() {
        std::error_code error;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& relative) const { return m_path + "/" + relative; }

    // Writes the bytes to the file under the folder, creating its folders.
    std::string write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path file = *this / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file can be read
        // once its path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }
    std::string makeFolder(const std::string& relative) const {
        std::filesystem::create_directories(*this / relative);
        return *this / relative;
    }

private:
    std::string m_path;
};

// Returns nullopt if the file can't be opened, but an empty string for an empty file.
inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets (or with nullopt unsets) an environment variable for a scope.
class EnvironmentGuard {
public:
    EnvironmentGuard(std::string name, std::optional<std::string> value) : m_name(std::move(name)) {
        // Copies the old value before the change, since setenv may invalidate the pointer from
        // getenv. An unset variable stays nullopt, distinct from an empty one.
        if (const char* previous = std::getenv(m_name.c_str())) m_previous = previous;
        if (value) {
            ::setenv(m_name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ~EnvironmentGuard() {
        if (m_previous) {
            ::setenv(m_name.c_str(), m_previous->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    EnvironmentGuard(const EnvironmentGuard&) = delete;
    EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

}  // namespace verdane::testing
