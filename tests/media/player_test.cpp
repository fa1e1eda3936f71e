// TOVI Theme Studio
// The music and movie player models on their own: the rules of the user's choices, the chosen
// file, the playlist number, and the status with and without a desktop player.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <string>

#include "fakestatus.h"
#include "media/movieplayer.h"
#include "media/musicplayer.h"

namespace {}  // namespace

// The music model is read through its getter and the movie model straight from info, because
// getMovieInfo answers -1 for several of these indices. That is also why channels differ here: 2
// from the music getter, 0 in the movie's raw array.
TEST(PlayerModel, StartsFromTheInitialValues) {
  const CMusicPlayer music;
  const CMoviePlayer movie;
  for (int i = 0; i < INFO_COUNT; ++i) {
    const int expected = i == INFO_CHANNELS ? 2 : i == INFO_VOLUME ? 40 : 0;
    EXPECT_EQ(music.getSongInfo(i), expected) << i;
    EXPECT_EQ(movie.info[i], i == INFO_VOLUME ? 40 : 0) << i;
  }
  EXPECT_STREQ(music.getName(), "");
  EXPECT_STREQ(music.getPath(), "");
  EXPECT_EQ(music.getPlaylist(), 0);
}

TEST(PlayerModel, UserChoiceRules) {
  // Volume goes up 5 on -1 and down 5 on the other negative values tried, and stays within 0 to
  // 100: 98 becomes 100, 3 becomes 0, and 250 is stored as 100. Play mode and equalizer go one on
  // for a negative value, and a number past the end wraps: 13 gives preset 2, the remainder by 11.
  // Position, channels and progress are not the user's to set, so they keep their value.
  const struct {
    int index, before, value, after;
  } cases[] = {
      {INFO_VOLUME, 98, -1, 100},  {INFO_VOLUME, 3, -2, 0},     {INFO_VOLUME, 40, 250, 100},
      {INFO_VOLUME, 40, -1, 45},   {INFO_VOLUME, 40, -9, 35},   {INFO_VOLUME, 40, 0, 0},
      {INFO_VOLUME, 100, -1, 100}, {INFO_VOLUME, 0, -2, 0},     {INFO_PLAYMODE, 0, -1, 1},
      {INFO_PLAYMODE, 2, -1, 0},   {INFO_PLAYMODE, 0, 7, 1},    {INFO_PLAYMODE, 1, 0, 0},
      {INFO_EQUALIZER, 0, 13, 2},  {INFO_EQUALIZER, 10, -1, 0}, {INFO_EQUALIZER, 4, -7, 5},
      {INFO_EQUALIZER, 3, 10, 10}, {INFO_POSITION, 5, 9, 5},    {INFO_CHANNELS, 2, 1, 2},
      {INFO_PROGRESS, 7, 1, 7},
  };
  for (const auto& c : cases) {
    // New models for each row, so no row starts from what an earlier one left.
    CMusicPlayer music;
    CMoviePlayer movie;
    // The starting value goes straight into info, past the setter, since the setter would refuse
    // rows such as a position of 5.
    music.info[c.index] = c.before;
    movie.info[c.index] = c.before;
    music.setSongInfo(c.index, c.value);
    // Both models get the same call and must end at the same value: the rules of choice are common
    // to music and movies.
    movie.setMovieInfo(c.index, c.value);
    EXPECT_EQ(music.info[c.index], c.after) << c.index << " " << c.before << " " << c.value;
    EXPECT_EQ(movie.info[c.index], c.after) << c.index << " " << c.before << " " << c.value;
  }
  // Indices outside the information change nothing and read -1.
  CMusicPlayer music;
  music.setSongInfo(9, 1);
  music.setSongInfo(-1, 1);
  EXPECT_EQ(music.getSongInfo(9), -1);
  EXPECT_EQ(music.getSongInfo(-1), -1);
}

TEST(PlayerModel, AdvancingGoesRoundTheModesAndPresets) {
  CMusicPlayer music;
  // Three steps from mode 0 pass through 1 and 2 and come back to 0, which fixes the number of
  // modes at three.
  for (int i = 1; i <= 3; ++i) music.setSongInfo(INFO_PLAYMODE, -1);
  EXPECT_EQ(music.getSongInfo(INFO_PLAYMODE), 0);
  // Starting in the middle puts the wrap inside the loop: the fifth step gives (6 + 5) % 11 = 0,
  // and the eleventh is back at 6.
  music.setSongInfo(INFO_EQUALIZER, 6);
  for (int i = 1; i <= 11; ++i) {
    music.setSongInfo(INFO_EQUALIZER, -1);
    EXPECT_EQ(music.getSongInfo(INFO_EQUALIZER), (6 + i) % 11);
  }
}

