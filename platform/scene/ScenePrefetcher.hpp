#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/scene/SceneLoader.hpp"

namespace platform {

// Reads and checks a scene file ahead of its load, on a thread of its own, so that the frame that
// loads the scene only builds it. A load still completes on the frame it always did: it waits
// for a read still running, or reads at once a scene nobody asked for ahead, so play stays
// frame-exact however fast the thread is. Only the last scene asked for is kept. The browser
// build has no threads: there the read goes a part at the start of each frame from the next
// on (a large level takes a frame's time to parse), and the freeing of a spent one at the start
// of the next frame, which leaves the loading frame the building alone just the same.
class ScenePrefetcher : public EngineSystem {
 public:
  // Scene "Level3" is <scenesDir>/Level3.json (default: the loader's). The loader must outlive
  // this.
  explicit ScenePrefetcher(const SceneLoader& loader, std::string scenesDir = {});
  ~ScenePrefetcher() override;
  ScenePrefetcher(const ScenePrefetcher&) = delete;
  ScenePrefetcher& operator=(const ScenePrefetcher&) = delete;

  // Starts reading scene `name`; what was read for another scene is dropped.
  void prefetch(const std::string& name);
  // The engine's scene source: a scene read ahead is built from that read, any other read now.
  // A bad file logs its one error line when it is loaded, as without the read ahead.
  SceneSource source();
  void beginFrame(float dt) override;
  // Without threads, a read under way goes on at the next frame.
  double restFor() const override;
  // How many loads were built from a read ahead.
  int loadsReadAhead() const { return loadsReadAhead_; }

 private:
  std::string pathOf(const std::string& name) const { return dir_ + "/" + name + ".json"; }
  bool load(Scene& scene, const std::string& name);
  std::unique_ptr<PreparedScene> takeReadAhead(const std::string& name);
  // Without threads: the read being done a part a frame is finished.
  void takePrepared();
  // Hands a read to the thread to free; under the lock.
  void discard(std::unique_ptr<PreparedScene> prepared);
  void loop();
#ifdef __EMSCRIPTEN__
  static constexpr bool kThreaded = false;
#else
  static constexpr bool kThreaded = true;
#endif

  const SceneLoader& loader_;
  const std::string dir_;
  int loadsReadAhead_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string wanted_;                    // the scene asked for last; empty: none
  bool started_ = false;                  // the thread has taken `wanted_`
  std::unique_ptr<PreparedScene> ready_;  // what the thread read for `wanted_`
  std::unique_ptr<ScenePreparation> preparing_;  // without threads: the read of `wanted_` so far
  // Built or dropped: freed on the thread, away from the frame.
  std::vector<std::unique_ptr<PreparedScene>> spent_;
  bool stopping_ = false;
  std::thread thread_;                    // started by the first prefetch
};

}  // namespace platform
