/*
 * Loads the pictures once at creation, then each frame compares the level shown with the furthest
 * one reached and picks picture and scale from that one answer.
 */
#include "game/levels/iconSetting.hpp"

#include "game/core/RequiredParts.hpp"
#include "game/levels/LevelCounter.hpp"
#include "game/levels/LevelManager.hpp"
#include "platform/core/Assets.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Texture.hpp"
#include "platform/services/PublisherSdk.hpp"
#include "platform/ui/UiImage.hpp"

namespace game {

namespace {
std::shared_ptr<platform::Texture> loadPicture(const std::string& path) {
  // An unset path gives no picture; joined to the root it would name the asset folder itself.
  if (path.empty()) return nullptr;
  return platform::Texture::load((platform::assetsRoot() / path).string());
}
}  // namespace

void iconSetting::onCreate() {
  myImage = platform::refTo(gameObject().getComponent<platform::UiImage>());
  noAdsPicture = loadPicture(noAds);
  adsPicture = loadPicture(ads);
  skipPicture = loadPicture(skip);
  const auto* sdk = engine().findSystem<platform::PublisherSdk>();
  // Settled once here, so onFrame has just two pictures to choose between.
  if (!sdk || !sdk->servesAdverts()) adsPicture = skipPicture;
}

// Its two references may be wired after creation, as long as they are there when it first runs.
void iconSetting::onFirstFrame() {
  // onFrame follows both references unchecked, so they must be wired by now.
  RequiredParts(*this, "iconSetting")
      .Need(levelManager, "its levelManager")
      .Need(levelCounter, "its levelCounter")
      .AllPresent();
}

void iconSetting::onFrame() {
  // With levelOffset 1, currentLevel 7 and reachedLevel 8 the sum meets the limit and the advert
  // picture shows; at currentLevel 6 the arrow does.
  const bool advertNext =
      levelCounter->levelOffset + levelManager->currentLevel == levelManager->reachedLevel;
  const auto& wanted = advertNext ? adsPicture : noAdsPicture;
  if (myImage && myImage->picture() != wanted) myImage->setPicture(wanted);
  const platform::Vec3 scale =
      advertNext ? platform::Vec3(1.5f, 1.5f, 1) : platform::Vec3(-1.5f, 1.5f, 1);
  // Unchanged transforms let drawing and physics skip the frame.
  if (transform().localScale() != scale) transform().setLocalScale(scale);
}

}  // namespace game
