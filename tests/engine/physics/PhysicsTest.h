/*
 * Gives physics tests their own headless frame loop, helpers that build named objects with
 * colliders, and queries that answer with names. The box and circle helpers go through object(),
 * and names given there are what find() and the query helpers work with later. The members are
 * public so that the case tables' free functions and lambdas can use them on a fixture passed by
 * reference. Nothing moves by physics until a test runs the driver.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace vesk::test {

// A headless frame loop with an empty scene, and shorthands for putting colliders in it.
class PhysicsTest : public ::testing::Test {
public:
    engine::SceneObject& object(const std::string& name, engine::Vector2 position,
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o =
            parent ? parent->createChild(name) : engine::SceneObject::create(name);
        // Set after the parent is known and given in world space: a child asked for at (0, 2.5)
        // under a parent at (0, 3) ends up 0.5 below it.
        o.transform().setPosition(position);
        return o;
    }
    engine::BoxCollider2D& box(const std::string& name, engine::Vector2 position,
                               engine::Vector2 size, engine::SceneObject* parent = nullptr) {
        auto& collider = object(name, position, parent).addComponent<engine::BoxCollider2D>();
        collider.setSize(size);
        return collider;
    }
    engine::CircleCollider2D& circle(const std::string& name, engine::Vector2 position,
                                     float radius, engine::SceneObject* parent = nullptr) {
        auto& collider = object(name, position, parent).addComponent<engine::CircleCollider2D>();
        collider.setRadius(radius);
        return collider;
    }
    engine::SceneObject& find(const std::string& path) {
        engine::SceneObject* found = driver.runtime().scenes().activeScene().find(path);
        // GoogleTest's ASSERT macros need a function returning void, so this uses EXPECT and
        // prints the path that was not found.
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    engine::PhysicsWorld& world() { return engine::PhysicsWorld::current(); }

    // Keeps the order and the number of the hits, so comparing the names also checks the sorting
    // and that no collider is reported twice.
    std::vector<std::string> namesAlong(engine::Vector2 origin, engine::Vector2 direction,
                                        float distance = engine::PhysicsWorld::kUnlimited) {
        std::vector<std::string> names;
        for (const auto& hit : world().raycastAll(origin, direction, distance)) {
            names.push_back(hit.collider->sceneObject().name());
        }
        return names;
    }
    std::vector<std::string> namesAt(engine::Vector2 point) {
        std::vector<std::string> names;
        for (const auto& collider : world().overlapPointAll(point)) {
            names.push_back(collider->sceneObject().name());
        }
        return names;
    }

    engine::HeadlessDriver driver;
};

}  // namespace vesk::test
