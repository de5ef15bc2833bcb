#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Engine.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/Image.hpp"
#include "platform/render/Painter2D.hpp"

namespace platform {

class Camera;

// Draws the loaded scenes through the main camera, then the UI overlay, at step 7 of the frame:
// opaque renderers first, then transparent ones from back to front. With no window it draws
// nothing (headless: no backend) but still tracks changes. A frame in which nothing drawn has changed is
// skipped (no drawing, no swap) to spare the battery.
class RenderSystem : public EngineSystem {
 public:
  struct Stats {
    int drawCalls = 0;
    int fullUploads = 0;   // renderers whose geometry was rewritten (moved, or a new mesh)
    int colorUploads = 0;  // renderers of which only the colours were rewritten
    bool drawn = false;    // false on a skipped frame
  };
  using Overlay = std::function<void(Painter2D&)>;

  // What frames are drawn with: a window's GL backend (render/gl, linked with SDL); headless
  // programs link none.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
    virtual ScreenInsets safeArea() const { return {}; }
    virtual float pixelsPerDp() const { return 1; }
    virtual void drawFrame(const Camera* camera, const std::vector<DrawItem>& items,
                           const Painter2D& ui, Stats& stats) = 0;
    // Waits until the GPU has drawn what was submitted.
    virtual void finish() = 0;
    virtual Image readFrame() = 0;
    virtual void present() = 0;
  };

  // None means headless.
  explicit RenderSystem(Engine& engine, std::unique_ptr<Backend> backend = nullptr);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void draw() override;
  // Whatever changed is drawn on the frame it changed; only a redraw asked for since, or drawing
  // every frame, needs another.
  double restFor() const override;
  bool headless() const { return backend_ == nullptr; }

  // True when anything drawn (transforms, meshes, materials, the camera, the set of visible
  // renderers, the screen size) changed since the last drawn frame, or a redraw was requested.
  bool needsRedraw();
  // For changes the system cannot see (the UI's own state): the next frame is drawn.
  void requestRedraw() { ++requests_; }
  // Draw every frame, changed or not (benchmarks, screenshots of animations).
  void setAlwaysRedraw(bool on) { alwaysRedraw_ = on; }

  // Fills the UI's quads, drawn after the 3D pass. It may run more than once a frame (change
  // detection compares its quads too), so it must only draw, never change state.
  void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

  // The next drawn frame is read back (before the swap) into `capturedFrame()`.
  void captureNextFrame();
  const std::optional<Image>& capturedFrame() const { return captured_; }

  const Stats& lastFrame() const { return stats_; }
  // Seconds spent on the CPU submitting the last drawn frame, and waiting for the GPU after it
  // (only measured while `setMeasureGpu(true)`: it stalls the pipeline).
  double submitSeconds() const { return submitSeconds_; }
  double gpuSeconds() const { return gpuSeconds_; }
  void setMeasureGpu(bool on) { measureGpu_ = on; }

 private:
  // The window's size, safe area and density, for the UI to lay itself out by.
  void keepScreen();
  // Gathers this frame's renderers and UI quads and sums up everything that shows in them.
  std::uint64_t prepareFrame();

  Engine& engine_;
  std::unique_ptr<Backend> backend_;
  Overlay overlay_;
  struct DrawListState {
    std::uint64_t transforms, colors, structure, activity, content;
    const Camera* camera;
    bool operator==(const DrawListState&) const = default;
    bool sameRenderers(const DrawListState& o) const {
      return structure == o.structure && activity == o.activity && content == o.content && camera == o.camera;
    }
  };
  Camera* camera_ = nullptr;
  std::optional<DrawListState> itemsState_;  // what `items_` was collected from
  std::uint64_t itemsSignature_ = 0;
  std::vector<DrawItem> items_;
  Painter2D painter_;
  std::optional<Image> captured_;
  bool captureNext_ = false;
  bool alwaysRedraw_ = false;
  bool measureGpu_ = false;
  std::uint64_t requests_ = 0;
  std::uint64_t requestsSeen_ = 0;  // requests_ at the last draw()
  std::optional<std::uint64_t> drawnSignature_;
  Stats stats_;
  double submitSeconds_ = 0;
  double gpuSeconds_ = 0;
};

}  // namespace platform
