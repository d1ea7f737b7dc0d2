/*
 * Checks how a failed lp print is explained to the user, in three parts that the tests take one by
 * one. PrintFailureMessage turns lp's error text into an Italian message and asks a callback about
 * the scheduler if the text leaves that open; ResolveScheduler works out from the settings where
 * the scheduler is; SchedulerListening probes such an address. The first two tests run on tables
 * of plain strings and flags, while the last opens real sockets, so it needs a writable temporary
 * directory and loopback networking.
 */
#include "output/spooler_failure.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "tests/support/scripted_run.hpp"

namespace quorva::output {
namespace {

constexpr const char* kNotAccepting = "Stampa non riuscita: la stampante non accetta lavori";
constexpr const char* kNoDefault = "Stampa non riuscita: nessuna stampante predefinita";
constexpr const char* kNoScheduler = "Stampa non riuscita: il servizio di stampa non è in funzione";
// The fallback: an empty text and one that fits none of the known faults both end here, even where
// the callback would have answered false.
constexpr const char* kRefused = "Stampa non riuscita: la stampante non ha accettato il lavoro";

// What lp (CUPS 2.4) writes for each fault, in English and in its Italian, against the message
// shown; the scheduler is looked at only when lp found no destination.
TEST(PrintFailureMessage, TellsTheFaultsALpUserMeetsApart) {
  struct Case {
    const char* errors;
    // What the callback answers: true or false for a scheduler that listens or not, nullopt when
    // that is unknown. Just false turns a missing destination into kNoScheduler; nullopt keeps
    // kNoDefault.
    std::optional<bool> listening;
    const char* message;
    bool looks_at_scheduler;
  };
  const Case cases[] = {
      {"lp: Destination \"Q\" is not accepting jobs.\n", true, kNotAccepting, false},
      {"lp: La destinazione \"Q\" non sta accettando le stampe.\n", true, kNotAccepting, false},
      {"lp: Error - No default destination.\n", true, kNoDefault, true},
      {"lp: errore - nessuna destinazione predefinita disponibile.\n", true, kNoDefault, true},
      {"lp: Error - PRINTER environment variable names default destination that does not exist.\n",
       true, kNoDefault, true},
      // Without a scheduler lp says the same, and the scheduler's socket tells.
      {"lp: Error - No default destination.\n", false, kNoScheduler, true},
      {"lp: Error - ~/.cups/lpoptions file names default destination that does not exist.\n", false,
       kNoScheduler, true},
      // A remote scheduler that cannot be looked at quickly is not said to be down.
      {"lp: Error - No default destination.\n", std::nullopt, kNoDefault, true},
      {"lp: Error - scheduler not responding.\n", true, kNoScheduler, false},
      {"lp: Error - Scheduler Not Running.\n", true, kNoScheduler, false},
      {"lp: The printer or class does not exist.\n", false, kRefused, false},
      {"", false, kRefused, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors);
    // Set by the callback, so a row fails when the scheduler is probed although lp's text already
    // settles the message, and also when a needed probe is skipped.
    bool looked = false;
    EXPECT_EQ(PrintFailureMessage(c.errors,
                                  [&] {
                                    looked = true;
                                    return c.listening;
                                  }),
              c.message);
    EXPECT_EQ(looked, c.looks_at_scheduler);
  }
}

TEST(ResolveScheduler, FollowsLpsOrderOfSettings) {
  struct Case {
    const char* cups_server;
    const char* user_conf;
    const char* system_conf;
    bool default_socket;
    const char* ipp_port;
    const char* socket_path;
    const char* host;
    int port;
  };
  const Case cases[] = {
      {"/tmp/q/cups.sock", "ServerName other\n", "", true, "", "/tmp/q/cups.sock", "", 631},
      {"", "# mine\nServerName print.example:8631\n", "ServerName sys", true, "", "",
       "print.example", 8631},
      {"", "", "Encryption Never\nServerName /run/x.sock\n", true, "", "/run/x.sock", "", 631},
      {"", "", "", true, "", "/run/cups/cups.sock", "", 631},
      {"", "", "", false, "", "", "localhost", 631},
      {"", "", "", false, "8000", "", "localhost", 8000},
      {"127.0.0.1:1631/version=1.1", "", "", true, "", "", "127.0.0.1", 1631},
      {"[::1]:1632", "", "", true, "", "", "[::1]", 1632},
      {"::1", "", "", true, "", "", "::1", 631},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cups_server) + " | " + c.user_conf + " | " + c.system_conf);
    const SchedulerAddress address =
        ResolveScheduler(c.cups_server, c.user_conf, c.system_conf, c.default_socket, c.ipp_port);
    EXPECT_EQ(address.socket_path, c.socket_path);
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
  }
}

// A socket of the test that listens, and the same once its server is gone.
TEST(SchedulerListening, LooksAtTheLocalSocketAndTheLoopbackPort) {
  testing::TempDir dir;
  const std::string path = dir.File("cups.sock");
  const int local = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::strcpy(where.sun_path, path.c_str());
  ASSERT_EQ(::bind(local, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  ASSERT_EQ(::listen(local, 1), 0);
  SchedulerAddress address;
  address.socket_path = path;
  EXPECT_EQ(SchedulerListening(address), true);
  ::close(local);  // the socket file stays, nobody listens
  EXPECT_EQ(SchedulerListening(address), false);
  address.socket_path = dir.File("missing.sock");
  EXPECT_EQ(SchedulerListening(address), false);

  const int tcp = ::socket(AF_INET, SOCK_STREAM, 0);
  // sin_port stays 0, so bind takes a free port; getsockname then writes the chosen one back into
  // loopback, and port.port gets it in host byte order.
  sockaddr_in loopback{};
  loopback.sin_family = AF_INET;
  loopback.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(tcp, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback), 0);
  socklen_t size = sizeof loopback;
  ::getsockname(tcp, reinterpret_cast<sockaddr*>(&loopback), &size);
  ASSERT_EQ(::listen(tcp, 1), 0);
  SchedulerAddress port;
  port.host = "127.0.0.1";
  port.port = ntohs(loopback.sin_port);
  EXPECT_EQ(SchedulerListening(port), true);
  port.host = "localhost";
  EXPECT_EQ(SchedulerListening(port), true);
  ::close(tcp);
  port.host = "127.0.0.1";
  EXPECT_EQ(SchedulerListening(port), false);

  // A host that is not the loopback gives nullopt: neither answer is claimed.
  SchedulerAddress remote;
  remote.host = "print.example";
  EXPECT_EQ(SchedulerListening(remote), std::nullopt);
}

}  // namespace
}  // namespace quorva::output
