#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Signal.hpp"

namespace game {

// An info button: the maker's web page.
class Info : public platform::Component {
 public:
  void OpenPage();

  void onCreate() override;

 private:
  platform::Connection click;
};

}  // namespace game
