#include "cloud/CloudUpdate.h"

#include "Common/ProductInfo.h"
#include "cloud/CloudConnect.h"
#include "cloud/CloudReply.h"
#include "farm/ActionLog.h"
#include "platform/notify/WaitCursor.h"
#include "platform/rtl/MemoryStream.h"

#include <filesystem>
#include <fstream>

namespace verdane {

namespace fs = std::filesystem;

namespace {

// The last segment names 64-bit Windows, which the program always stands in for.
constexpr const char* InstallerPath = "updates/installer/1/1";
constexpr const char* SignaturePath = "updates/signature/1/1";

}  // namespace

TCloudUpdate::TCloudUpdate(TCloudConnect& connect) : FConnect(connect) {}

int TCloudUpdate::Status() {
    if (FStatus >= 0 || FConnect.Offline()) return FStatus;
    const WaitCursor busy;
    PrepareServiceRequest(FConnect, "updates/status/1/" + GetBuildNumber());
    std::string reply;
    if (FConnect.Get1(reply)) {
        FStatus = ReplyAsInteger(reply).value_or(-1);
    } else {
        FStatus = -1;
        FConnect.DisplayErrorMessage();
    }
    return FStatus;
}

std::string TCloudUpdate::DestFilePath() const {
    return GetLocalAppDir() + "/Updates/Dairy";
}

std::string TCloudUpdate::DestFilePathAndName() const {
    return DestFilePath() + "/" + DestFileName();
}

bool TCloudUpdate::DownloadInstaller() {
    if (FConnect.Offline()) return false;
    if (FConnect.ActionLog() != nullptr) FConnect.ActionLog()->LogToFile("Downloading Installer");
    return download(InstallerPath, DestFilePathAndName());
}

bool TCloudUpdate::DownloadSignature(const std::string& fileName) {
    if (FConnect.Offline()) return false;
    return download(SignaturePath, fileName);
}

bool TCloudUpdate::download(const std::string& path, const std::string& fileName) {
    const WaitCursor busy;
    std::error_code ignored;
    // The file of the final name is replaced whatever happens: no earlier download survives.
    fs::remove(fileName, ignored);
    fs::create_directories(fs::path(fileName).parent_path(), ignored);
    PrepareServiceRequest(FConnect, path);
    MemoryStream content;
    if (!FConnect.Get2(content)) {
        FConnect.DisplayErrorMessage();
        return false;
    }
    const std::string partial = fileName + ".part";
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(content.Bytes().data()),
              static_cast<std::streamsize>(content.Size()));
    out.close();
    std::error_code renameError;
    if (out) fs::rename(partial, fileName, renameError);
    if (!out || renameError) {
        fs::remove(partial, ignored);
        if (FConnect.ActionLog() != nullptr)
            FConnect.ActionLog()->LogToFile("Cannot write " + fileName);
        return false;
    }
    return true;
}

}  // namespace verdane