TEST(PlayerModel, PlaylistNumberTakesZeroToFour) {
  CMusicPlayer music;
  music.setPlaylist(3);
  // A number out of range is dropped, not clamped: clamping would turn 5 into 4 and -1 into 0,
  // while the 3 set before has to stand.
  for (int number : {5, -1, 100, INT_MIN}) {
    music.setPlaylist(number);
    EXPECT_EQ(music.getPlaylist(), 3) << number;
  }
  // Both ends of the range are taken; 4 goes first so that the 0 after it is a real change and not
  // the initial value.
  music.setPlaylist(4);
  EXPECT_EQ(music.getPlaylist(), 4);
  music.setPlaylist(0);
  EXPECT_EQ(music.getPlaylist(), 0);
}

TEST(PlayerModel, PlaySplitsThePath) {
  // Longer than the 511 bytes a part may hold, so both folder and name get cut below.
  const std::string longName(600, 'n');
  // The path is split at its last slash, and a backslash divides only when there is no slash at
  // all: "odd\name.mp3" stays one name, while "C:\music\b.ogg" is split. A path ending in a
  // separator gives an empty name, and one without a separator leaves the folder as it was.
  const struct {
    const char* path;
    std::string folder, name;
  } cases[] = {
      {"root/sd/music/a.mp3", "root/sd/music", "a.mp3"},
      {"a.mp3", "kept/folder", "a.mp3"},
      {"C:\\music\\b.ogg", "C:\\music", "b.ogg"},
      {"root/sd/odd\\name.mp3", "root/sd", "odd\\name.mp3"},
      {"root/sd/music/", "root/sd/music", ""},
      {"/c.wav", "", "c.wav"},
  };
  for (const auto& c : cases) {
    CMusicPlayer music;
    // A folder set beforehand shows the difference between a folder kept (the bare "a.mp3") and
    // one replaced by an empty string ("/c.wav").
    music.folder = "kept/folder";
    EXPECT_TRUE(music.play(c.path)) << c.path;
    EXPECT_EQ(music.getPath(), c.folder) << c.path;
    EXPECT_EQ(music.getName(), c.name) << c.path;
    EXPECT_EQ(music.getTitleInfo(3), c.name) << c.path;
  }
  // Each part keeps at most 511 bytes.
  CMoviePlayer movie;
  // The split comes before the cut. Cutting the whole 1201-byte path to 511 bytes first would lose
  // the separator and with it the name.
  EXPECT_TRUE(movie.play((longName + "/" + longName).c_str()));
  EXPECT_EQ(std::string(movie.getPath()), longName.substr(0, 511));
  EXPECT_EQ(std::string(movie.getName()), longName.substr(0, 511));
  // No path: nothing is taken.
  EXPECT_FALSE(movie.play(nullptr));
  EXPECT_EQ(std::string(movie.getName()), longName.substr(0, 511));
}

TEST(PlayerModel, TitleAndPath) {
  CMusicPlayer music;
  music.play("root/sd/music/song.mp3");
  // Only kind 3 gives a title, the file name; the other kinds give null, so a caller has to check
  // before using the text.
  for (int kind : {0, 1, 2, 4, -1}) EXPECT_EQ(music.getTitleInfo(kind), nullptr) << kind;
  // Trailing separators of both sorts are stripped, however many and however mixed; a path of
  // nothing else becomes empty.
  music.setPath("root/nand/music/\\//");
  EXPECT_STREQ(music.getPath(), "root/nand/music");
  music.setPath("///");
  EXPECT_STREQ(music.getPath(), "");
  // The calls the console's player would act on leave the model as it was.
  music.insert("root/sd/x.mp3");
  music.play(3);
  music.clear();
  music.prevSong();
  music.nextSong();
  music.sendCommand(2);
  EXPECT_STREQ(music.getName(), "song.mp3");
  EXPECT_STREQ(music.getPath(), "");
  for (const auto& list : music.playlists) EXPECT_TRUE(list.empty());
}

