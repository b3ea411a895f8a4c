#pragma once

#include "Common/UndoObject.h"
#include "Common/UndoValues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace verdane {

struct ClassInfo;
class MemoryStream;
class TActionLog;
class THttpClient;
class TProxy;

// How the calling thread waits for a request's worker: the hook runs until isFinished() answers
// true, and may call cancel() (once or more) to end the request early, as the user's Later does.
// The window program registers one that repaints its windows and lets through only the
// progress window's input; without a hook the caller simply blocks until the worker ends.
using CloudWaitHook = std::function<void(const std::function<bool()>& isFinished,
                                         const std::function<void()>& cancel)>;
void SetCloudWaitHook(CloudWaitHook hook);

// The one client of the cloud service: the signed-in user, the target environment, whether the
// session works offline, and the last request's outcome. A request never raises to its caller:
// it keeps the failure text in ErrMessage and answers through OK. Owned by the cloud state; the
// HTTP client is its own, the proxy settings and the action log are the owner's (not owned, may
// be null). Only one request runs at a time. Offline only ever turns on during a run.
//
// A reply counts only when it is what the request must get: never an HTML page, and for a
// request that declared an XML document (ExpectXml) one named as XML whose document element
// has the expected name; anything else fails the request. Every reply has a size cap and every
// request a deadline (settings "CloudMaxReplyMB", "CloudRequestTimeout" and, for file
// transfers, "CloudDownloadTimeout", read when the connection is made).
class TCloudConnect : public TUndoObject {
public:
    static const ClassInfo& Info;
    explicit TCloudConnect(TUndoObject* parent);
    ~TCloudConnect() override;

    static const ChildTable& Children();
    const ChildTable& Table() const override { return Children(); }

    std::int32_t UserID() const { return FUserID.Value(); }
    void SetUserID(std::int32_t id) { FUserID.SetValue(id); }
    std::int32_t TargetDB() const { return FTargetDB.Value(); }
    void SetTargetDB(std::int32_t target) { FTargetDB.SetValue(target); }

    // Never stored.
    std::string Token;
    std::string URL;
    std::string URLExt;
    std::string URLKey;

    bool Offline() const { return FOffline || FTraining; }
    void SetOffline(bool offline) { FOffline = offline; }
    bool Online() const { return !Offline(); }
    bool Training() const { return FTraining; }
    // Turning training on also works offline; turning it off leaves Offline as it is.
    void SetTraining(bool training);
    bool OK() const;
    std::string Suffix() const;
    const std::string& ErrMessage() const { return FErrMessage; }
    // A caller's own failure after a request that succeeded (a reply it could not read).
    void SetErrMessage(const std::string& message) { FErrMessage = message; }

    // The next request's reply must be an XML document whose document element has this local
    // name (any name but "html" when empty). Holds for that one request.
    void ExpectXml(std::string root = {});
    // The last request failed because it was cancelled through the wait hook.
    bool Cancelled() const { return FIsCancelled; }

    std::string URLRoot() const;
    std::string URLFull() const;
    std::string URLDebug() const;
    std::string EncodedAuth() const;
    std::string VoruzuraURL() const;

    THttpClient& HTTP() { return *FHTTP; }
    const THttpClient& HTTP() const { return *FHTTP; }
    TProxy* Proxy() const { return FProxy; }
    void SetProxy(TProxy* proxy) { FProxy = proxy; }
    TActionLog* ActionLog() const { return FActionLog; }
    void SetActionLog(TActionLog* log) { FActionLog = log; }

    void Authenticate();
    void Authenticate2();

    bool Get1(std::string& text);
    bool Get2(MemoryStream& stream);
    void Post1(MemoryStream& source);
    void Post2(MemoryStream& source, MemoryStream& response);
    void Put2(MemoryStream& source, MemoryStream& response);
    void Delete();

    // A request the user cancelled is no failure of the service: it is only logged, and the
    // session stays online.
    void DisplayErrorMessage();
    void DisplayStartupErrorMessage();
    void GoOffline();

    // Legacy form: the two integers. Reading discards what it reads (a stored manifest never
    // chooses the session's user or environment): the second value is one byte below stream
    // version 1002, else a 32-bit integer. ReadStream reads the newest form.
    void WriteStream(MemoryStream& s) override;
    void ReadStream(MemoryStream& s) override;
    void ReadStreamVersion(MemoryStream& s, std::int32_t streamVersion);
    // Tagged form: UserID and TargetDB are what they were before the read, whatever the read
    // met.
    void ReadStream2(MemoryStream& s) override;

private:
    enum class Request : std::uint8_t { Get1, Get2, Post1, Post2, Put2, Delete };
    void run(Request request, MemoryStream* source, MemoryStream* response);
    void perform(Request request, MemoryStream* source, MemoryStream* response,
                 const std::optional<std::string>& expectedRoot);
    void checkReply(const std::string* text, const std::optional<std::string>& expectedRoot) const;
    std::string urlWithoutKey() const;
    void log(const std::string& line);
    void showError(bool isNotAnError, bool isStartup);

    TUndoInteger FUserID;
    TUndoInteger FTargetDB;
    std::unique_ptr<THttpClient> FHTTP;
    TProxy* FProxy = nullptr;
    TActionLog* FActionLog = nullptr;
    bool FOffline = false;
    bool FTraining = false;
    std::string FErrMessage;
    bool FCompleted = false;
    bool FIsNameFailure = false;
    bool FIsBusy = false;
    bool FIsCancelled = false;
    std::string FResponseText;
    // The document element the next request's reply must have; none when it expects no XML
    // document. Taken by the request when it starts.
    std::optional<std::string> FExpectedRoot;
    long FRequestSeconds = 0;
    long FDownloadSeconds = 0;
};

}  // namespace verdane
