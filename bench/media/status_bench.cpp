// TOVI Theme Studio
// The player status query on the bus that DBUS_SESSION_BUS_ADDRESS names (bench/run.sh starts a
// private one with the test player on it):
//   MprisQuery   one CMprisStatus::Query: list the names, the player's metadata and position
//   RoundTrip    reference: one bare call to the bus daemon (GetId) over sd-bus, the least any
//                question on the bus costs
//   NoBus        a query with the variable unset, as on a desktop without a session bus
#include <benchmark/benchmark.h>
#include <systemd/sd-bus.h>

#include <cstdlib>
#include <string>

#include "media/mprisstatus.h"

namespace {

void BM_MprisQuery(benchmark::State& state) {
  CMprisStatus mpris;
  SPlayerStatus status;
  for (auto _ : state) {
    if (!mpris.Query(&status)) {
      state.SkipWithError("no player answered");
      break;
    }
    benchmark::DoNotOptimize(status);
  }
}
BENCHMARK(BM_MprisQuery)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RoundTrip(benchmark::State& state) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  sd_bus* bus = nullptr;
  if (address == nullptr || sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address) < 0 ||
      sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0) {
    state.SkipWithError("no bus");
    sd_bus_close_unref(bus);
    return;
  }
  for (auto _ : state) {
    sd_bus_message* reply = nullptr;
    if (sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "GetId", nullptr, &reply, "") < 0) {
      state.SkipWithError("no answer");
      break;
    }
    sd_bus_message_unref(reply);
  }
  sd_bus_close_unref(bus);
}
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_NoBus(benchmark::State& state) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string kept = address != nullptr ? address : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  CMprisStatus mpris;
  SPlayerStatus status;
  for (auto _ : state) benchmark::DoNotOptimize(mpris.Query(&status));
  if (address != nullptr) setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
}
BENCHMARK(BM_NoBus)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
