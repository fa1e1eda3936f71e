// TOVI Theme Studio
// CEnvironment: environment variables changed for a while and put back as they were.
#include "support/environment.h"

#include <cstdlib>

CEnvironment::~CEnvironment() {
  for (const auto& [name, value] : saved_) {
    if (value.has_value()) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

void CEnvironment::Keep(const std::string& name) {
  if (saved_.count(name) != 0) return;
  const char* value = std::getenv(name.c_str());
  saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void CEnvironment::Set(const std::string& name, const std::string& value) {
  Keep(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void CEnvironment::Unset(const std::string& name) {
  Keep(name);
  unsetenv(name.c_str());
}
