/*
 * Turns fault texts such as "login:status=500" into the settings of the servers and the services
 * behind them. The texts go into a map, each lookup takes its name out, and whatever is left at
 * the end is unknown and raises an Error. The fault records are built afresh on each call, so a
 * switch that is not listed goes back to off.
 */
#include "standins/server/fault_switches.h"

#include "engine/core/text/parse.h"
#include "engine/core/text/strings.h"
#include "standins/server/content/content_files.h"
#include "standins/server/game/sessions.h"
#include "standins/server/web/shop.h"

namespace standins {
namespace {

/// Takes switches off a list by name, so that what remains is unknown.
class Switches {
 public:
  explicit Switches(const std::vector<std::string>& texts) {
    // A name that comes twice keeps its first value, since emplace does not overwrite.
    for (const std::string& text : texts) m_values.emplace(SplitOnce(text, "="));
  }

  bool Flag(const std::string& name) { return m_values.erase(name) > 0; }

  // A missing switch gives 0, the same as one that is set to 0.
  int Number(const std::string& name) {
    const auto entry = m_values.extract(name);
    return entry ? RequireNumber<int>(entry.mapped()) : 0;
  }

  std::string Text(const std::string& name) {
    const auto entry = m_values.extract(name);
    return entry ? entry.mapped() : "";
  }

  HttpFaults Http(const std::string& server) {
    // The order must be that of the fields in HttpFaults: status, stall, drop, split, junk.
    return {Number(server + ":status"), Flag(server + ":stall"), Flag(server + ":drop"), Flag(server + ":split"),
            Flag(server + ":junk")};
  }

  void RequireNoneLeft() const {
    if (!m_values.empty()) throw Error("there is no fault \"{}\"", m_values.begin()->first);
  }

 private:
  std::map<std::string, std::string> m_values;
};

}  // namespace

void SetFaults(Servers& servers, const std::vector<std::string>& texts) {
  Switches switches(texts);
  servers.game.SetFaults({switches.Flag("game:refuse"), switches.Flag("game:stall"), switches.Flag("game:drop"),
                          switches.Flag("game:split"), switches.Flag("game:junk")});
  servers.loginMain.SetFaults(switches.Http("login"));
  servers.loginBackup.SetFaults(switches.Http("backup"));
  servers.web.SetFaults(switches.Http("web"));
  servers.dns.SetFaults(switches.Http("dns"));
  servers.content.SetFaults(switches.Http("content"));
  // Read ahead because it is used twice, and a second lookup would find nothing.
  // "files:stall-after=4096" sets both the stall and the limit of 4096; plain "files:stall" leaves
  // the limit unset.
  const std::string stallAfter = switches.Text("files:stall-after");
  servers.Shared<ContentFiles>().SetFaults(
      {switches.Text("files:only"), switches.Number("files:after"), switches.Flag("files:missing"),
       switches.Flag("files:blank"), switches.Flag("files:fail-once"),
       switches.Flag("files:stall") || !stallAfter.empty(),
       stallAfter.empty() ? std::nullopt : std::optional<size_t>(RequireNumber<size_t>(stallAfter)),
       switches.Flag("files:corrupt"), switches.Number("files:throttle")});
  servers.Shared<Sessions>().SetFaults({switches.Number("session:refuse"), switches.Number("session:kick"),
                                        switches.Number("session:redirect"), switches.Number("session:slot")});
  servers.Shared<Shop>().SetFaults(
      {switches.Number("shop:order"), switches.Number("shop:relay"), switches.Flag("shop:delay")});
  servers.login.SetForcedResult(switches.Number("login:result"));
  servers.webMessages.SetForcedResult(switches.Number("web:result"));
  // Has to come last, as the lookups above are what removes the known names.
  switches.RequireNoneLeft();
}

}  // namespace standins
