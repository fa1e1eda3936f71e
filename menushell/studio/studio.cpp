// TOVI Theme Studio
// CStudio: the studio's options, its hooks into the shell, the designer's own keys and the way to
// the picker's choice.
#include "studio/studio.h"

#include <unistd.h>

#include <cstring>
#include <string>
#include <utility>

#include "core/mainmenuapp.h"
#include "core/menuapp.h"
#include "core/viewlist.h"
#include "skin/skinexport.h"
#include "studio/pickersettings.h"
#include "studio/screenshot.h"
#include "studio/skinreport.h"

// The null row ends the list for PrintStudioHelp. ParseStudioOptions does not read this table but
// compares the names itself, so an option has to be added in both places.
const SStudioOption studioOptionList[] = {
    {"--watch", nullptr, "reload the skin in use by itself when one of its files is saved"},
    {"--scale", "auto|1..6",
     "the window that many times as large, auto: the largest that fits the display"},
    {"--state", "SCREEN-STATE",
     "start in that state of the state table (skintool states), as the F4 picker goes there"},
    {"--outlines", nullptr,
     "start with the element outlines and their panel on, as F2 turns them on"},
    {"--help", nullptr, "this text"},
    {"--version", nullptr, "the version"},
    {nullptr, nullptr, nullptr},
};

namespace {

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

}  // namespace

// Takes the studio's options out and leaves everything else, in order, in `rest`, beginning with
// the program's name: "menushell --scale 2 --view-x" leaves "menushell --view-x". The pointers are
// argv's own, not copies.
SStudioOptions ParseStudioOptions(int argc, char* argv[], std::vector<char*>* rest) {
  SStudioOptions options;
  rest->clear();
  if (argc > 0) rest->push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    if (Is(argv[i], "--scale")) {
      // The next argument is consumed as the value whatever it looks like. Without one the option
      // is dropped and the default stays; it does not go into `rest` either.
      if (i + 1 < argc) options.windowScale = CWindowScale::Parse(argv[++i]);
    } else if (Is(argv[i], "--state")) {
      if (i + 1 < argc) options.state = argv[++i];
    } else if (Is(argv[i], "--watch")) {
      options.watch = true;
    } else if (Is(argv[i], "--outlines")) {
      options.outlines = true;
    } else if (Is(argv[i], "--help")) {
      options.help = true;
    } else if (Is(argv[i], "--version")) {
      options.version = true;
    } else {
      rest->push_back(argv[i]);
    }
  }
  return options;
}

void PrintStudioHelp(std::FILE* out) {
  std::fputs(
      "Usage: menushell [options]\n\n"
      "The console's menu shell with TOVI Theme Studio over it, in the current folder as a studio\n"
      "working directory (tovi-studio prepares one and starts menushell in it).\n\n"
      "Studio options:\n",
      out);
  // The option in a column of its own, its text wrapped beside it within 80 columns.
  const auto row = [out](const std::string& option, const std::string& help) {
    // Two spaces and a field of 22 make the 24 columns that the count below starts from and that a
    // wrapped line is indented by.
    std::fprintf(out, "  %-22s", option.c_str());
    size_t column = 24, start = 0;
    while (start < help.size()) {
      size_t end = help.find(' ', start);
      if (end == std::string::npos) end = help.size();
      const size_t width = end - start;
      // The 1 is the space before the word: at column 70 a word of 10 letters would end at 81 and
      // wraps. A word too long for any line is printed at the start of one, where wrapping again
      // would gain nothing.
      if (column + 1 + width > 80 && column > 24) {
        std::fputs("\n                        ", out);
        column = 24;
      }
      std::fprintf(out, " %.*s", static_cast<int>(width), help.c_str() + start);
      column += 1 + width;
      start = end + 1;
    }
    std::fputc('\n', out);
  };
  for (const SStudioOption* o = studioOptionList; o->text != nullptr; ++o) {
    row(o->value != nullptr ? std::string(o->text) + " " + o->value : o->text, o->help);
  }
  std::fputs("\nConsole options:\n", out);
  std::string screens;
  for (const SViewRow& view : viewList) {
    // Views without an option cannot be asked for on the command line, so they are not offered.
    if (view.option == nullptr) continue;
    screens += (screens.empty() ? "" : ", ") + std::string(view.name);
  }
  row("--view-NAME", "start on the screen NAME (the last one wins): " + screens);
  for (const SOption* o = optionList; o->text != nullptr; ++o) row(o->text, o->help);
  std::fputs(
      "\nOptions are matched exactly, case-sensitively; anything else is ignored. The F1 key\n"
      "shows the studio's keys in the window.\n",
      out);
}

