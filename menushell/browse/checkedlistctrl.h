// TOVI Theme Studio
// CCheckedListCtrl: the explorer's list, with a check box per entry and one kept selection (the
// stock) that survives a visit to another folder.
#pragma once

#include <string>
#include <vector>

#include "browse/dirlist.h"
#include "browse/listctrl.h"

class CCheckedListCtrl : public CListCtrl {
 public:
  void OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                 SDirInfomation* info) override;

  // Flips entry i of the shown folder. An index outside the folder's entries changes nothing, not
  // even the kept selection of another folder.
  void Check(int i);
  // Checks or clears every entry of the shown folder.
  void CheckAllSet(bool on);
  // The explorer shows folder `path` with `size` entries: brings the kept selection back when it
  // is that folder's and still fits it, else starts an empty check state. Returns 1.
  int CheckReset(int size, const std::string& path);
  // Drops every selection and starts an empty check state for `path`.
  void CheckResetForce(int size, const std::string& path);
  // Drops every selection and the stock listing.
  void CheckFree();

  // True when entry i of the shown folder is checked.
  bool Checked(int i) const;
  // True when entry i of the kept selection is checked.
  bool Stocked(int i) const;

  // The shown folder's check state. While the stock folder is shown it is the stock itself.
  int checkCount = 0;
  int checkedNum = 0;
  std::string checkPath;
  // The kept selection.
  int stockCount = 0;
  int stockChecked = 0;
  std::string stockPath;
  bool stockDirty = true;
  SDirInfomation stockList;
  CDirList stockLister;

 private:
  using Bytes = std::vector<uint8_t>;
  void AdoptStock();
  void ClearStock();
  void NewChecks(int size, const std::string& path);

  // Both live in one of two slots so that "the same array" is a plain pointer comparison.
  Bytes slots_[2];
  Bytes* checks_ = nullptr;
  Bytes* stock_ = nullptr;
};
