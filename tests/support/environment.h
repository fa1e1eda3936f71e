// TOVI Theme Studio
// CEnvironment: environment variables changed for a while and put back as they were.
#pragma once

#include <map>
#include <optional>
#include <string>

class CEnvironment {
 public:
  CEnvironment() = default;
  // Puts every variable changed through this object back as it was before the first change.
  ~CEnvironment();
  CEnvironment(const CEnvironment&) = delete;
  CEnvironment& operator=(const CEnvironment&) = delete;

  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);

 private:
  void Keep(const std::string& name);
  std::map<std::string, std::optional<std::string>> saved_;
};
