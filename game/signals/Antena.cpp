/*
 * Passes signals and numbers on to partner antennas, which hand them to their own Cable or Backer.
 * Channel kinds find partners in the list made at creation; the perspective kind searches for them
 * each frame along the camera's view and keeps them in connectedAntenas. The change between
 * contact and no contact from one frame to the next drives the inner dot and the sounds.
 */
#include "game/signals/Antena.hpp"

#include <algorithm>
#include <array>

#include "game/core/Look.hpp"
#include "game/signals/Backer.hpp"
#include "game/signals/Cable.hpp"
#include "game/core/Sounds.hpp"
#include "platform/audio/AudioManagerObject.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace game {

namespace {
// Must match the number of AntenaType values and of the visual variants, as ChangeType wraps and
// indexes by it.
constexpr int kKinds = 4;
constexpr float kDotSeconds = 0.1f;
}  // namespace

void Antena::onCreate() {
  // Without an audio manager the antenna still relays, but plays and stops no sounds.
  isItMain = engine().findFirst<platform::AudioManagerObject>() != nullptr;
  backer = gameObject().getComponent<Backer>();
  cable = gameObject().getComponentInChildren<Cable>();
  antenas.clear();
  for (Antena* a : engine().findAll<Antena>()) antenas.push_back(platform::refTo(a));
  cam = platform::refTo(platform::Camera::main(engine()));
  if (Look* body = gameObject().getComponentInChildren<Look>()) look = &body->transform();
  if (!backer || !cable || !look)
    platform::log::error("antenna \"" + gameObject().path() +
                         "\" lacks its own Backer, Cable or Look; it relays nothing there");
}

// The list from creation holds all kinds, and ChangeType can alter a kind later, so channel
// partners are compared at each call. Lined-up partners need no such test.
template <class F>
void Antena::ForEachSignalPartner(F f) {
  const auto& partners = antenaType == AntenaType::Perspective ? connectedAntenas : antenas;
  for (const auto& partner : partners) {
    Antena* other = partner.get();
    if (!other || other == this) continue;
    if (antenaType == AntenaType::Perspective || other->antenaType == antenaType) f(*other);
  }
}

void Antena::SendCable(SignalType sType) {
  ForEachSignalPartner([sType](Antena& other) { other.ReceiveCable(sType); });
}

// Skips partners without a look or cable, just as ReceiveCable does, so that the gathered reach
// matches what a real signal does.
void Antena::ReachThrough(SignalReach& reach) {
  ForEachSignalPartner([&reach](Antena& other) {
    if (other.look && other.cable) other.cable->Reach(reach);
  });
}

void Antena::ReceiveCable(SignalType sType) {
  if (!look || !cable) return;
  // The second tween is delayed by the length of the first, so the look swells to 1.25 in 0.15 s
  // and is back at 1 after 0.25 s.
  auto& tweens = engine().system<platform::TweenEngine>();
  tweens.scaleTo(look->gameObject(), 1.25f, 0.15f).setEase(platform::Ease::OutSine);
  tweens.scaleTo(look->gameObject(), 1.f, 0.1f).setDelay(0.15f);
  cable->Hit(sType);
}

void Antena::SendBacker(int num) {
  // Numbers go to every antenna of the kind, lined up or not.
  for (const auto& partner : antenas) {
    Antena* other = partner.get();
    if (other && other != this && other->antenaType == antenaType) other->ReceiveBacker(num);
  }
}

void Antena::ReceiveBacker(int num) {
  if (backer) backer->BackHit(num);
}

void Antena::StopSounds() {
  if (isItMain && connectedResult) Sounds::Stop(engine(), connectedResult);
}

void Antena::ChangeType() {
  // Wraps round: kind 3 becomes (3 + 1) % 4 = 0.
  const int kind = (static_cast<int>(antenaType) + 1) % kKinds;
  antenaType = static_cast<AntenaType>(kind);
  // The order must follow the enum's values, since the index is compared with the kind.
  const std::array<platform::GameObject*, kKinds> variants{type0.get(), type1.get(), type2.get(),
                                                           type3.get()};
  for (int i = 0; i < kKinds; ++i)
    if (variants[i]) variants[i]->setActive(i == kind);
}

void Antena::onFrame() {
  if (antenaType != AntenaType::Perspective) return;
  // Cleared before each search; with no camera it stays false, which ends a running contact.
  inContact = false;
  if (const platform::Camera* camera = cam.get()) {
    const platform::Vec3 view = camera->transform().forward();
    // A partner may lie nearer to the camera or farther away, so the line of sight is searched
    // both ways.
    FindPartnersAlong(view);
    FindPartnersAlong(-view);
  }
  if (inContact != wasInContact) {
    if (inContact)
      ContactBegan();
    else
      ContactEnded();
  }
  wasInContact = inContact;
}

void Antena::FindPartnersAlong(const platform::Vec3& direction) {
  auto& physics = engine().system<platform::PhysicsWorld>();
  const auto hits = physics.raycastAll(transform().position(), direction,
                                       platform::PhysicsWorld::kInfinity, layerPerspectiveAntena);
  for (const platform::RayHit& hit : hits) {
    Antena* other = hit.collider->gameObject().getComponentInParent<Antena>();
    if (!other || other == this) continue;
    // A partner already listed is not added again, or it would get each signal twice, but it still
    // keeps the contact alive.
    const bool known = std::any_of(connectedAntenas.begin(), connectedAntenas.end(),
                                   [&](const platform::Ref<Antena>& a) { return a == other; });
    if (!known) connectedAntenas.push_back(platform::refTo(other));
    inContact = true;
  }
}

void Antena::ContactBegan() {
  TweenInsideDot(1.f);
  if (!isItMain) return;
  Sounds::Play(engine(), "connector-plug");
  // The handle is kept so that ContactEnded or StopSounds can stop this sound.
  connectedResult = Sounds::Play(engine(), "connector-connected");
}

void Antena::ContactEnded() {
  connectedAntenas.clear();
  TweenInsideDot(0.4f);
  if (!isItMain) return;
  Sounds::Play(engine(), "connector-unplug");
  Sounds::Stop(engine(), connectedResult);
}

void Antena::TweenInsideDot(float scale) {
  if (platform::GameObject* dot = insideDot.get())
    engine().system<platform::TweenEngine>().scaleTo(*dot, scale, kDotSeconds);
}

}  // namespace game
