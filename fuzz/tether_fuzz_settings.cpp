// The settings reader on any settings.json: it never crashes, a file it refuses is kept aside
// byte for byte, and what it stores afterwards reads back the same.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Settings.hpp"

namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::FuzzFolder folder;
  platform::log::setQuiet(true);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto file = folder.path() / "settings.json";
  std::ofstream(file, std::ios::binary) << input;

  {
    platform::Settings settings(folder.path());
    // Refused: the file was moved aside whole, nothing stored in its place yet.
    if (!std::filesystem::exists(file) && readAll(file.string() + ".damaged-1") != input)
      std::abort();
    const int sound = settings.get("sound");
    settings.set("current", 1);

    platform::Settings again(folder.path());
    if (again.get("current") != 1 || again.get("sound") != sound) std::abort();
  }
  folder.empty();
  return 0;
}
