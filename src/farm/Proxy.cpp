#include "farm/Proxy.h"

#include "Common/VerdanePersist.h"
#include "platform/http/HttpProxy.h"

#include <initializer_list>
#include <string_view>

namespace verdane {

namespace {

constexpr std::string_view UseProxyKey = "UseProxy";
constexpr std::string_view ServerKey = "ProxyServer";
constexpr std::string_view PortKey = "ProxyPort";
constexpr std::string_view AuthKey = "ProxyAuth";
constexpr std::string_view UsernameKey = "ProxyUsername";
// The protected store's name of the password.
constexpr std::string_view PasswordKey = "ProxyPassword";
// Where earlier versions kept the password, scrambled, in forms.ini.
constexpr std::string_view LegacyKey2 = "Token2";
constexpr std::string_view LegacyKey1 = "Token1";

}  // namespace

void TProxy::Clear() {
    UseProxy = false;
    Authenticate = false;
    Server.clear();
    Username.clear();
    Port = 0;
}

void TProxy::Load() {
    Clear();
    TVerdanePersist& store = VerdanePersist();
    UseProxy = store.GetAsBool(UseProxyKey);
    Server = store.GetAsString(ServerKey);
    Port = store.GetAsInt(PortKey);
    Authenticate = store.GetAsBool(AuthKey);
    Username = store.GetAsString(UsernameKey);
    // The scrambled legacy password is dropped rather than recovered; emptying both keys makes
    // this run once, and nothing is written once they are empty.
    for (const std::string_view key : {LegacyKey2, LegacyKey1})
        if (!store.GetAsString2(key).empty()) store.SetAsString2(key, "");
    FLoaded = true;
}

void TProxy::Save() const {
    TVerdanePersist& store = VerdanePersist();
    store.SetAsBool(UseProxyKey, UseProxy);
    store.SetAsString(ServerKey, Server);
    store.SetAsInt(PortKey, Port);
    store.SetAsBool(AuthKey, Authenticate);
    store.SetAsString(UsernameKey, Username);
}

std::string TProxy::Password() const {
    return VerdanePersist().GetAsString2(PasswordKey);
}

void TProxy::SetPassword(const std::string& value) {
    if (value == Password()) return;
    VerdanePersist().SetAsString2(PasswordKey, value);
}

void TProxy::Apply(THttpProxy& client) {
    if (!FLoaded) Load();
    client = THttpProxy{};
    if (!UseProxy) return;
    client.Server = Server;
    client.Port = Port;
    client.BasicAuthentication = Authenticate;
    if (Authenticate) {
        client.Username = Username;
        client.Password = Password();
    }
}

}  // namespace verdane
