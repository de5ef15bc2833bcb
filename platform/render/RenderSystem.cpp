#include "platform/render/RenderSystem.hpp"

#include <cstring>
#include <chrono>
#include <utility>

#include "platform/render/Camera.hpp"
#include "platform/render/MeshRenderer.hpp"
#include "platform/render/RenderContentChanges.hpp"
#include "platform/core/Screen.hpp"

namespace platform {

namespace {
// Folds values into one number that changes when any of them does.
class Signature {
 public:
  void add(std::uint64_t v) { h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2); }
  void add(float f) {
    std::uint32_t bits;  // std::bit_cast, which the web build's C++ library lacks
    std::memcpy(&bits, &f, sizeof bits);
    add(std::uint64_t(bits));
  }
  void add(const void* p) { add(std::uint64_t(reinterpret_cast<std::uintptr_t>(p))); }
  void add(const Color& c) {
    for (float f : {c.r, c.g, c.b, c.a}) add(f);
  }
  void add(const Rect& r) {
    for (float f : {r.x, r.y, r.width, r.height}) add(f);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

// What the draw list shows, in its order, apart from where.
std::uint64_t signatureOf(const std::vector<DrawItem>& items) {
  Signature s;
  for (const DrawItem& item : items) {
    const MeshRenderer& r = *item.renderer;
    s.add(&r);
    s.add(r.sharedMesh().get());
    s.add(r.sharedMesh()->geometryVersion());
    s.add(r.sharedMesh()->colorVersion());
    s.add(r.sharedMaterial().get());
    s.add(r.sharedMaterial()->version());
  }
  return s.value();
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<Backend> backend)
    : engine_(engine), backend_(std::move(backend)) {
  if (backend_) keepScreen();
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::keepScreen() {
  Screen& screen = engine_.screen();
  screen.setSize(backend_->drawableWidth(), backend_->drawableHeight());
  screen.setSafeArea(backend_->safeArea());
  screen.setPixelsPerDp(backend_->pixelsPerDp());
}

std::uint64_t RenderSystem::prepareFrame() {
  if (backend_) keepScreen();
  camera_ = Camera::main(engine_);
  // The draw list depends on transforms, activity, meshes, materials and the camera alone: while
  // none of them changed it is the one of the previous frame, and so is its part of the sum; while
  // only transforms and vertex colours changed it holds the same renderers, of which only those
  // that moved need a look.
  const DrawListState state{engine_.transformChanges(), meshColorChanges(), engine_.structureChanges(),
                            engine_.activityChanges(), renderContentChanges(), camera_};
  if (state != itemsState_) {
    if (camera_ && itemsState_ && itemsState_->sameRenderers(state)) {
      const bool reordered = moveDrawList(*camera_, itemsState_->transforms, items_);
      if (reordered || state.colors != itemsState_->colors) itemsSignature_ = signatureOf(items_);
    } else {
      if (camera_) {
        collectDrawList(engine_, *camera_, items_);
      } else {
        items_.clear();
      }
      itemsSignature_ = signatureOf(items_);
    }
    itemsState_ = state;
  }
  painter_.clear();
  if (overlay_) overlay_(painter_);

  Signature s;
  s.add(engine_.transformChanges());
  s.add(std::uint64_t(engine_.screen().width()));
  s.add(std::uint64_t(engine_.screen().height()));
  s.add(requests_);
  s.add(camera_);
  if (camera_) {
    for (float f : {camera_->verticalFieldOfView(), camera_->nearClip, camera_->farClip}) s.add(f);
    s.add(camera_->backgroundColor);
    s.add(camera_->viewport);
  }
  s.add(itemsSignature_);
  for (const Painter2D::Quad& q : painter_.quads()) {
    s.add(q.rect);
    s.add(q.color);
    s.add(q.texture.get());
    s.add(q.texture ? q.texture->version() : 0);
    s.add(q.uv);
    s.add(q.rotationDegrees);
  }
  return s.value();
}

bool RenderSystem::needsRedraw() {
  return alwaysRedraw_ || captureNext_ || prepareFrame() != drawnSignature_;
}

void RenderSystem::captureNextFrame() {
  captureNext_ = true;
  captured_.reset();
}

double RenderSystem::restFor() const {
  if (alwaysRedraw_ || captureNext_ || requests_ != requestsSeen_) return 0;
  return EngineSystem::restFor();
}

void RenderSystem::draw() {
  const auto start = std::chrono::steady_clock::now();
  requestsSeen_ = requests_;
  const std::uint64_t signature = prepareFrame();
  stats_ = {};
  if (!alwaysRedraw_ && !captureNext_ && signature == drawnSignature_) return;
  drawnSignature_ = signature;
  stats_.drawn = true;
  const bool capture = std::exchange(captureNext_, false);
  if (!backend_) return;

  backend_->drawFrame(camera_, items_, painter_, stats_);
  submitSeconds_ = secondsSince(start);
  if (measureGpu_) {
    const auto waitStart = std::chrono::steady_clock::now();
    backend_->finish();
    gpuSeconds_ = secondsSince(waitStart);
  }
  if (capture) captured_ = backend_->readFrame();
  backend_->present();
}

}  // namespace platform
