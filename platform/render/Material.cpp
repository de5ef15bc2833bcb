/*
 * Setters compare before they store, so writing the value already held leaves the version alone
 * and reports no change to the renderer.
 */
#include "platform/render/Material.hpp"

namespace platform {

Material::Material(std::string name, Color color, MaterialKind kind)
    : name_(std::move(name)), color_(color), kind_(kind) {}

void Material::setColor(const Color& c) {
  if (c == color_) return;
  color_ = c;
  changed();
}

void Material::setAlpha(float a) { setColor({color_.r, color_.g, color_.b, a}); }

void Material::setKind(MaterialKind k) {
  if (k == kind_) return;
  kind_ = k;
  changed();
}

void Material::setEdgeLines(bool on) {
  if (on == edgeLines_) return;
  edgeLines_ = on;
  changed();
}

void Material::setContactShade(bool on) {
  if (on == contactShade_) return;
  contactShade_ = on;
  changed();
}

// The constructor takes neither flag, so both are copied by hand; a new setting must be added here
// too. The copy's version starts at 0.
std::shared_ptr<Material> Material::instantiate() const {
  auto copy = std::make_shared<Material>(name_ + " (Instance)", color_, kind_);
  copy->edgeLines_ = edgeLines_;
  copy->contactShade_ = contactShade_;
  return copy;
}

}  // namespace platform
