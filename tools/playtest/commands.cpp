/*
 * Runs the text commands that drive a playtest. RunCommand splits the name off a line, finds it in
 * a table and hands the rest to a handler; the handlers share one signature, so a new command
 * needs only a function and a table entry. Handlers take their arguments from the front of the
 * text, check numbers before they act on the game, and answer with a JSON object or a failure,
 * which travels back unchanged.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include <csignal>

#include "career/career.h"
#include "engine/assets/video.h"
#include "engine/core/enum_names.h"
#include "engine/net/web.h"
#include "playtest/monkey.h"
#include "playtest/play.h"
#include "playtest/playtest.h"
#include "playtest/race_report.h"
#include "playtest/screen_reader.h"
#include "playtest/team_manager.h"
#include "services/analytics/analytics_service.h"

namespace pitwall {
namespace {

using Answer = Result<Json>;

// Turns a result without a value into an answer: a failure is passed on, and success becomes an
// empty object, to which the caller can add its own members.
Answer Done(const Result<>& result = {}) {
  PITWALL_TRY(result);
  return Json::object();
}

/// Removes the first word and returns it.
std::string_view TakeWord(std::string_view& text) {
  // Without a space, find returns npos, so the whole text is the word and nothing remains: "races
  // 3 idle" gives "races" and leaves "3 idle". Text that begins with a space would give an empty
  // word, so callers pass trimmed text.
  const std::string_view word = text.substr(0, text.find(' '));
  text = Trim(text.substr(word.size()));
  return word;
}

Result<float> ParseSeconds(std::string_view text) {
  constexpr float kTenYears = 3.2e8f;
  const std::optional<float> seconds = ParseNumber<float>(text);
  if (!seconds || *seconds < 0 || *seconds > kTenYears) return Fail("\"{}\" is not a number of seconds", text);
  return *seconds;
}

Answer WaitFor(Playtest& game, std::string_view rest) {
  const std::string_view what = TakeWord(rest);
  // Scene names and texts take the whole rest of the line, spaces included. Any other word must be
  // a number, so a misspelt "scene" fails as a bad number of seconds.
  if (what == "scene") return Done(game.WaitForScene(rest));
  if (what == "text") return Done(game.WaitForText(rest));
  const Result<float> seconds = ParseSeconds(what);
  PITWALL_TRY(seconds);
  game.Wait(*seconds);
  return Done();
}

Answer Click(Playtest& game, std::string_view target) { return Done(game.Click(target)); }

template <Result<> (Playtest::*kAction)(std::string_view, float)>
Answer ForSeconds(Playtest& game, std::string_view rest) {
  // The seconds come first so that the target can be all that remains, spaces included. This must
  // run before `rest` is used, because TakeWord shortens it.
  const Result<float> seconds = ParseSeconds(TakeWord(rest));
  PITWALL_TRY(seconds);
  return Done((game.*kAction)(rest, *seconds));
}

template <class KeyOrButton>
Answer Tap(Playtest& game, std::string_view name) {
  const std::optional<KeyOrButton> tapped = ParseEnum<KeyOrButton>(name);
  if (!tapped) return Fail("the game knows no \"{}\"", name);
  game.Tap(*tapped);
  return Done();
}

Answer Type(Playtest& game, std::string_view text) {
  // Spaces inside the text are kept, but those at its ends were already trimmed with the command
  // line.
  game.Type(text);
  return Done();
}

Answer MoveClock(Playtest& game, std::string_view text) {
  const Result<float> seconds = ParseSeconds(text);
  PITWALL_TRY(seconds);
  game.AdvanceClock(*seconds);
  // Lets the game run once at the new time before the answer is given.
  game.Step();
  return Done();
}

Answer SwitchNetwork(Playtest&, std::string_view state) {
  if (state != "on" && state != "off") return Fail("the network is either on or off");
  Slot<Web>().SetOnline(state == "on");
  return Done();
}

Answer Play(Playtest& game, std::string_view rest) {
  const std::string_view what = TakeWord(rest);
  if (what == "hub") return Done(PlayToHub(game));
  if (what == "grid") {
    if (rest.empty() || rest == "idle") return Done(PlayToGrid(game));
    if (rest == "sensible") return Done(PlayToGrid(game, Player::Sensible));
    return Fail("the player is idle or sensible: play grid sensible");
  }
  if (what == "races") {
    const std::optional<int> races = ParseNumber<int>(TakeWord(rest));
    if (!races || *races < 0) return Fail("play races takes a number of races");
    if (rest == "idle") return Done(PlayRaces(game, *races));
    if (rest != "sensible") return Fail("the player is idle or sensible: play races {} idle", *races);
    // The team is managed before each race, so the races are played one by one instead of in a
    // single call. The first failure ends the loop, and a count of 0 succeeds at once.
    for (int race = 0; race < *races; ++race) {
      PITWALL_TRY(PlayToHub(game, Player::Sensible));
      PITWALL_TRY(ManageTheTeam(game));
      PITWALL_TRY(PlayRaces(game, 1, Player::Sensible));
    }
    return Done();
  }
  return Fail("play hub, play grid [sensible], play races N idle or play races N sensible");
}

Answer RunMonkey(Playtest& game, std::string_view steps) {
  const std::optional<int> count = ParseNumber<int>(steps);
  if (!count || *count < 0) return Fail("monkey takes a number of steps");
  // The monkey starts a fresh random sequence from the game's seed each time, so two runs in one
  // session draw the same numbers, though the game may be in another state by then.
  return PlayMonkey(game, game.Seed(), *count);
}

Answer ReportUi(Playtest&, std::string_view) { return DescribeScreen(); }

Answer ReportRace(Playtest&, std::string_view) { return DescribeRace(); }

Answer SetWeather(Playtest& game, std::string_view weather) {
  const Result<> changed = ChangeWeather(weather);
  if (changed) game.Step();
  return Done(changed);
}
Answer ReportEvents(Playtest&, std::string_view) { return Json{{"events", Slot<AnalyticsService>().TakeEvents()}}; }

Answer ReportCareer(Playtest&, std::string_view) {
  Json groups = Json::object();
  Json cached = Json::object();
  for (const CloudDataGroup* group : ManagementData::GroupsInCacheOrder()) {
    const std::string id(group->GetDataID());
    groups[id] = *ParseJson(group->JsonExport());
    const std::string cache = group->GetCache();
    const Result<Json> parsed = ParseJson(cache);
    // An empty cache is reported as null and one that does not parse as its raw text, so a damaged
    // cache shows up in the answer instead of failing the command.
    cached[id] = cache.empty() ? Json() : parsed ? *parsed : Json(cache);
  }
  return Json{{"groups", groups}, {"cached", cached}};
}

Answer SaveScreenshot(Playtest& game, std::string_view file) {
  const Result<Picture> picture = game.Screenshot();
  PITWALL_TRY(picture);
  return Done(picture->SavePng(file));
}

/// `record FILE SECONDS FPS`: that many seconds of the game as an MP4 video; the first frame is drawn at once.
Answer Record(Playtest& game, std::string_view rest) {
  constexpr int kBitsPerSecond = 400000;
  constexpr int kMostFramesPerSecond = 60;
  const std::string file(TakeWord(rest));
  const Result<float> seconds = ParseSeconds(TakeWord(rest));
  PITWALL_TRY(seconds);
  const std::optional<int> fps = ParseNumber<int>(rest);
  if (!fps || *fps < 1 || *fps > kMostFramesPerSecond) return Fail("\"{}\" is no number of frames per second", rest);
  // The first picture is taken before the video exists, because the writer needs its size.
  Result<Picture> frame = game.Screenshot();
  PITWALL_TRY(frame);
  Result<std::unique_ptr<VideoWriter>> video = VideoWriter::Create(file, frame->Size(), *fps, kBitsPerSecond);
  PITWALL_TRY(video);
  // Waiting happens only between frames: 2 seconds at 30 frames per second make 60 frames and 59
  // waits. With 0 seconds no frame is added, but the video is still finished.
  const int frames = RoundToInt(*seconds * static_cast<float>(*fps));
  for (int i = 0; i < frames; ++i) {
    if (i > 0) {
      game.Wait(1.0f / static_cast<float>(*fps));
      frame = game.Screenshot();
      PITWALL_TRY(frame);
    }
    PITWALL_TRY((*video)->Add(*frame));
  }
  return Done((*video)->Finish());
}

Answer Kill(Playtest&, std::string_view) {
  // This signal cannot be caught, so no destructor runs and no answer is printed; the return only
  // satisfies the signature.
  std::raise(SIGKILL);
  return Done();
}

constexpr std::pair<std::string_view, Answer (*)(Playtest&, std::string_view)> kCommands[] = {
    {"career", ReportCareer},
    {"click", Click},
    {"clock", MoveClock},
    {"events", ReportEvents},
    {"gaze", ForSeconds<&Playtest::Gaze>},
    {"hold", ForSeconds<&Playtest::Hold>},
    {"key", Tap<Key>},
    {"kill", Kill},
    {"monkey", RunMonkey},
    {"network", SwitchNetwork},
    {"pad", Tap<PadButton>},
    {"play", Play},
    {"race", ReportRace},
    {"record", Record},
    {"screenshot", SaveScreenshot},
    {"type", Type},
    {"ui", ReportUi},
    {"wait", WaitFor},
    {"weather", SetWeather},
};

}  // namespace

Result<Json> RunCommand(Playtest& game, std::string_view line) {
  line = Trim(line);
  const std::string_view name = TakeWord(line);
  for (const auto& [known, run] : kCommands) {
    // By now `line` holds just the arguments: "wait 2" has become "wait" and "2". Names must match
    // exactly, including case.
    if (name == known) return run(game, line);
  }
  return Fail("unknown command \"{}\"", name);
}

}  // namespace pitwall
