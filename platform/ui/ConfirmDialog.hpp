#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace platform {

class Engine;

// A question over everything, with a button that goes ahead and one that does not (the back key
// is the second). It lives in a scene of its own; its backdrop takes every press meanwhile.
class ConfirmDialog : public Component {
 public:
  static constexpr const char* kScene = "Dialog";

  // Replaces a dialog already open. `confirmed` runs once, on the confirm button, after the
  // dialog has closed.
  static ConfirmDialog& open(Engine& engine, const std::string& question,
                             const std::string& confirmLabel, const std::string& cancelLabel,
                             std::function<void()> confirmed);
  // Whether one is open now.
  static bool showingIn(const Engine& engine);

  void confirm();
  void cancel();
  void onFrame() override;

 private:
  std::function<void()> confirmed_;
  std::vector<Connection> clicks_;
};

}  // namespace platform
