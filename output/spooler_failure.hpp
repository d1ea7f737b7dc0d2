#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorva::output {

// Where lp reaches the print scheduler: a local socket path, or a host and port.
struct SchedulerAddress {
  std::string socket_path;  // set for a local socket
  std::string host;
  int port = 631;
};

// What lp finds out from its settings, in its order: CUPS_SERVER, else ServerName in the
// user's client.conf, else in the system's, else the local socket when it exists, else
// localhost. Each argument is the text found (empty when absent).
SchedulerAddress ResolveScheduler(std::string_view cups_server, std::string_view user_client_conf,
                                  std::string_view system_client_conf, bool default_socket_exists,
                                  std::string_view ipp_port);

// The same from this process's environment and files.
SchedulerAddress SchedulerFromEnvironment();

// Whether a scheduler answers at the address: false when nothing listens there (no socket, the
// connection refused), empty when that cannot be told quickly (a remote host).
std::optional<bool> SchedulerListening(const SchedulerAddress& address);

// The message for a print that lp refused, from what it wrote on its standard error; when lp
// found no destination, scheduler_listening is asked whether a scheduler runs at all.
std::string PrintFailureMessage(std::string_view lp_errors,
                                const std::function<std::optional<bool>()>& scheduler_listening);
// The same, empty where lp's words name no fault the program knows.
std::optional<std::string> SpoolerWordsMessage(
    std::string_view lp_errors, const std::function<std::optional<bool>()>& scheduler_listening);

// How lp ended: its exit code (or a signal), and whether it took the whole text.
struct SpoolerEnd {
  bool exited = true;  // false: ended by a signal
  int code = 0;
  bool read_everything = true;
};

// Empty for a print that went through; otherwise the message for row 25: lp's own words where
// they tell the fault, else what its end shows (code 127, the text not all read, a signal).
std::optional<std::string> SpoolerEndMessage(
    const SpoolerEnd& end, std::string_view lp_errors,
    const std::function<std::optional<bool>()>& scheduler_listening);

}  // namespace quorva::output
