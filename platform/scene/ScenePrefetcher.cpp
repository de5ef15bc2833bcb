/*
 * Runs scene reads ahead of their loads and hands each result to the load that asks for that name.
 * `prefetch` records the name and wakes `loop`, which reads with the mutex released and leaves the
 * result in `ready_`; without threads `beginFrame` does the reading in steps. `load` takes the
 * result through `takeReadAhead`, or reads on the spot when there is none. Scenes built or dropped
 * wait in `spent_` to be freed outside the load.
 */
#include "platform/scene/ScenePrefetcher.hpp"

#include "platform/core/Log.hpp"

namespace platform {

ScenePrefetcher::ScenePrefetcher(const SceneLoader& loader, std::string scenesDir)
    : loader_(loader), dir_(scenesDir.empty() ? loader.scenesDir() : std::move(scenesDir)) {}

ScenePrefetcher::~ScenePrefetcher() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // There is no thread to join before the first `prefetch`. A read under way is finished first,
  // because `loop` looks at `stopping_` only between reads.
  if (thread_.joinable()) thread_.join();
}

void ScenePrefetcher::prefetch(const std::string& name) {
  {
    const std::lock_guard lock(mutex_);
    if (wanted_ == name) return;
    wanted_ = name;
    started_ = false;
    discard(std::move(ready_));
    preparing_.reset();
  }
  if constexpr (!kThreaded) return;
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
}

void ScenePrefetcher::beginFrame(float) {
  if constexpr (kThreaded) return;
  spent_.clear();
  if (wanted_.empty()) return;
  if (!started_) {
    started_ = true;
    preparing_ = loader_.begin(pathOf(wanted_));
  }
  if (preparing_ && !preparing_->step()) takePrepared();
}

double ScenePrefetcher::restFor() const {
  // The same cases in which `beginFrame` has work: a read in progress, spent scenes to free, or a
  // wanted scene not begun.
  if (!kThreaded && (preparing_ || !spent_.empty() || (!wanted_.empty() && !started_))) return 0;
  return EngineSystem::restFor();
}

void ScenePrefetcher::takePrepared() {
  ready_ = preparing_->finish();
  preparing_.reset();
}

void ScenePrefetcher::discard(std::unique_ptr<PreparedScene> prepared) {
  if (prepared) spent_.push_back(std::move(prepared));
}

void ScenePrefetcher::loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] {
      return stopping_ || !spent_.empty() || (!wanted_.empty() && !started_);
    });
    if (stopping_) return;
    if (!spent_.empty()) {
      std::vector<std::unique_ptr<PreparedScene>> spent;
      spent.swap(spent_);
      lock.unlock();
      spent.clear();
      lock.lock();
      continue;
    }
    const std::string name = wanted_;
    // Also tells a repeated request apart: asking for A, then B, then A again during the read of A
    // leaves the name equal but this flag false, so that read is dropped and A is read anew.
    started_ = true;
    lock.unlock();
    std::unique_ptr<PreparedScene> prepared = loader_.prepare(pathOf(name));
    lock.lock();
    // Asked for something else meanwhile: this read goes (outside the lock, it may be large).
    if (wanted_ != name || !started_) {
      lock.unlock();
      prepared.reset();
      lock.lock();
      continue;
    }
    ready_ = std::move(prepared);
    changed_.notify_all();
  }
}

std::unique_ptr<PreparedScene> ScenePrefetcher::takeReadAhead(const std::string& name) {
  std::unique_lock lock(mutex_);
  if (wanted_ != name) {
    // Whatever was read ahead was for another scene: the thread drops it.
    wanted_.clear();
    discard(std::move(ready_));
    preparing_.reset();
    changed_.notify_all();
    return nullptr;
  }
  // Without a thread, a read not begun yet is done by the load itself, and what is left of one
  // begun is done now.
  if (preparing_) takePrepared();
  // With a thread this also covers a read not yet begun. Without one it is reached only with
  // `ready_` set, so the wait returns at once.
  if (kThreaded || ready_) changed_.wait(lock, [this] { return ready_ != nullptr; });
  wanted_.clear();
  return std::move(ready_);
}

bool ScenePrefetcher::load(Scene& scene, const std::string& name) {
  std::unique_ptr<PreparedScene> prepared = takeReadAhead(name);
  const bool readAhead = prepared != nullptr;
  if (readAhead)
    ++loadsReadAhead_;
  else
    prepared = loader_.prepare(pathOf(name));
  std::string error;
  const bool ok = loader_.build(*prepared, scene, &error);
  if (!ok) log::error(error);
  if (readAhead) {
    {
      const std::lock_guard lock(mutex_);
      discard(std::move(prepared));
    }
    changed_.notify_all();
  }
  return ok;
}

SceneSource ScenePrefetcher::source() {
  return [this](Scene& scene, const std::string& name) { return load(scene, name); };
}

}  // namespace platform
