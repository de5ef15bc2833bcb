/*
 * Ties the puzzle's component classes to the names that scene files use for them. Each add call
 * registers one class, and the field calls chained to it expose members of that same class. A
 * component added without fields is known by its name alone.
 */
#include "game/core/CoreComponents.hpp"

#include "game/core/ElementCollider.hpp"
#include "game/core/ElementColor.hpp"
#include "game/core/End.hpp"
#include "game/core/EndStick.hpp"
#include "game/core/End_Cylinder.hpp"
#include "game/core/End_Look.hpp"
#include "game/core/GameControler.hpp"
#include "game/core/Hole.hpp"
#include "game/core/Hook.hpp"
#include "game/core/LifesUI.hpp"
#include "game/core/Look.hpp"
#include "game/core/MyButton.hpp"
#include "game/core/Part.hpp"
#include "game/core/Part_Element.hpp"
#include "game/core/Parts.hpp"
#include "game/core/Starter.hpp"
#include "game/core/Switcher.hpp"
#include "game/core/TestButton.hpp"
#include "game/core/Turner.hpp"
#include "game/core/TurnerLook.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace game {

// The strings are a contract with the scene files: renaming a class or member in C++ is harmless
// while its string stays, but a changed string no longer matches existing scenes.
void RegisterCoreComponents(platform::ComponentRegistry& registry) {
  registry.add<GameControler>("GameControler")
      .field("red", &GameControler::red)
      .field("basic", &GameControler::basic);
  registry.add<MyButton>("MyButton");
  registry.add<TestButton>("TestButton")
      .field("connectedHook", &TestButton::connectedHook)
      .field("connectedHook2", &TestButton::connectedHook2);
  registry.add<Hook>("Hook");
  registry.add<Parts>("Parts");
  registry.add<Part>("Part");
  registry.add<Part_Element>("Part_Element");
  registry.add<ElementCollider>("ElementCollider");
  registry.add<ElementColor>("ElementColor").field("shade", &ElementColor::shade);
  registry.add<Hole>("Hole");
  // The value is a layer mask, not a layer index; End passes it to its overlap query as it is.
  registry.add<End>("End").field("backerTransmittersLayer", &End::backerTransmittersLayer);
  registry.add<End_Cylinder>("End_Cylinder");
  registry.add<End_Look>("End_Look");
  // A piece left unset is allowed, since EndStick skips empty references when it shows or hides
  // them.
  registry.add<EndStick>("EndStick")
      .field("side_Short", &EndStick::side_Short)
      .field("side_Long", &EndStick::side_Long)
      .field("middle_Short", &EndStick::middle_Short);
  registry.add<LifesUI>("LifesUI").field("lifes", &LifesUI::lifes);
  registry.add<Look>("Look");
  registry.add<Starter>("Starter");
  registry.add<Switcher>("Switcher");
  registry.add<Turner>("Turner");
  registry.add<TurnerLook>("TurnerLook");
}

}  // namespace game
