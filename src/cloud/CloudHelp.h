#pragma once

#include <memory>
#include <string>

namespace verdane {

class HelpModuleFolder;
class TCloudConnect;

// Where a help search puts what the service found. The help pane's result list implements it.
class HelpSearchSink {
public:
    virtual ~HelpSearchSink() = default;
    // Empties the results and keeps the term that was searched for.
    virtual void Reset(const std::string& searchTerm) = 0;
    virtual void AddResult(const std::string& code, const std::string& title) = 0;
};

// One module of the downloadable help: its local folder, the versions on disk and on the
// service, the download and the search. The connection is the cloud state's (not owned).
class TCloudHelpModule {
public:
    TCloudHelpModule(TCloudConnect& connect, int code);

    // 3 for the main help, 4 for the cloud help.
    int Code() const { return FCode; }
    TCloudConnect& Connect() const { return FConnect; }
    // "Main" or "Cloud", the product's cache code, then "P" (production, staging) or "T".
    std::string DirName() const;
    std::string LocalPath() const;
    std::string ZipFilePath() const;

    // The first line of "version.txt" as read once (0 missing or not a number).
    int Current();
    // The service's version, asked once (0 unknown, offline or failed).
    int Latest();

    bool DownloadZip();
    // Downloads and unpacks the latest help when the service holds a newer one. The new help is
    // unpacked beside the old and swapped in only when complete: a failed download or a damaged
    // archive leaves the old help as it was.
    void UpdateIfNeeded();
    // Writes "vdnhlp.css" sized from the screen-text setting.
    void RefreshCSSFile();
    // Empties the results, keeps the stripped text as their term and, online, fills them from
    // the service; true when the request succeeded.
    bool SearchOnServer(const std::string& text, HelpSearchSink& results);

private:
    std::string helpRoot() const;
    void log(const std::string& line) const;

    TCloudConnect& FConnect;
    int FCode;
    int FCurrent = -1;
    int FLatest = -1;
};

// The two help modules of the cloud state.
class TCloudHelp {
public:
    explicit TCloudHelp(TCloudConnect& connect);
    ~TCloudHelp();
    TCloudHelp(const TCloudHelp&) = delete;
    TCloudHelp& operator=(const TCloudHelp&) = delete;

    TCloudHelpModule& Main() { return FMain; }
    TCloudHelpModule& Cloud() { return FCloud; }

    // Main first, then cloud.
    void RefreshCSSFiles();
    // Makes the main module's folder the one the pasture growth library looks in for "pgr.lib",
    // until this help ends. The main cloud state calls it once.
    void RegisterHelpFolder();

private:
    TCloudHelpModule FMain;
    TCloudHelpModule FCloud;
    std::unique_ptr<HelpModuleFolder> m_folderLookup;
};

}  // namespace verdane
