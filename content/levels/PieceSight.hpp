#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace platform {
class GameObject;
class Mesh;
class Scene;
}  // namespace platform

namespace game {
class MyButton;
}

namespace content {

// What a camera sees of a level scene as it stands now: rays against the triangles of every piece
// that is drawn (hooks, buttons, cables, antennas, plates), not against colliders, which differ
// from the shapes a player sees.
class PieceSight {
 public:
  // Face points of a button: its centre and two rings of eight on its cap.
  static constexpr int kFacePoints = 17;

  explicit PieceSight(const platform::Scene& level);

  // How many of the button's face points `eye` sees: in front of the face, and no drawn piece
  // other than the button's own lies between.
  int facePointsSeen(const game::MyButton& button, const platform::Vec3& eye) const;
  // The drawn object the ray meets first; nullptr for none.
  const platform::GameObject* firstDrawn(const platform::Vec3& origin,
                                         const platform::Vec3& direction) const;

 private:
  struct Drawn {
    const platform::GameObject* object;
    const platform::Mesh* mesh;
    platform::Mat4 toLocal;
    platform::Vec3 low, high;
  };
  // The nearest hit along origin + t * direction for t in (0, limit), of pieces not under `skip`.
  const Drawn* nearest(const platform::Vec3& origin, const platform::Vec3& direction, float limit,
                       const platform::GameObject* skip) const;

  std::vector<Drawn> drawn_;
};

// Whether `object` is `root` or lies under it.
bool isUnder(const platform::GameObject& object, const platform::GameObject& root);

}  // namespace content
