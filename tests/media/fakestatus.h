// TOVI Theme Studio
// CFakeStatus: a desktop player whose answer the test sets.
#pragma once

#include "media/playerstatus.h"

class CFakeStatus : public CPlayerStatus {
 public:
  bool Query(SPlayerStatus* status) override {
    ++queries;
    if (answers) *status = answer;
    return answers;
  }
  bool answers = true;
  SPlayerStatus answer;
  int queries = 0;  // how often a model asked
};
