#include "platform/core/Engine.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace platform {

Engine::Engine() {
  frameList_.reserve(1024);
  afterFrameList_.reserve(1024);
  physicsList_.reserve(1024);
}

Engine::~Engine() {
  for (auto& r : routines_)
    if (!r.dead) r.handle.destroy();
  routines_.clear();
  // Scenes go before systems: colliders and renderers leave their systems as they are freed.
  scenes_.clear();
  systems_.clear();
}

// ---- frame loop ----

void Engine::runFrame(float dt) {
  readInput(dt);
  runFirstFrames();
  runPhysicsSteps(dt);
  runFrameCalls();
  runSystemUpdates(dt);
  runPhase(kPhaseAfterFrame);
  drawFrame();
  endFrame();
}

void Engine::readInput(float dt) {
  changesAtFrameStart_ = changeCount();
  frameNeededAt_ = std::numeric_limits<double>::infinity();
  time_.deltaTime = dt;
  time_.time += dt;
  ++time_.frameCount;
  for (auto& s : systems_) s->beginFrame(dt);
}

double Engine::restFor() const {
  if (changeCount() != changesAtFrameStart_ || !pendingLoads_.empty()) return 0;
  for (const RoutineSlot& r : routines_) {
    if (r.dead) continue;
    const auto& promise = r.handle.promise();
    // An unfinished operation is finished by a load (pending above) or by another thread's
    // result, which wakes the loop.
    if (promise.wait != Wait::Operation || promise.operation->isDone()) return 0;
  }
  double rest = std::max(0.0, frameNeededAt_ - time_.time);
  for (const auto& s : systems_) rest = std::min(rest, s->restFor());
  return rest;
}

void Engine::needFrameWithin(double seconds) {
  frameNeededAt_ = std::min(frameNeededAt_, time_.time + seconds);
}

void Engine::runPhysicsSteps(float dt) {
  physicsDebt_ += std::min(dt, kMaxCatchUp);
  // A small tolerance so that float frame times like 1/50 s land on whole steps.
  while (physicsDebt_ >= kPhysicsStep - 1e-6) {
    physicsDebt_ -= kPhysicsStep;
    ++time_.physicsSteps;
    time_.physicsTime += kPhysicsStep;
    runPhase(kPhasePhysicsStep);
    for (auto& s : systems_) s->physicsStep(kPhysicsStep);
    resumeRoutines(Wait::PhysicsStep);
  }
}

void Engine::runFrameCalls() {
  runPhase(kPhaseFrame);
  runPendingLoads();
  resumeRoutines(Wait::NextFrame);
  resumeRoutines(Wait::Operation);
}

void Engine::runSystemUpdates(float dt) {
  for (auto& s : systems_) s->frameUpdate(dt);
}

void Engine::drawFrame() {
  for (auto& s : systems_) s->draw();
}

void Engine::endFrame() {
  resumeRoutines(Wait::EndOfFrame);
  // Last, so that nothing run this frame is left holding an object that is gone.
  removeDestroyed();
}

void Engine::runPhase(Phase phase) {
  std::vector<Component*>& list = phase == kPhaseFrame        ? frameList_
                                  : phase == kPhaseAfterFrame ? afterFrameList_
                                                              : physicsList_;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->created_ || !c->firstFrameDone_ || !c->isActiveAndEnabled()) continue;
    switch (phase) {
      case kPhaseFrame: c->onFrame(); break;
      case kPhaseAfterFrame: c->onAfterFrame(); break;
      default: c->onPhysicsStep(); break;
    }
  }
}

void Engine::runFirstFrames() {
  if (firstFramePending_.empty()) return;
  // Both lists keep their room: components on inactive objects wait here frame after frame.
  std::vector<Component*>& pending = firstFrameRunning_;
  pending.swap(firstFramePending_);
  for (Component* c : pending) {
    if (c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) {
      firstFramePending_.push_back(c);
      continue;
    }
    c->firstFrameDone_ = true;
    if (c->phases_ & kPhaseFirstFrame) c->onFirstFrame();
  }
  pending.clear();
}

// ---- components and objects ----

void Engine::registerComponent(Component& c) {
  if (c.phases_ & kPhaseFrame) frameList_.push_back(&c);
  if (c.phases_ & kPhaseAfterFrame) afterFrameList_.push_back(&c);
  if (c.phases_ & kPhasePhysicsStep) physicsList_.push_back(&c);
}

void Engine::create(Component& c) {
  if (c.created_ || c.destroyed_) return;
  c.created_ = true;
  firstFramePending_.push_back(&c);
  c.onCreate();
}

void Engine::createSubtree(GameObject& root) {
  root.visit(
      [this](GameObject& o) {
        // Index loop: creation may add components; an object deactivated meanwhile waits.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
          if (!o.activeInHierarchy() || o.destroyed()) break;
          create(*o.components_[i]);
        }
        return true;
      },
      /*includeInactive=*/false);
}

void Engine::onActiveChanged(GameObject& o, bool active) {
  // Only what happens in a loaded scene, outside its set-up, could have been seen.
  if (announceActivity_ && o.scene().isLoaded() && listener_.activeChanged)
    listener_.activeChanged(o, active);
}

void Engine::queueDestroy(GameObject& o) {
  destroyQueue_.push_back(&o);
  needsCleanup_ = true;
  if (listener_.destroyed) listener_.destroyed(o);
}

