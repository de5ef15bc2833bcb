#pragma once
#include "platform/core/Component.hpp"

namespace game {

// An info button: the maker's web page.
class Info : public platform::Component {
 public:
  void OpenPage();

  void onCreate() override;
};

}  // namespace game
