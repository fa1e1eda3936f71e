// TOVI Theme Studio
// CCheckedListCtrl: the explorer's list, with check boxes and one kept selection.
#include "browse/checkedlistctrl.h"

#include <cstdio>

#include "core/mainmenuapp.h"

namespace {

constexpr int kPitch = 21;
constexpr int kTextWidth = 260;
constexpr int kBoxWidth = 30;
constexpr int kBoxHeight = 15;

}  // namespace

bool CCheckedListCtrl::Checked(int i) const {
  return checks_ != nullptr && i >= 0 && i < static_cast<int>(checks_->size()) &&
         (*checks_)[i] != 0;
}

bool CCheckedListCtrl::Stocked(int i) const {
  return stock_ != nullptr && i >= 0 && i < static_cast<int>(stock_->size()) && (*stock_)[i] != 0;
}

void CCheckedListCtrl::OnDrawSub(SDL_Surface* screen, SDL_Surface* body, SViewInfomation view,
                                 SDirInfomation* info) {
  DrawPage(screen, body, view, info, "checked", 40, 81, kPitch,
           [&](SDL_Surface* boxes, int r, int i, const SDirEntry& entry) {
             SDL_Rect box = {static_cast<Sint16>(Checked(i) ? kBoxWidth : 0),
                             static_cast<Sint16>(entry.type != TYPE_FOLDER ? kBoxHeight : 0),
                             kBoxWidth, kBoxHeight};
             Blit(boxes, &box, screen, 18, 65 + kPitch * r);
             DrawRowText(screen, 50, 67 + kPitch * r, kTextWidth, entry.name);
           });
}

void CCheckedListCtrl::ClearStock() {
  if (stock_ != nullptr) stock_->clear();
  if (checks_ == stock_) checks_ = nullptr;
  stock_ = nullptr;
  stockCount = 0;
  stockChecked = 0;
  stockPath.clear();
  stockDirty = true;
}

void CCheckedListCtrl::AdoptStock() {
  if (checks_ == stock_) return;
  if (stock_ != nullptr) stock_->clear();
  stock_ = checks_;
  stockCount = checkCount;
  stockPath = checkPath;
  stockDirty = true;
}

void CCheckedListCtrl::NewChecks(int size, const std::string& path) {
  // A slot not holding the stock takes the new state.
  Bytes* slot = stock_ == &slots_[0] ? &slots_[1] : &slots_[0];
  slot->assign(size > 0 ? static_cast<size_t>(size) : 0, 0);
  checks_ = size > 0 ? slot : nullptr;
  checkPath = path;
  checkCount = size > 0 ? size : 0;
  checkedNum = 0;
}

void CCheckedListCtrl::Check(int i) {
  // Callers may pass any index (the explorer passes a storage root position at the root level);
  // only the folder's own bytes are ever written, and a press that marks nothing must not cost
  // the selection kept in another folder.
  if (checks_ == nullptr || i < 0 || i >= static_cast<int>(checks_->size())) return;
  AdoptStock();
  uint8_t& byte = (*checks_)[i];
  byte = byte != 0 ? 0 : 1;
  checkedNum += byte != 0 ? 1 : -1;
}

void CCheckedListCtrl::CheckAllSet(bool on) {
  if (checks_ == nullptr) return;
  AdoptStock();
  std::fill(checks_->begin(), checks_->end(), on ? 1 : 0);
  checkedNum = on ? checkCount : 0;
}

int CCheckedListCtrl::CheckReset(int size, const std::string& path) {
  if (checkedNum == 0) {
    // The shown folder holds no selection.
    if (checks_ != nullptr && checks_ == stock_) {
      ClearStock();
    } else if (checks_ != nullptr) {
      checks_->clear();
      checks_ = nullptr;
    }
  } else if (checks_ == stock_) {
    if (stockDirty) {
      stockLister.DeleteDirInfo(&stockList);
      stockLister.GetDirInfo(&stockList, stockPath.c_str(), SELECT_FOLDER_FILE);
      stockDirty = false;
    }
    if (stockList.count == stockCount) {
      stockChecked = checkedNum;
    } else {
      ClearStock();  // the kept folder changed meanwhile
    }
  }
  if (stock_ != nullptr && stockPath == path) {
    if (stockCount == size) {
      std::printf("Load Stock Info...\n");
      checks_ = stock_;
      checkCount = stockCount;
      checkedNum = stockChecked;
      checkPath = stockPath;
      return 1;
    }
    ClearStock();
  }
  NewChecks(size, path);
  return 1;
}

void CCheckedListCtrl::CheckResetForce(int size, const std::string& path) {
  if (checks_ != nullptr) checks_->clear();
  checks_ = nullptr;
  ClearStock();
  NewChecks(size, path);
}

void CCheckedListCtrl::CheckFree() {
  if (checks_ != nullptr) checks_->clear();
  checks_ = nullptr;
  ClearStock();
  checkCount = 0;
  checkedNum = 0;
  checkPath.clear();
  stockLister.DeleteDirInfo(&stockList);
}