void PrintStudioVersion(std::FILE* out) { std::fprintf(out, "menushell %s\n", TOVI_VERSION); }

// The duplicate keeps leading to the standard output of this moment, even if descriptor 1 is
// redirected later. It belongs to this object; if dup fails it is -1 and is not closed.
CStudio::CStudio() : terminal_(dup(STDOUT_FILENO)) {
  // The inspector reaches the window as a layer of the overlay, which skips it while it is off.
  overlay.AddLayer([this](SDL_Surface* frame) { inspector.Draw(frame); },
                   [this] { return outlines.on(); });
  overlay.AddPanel([this](SDL_Surface* frame) { picker.Draw(frame); },
                   [this] { return picker.open(); });
  overlay.AddPanel([this](SDL_Surface* frame) { logPanel.Draw(frame); },
                   [this] { return logPanel.open(); });
}

// The hooks hold `this`, so they are taken out of the shell before anything else goes. An
// application still attached must therefore be alive here.
CStudio::~CStudio() {
  Detach();
  log.Stop();
  if (terminal_ >= 0) close(terminal_);
}

// The state and the outlines are only noted: reaching them needs an attached application, so they
// wait for the first turn of its loop. Clearing started_ makes that turn carry them out.
void CStudio::Apply(const SStudioOptions& options) {
  windowScale = options.windowScale;
  if (options.watch) skinWatch.Start();
  startState_ = options.state;
  startOutlines_ = options.outlines;
  started_ = false;
}

void CStudio::OnFirstTurn() {
  // Set before the work, so that a turn run from within GoTo would not begin it again.
  started_ = true;
  if (!startState_.empty()) {
    // Screen names have no dash; state names may.
    const size_t dash = startState_.find('-');
    // The first dash divides, so "music-menu-open" means screen "music" and state "menu-open".
    // Without a dash no state is looked up and the message below is shown.
    const SScreenState* state = dash == std::string::npos ? nullptr
                                                          : FindState(startState_.substr(0, dash),
                                                                      startState_.substr(dash + 1));
    if (state != nullptr) {
      GoTo(*state);
    } else {
      const std::string what = "No state \"" + startState_ + "\" (skintool states lists them)";
      TellDesigner(terminal_, "--state: " + what);
      SStudioMessage message;
      message.title = "State not reached: " + startState_;
      message.lines.push_back({SStudioLine::Kind::Error, what});
      message.lasting = true;
      overlay.ShowMessage(std::move(message));
    }
    startState_.clear();
  }
  // Comes after the state, so that the screen set up again for recording is the one reached. The
  // test keeps the toggle from switching outlines off.
  if (startOutlines_ && !outlines.on()) ToggleOutlines();
  startOutlines_ = false;
}

