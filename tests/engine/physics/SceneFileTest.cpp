/*
 * Writes a template as JSON, builds a scene object from it and checks that the physics components
 * carry the values from the text. The template folder is set and the component types are
 * registered before the template is loaded. The same checks then run on a copy of the live object,
 * so loading and copying are held to one expectation.
 */
#include <filesystem>
#include <fstream>

#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/TempDir.h"

namespace vesk::test {
namespace {

constexpr const char* kCrate = R"({
    "name": "Crate",
    "transform": {"position": [1, 2, 0]},
    "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0.5,
         "freezeRotation": true},
        {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true},
        {"type": "CircleCollider2D", "radius": 0.25, "enabled": false}
    ]})";

void expectCrate(const engine::SceneObject& crate) {
    const auto* body = crate.getComponent<engine::Rigidbody2D>();
    // A failed ASSERT leaves only this helper, not the calling test; it keeps the lines below from
    // using a null pointer.
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    const auto* box = crate.getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (engine::Vector2{2, 3}));
    EXPECT_EQ(box->offset(), (engine::Vector2{0.5f, 0}));
    EXPECT_TRUE(box->isTrigger());
    // For the copy, this also shows that its collider belongs to the copy's own body and not to
    // the original's.
    EXPECT_EQ(box->attachedRigidbody(), body);
    const auto* circle = crate.getComponent<engine::CircleCollider2D>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius(), 0.25f);
    EXPECT_FALSE(circle->enabled());
}

TEST_F(PhysicsTest, ScenesAndTemplatesSetThePhysicsFields) {
    TempDir content;
    std::filesystem::create_directories(content / "prefabs");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // library reads it.
    std::ofstream(content / "prefabs" / "Crate.json") << kCrate;
    engine::TemplateLibrary::instance().setFolder(content / "prefabs");
    engine::registerPhysicsComponents();

    engine::SceneObject& crate =
        engine::instantiate(engine::TemplateLibrary::instance().load("Crate"));
    expectCrate(crate);
    // The box reaches from x = 0.5 to 2.5; the disabled circle is not there.
    EXPECT_EQ(namesAt({2.4f, 3.4f}), std::vector<std::string>{crate.name()});
    EXPECT_EQ(namesAt({1, 2}), std::vector<std::string>{crate.name()});
    // The disabled circle is centred on this point too, so the name cannot tell which collider
    // answered; the id can.
    EXPECT_EQ(world().overlapPointAll({1, 2}).at(0)->physicsId(),
              crate.getComponent<engine::BoxCollider2D>()->physicsId());

    engine::SceneObject& copy = engine::instantiate(crate);
    expectCrate(copy);
}

}  // namespace
}  // namespace vesk::test
