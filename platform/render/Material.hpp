#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.hpp"
#include "platform/render/RenderContentChanges.hpp"

namespace platform {

enum class MaterialKind { Opaque, Transparent };

// Colour and blending of what a renderer draws: each vertex colour is multiplied by `color`.
// An opaque material ignores alpha; a transparent one blends by vertex alpha × material alpha.
// With edge lines, the border of each flat face of its meshes is drawn a little darker, a
// pixel or so wide at every distance, so touching boxes read apart. With contact shade, its faces
// darken a little where another opaque piece stands just in front of them: where pieces meet.
class Material {
 public:
  Material(std::string name, Color color, MaterialKind kind = MaterialKind::Opaque);

  const std::string& name() const { return name_; }
  const Color& color() const { return color_; }
  void setColor(const Color& c);
  float alpha() const { return color_.a; }
  void setAlpha(float a);
  MaterialKind kind() const { return kind_; }
  void setKind(MaterialKind k);
  bool transparent() const { return kind_ == MaterialKind::Transparent; }
  bool edgeLines() const { return edgeLines_; }
  void setEdgeLines(bool on);
  bool contactShade() const { return contactShade_; }
  void setContactShade(bool on);

  // A copy of its own, named "<name> (Instance)", for one renderer to change alone.
  std::shared_ptr<Material> instantiate() const;

  // Bumped on every change; lets drawing skip frames where nothing changed.
  std::uint64_t version() const { return version_; }

 private:
  void changed() {
    ++version_;
    noteRenderContentChange();
  }

  std::string name_;
  Color color_;
  MaterialKind kind_;
  bool edgeLines_ = false;
  bool contactShade_ = false;
  std::uint64_t version_ = 0;
};

}  // namespace platform
