/*
 * A component that binds its object's click to quitToggle() on creation and keeps the connection.
 */
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// The quit button.
class Quit : public platform::Component {
 public:
  void quitToggle();

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
