/*
 * Turns the way an lp run ended into an Italian message for the user. SpoolerEndMessage weighs the
 * exit state and searches lp's error text through SpoolerWordsMessage, which PrintFailureMessage
 * also uses, with a general message as fallback. SchedulerFromEnvironment gathers the settings,
 * ResolveScheduler turns them into one address, and SchedulerListening tries to connect to it. Its
 * answer has three values, where empty means unknown, and only a definite false changes the
 * message.
 */
#include "output/spooler_failure.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quorva::output {
namespace {

constexpr std::string_view kDefaultSocket = "/run/cups/cups.sock";
// The limit holds for each attempt, so trying "localhost" over IPv4 and then IPv6 can wait about
// 600 ms.
constexpr int kConnectMilliseconds = 300;

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of accented UTF-8 letters give where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// Only the text is lowered beforehand, so lower_part must be written in lower case or it cannot
// match.
bool Contains(const std::string& lower_text, std::string_view lower_part) {
  return lower_text.find(lower_part) != std::string::npos;
}

// The value of the last ServerName line of a client.conf, empty when there is none.
std::string ServerName(std::string_view conf) {
  std::istringstream lines{std::string(conf)};
  std::string line;
  std::string name;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string key;
    std::string value;
    // The key matches in any letter case. A line without a second word is skipped, so a bare
    // "ServerName" keeps the value found earlier.
    if (words >> key >> value && Lower(key) == "servername") name = value;
  }
  return name;
}

// Reads up to the first NUL byte, which for a text file is all of it. A file that cannot be opened
// gives an empty string, the same as a file without settings.
std::string ReadSmallFile(const std::string& path) {
  std::ifstream file(path);
  std::string text;
  std::getline(file, text, '\0');
  return text;
}

// Connects without waiting longer than a moment; true when connected, false when refused or
// when nothing is there, empty otherwise.
std::optional<bool> TryConnect(int domain, const sockaddr* address, socklen_t length) {
  // Non-blocking, so that connect returns at once and the poll below sets the longest wait.
  const int fd = ::socket(domain, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::nullopt;
  std::optional<bool> result;
  if (::connect(fd, address, length) == 0) {
    result = true;
  } else if (errno == EINPROGRESS) {
    pollfd ready{fd, POLLOUT, 0};
    // A timeout or a failed poll leaves the result empty, since neither proves that nothing
    // listens.
    if (::poll(&ready, 1, kConnectMilliseconds) == 1) {
      // A socket also becomes writable when the connection fails, so SO_ERROR has to be read to
      // tell the two apart.
      int error = 0;
      socklen_t size = sizeof error;
      ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
      if (error == 0) result = true;
      if (error == ECONNREFUSED) result = false;
    }
  } else if (errno == ENOENT || errno == ECONNREFUSED || errno == ENOTDIR) {
    // Other errors, such as EACCES, do not show that the listener is absent and leave the result
    // empty.
    result = false;
  }
  ::close(fd);
  return result;
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "127.0.0.1" || host == "::1" || host == "[::1]";
}

}  // namespace

SchedulerAddress ResolveScheduler(std::string_view cups_server, std::string_view user_client_conf,
                                  std::string_view system_client_conf, bool default_socket_exists,
                                  std::string_view ipp_port) {
  std::string server(cups_server);
  if (server.empty()) server = ServerName(user_client_conf);
  if (server.empty()) server = ServerName(system_client_conf);
  if (server.empty() && default_socket_exists) server = kDefaultSocket;
  if (server.empty()) server = "localhost";

  SchedulerAddress address;
  // The fallback to "localhost" guarantees at least one character here, and with a first character
  // other than '/' the cut below cannot empty the string either.
  if (server.front() == '/') {
    address.socket_path = server;
    return address;
  }
  // "host", "host:port", "[v6]:port", any of them followed by "/version=..."
  server = server.substr(0, server.find('/'));
  // atoi gives 0 for empty or non-numeric text, and then the default of 631 stays.
  const int default_port = std::atoi(std::string(ipp_port).c_str());
  if (default_port > 0) address.port = default_port;
  // The port follows the last colon, except inside a bare IPv6 address.
  const auto colon = server.rfind(':');
  // "[::1]:8631" has its last colon after the bracket, so the port is 8631 and the host "[::1]".
  // In a bare "::1" the first and last colons differ, so the whole text is the host.
  const bool bracketed = server.front() == '[';
  const bool has_port = colon != std::string::npos &&
                        (bracketed ? colon > server.find(']') : server.find(':') == colon);
  if (has_port) {
    const int port = std::atoi(server.c_str() + colon + 1);
    // A port written with the server wins over the one from ipp_port.
    if (port > 0) address.port = port;
    server.erase(colon);
  }
  address.host = server;
  return address;
}

