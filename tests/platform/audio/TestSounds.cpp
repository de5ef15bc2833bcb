/*
 * Writes a sine tone as a PCM WAV file, byte by byte, and manages a randomly named folder that
 * lives as long as its object.
 */
#include "platform/audio/TestSounds.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace test {
namespace {

// Sends the low byte first, as WAV requires, whatever the byte order of the host.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

void writeSineWav(const std::filesystem::path& path, float seconds) {
  constexpr std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The size counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // header, then two bytes a sample.
  put(out, 36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, rate, 4);
  put(out, rate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double s = std::sin(2 * 3.14159265358979 * 440 * i / rate) * 8000;
    put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
  }
}

TempFolder::TempFolder() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() / ("tether-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace test
