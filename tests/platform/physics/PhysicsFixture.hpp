/*
 * Gives physics tests a running engine and short helpers that create a named object, place it on a
 * layer and attach a collider. The constructor finishes the still empty scene, so the helpers add
 * their objects to it afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/SphereCollider.hpp"

namespace platform::testing {

// An engine with a collision world and one loaded scene; objects made here are created at once.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() { engine.finishScene(scene); }

  GameObject& object(const std::string& name, const Vec3& position, int layer = 0,
                     GameObject* parent = nullptr) {
    GameObject& o = scene.createObject(name, parent);
    o.setLayer(layer);
    o.transform().setLocalPosition(position);
    return o;
  }
  // The position is local to the parent and places the object, not the collider's own centre. The
  // size is full edge lengths: a unit box at z = 2 has its near face at 1.5.
  BoxCollider& box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                   int layer = 0, GameObject* parent = nullptr) {
    auto& c = object(name, position, layer, parent).addComponent<BoxCollider>();
    c.setSize(size);
    return c;
  }
  SphereCollider& sphere(const std::string& name, const Vec3& position, float radius,
                         int layer = 0) {
    auto& c = object(name, position, layer).addComponent<SphereCollider>();
    c.setRadius(radius);
    return c;
  }

  // Must stay first: members initialize in declaration order, and the two references below are
  // obtained from the engine.
  Engine engine;
  PhysicsWorld& physics = engine.addSystem<PhysicsWorld>(engine);
  Scene& scene = engine.newScene("physics");
};

inline std::string nameOf(const Collider* c) { return c->gameObject().name(); }

}  // namespace platform::testing
