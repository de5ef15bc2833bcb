#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"

namespace game {

class GameControler;

// The row of life icons: fades in as many as the level has lives, pops and fades one per life
// lost, and fades the row out when the game moves to another level.
class LifesUI : public platform::Component {
 public:
  // Set on the object in the scene: the icons in order, at least three.
  std::vector<platform::Ref<platform::GameObject>> lifes;

  void RestartLifes();
  void RemoveLife();
  void HideLifes();
  // The controller's basic colour changed: the hearts take it, keeping how far they show.
  void Retint();

  void onCreate() override;

 private:
  platform::Color basic;
  platform::Color red;
  platform::Ref<GameControler> gameControler;
  bool inert = false;
};

}  // namespace game