void Engine::removeDestroyed() {
  if (!needsCleanup_) return;
  needsCleanup_ = false;
  // Hold every doomed object first: freeing a parent frees queued children with it.
  std::vector<std::shared_ptr<GameObject>> doomed;
  doomed.reserve(destroyQueue_.size());
  for (GameObject* o : destroyQueue_) doomed.push_back(o->shared_from_this());
  destroyQueue_.clear();

  auto gone = [](Component* c) { return c->destroyed_; };
  std::erase_if(frameList_, gone);
  std::erase_if(afterFrameList_, gone);
  std::erase_if(physicsList_, gone);
  std::erase_if(firstFramePending_, gone);
  std::erase_if(routines_, [](const RoutineSlot& r) { return r.dead; });

  for (auto& o : doomed) {
    if (GameObject* p = o->parent_) {
      std::erase_if(p->children_, [&](const auto& c) { return c == o; });
      o->parent_ = nullptr;
    } else {
      o->scene_->detach(*o);
    }
  }
  if (!doomed.empty()) structureChanged();
  doomed.clear();

  for (auto it = scenes_.begin(); it != scenes_.end();) {
    if ((*it)->unloading_) {
      structureChanged();
      const std::string name = (*it)->name();
      const bool report = (*it)->reportUnload_;
      it = scenes_.erase(it);
      if (report && listener_.sceneChanged) listener_.sceneChanged(name, false);
    } else {
      ++it;
    }
  }
}

// ---- scenes ----

Scene& Engine::newScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(*this, std::move(name)));
  return *scenes_.back();
}

void Engine::finishScene(Scene& scene) {
  if (scene.loaded_) return;
  scene.loaded_ = true;
  structureChanged();
  // Objects that switch themselves on or off while the scene sets itself up were never seen.
  const bool wasAnnouncing = announceActivity_;
  announceActivity_ = false;
  for (std::size_t i = 0; i < scene.roots_.size(); ++i) createSubtree(*scene.roots_[i]);
  announceActivity_ = wasAnnouncing;
  if (listener_.sceneChanged) listener_.sceneChanged(scene.name(), true);
}

Operation Engine::loadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  pendingLoads_.push_back({name, op, time_.frameCount});
  return op;
}

void Engine::runPendingLoads() {
  if (pendingLoads_.empty()) return;
  std::vector<PendingLoad> loads, later;
  for (auto& load : pendingLoads_)
    (load.requestedFrame < time_.frameCount ? loads : later).push_back(std::move(load));
  pendingLoads_.swap(later);
  for (auto& load : loads) {
    Scene& scene = newScene(load.name);
    if (!sceneSource_) log::error("no scene source to load \"" + load.name + "\" from");
    if (sceneSource_ && sceneSource_(scene, load.name)) {
      finishScene(scene);
    } else {
      // The source has said why. Whatever it built goes the way of an unloaded scene, so that
      // no list keeps a pointer to its components.
      unloadScene(scene);
    }
    load.operation->finish();
  }
}

void Engine::unloadScene(Scene& scene) {
  if (scene.unloading_) return;
  scene.unloading_ = true;
  scene.reportUnload_ = scene.loaded_;
  scene.loaded_ = false;
  structureChanged();
  for (const auto& root : scene.roots_) root->destroy();
  needsCleanup_ = true;
}

Scene* Engine::findScene(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->isLoaded() && s->name() == name) return s.get();
  return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_)
    if (s->isLoaded()) out.push_back(s.get());
  return out;
}

// ---- routines ----

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
    h.destroy();
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  h.promise().engine = this;
  h.promise().id = id;
  routines_.push_back({h, &owner, id});
  resume(routines_.back());
  return id;
}

void Engine::resume(RoutineSlot& slotRef) {
  // The slot vector may grow while the routine runs; find the slot again by id afterwards.
  const RoutineId id = slotRef.id;
  Routine::Handle h = slotRef.handle;
  const Routine::Handle prevRunning = running_;
  const bool prevStop = stopRunning_;
  running_ = h;
  stopRunning_ = false;
  h.promise().wait = Wait::None;
  h.resume();
  const bool stop = stopRunning_ || h.done();
  running_ = prevRunning;
  stopRunning_ = prevStop;
  if (!stop) return;
  for (auto& r : routines_)
    if (r.id == id) {
      r.dead = true;
      break;
    }
  needsCleanup_ = true;
  h.destroy();
}

void Engine::resumeRoutines(Wait kind) {
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineSlot& r = routines_[i];
    if (r.dead) continue;
    auto& promise = r.handle.promise();
    if (promise.wait != kind) continue;
    if (kind == Wait::Operation && !promise.operation->isDone()) continue;
    resume(routines_[i]);
  }
}

void Engine::stopRoutinesOf(const Component& c) {
  for (auto& r : routines_) {
    if (r.dead || r.owner != &c) continue;
    if (r.handle == running_) {
      stopRunning_ = true;  // freed once it next suspends
      continue;
    }
    r.dead = true;
    r.handle.destroy();
    needsCleanup_ = true;  // compaction at the end of the frame
  }
}

void Engine::stopRoutine(RoutineId id) {
  for (auto& r : routines_) {
    if (r.dead || r.id != id) continue;
    if (r.handle == running_) {
      stopRunning_ = true;
    } else {
      r.dead = true;
      r.handle.destroy();
      needsCleanup_ = true;
    }
    return;
  }
}

}  // namespace platform
