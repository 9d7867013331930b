/*
 * Builds a text object from nothing and throws it in one call. Text and font are set before the
 * measuring because the flight's target is derived from the text's size, so longer words are aimed
 * further out. The returned object is already launched.
 */
#include "src/gametoolkit/FloatingText.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesh.h"
#include "src/gametoolkit/Geom.h"

namespace VeskUtils::Visual {

engine::SceneObject& FloatingText::makeFloatingText(const std::string& text,
                                                    engine::Vector3 position, engine::Color c,
                                                    const std::string& font) {
    engine::SceneObject& floating = engine::SceneObject::create("floatingT");
    floating.transform().setPosition(position);
    auto& mesh = floating.addComponent<engine::TextMesh>();
    mesh.setText(text);
    mesh.setColor(c);
    if (!font.empty()) {
        mesh.setFont(engine::Font::load(font));
    }
    floating.addComponent<engine::Rigidbody2D>();
    // Laid out now, so that its size is known before its first frame.
    mesh.lineCount();
    const engine::Rect size = mesh.bounds();
    // A text 2 wide and 1 high at the origin aims at (6, 3, 0).
    const engine::Vector3 target = position + engine::Vector3{size.width, size.height, 0} * 3;
    Geom::launchObj(floating, position, target, kLaunchVelocity);
    return floating;
}

}  // namespace VeskUtils::Visual