TEST(PlayerModel, StatusFromTheDesktopPlayerOrFixed) {
  // Milliseconds are cut to whole seconds, so 61999 gives 61, and negative positions become 0. A
  // length that is unknown or shorter than the position is replaced by the position: 75 s of -1
  // becomes 75 of 75, a full bar. Progress is cut down too: 61 of 180 is 338 thousandths for music
  // and 33 hundredths for movies.
  const struct {
    const char* name;
    bool answers;
    int positionMs, lengthS;
    int position, length, musicProgress, movieProgress;
  } cases[] = {
      {"a player at 61 s of 180 s", true, 61999, 180, 61, 180, 338, 33},
      {"no track: -1 and -1", true, -1, -1, 0, 0, 1000, 100},
      {"a stream with no length", true, 75000, -1, 75, 75, 1000, 100},
      {"past the length", true, 200000, 100, 200, 200, 1000, 100},
      {"at the start", true, 0, 180, 0, 180, 0, 0},
      {"a length of zero", true, 0, 0, 0, 0, 1000, 100},
      {"a position before the start", true, -5000, 100, 0, 100, 0, 0},
      {"the largest answers", true, INT_MAX, INT_MAX, INT_MAX / 1000, INT_MAX, 0, 0},
      {"a length of a hundred minutes", true, 3725000, 6000, 3725, 6000, 620, 62},
  };
  for (const auto& c : cases) {
    CFakeStatus desktop;
    desktop.answers = c.answers;
    desktop.answer = {c.positionMs, c.lengthS};
    CMusicPlayer music(&desktop);
    CMoviePlayer movie(&desktop);
    music.updateStatus();
    movie.updateStatus();
    // The two models share one source, and each refresh asks it exactly once.
    EXPECT_EQ(desktop.queries, 2) << c.name;
    // The casts give both pointers the common base type, without which the braced list would have
    // no single element type to loop over.
    for (const CMediaPlayer* model :
         {static_cast<const CMediaPlayer*>(&music), static_cast<const CMediaPlayer*>(&movie)}) {
      EXPECT_EQ(model->info[INFO_POSITION], c.position) << c.name;
      EXPECT_EQ(model->info[INFO_LENGTH], c.length) << c.name;
      // A desktop player tells nothing of the stream: the fixed values stand.
      EXPECT_EQ(model->info[INFO_BITRATE], 128000) << c.name;
      EXPECT_EQ(model->info[INFO_SAMPLERATE], 44100) << c.name;
      EXPECT_EQ(model->info[INFO_CHANNELS], 2) << c.name;
    }
    // The two scales differ: music counts progress to 1000, movies to 100. The bar widths of the
    // screens are worked out from these.
    EXPECT_EQ(music.getSongInfo(INFO_PROGRESS), c.musicProgress) << c.name;
    EXPECT_EQ(movie.getMovieInfo(INFO_PROGRESS), c.movieProgress) << c.name;
  }
}

// Back to a start's values: what the user chose and the file, but the status the next refresh
// gives.
TEST(PlayerModel, ResetForgetsTheChoicesAndTheFile) {
  CMusicPlayer music;
  music.play("root/sd/music/a.mp3");
  music.setPlaylist(3);
  music.setSongInfo(INFO_PLAYMODE, 2);
  music.setSongInfo(INFO_EQUALIZER, 7);
  music.setSongInfo(INFO_VOLUME, 85);
  // With no source this fills in the fixed status, so Reset has position, length and stream values
  // to clear as well as the choices.
  music.updateStatus();
  music.Reset();
  const CMusicPlayer fresh;
  for (int i = 0; i < INFO_COUNT; ++i) EXPECT_EQ(music.getSongInfo(i), fresh.getSongInfo(i)) << i;
  EXPECT_STREQ(music.getName(), "");
  EXPECT_STREQ(music.getPath(), "");
  EXPECT_EQ(music.getPlaylist(), 0);
}

TEST(PlayerModel, FixedStatusWithoutADesktopPlayer) {
  CFakeStatus silent;
  silent.answers = false;
  // Values unlike the fixed ones, so that taking them over in spite of the failed query would show
  // up below.
  silent.answer = {1, 1};
  CMusicPlayer music(&silent);
  CMoviePlayer movie;  // no source at all
  music.updateStatus();
  movie.updateStatus();
  EXPECT_EQ(music.getSongInfo(INFO_POSITION), 32);
  EXPECT_EQ(music.getSongInfo(INFO_LENGTH), 96);
  // 32 of 96 seconds is 333 thousandths; the movie's 48 of 128 is 37.5 hundredths, cut to 37.
  EXPECT_EQ(music.getSongInfo(INFO_PROGRESS), 333);
  EXPECT_EQ(music.getSongInfo(INFO_BITRATE), 128000);
  EXPECT_EQ(music.getSongInfo(INFO_SAMPLERATE), 44100);
  EXPECT_EQ(music.getSongInfo(INFO_CHANNELS), 2);
  EXPECT_EQ(movie.getMovieInfo(INFO_POSITION), 48);
  EXPECT_EQ(movie.getMovieInfo(INFO_LENGTH), 128);
  EXPECT_EQ(movie.getMovieInfo(INFO_PROGRESS), 37);
  // The movie screens read only position, length, volume and progress.
  for (int index : std::initializer_list<int>{INFO_BITRATE, INFO_SAMPLERATE, INFO_CHANNELS,
                                              INFO_PLAYMODE, INFO_EQUALIZER, 9}) {
    // The getter hides these from the movie screens although the refresh does store bitrate,
    // sample rate and channels in info.
    EXPECT_EQ(movie.getMovieInfo(index), -1) << index;
  }
  EXPECT_EQ(movie.getMovieInfo(INFO_VOLUME), 40);
  // The user's choices are not status: a refresh leaves them.
  music.setSongInfo(INFO_PLAYMODE, 2);
  music.setSongInfo(INFO_EQUALIZER, 7);
  music.setSongInfo(INFO_VOLUME, 85);
  music.updateStatus();
  EXPECT_EQ(music.getSongInfo(INFO_PLAYMODE), 2);
  EXPECT_EQ(music.getSongInfo(INFO_EQUALIZER), 7);
  EXPECT_EQ(music.getSongInfo(INFO_VOLUME), 85);
}
