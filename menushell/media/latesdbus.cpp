// TOVI Theme Studio
// sd-bus loaded at the first player status query: the entry points the player models call, under
// their own names, each handing over to libsystemd's. The first frame needs no session bus, so
// libsystemd and the libraries it brings (gcrypt, lz4, zstd, ...) are not loaded at the start.
#include <systemd/sd-bus.h>

#include <cerrno>
#include <cstdarg>

#include "platform/latelib.h"

namespace {

CLateLibrary& BusLibrary() {
  static CLateLibrary library("libsystemd.so.0");
  return library;
}

// libsystemd's own `name`, typed as the entry point `F` this file defines under that name.
template <typename F>
F Real(const char* name) {
  return LateFunction<F>(BusLibrary(), name);
}

// What the calls give when libsystemd cannot be loaded: the bus is simply not there.
constexpr int kNoLibrary = -ENOSYS;

}  // namespace

extern "C" {

int sd_bus_new(sd_bus** ret) {
  static const auto real = Real<decltype(&sd_bus_new)>("sd_bus_new");
  return real != nullptr ? real(ret) : kNoLibrary;
}

int sd_bus_set_address(sd_bus* bus, const char* address) {
  static const auto real = Real<decltype(&sd_bus_set_address)>("sd_bus_set_address");
  return real != nullptr ? real(bus, address) : kNoLibrary;
}

int sd_bus_set_bus_client(sd_bus* bus, int b) {
  static const auto real = Real<decltype(&sd_bus_set_bus_client)>("sd_bus_set_bus_client");
  return real != nullptr ? real(bus, b) : kNoLibrary;
}

int sd_bus_start(sd_bus* bus) {
  static const auto real = Real<decltype(&sd_bus_start)>("sd_bus_start");
  return real != nullptr ? real(bus) : kNoLibrary;
}

int sd_bus_is_ready(sd_bus* bus) {
  static const auto real = Real<decltype(&sd_bus_is_ready)>("sd_bus_is_ready");
  return real != nullptr ? real(bus) : kNoLibrary;
}

int sd_bus_is_open(sd_bus* bus) {
  static const auto real = Real<decltype(&sd_bus_is_open)>("sd_bus_is_open");
  return real != nullptr ? real(bus) : kNoLibrary;
}

int sd_bus_process(sd_bus* bus, sd_bus_message** r) {
  static const auto real = Real<decltype(&sd_bus_process)>("sd_bus_process");
  return real != nullptr ? real(bus, r) : kNoLibrary;
}

int sd_bus_wait(sd_bus* bus, uint64_t timeout_usec) {
  static const auto real = Real<decltype(&sd_bus_wait)>("sd_bus_wait");
  return real != nullptr ? real(bus, timeout_usec) : kNoLibrary;
}

sd_bus* sd_bus_close_unref(sd_bus* bus) {
  static const auto real = Real<decltype(&sd_bus_close_unref)>("sd_bus_close_unref");
  return real != nullptr ? real(bus) : nullptr;
}

int sd_bus_call(sd_bus* bus, sd_bus_message* m, uint64_t usec, sd_bus_error* ret_error,
                sd_bus_message** reply) {
  static const auto real = Real<decltype(&sd_bus_call)>("sd_bus_call");
  return real != nullptr ? real(bus, m, usec, ret_error, reply) : kNoLibrary;
}

void sd_bus_error_free(sd_bus_error* e) {
  static const auto real = Real<decltype(&sd_bus_error_free)>("sd_bus_error_free");
  if (real != nullptr) real(e);
}

int sd_bus_message_new_method_call(sd_bus* bus, sd_bus_message** m, const char* destination,
                                   const char* path, const char* interface, const char* member) {
  static const auto real =
      Real<decltype(&sd_bus_message_new_method_call)>("sd_bus_message_new_method_call");
  return real != nullptr ? real(bus, m, destination, path, interface, member) : kNoLibrary;
}

sd_bus_message* sd_bus_message_unref(sd_bus_message* m) {
  static const auto real = Real<decltype(&sd_bus_message_unref)>("sd_bus_message_unref");
  return real != nullptr ? real(m) : nullptr;
}

// The variadic entry point hands its arguments on through the library's va_list form.
int sd_bus_message_append(sd_bus_message* m, const char* types, ...) {
  static const auto real = Real<decltype(&sd_bus_message_appendv)>("sd_bus_message_appendv");
  if (real == nullptr) return kNoLibrary;
  va_list arguments;
  va_start(arguments, types);
  const int result = real(m, types, arguments);
  va_end(arguments);
  return result;
}

int sd_bus_message_read_basic(sd_bus_message* m, char type, void* p) {
  static const auto real = Real<decltype(&sd_bus_message_read_basic)>("sd_bus_message_read_basic");
  return real != nullptr ? real(m, type, p) : kNoLibrary;
}

int sd_bus_message_enter_container(sd_bus_message* m, char type, const char* contents) {
  static const auto real =
      Real<decltype(&sd_bus_message_enter_container)>("sd_bus_message_enter_container");
  return real != nullptr ? real(m, type, contents) : kNoLibrary;
}

int sd_bus_message_exit_container(sd_bus_message* m) {
  static const auto real =
      Real<decltype(&sd_bus_message_exit_container)>("sd_bus_message_exit_container");
  return real != nullptr ? real(m) : kNoLibrary;
}

int sd_bus_message_peek_type(sd_bus_message* m, char* type, const char** contents) {
  static const auto real = Real<decltype(&sd_bus_message_peek_type)>("sd_bus_message_peek_type");
  return real != nullptr ? real(m, type, contents) : kNoLibrary;
}

int sd_bus_message_skip(sd_bus_message* m, const char* types) {
  static const auto real = Real<decltype(&sd_bus_message_skip)>("sd_bus_message_skip");
  return real != nullptr ? real(m, types) : kNoLibrary;
}

}  // extern "C"
