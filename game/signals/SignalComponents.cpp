/*
 * Ties the signal network's component classes to the names scene files use for them, and their
 * designer-set fields to members. The strings are the contract with the scenes: a class or member
 * can be renamed in code as long as its string stays the same.
 */
#include "game/signals/SignalComponents.hpp"

#include "game/signals/Antena.hpp"
#include "game/signals/Backer.hpp"
#include "game/signals/BackerTransmitter.hpp"
#include "game/signals/ButtonChange.hpp"
#include "game/signals/Cable.hpp"
#include "game/signals/ExtenderRemover.hpp"
#include "game/signals/Transmitter.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace game {

void RegisterSignalComponents(platform::ComponentRegistry& registry) {
  registry.add<Cable>("Cable");
  registry.add<Transmitter>("Transmitter");
  registry.add<ButtonChange>("ButtonChange").field("lookTypes", &ButtonChange::lookTypes);
  // The table maps the names a scene may give to enumerators, so a new AntenaType needs a row here
  // before scenes can name it.
  registry.add<Antena>("Antena")
      .field("antenaType", &Antena::antenaType,
             {{"Zero", AntenaType::Zero},
              {"One", AntenaType::One},
              {"Two", AntenaType::Two},
              {"Perspective", AntenaType::Perspective}})
      .field("type0", &Antena::type0)
      .field("type1", &Antena::type1)
      .field("type2", &Antena::type2)
      .field("type3", &Antena::type3)
      .field("insideDot", &Antena::insideDot);
  registry.add<Backer>("Backer").field("numbers", &Backer::numbers);
  registry.add<BackerTransmitter>("BackerTransmitter");
  registry.add<ExtenderRemover>("ExtenderRemover");
}

}  // namespace game