SchedulerAddress SchedulerFromEnvironment() {
  const auto env = [](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value != nullptr ? value : "");
  };
  const std::string home = env("HOME");
  std::string root = env("CUPS_SERVERROOT");
  if (root.empty()) root = "/etc/cups";
  // With HOME unset or empty the user's file is skipped, not looked for under the root directory.
  return ResolveScheduler(
      env("CUPS_SERVER"), home.empty() ? "" : ReadSmallFile(home + "/.cups/client.conf"),
      ReadSmallFile(root + "/client.conf"),
      ::access(std::string(kDefaultSocket).c_str(), R_OK) == 0, env("IPP_PORT"));
}

std::optional<bool> SchedulerListening(const SchedulerAddress& address) {
  if (!address.socket_path.empty()) {
    sockaddr_un local{};
    local.sun_family = AF_UNIX;
    // The path needs room for its final NUL, which the copy below includes; a longer one is
    // reported as unknown, not cut short.
    if (address.socket_path.size() >= sizeof local.sun_path) return std::nullopt;
    std::memcpy(local.sun_path, address.socket_path.c_str(), address.socket_path.size() + 1);
    return TryConnect(AF_UNIX, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  }
  if (!IsLoopback(address.host)) return std::nullopt;
  // localhost may be either loopback address: the scheduler is down only if both refuse.
  sockaddr_in v4{};
  v4.sin_family = AF_INET;
  v4.sin_port = htons(static_cast<std::uint16_t>(address.port));
  v4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  v6.sin6_port = htons(static_cast<std::uint16_t>(address.port));
  v6.sin6_addr = in6addr_loopback;
  // "localhost" passes both tests, while a literal address is tried only in its own family.
  const bool try_v4 = address.host != "::1" && address.host != "[::1]";
  const bool try_v6 = address.host != "127.0.0.1";
  std::optional<bool> seen = false;
  if (try_v4) {
    const auto result = TryConnect(AF_INET, reinterpret_cast<const sockaddr*>(&v4), sizeof v4);
    if (result == true) return true;
    if (!result) seen = std::nullopt;
  }
  if (try_v6) {
    const auto result = TryConnect(AF_INET6, reinterpret_cast<const sockaddr*>(&v6), sizeof v6);
    if (result == true) return true;
    // A machine without IPv6 says so with an error that tells nothing about the scheduler.
  }
  return seen;
}

std::optional<std::string> SpoolerWordsMessage(
    std::string_view lp_errors, const std::function<std::optional<bool>()>& scheduler_listening) {
  const std::string errors = Lower(lp_errors);
  // lp's own words, in English and in CUPS's Italian.
  if (Contains(errors, "not accepting jobs") || Contains(errors, "non sta accettando")) {
    return "Stampa non riuscita: la stampante non accetta lavori";
  }
  if (Contains(errors, "scheduler not running") || Contains(errors, "scheduler not responding") ||
      Contains(errors, "scheduler non sta rispondendo")) {
    return "Stampa non riuscita: il servizio di stampa non è in funzione";
  }
  if (Contains(errors, "default destination") ||
      Contains(errors, "nessuna destinazione predefinita")) {
    // Without a scheduler lp finds no destination either, and says only that.
    if (scheduler_listening() == false) {
      return "Stampa non riuscita: il servizio di stampa non è in funzione";
    }
    return "Stampa non riuscita: nessuna stampante predefinita";
  }
  return std::nullopt;
}

std::string PrintFailureMessage(std::string_view lp_errors,
                                const std::function<std::optional<bool>()>& scheduler_listening) {
  return SpoolerWordsMessage(lp_errors, scheduler_listening)
      .value_or("Stampa non riuscita: la stampante non ha accettato il lavoro");
}

std::optional<std::string> SpoolerEndMessage(
    const SpoolerEnd& end, std::string_view lp_errors,
    const std::function<std::optional<bool>()>& scheduler_listening) {
  // 127 is the code a shell returns for a command it cannot find. It is tested before the error
  // text so that no phrase there can replace this message.
  if (end.exited && end.code == 127) {
    return "Stampa non riuscita: lp è terminato con il codice 127 (comando non trovato)";
  }
  const bool failed = !end.exited || end.code != 0;
  if (!failed && end.read_everything) return std::nullopt;
  // With exit code 0 and unread text, lp's words are not consulted and the message below about the
  // unread text is used.
  if (failed) {
    if (auto words = SpoolerWordsMessage(lp_errors, scheduler_listening)) return words;
  }
  // Tested before the signal, so an lp that was killed with text still unread is reported as not
  // having read everything.
  if (!end.read_everything) {
    return "Stampa non riuscita: lp è terminato senza leggere tutto il testo";
  }
  if (!end.exited) return "Stampa non riuscita: lp è stato interrotto";
  return "Stampa non riuscita: la stampante non ha accettato il lavoro";
}

}  // namespace quorva::output