// Lets go of a former application first, then fills the hooks. They all capture `this`, so the
// studio must not go away while attached without Detach, which its destructor calls.
void CStudio::Attach(CMainMenuApp& app) {
  Detach();
  app_ = &app;
  SShellHooks& hooks = app.hooks;
  hooks.present = [this](SDL_Surface* surface, int x, int y, int w, int h) {
    overlay.PresentRect(surface, x, y, w, h);
  };
  hooks.key = [this](SDLKey key, SDLMod mod) { return OnKeyDown(key, mod); };
  hooks.mouseDown = [this](Uint8 button, int x, int y) { return OnMouseDown(button, x, y); };
  hooks.keyUp = [this](SDLKey key) { return OnKeyUp(key); };
  hooks.turnStarts = [this] {
    if (!started_) OnFirstTurn();
    if (skinWatch.enabled()) {
      const SConfig& config = app_->config;
      // An empty name stands for the default theme, which the watch does not follow; the name left
      // in the settings must not count while no skin is used.
      skinWatch.Poll(config.skinUse ? config.skinName : "");
    }
  };
  hooks.turnEnds = [this] {
    overlay.Tick();
    FollowLog();
  };
  hooks.beforeSdlStarts = [this] { CWindowScale::Prepare(windowScale); };
  hooks.beforeVideoMode = [this] { CWindowScale::Apply(windowScale); };
  hooks.beforeSdlQuits = [this] { overlay.Free(); };
  hooks.skinKeyStarts = [this] { OnSkinKeyStarts(); };
  hooks.mayExport = [this] { return MayExport(); };
  hooks.skinKeyEnds = [this](const SExportResult* exported) { OnSkinKeyEnds(exported); };
  hooks.diagnostics = [this] { return log.Start(); };
  hooks.userFailure = [this](const std::string& what) { ShowFailure(what); };
  hooks.skinChanged = [this](const std::string& asked) { OnSkinChanged(asked); };
  // The settings read and change this very application, so they are built anew at each Attach.
  // This also closes the picker.
  picker.SetSettings(PickerSettings(app));
}

// May be called at any time, also twice or with nothing attached. Forgetting the held keys means a
// key still down counts as pressed before the studio came, should its release arrive later.
void CStudio::Detach() {
  outlines.SetOn(false, nullptr);
  picker.Close();
  logPanel.Close();
  held_.clear();
  if (app_ == nullptr) return;
  app_->hooks = SShellHooks();
  app_ = nullptr;
}

// The title tells whether the message on show is still the one about the held back export; any
// other message shown since ends the chance to force it.
bool CStudio::HeldBackShown() const {
  return !heldBack_.empty() && overlay.MessageVisible() && overlay.Message().title == heldBack_;
}

void CStudio::OnSkinKeyStarts() {
  // A second F8 forces the export only if the refusal is still on show and the key was let go in
  // between; otherwise the repeat of a key held down would force it. It has to be worked out
  // before the message is closed below.
  forceExport_ = HeldBackShown() && exportKeyUp_;
  // An empty report tells OnSkinKeyEnds that MayExport did not run for this key.
  exportReport_.reset();
  // The last message is about the skin as it was.
  overlay.CloseMessage();
}

// The check runs even for a forced export, since OnSkinKeyEnds builds its message from the same
// report.
bool CStudio::MayExport() {
  exportReport_.emplace();
  exportReport_->Run(app_->config);
  return forceExport_ || !exportReport_->Check().HasErrors();
}

void CStudio::OnSkinKeyEnds(const SExportResult* exported) {
  forceExport_ = false;
  // After a key that asked for no export the skin has not been checked yet; after MayExport the
  // report is reused rather than run twice.
  if (!exportReport_) {
    exportReport_.emplace();
    exportReport_->Run(app_->config);
  }
  SStudioMessage message = exportReport_->Message(exported);
  exportReport_.reset();
  if (exported != nullptr && exported->outcome == SExportResult::Outcome::HeldBack) {
    // Copied before the message is moved away below. From here F8 must come up once before
    // HeldBackShown can lead to a forced export.
    heldBack_ = message.title;
    exportKeyUp_ = false;
  }
  overlay.ShowMessage(std::move(message));
}

void CStudio::OnSkinChanged(const std::string& asked) {
  overlay.CloseMessage();
  // A copy, so that the check looks at the skin asked for while the shell's own settings stay as
  // they are.
  SConfig config = app_->config;
  config.skinUse = !asked.empty();
  if (config.skinUse) config.skinName = asked;
  CSkinReport report;
  report.Run(config);
  // Going back to the default theme is worth a message only when the check found something.
  if (asked.empty() && report.Check().Findings().empty()) return;
  overlay.ShowMessage(report.Message());
}

