// TOVI Theme Studio
// CExplorerView: the file explorer — marks entries and runs delete, copy or move on them.
#pragma once

#include "browse/browser.h"
#include "browse/checkedlistctrl.h"
#include "core/view.h"

// The operations, as the frames of the option strip.
enum ExplorerOperation : int {
  OPERATION_DELETE = 0,  // the entries checked in the folder shown
  OPERATION_COPY = 1,    // the kept selection of another folder, into the folder shown
  OPERATION_MOVE = 2,    // as copy
};

// States of the operation machine (opState). Between two input events the state is always
// OP_IDLE, OP_DELETE_ASKED or OP_OVERWRITE_ASKED; the others pass within one OnExecute. A question
// state is 10 above the state that shows it; an answer state is 15 above the one it continues with.
enum : int {
  OP_IDLE = 0,
  OP_DELETE = 1,            // deleting: a wait per checked entry
  OP_COPY = 2,              // copying or moving: a wait per kept entry processed
  OP_SKIP = 3,              // the skip answer taken: pass over existing names, then OP_COPY
  OP_FINISH = 9,            // list the folder again and drop every mark
  OP_ASK_DELETE = 10,       // the delete question is to be shown
  OP_ASK_OVERWRITE = 11,    // the overwrite question is to be shown
  OP_DELETE_ANSWERED = 16,  // delete confirmed
  OP_COPY_START = 17,       // copy or move to run: at the start and after the overwrite answer
  OP_SKIP_ANSWERED = 18,    // skip answer
  OP_DELETE_ASKED = 20,     // the delete question is shown, waiting for its answer
  OP_OVERWRITE_ASKED = 21,  // the overwrite question is shown, waiting for its answer
};

// A browser screen over every file, with a check box per entry. The desktop changes no file: an
// operation looks for names that already exist, asks, and waits where the console would work.
class CExplorerView : public CView {
 public:
  CExplorerView();
  // Activation resets the operation to delete; a refresh keeps it. Marks kept for the folder
  // listed again come back.
  void Initialize(bool refresh) override;
  // Frees the pictures; the marks stay.
  void Exitialize(bool refresh) override;
  // The list, with the question or "working" picture over it while an operation asks or runs.
  void OnDraw(SDL_Surface* screen) override;
  void OnProc(SDL_Surface* screen, SDL_Event* event) override;
  void OnJoystickDown(SDL_Surface* screen, uint8_t button) override;
  void OnCursorUp(SDL_Surface* screen) override;
  void OnCursorDown(SDL_Surface* screen) override;
  // Enters a storage root or folder; a file is left alone.
  void OnMoveSub_Execute(SDL_Surface* screen) override;
  // Runs the operation machine from opState until it finishes or asks a question.
  void OnExecute(SDL_Surface* screen) override;
  // Goes up a folder; from the storage roots back to the main menu, dropping every mark.
  void OnMoveHighFolder(SDL_Surface* screen);

  // Forgets where the last operation stood, as at program start. That progress is one per
  // program, shared by every explorer; each operation sets it up as it starts.
  static void ResetProgress();

  CCheckedListCtrl list;
  CBrowser browser;
  int opState = OP_IDLE;

 private:
  // The idle button map.
  void Browse(SDL_Surface* screen, uint8_t button);
  // Whether the chosen operation may start here (nothing happens otherwise).
  bool CanStart() const;
  // Examines the kept entries from `count` on; sets OP_ASK_OVERWRITE when it must ask.
  void RunCopy(int& count, int query, int skip);
  void Finish(SDL_Surface* screen);
};
