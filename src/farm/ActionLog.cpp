#include "farm/ActionLog.h"

#include "Common/ProductInfo.h"
#include "farm/CloudStateAccess.h"
#include "platform/clock/Clock.h"
#include "platform/notify/Notify.h"
#include "platform/rtl/FormatDateTime.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <unistd.h>

namespace verdane {

namespace {

// The session digits come from a generator of their own: reseeding the process-wide generator
// would change every later model draw of the process. The clock and the process number seed it,
// so that two sessions started together still differ.
std::string drawSessionDigits() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                       static_cast<std::uint32_t>(::getpid())};
    std::mt19937 generator(seed);
    const int number = std::uniform_int_distribution<int>(0, 9999)(generator);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number);
    return std::string(" ") + digits;
}

// Closes the log file however the line ends.
class LogFileCloser {
public:
    explicit LogFileCloser(std::FILE* file) : m_file(file) {}
    ~LogFileCloser() {
        if (m_file) std::fclose(m_file);
    }
    LogFileCloser(const LogFileCloser&) = delete;
    LogFileCloser& operator=(const LogFileCloser&) = delete;
    // Closes now; false when the buffered line could not be written out.
    bool close() {
        std::FILE* file = m_file;
        m_file = nullptr;
        return std::fclose(file) == 0;
    }

private:
    std::FILE* m_file;
};

}  // namespace

TActionLog::TActionLog() : FSessionID(drawSessionDigits()) {}

void TActionLog::LogToFile(const std::string& x) {
    const double now = Now();
    const std::filesystem::path folder = GetIniDir() + "/Logs/" + FormatDateTime("yyyy", now);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return;
    const std::filesystem::path file = folder / (FormatDateTime("yyyymmdd", now) + "D.txt");
    std::FILE* handle = std::fopen(file.c_str(), "ab");
    if (!handle) return;
    LogFileCloser closer(handle);

    std::string line = FormatDateTime("dd mmm yy hh:nn", now) + " " +
                       std::to_string(FCloud ? FCloud->UserID() : 0) + FSessionID + " ";
    if (FCloud && FCloud->Offline()) line += "[Offline] ";
    line += x;
    FRecentLogItems[2] = std::move(FRecentLogItems[1]);
    FRecentLogItems[1] = std::move(FRecentLogItems[0]);
    FRecentLogItems[0] = line;

    line += '\n';
    if (std::fwrite(line.data(), 1, line.size(), handle) != line.size()) return;
    closer.close();
}

void TActionLog::LogUndoItem(TUndoLog&, const std::string& AText) {
    LogToFile(AText);
}

void TActionLog::LogException(const std::string& message) {
    LogToFile(message);
    NotifyHandler::Message(message);
}

void TActionLog::LogException(const std::exception& E) {
    LogException(std::string(E.what()));
}

void TActionLog::LogException(const std::exception& E, const std::string& details) {
    LogToFile(E.what());
    NotifyHandler::MessageWithDetails(E.what(), details);
}

std::string TActionLog::GetRecentLogItem(int i) const {
    if (i < 1 || i > static_cast<int>(FRecentLogItems.size())) return {};
    return FRecentLogItems[static_cast<std::size_t>(i - 1)];
}

}  // namespace verdane