// True keeps the key from the screen. held_ records who took each press, so that repeats and the
// release follow it even if a panel opens or closes meanwhile. While GoTo is at work keys pass
// through unrecorded.
bool CStudio::OnKeyDown(SDLKey key, SDLMod mod) {
  if (reaching_) return false;
  const auto held = held_.find(key);
  if (held != held_.end()) {
    // SDL's repeat of a key still down goes where its press went; a studio key acts again.
    if (!held->second) return PanelOpen();
    // A panel may have come or gone since the press, so the repeat acts on what is open now but
    // stays the studio's in either case.
    if (PanelOpen()) {
      OnPanelKey(key);
    } else {
      OnKey(key, mod);
    }
    return true;
  }
  const bool taken = PanelOpen() ? OnPanelKey(key) : OnKey(key, mod);
  held_[key] = taken;
  return taken;
}

bool CStudio::OnKeyUp(SDLKey key) {
  // Noted before any return, or a release during GoTo would be missed and the next F8 could not
  // force an export.
  if (key == SDLK_F8) exportKeyUp_ = true;
  if (reaching_) return false;
  const auto held = held_.find(key);
  // A release without its press (it went down before the studio was attached) goes to the
  // screen, unless a panel holds the keys.
  if (held == held_.end()) return PanelOpen();
  // Decided by the press alone: the Return that chose a state has closed the picker by now, yet
  // its release must not reach the screen.
  const bool taken = held->second;
  held_.erase(held);
  return taken;
}

void CStudio::OpenPicker() {
  // The help would lie under the picker and show again as it closes.
  if (overlay.HelpVisible()) overlay.ToggleHelp();
  picker.Open(app_->currentViewMode);
  overlay.Refresh();
}

bool CStudio::OnPanelKey(SDLKey key) { return picker.open() ? OnPickerKey(key) : OnLogKey(key); }

void CStudio::OpenLog() {
  if (overlay.HelpVisible()) overlay.ToggleHelp();
  // Read first, so that the panel opens with the newest lines and not those of the last turn.
  log.Drain();
  logPanel.SetLines(log.Lines(), log.Total());
  logPanel.Open();
  overlay.Refresh();
}

bool CStudio::OnLogKey(SDLKey key) {
  // F12 is left to the shell even under a panel. Other keys are taken, whether they do anything or
  // not, so the screen beneath does not react.
  if (key == SDLK_F12) return false;
  switch (logPanel.OnKey(key)) {
    case CLogPanel::Action::None:
      break;
    case CLogPanel::Action::Moved:
      overlay.Refresh();
      break;
    case CLogPanel::Action::Close:
      logPanel.Close();
      overlay.Refresh();
      break;
  }
  return true;
}

void CStudio::FollowLog() {
  // Drain stands first so that the log is read on every turn, also while the panel is closed.
  if (!log.Drain() || !logPanel.open()) return;
  logPanel.SetLines(log.Lines(), log.Total());
  overlay.Refresh();
}

void CStudio::ShowFailure(const std::string& what) {
  SStudioMessage message;
  message.title = what;
  message.lines.push_back({SStudioLine::Kind::Error, "F6 shows the log of this run."});
  message.lasting = true;
  overlay.ShowMessage(std::move(message));
}

bool CStudio::OnPickerKey(SDLKey key) {
  if (key == SDLK_F12) return false;
  switch (picker.OnKey(key)) {
    case CStatePicker::Action::None:
      break;
    case CStatePicker::Action::Moved:
      overlay.Refresh();
      break;
    case CStatePicker::Action::Changed: {
      // The picker has already set the new choice and its cursor has not moved, so this is the
      // setting that changed.
      const SPickerSetting* setting = picker.SelectedSetting();
      // A screen reads such an answer as it opens: set it up again, as F11 does without reading
      // the skin.
      if (setting != nullptr && setting->refresh && app_->currentView != nullptr &&
          app_->screen != nullptr) {
        app_->currentView->OnRefresh(app_->screen);
      }
      overlay.Refresh();
      break;
    }
    case CStatePicker::Action::Close:
      picker.Close();
      overlay.Refresh();
      break;
    case CStatePicker::Action::Go: {
      // A copy, since the pointer leads into the picker's list. The picker closes before the way
      // to the state begins, so it does not lie over the screen reached.
      const SScreenState state = *picker.Selected();
      picker.Close();
      overlay.Refresh();
      GoTo(state);
      break;
    }
  }
  return true;
}

