#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace platform {
class Texture;
class UiImage;
}  // namespace platform

namespace game {

class LevelCounter;
class LevelManager;

// The icon on the right arrow: where the next step to the right is still locked, an advert sign
// (a rewarded advert unlocks it) or, with no publisher to serve adverts, a skip sign; the
// mirrored arrow picture everywhere else.
class iconSetting : public platform::Component {
 public:
  // Set on the object in the scene; the pictures are files under the asset root.
  platform::Ref<LevelManager> levelManager;
  platform::Ref<LevelCounter> levelCounter;
  std::string noAds;
  std::string ads;
  std::string skip;

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

 private:
  platform::Ref<platform::UiImage> myImage;
  std::shared_ptr<platform::Texture> noAdsPicture;
  std::shared_ptr<platform::Texture> adsPicture;
  std::shared_ptr<platform::Texture> skipPicture;
};

}  // namespace game
