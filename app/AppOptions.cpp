/*
 * Turns the command line into an AppOptions or a one-line error. parseOptions() looks each
 * argument up in two tables: flags, which act at once, and options that consume the next argument
 * through a setter that stores the value and says whether it is acceptable. The first bad argument
 * ends the parse and no options are returned, so a half-filled set never reaches the caller.
 */
#include "app/AppOptions.hpp"

#include <charconv>
#include <functional>
#include <map>

#include "platform/core/FloatText.hpp"

namespace app {

namespace {

// The whole string must be the number. from_chars stops at the first character it cannot use, so
// "12x" leaves p short of the end and is refused; an empty string, a leading space or a plus sign
// fails too, as does a value too large for int.
bool toInt(const std::string& s, int& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool toFloat(const std::string& s, float& out) { return platform::parseFloat(s, out); }

// "1280x720" splits at index 4 into 1280 and 720. "1280x720x2" is refused, because everything
// after the first x must be one number.
bool parseSize(const std::string& s, int& w, int& h) {
  const auto x = s.find('x');
  return x != std::string::npos && toInt(s.substr(0, x), w) && toInt(s.substr(x + 1), h) &&
         w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

std::string usage() {
  return "usage: tether [options]\n"
         "  --headless            no window and no sound device; frames run at an exact time\n"
         "  --frames N            stop after N frames\n"
         "  --frame-time S        seconds per frame (0.001 to 1), exactly, even in a window (headless\n"
         "                        default 1/60)\n"
         "  --scene NAME          scene to start with (default Main)\n"
         "  --data DIR            folder for stored settings and the log\n"
         "  --script FILE         play the timed actions of FILE\n"
         "  --trace               print what a player would notice, frame by frame\n"
         "  --screenshot FILE     save the last frame (or --screenshot-frame N) as a PNG\n"
         "  --screenshot-frame N  frame to save with --screenshot\n"
         "  --size WxH            window size (default 1280x720)\n"
         "  --fullscreen          start in full screen\n"
         "  --windowed            start in a window (the default)\n"
         "  --draw-every-frame    draw even when nothing on screen changed\n"
         "  --stats               at exit, print frames run and drawn, frame CPU times, allocations\n"
         "  --solve N             play the first N levels headless and print how each is finished\n"
         "  --publisher demo      the publisher stand-in: placeholder adverts and dialogs\n"
         "  --help                this text\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
  AppOptions o;
  using Setter = std::function<bool(const std::string&)>;
  const std::map<std::string, Setter> withValue = {
      {"--frames", [&](const std::string& v) { return toInt(v, o.frames) && o.frames >= 0; }},
      {"--frame-time",
       [&](const std::string& v) {
         o.exactFrameTime = true;
         // Shorter frames would take the game hours of frames to reach a second of play.
         return toFloat(v, o.frameTime) && o.frameTime >= 0.001f && o.frameTime <= 1;
       }},
      {"--scene", [&](const std::string& v) { return !(o.scene = v).empty(); }},
      {"--data", [&](const std::string& v) { return !(o.dataDir = v).empty(); }},
      {"--script", [&](const std::string& v) { return !(o.scriptPath = v).empty(); }},
      {"--screenshot", [&](const std::string& v) { return !(o.screenshotPath = v).empty(); }},
      {"--screenshot-frame",
       [&](const std::string& v) { return toInt(v, o.screenshotFrame) && o.screenshotFrame >= 0; }},
      {"--size", [&](const std::string& v) { return parseSize(v, o.width, o.height); }},
      {"--solve", [&](const std::string& v) { return toInt(v, o.solve) && o.solve > 0; }},
      {"--publisher", [&](const std::string& v) { return (o.demoPublisher = v == "demo") || v == "none"; }},
  };
  // The full screen and windowed flags write the same field, so the one given last wins.
  const std::map<std::string, std::function<void()>> flags = {
      {"--headless", [&] { o.headless = true; }},
      {"--fullscreen", [&] { o.fullscreen = true; }},
      {"--windowed", [&] { o.fullscreen = false; }},
      {"--draw-every-frame", [&] { o.drawEveryFrame = true; }},
      {"--trace", [&] { o.trace = true; }},
      {"--stats", [&] { o.stats = true; }},
      {"--help", [&] { o.help = true; }},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      f->second();
      continue;
    }
    auto s = withValue.find(a);
    if (s == withValue.end()) return {std::nullopt, "unknown option \"" + a + "\""};
    if (i + 1 >= args.size()) return {std::nullopt, "option " + a + " needs a value"};
    // Stepping i here keeps the value from being looked up as an option itself. The value is taken
    // as it stands: "--scene --trace" asks for a scene called "--trace" and does not turn the
    // trace on.
    const std::string& v = args[++i];
    if (!s->second(v)) return {std::nullopt, "bad value \"" + v + "\" for " + a};
  }
  return {o, ""};
}

}  // namespace app