// reaching_ is up only during the call, so that keys and clicks arriving meanwhile go to the shell
// and not to the studio.
void CStudio::GoTo(const SScreenState& state) {
  std::string error;
  reaching_ = true;
  const bool reached = reach(state, &error);
  reaching_ = false;
  const std::string name = ScreenName(state.view) + "-" + state.name;
  if (reached) {
    picker.Remember(state);
    // Only the message of an earlier failed attempt is out of date now; any other stays.
    if (overlay.MessageVisible() && overlay.Message().title == failure_) overlay.CloseMessage();
    return;
  }
  SStudioMessage message;
  message.title = "State not reached: " + name;
  message.lines.push_back({SStudioLine::Kind::Info, state.description});
  message.lines.push_back(
      {SStudioLine::Kind::Error, error.empty() ? "no reason was given" : error});
  failure_ = message.title;
  overlay.ShowMessage(std::move(message));
}

bool CStudio::OnMouseDown(Uint8 button, int x, int y) {
  // Unless the click picks an element, it goes on to the screen.
  if (button != SDL_BUTTON_LEFT || !outlines.on() || picker.open() || reaching_) return false;
  inspector.Pick(x, y);
  overlay.Refresh();
  return true;
}

void CStudio::ToggleOutlines() {
  SDL_Surface* screen = app_->screen;
  // What was picked belongs to the elements recorded so far, which either change of mode makes out
  // of date.
  inspector.Clear();
  if (outlines.on()) {
    outlines.SetOn(false, nullptr);
    // The window still shows the outlines; the screen itself never held them.
    if (screen != nullptr) overlay.Refresh();
  } else {
    outlines.SetOn(true, screen);
    // The pictures on the screen were loaded unlabelled: set the screen up again, as F11
    // does without reading the skin, so every picture is loaded and drawn while recorded.
    if (app_->currentView != nullptr && screen != nullptr) app_->currentView->OnRefresh(screen);
  }
}

bool CStudio::OnKey(SDLKey key, SDLMod mod) {
  // The overlay has the first say; what neither it nor the cases below use goes to the screen.
  if (overlay.OnKey(key)) return true;
  SDL_Surface* screen = app_->screen;
  switch (key) {
    case CStatePicker::kKey:
      OpenPicker();
      return true;
    case SDLK_TAB:
      // Tab is no console button: while the inspector is off it goes to the screen as before.
      if (!outlines.on()) return false;
      inspector.Step((mod & KMOD_SHIFT) == 0);
      overlay.Refresh();
      return true;
    case CLogPanel::kKey:
      OpenLog();
      return true;
    case SDLK_F2:
      ToggleOutlines();
      return true;
    case SDLK_F9:
    case SDLK_PRINT: {
      std::string path;
      const bool saved = SaveScreenshot(screen, app_->currentViewMode, &path);
      // The terminal is told in any case, the panel only when it is free. The path is given for a
      // failure too.
      TellDesigner(terminal_, saved ? "Screenshot " + path : "Screenshot not written: " + path);
      // Said on the screen too, unless that would push away findings still waiting for F3.
      if (!overlay.MessageVisible() || !overlay.Message().lasting) {
        SStudioMessage message;
        message.title = saved ? "Screenshot" : "Screenshot not written";
        message.lines.push_back({saved ? SStudioLine::Kind::Good : SStudioLine::Kind::Error, path});
        // Only a failure stays, and a later screenshot then leaves it in place.
        message.lasting = !saved;
        overlay.ShowMessage(std::move(message));
      }
      return true;
    }
    default:
      return false;
  }
}
