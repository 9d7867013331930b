/*
 * Checks loading, sharing and releasing of textures, sprites, atlases and materials against a
 * small content folder written to disk for each test. Resources are asked for by path without
 * extension, and a JSON description beside a picture or in its own folder gives the sprite shape,
 * atlas or material. RenderAssets is one instance for the whole process, so TearDown unloads
 * everything before the next test brings its own folder. The later tests load scenes to show what
 * a scene change releases and how missing or damaged files are reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneFiles.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Creates the parent folders as needed and replaces an existing file. Binary mode keeps the bytes
// as given on each platform.
void write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content folder of its own with a few pictures, made for each test.
class Assets : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before anything is loaded, since resource paths are resolved against this folder.
        Paths::setContent(dir_.path());
        const auto res = dir_ / "Resources";
        std::filesystem::create_directories(res / "Pics");
        Bitmap red(40, 20, {255, 0, 0, 255});
        ASSERT_TRUE(savePng(red, res / "Pics" / "red.png"));
        write(res / "Pics" / "dot.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='30'>"
              "<circle cx='25' cy='15' r='10' fill='#00ff00'/></svg>");
        // Describes red.png, found by the shared base name: the sprite takes a 20 by 20 part of
        // the 40 by 20 picture.
        write(res / "Pics" / "red.sprite.json",
              R"({"rect": [0, 0, 20, 20], "pivot": [0, 0], "pixelsPerUnit": 10})");
        ASSERT_TRUE(savePng(Bitmap(64, 32, {0, 0, 255, 255}), res / "Pics" / "sheet.png"));
        write(res / "Atlases" / "ui.atlas.json",
              R"({"texture": "Pics/sheet", "sprites": [
                   {"name": "left", "rect": [0, 0, 32, 32]},
                   {"name": "right", "rect": [32, 0, 32, 32], "pivot": [1, 0]}]})");
        write(res / "Shaders" / "grey.shader.json",
              R"({"name": "Sprites/VESKGrayScale", "effect": "Grayscale",
                  "effectParameter": "_EffectAmount", "floats": {"_EffectAmount": 1}})");
        write(res / "Materials" / "grey.mat.json",
              R"({"shader": "Sprites/VESKGrayScale", "floats": {"_EffectAmount": 0.25}})");
    }
    // The cache outlives the test, and the next one uses the same paths for files in another
    // folder.
    void TearDown() override { RenderAssets::instance().unloadAll(); }

    vesk::test::TempDir dir_;
};

TEST_F(Assets, PngAndSvgLoadAtTheirNaturalSize) {
    auto& assets = RenderAssets::instance();
    const Ref<Texture> png = assets.loadTexture("Pics/red");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width(), 40);
    EXPECT_EQ(png->getPixel(0, 0), (Color{1, 0, 0, 1}));
    const Ref<Texture> svg = assets.loadTexture("Pics/dot");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->width(), 50);
    EXPECT_EQ(svg->height(), 30);
    EXPECT_TRUE(svg->isVector());
    // Pixel (25, 15) is the centre of the circle, so it is pure green without blending at an edge.
    EXPECT_EQ(svg->getPixel(25, 15).g, 1.0f);
    EXPECT_EQ(assets.loadTexture("Pics/red"), png) << "loaded once";
}

TEST_F(Assets, VectorTexturesAreRasterisedAgainWhenDrawnLarger) {
    const Ref<Texture> svg = RenderAssets::instance().loadTexture("Pics/dot");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->rasterFor(1).width(), 50);
    // The requested scale is a minimum, not an exact size: asking for 3 gives a raster four times
    // as wide, 4 * 50 = 200.
    EXPECT_EQ(svg->rasterFor(3).width(), 200);
    EXPECT_EQ(svg->rasterFor(100).width(), 400) << "eight times at the most";
}

TEST_F(Assets, SpriteTakesItsShapeFromItsDescriptionOrTheWholePicture) {
    auto& assets = RenderAssets::instance();
    const Ref<Sprite> red = assets.loadSprite("Pics/red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rect(), (Rect{0, 0, 20, 20}));
    // 20 pixels at 10 per unit make 2 units, and the pivot (0, 0) puts the origin in the
    // rectangle's corner.
    EXPECT_EQ(red->bounds(), (Rect{0, 0, 2, 2}));
    const Ref<Sprite> dot = assets.loadSprite("Pics/dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->pixelsPerUnit(), 100);
    // With no description the whole 50 by 30 picture is used at 100 pixels per unit, 0.5 by 0.3
    // units, with the pivot in the middle.
    EXPECT_EQ(dot->bounds(), (Rect{-0.25f, -0.15f, 0.5f, 0.3f}));
}

TEST_F(Assets, AtlasSpritesByNameAndCopiesForTheCaller) {
    const Ref<SpriteAtlas> atlas = RenderAssets::instance().loadAtlas("Atlases/ui");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->spriteCount(), 2U);
    const auto right = atlas->getSprite("right");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->rect(), (Rect{32, 0, 32, 32}));
    // The pivot (1, 0) lies on the right edge, so the 0.32 units of width extend left from the
    // origin, from -0.32 to 0.
    EXPECT_EQ(right->bounds(), (Rect{-0.32f, 0, 0.32f, 0.32f}));
    EXPECT_NE(right.get(), atlas->find("right")) << "a copy";
    EXPECT_EQ(atlas->getSprite("middle"), nullptr);
}

TEST_F(Assets, MaterialCarriesItsShaderAndFloats) {
    const Ref<Material> grey = RenderAssets::instance().loadMaterial("Materials/grey");
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->shader().name, "Sprites/VESKGrayScale");
    EXPECT_EQ(grey->effect(), ShaderEffect::Grayscale);
    // The material's own 0.25 wins over the 1 that the shader file gives as its default.
    EXPECT_FLOAT_EQ(grey->effectAmount(), 0.25f);
    grey->setFloat("_EffectAmount", 3);
    EXPECT_FLOAT_EQ(grey->effectAmount(), 1) << "clamped";
    ASSERT_NE(Shader::find("Sprites/VESKGrayScale"), nullptr);
    EXPECT_EQ(Shader::find("Sprites/None"), nullptr);
}

TEST_F(Assets, UnloadingEmptiesEveryReferenceAndTheNextLoadReadsAgain) {
    auto& assets = RenderAssets::instance();
    const Ref<Sprite> red = assets.loadSprite("Pics/red");
    const Ref<Texture> texture = red->texture();
    EXPECT_TRUE(assets.unload(*red));
    // References do not keep an asset through an explicit unload; they turn empty, so holders have
    // to test them.
    EXPECT_FALSE(red);
    EXPECT_FALSE(texture) << "the texture loaded for it goes too";
    // This material was not loaded through RenderAssets, so there is nothing to unload.
    EXPECT_FALSE(assets.unload(Material()));
    EXPECT_TRUE(assets.loadSprite("Pics/red"));
}

TEST_F(Assets, TheFirstFrameAfterASceneLoadReleasesWhatOnlyTheEndedSceneUsed) {
    // Scene files name components by type, so the types must be registered before a scene is
    // loaded.
    registerRenderComponents();
    ASSERT_TRUE(savePng(Bitmap(8, 8, {0, 0, 255, 255}), dir_ / "Resources" / "Pics" / "blue.png"));
    write(dir_ / "scenes" / "First.json", R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Pics/red"}]}]})");
    write(dir_ / "scenes" / "Second.json", R"({"objects": [
        {"name": "B", "components": [{"type": "SpriteRenderer", "sprite": "Pics/dot"}]}]})");
    auto& assets = RenderAssets::instance();
    HeadlessDriver driver;
    driver.loadScene("First");
    SceneObject& kept = SceneObject::create("Kept");
    // Kept survives the scene change, and through its renderer so do the sheet sprite and texture.
    kept.dontDestroyOnLoad();
    kept.addComponent<SpriteRenderer>().setSprite(assets.loadSprite("Pics/sheet"));
    const Ref<Texture> held = assets.loadTexture("Pics/blue");
    // No reference is kept, yet the material still counts below after the scene change: this
    // release does not take it.
    assets.loadMaterial("Materials/grey");
    // Just the number is kept; a Ref held here would save the texture from the release that the
    // test is about.
    const std::uint64_t red = assets.loadTexture("Pics/red")->id();
    // Sprite and texture each of A and Kept, the held texture, the material.
    EXPECT_EQ(assets.loadedCount(), 6u);

    driver.loadScene("Second");
    // B's sprite and texture are added to the six while A's are still loaded.
    EXPECT_EQ(assets.loadedCount(), 8u) << "the frame drawn before the load still shows A";
    // The release happens in this frame, not in loadScene.
    driver.step();
    // A's sprite and texture went; B's came.
    EXPECT_EQ(assets.loadedCount(), 6u);
    EXPECT_TRUE(kept.getComponent<SpriteRenderer>()->sprite()->texture());
    EXPECT_TRUE(held) << "a reference of its own keeps it";
    EXPECT_TRUE(assets.loadMaterial("Materials/grey"));
    // A new id shows that the texture was loaded afresh rather than found in the cache.
    EXPECT_NE(assets.loadTexture("Pics/red")->id(), red) << "read again when asked for";
}

TEST_F(Assets, MissingResourcesAreEmptyAndBrokenOnesAreReportedOnceByTheirFile) {
    vesk::test::ConsoleCapture console;
    auto& assets = RenderAssets::instance();
    EXPECT_FALSE(assets.loadSprite("Pics/none"));
    // A path that climbs out of the resources folder is treated like a missing one: empty, with no
    // error.
    EXPECT_FALSE(assets.loadTexture("../outside"));
    EXPECT_TRUE(console.messages(LogType::Error).empty()) << "asking for nothing is no fault";
    const auto broken = dir_ / "Resources" / "Pics" / "broken.png";
    write(broken, "not a picture");
    // Six requests, through both the texture and the sprite, lead to one report, so the failure is
    // remembered as well as the successes.
    for (int use = 0; use < 3; ++use) {
        EXPECT_FALSE(assets.loadTexture("Pics/broken"));
        EXPECT_FALSE(assets.loadSprite("Pics/broken"));
    }
    EXPECT_EQ(console.count(broken.string()), 1u);
    // Setting the content folder, even to the same path, drops the remembered failures. The next
    // request reads the file again and reports it a second time.
    Paths::setContent(dir_.path());
    EXPECT_FALSE(assets.loadTexture("Pics/broken"));
    EXPECT_EQ(console.count(broken.string()), 2u) << "new content is read again";
}

TEST_F(Assets, TruncatedOrMalformedSvgIsRefusedNotDrawnHalf) {
    vesk::test::ConsoleCapture console;
    const std::string whole =
        "<?xml version='1.0'?><!-- art --><svg xmlns='http://www.w3.org/2000/svg' width='50' "
        "height='30'><g fill='#f00'><rect width='50' height='15'/></g><rect y='15' width='50' "
        "height='15' fill='#00f'/></svg>\n";
    write(dir_ / "Resources" / "Pics" / "whole.svg", whole);
    // The undamaged picture has to load first, or the refusals below could come from something all
    // the cases share.
    EXPECT_TRUE(RenderAssets::instance().loadTexture("Pics/whole"));
    // Besides the two cuts, these are an unclosed element, an attribute without quotes, a root
    // that is not svg, an empty file, and a second element after the root.
    const std::string cases[] = {
        whole.substr(0, whole.find("<rect y=")),  // cut between two shapes
        whole.substr(0, whole.size() / 2),
        "<svg width='5' height='5'><rect width='5' height='5'></svg>",
        "<svg width='5' height='5'><rect width=5 height='5'/></svg>",
        "<html><body/></html>",
        "",
        "<svg width='5' height='5'/><svg/>",
    };
    int n = 0;
    for (const std::string& text : cases) {
        // A new name for each case keeps a remembered failure of one from answering for the next,
        // and lets its single report be counted apart.
        const std::string name = "damaged" + std::to_string(n++);
        write(dir_ / "Resources" / "Pics" / (name + ".svg"), text);
        EXPECT_FALSE(RenderAssets::instance().loadSprite("Pics/" + name)) << text;
        EXPECT_EQ(console.count(name + ".svg"), 1u) << text;
    }
}

TEST_F(Assets, SceneFilesNameSpritesByPathAndAtlasSprites) {
    registerRenderComponents();
    write(dir_ / "scenes" / "Pics.json", R"({"objects": [
        {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "Pics/red",
                                      "color": [1, 1, 1, 0.5], "flipX": true,
                                      "sortingLayerName": "Default", "sortingOrder": 3}]},
        {"name": "B", "components": [{"type": "SpriteRenderer",
                                      "sprite": {"atlas": "Atlases/ui", "name": "left"}}]}]})");
    write(dir_ / "scenes" / "Broken.json", R"({"objects": [
        {"name": "C", "components": [{"type": "SpriteRenderer", "sprite": "Pics/none"}]}]})");
    HeadlessDriver driver;
    driver.loadScene("Pics");
    const Scene& scene = driver.runtime().scenes().activeScene();
    const auto* a = scene.find("A")->getComponent<SpriteRenderer>();
    EXPECT_EQ(a->sprite()->rect(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(a->color().a, 0.5f);
    EXPECT_TRUE(a->flipX());
    EXPECT_EQ(a->sortingOrder(), 3);
    EXPECT_EQ(scene.find("B")->getComponent<SpriteRenderer>()->sprite()->name(), "left");
    // Capturing starts after the first scene, so the count below covers the load of Broken alone.
    vesk::test::ConsoleCapture console;
    driver.loadScene("Broken");
    const Scene& holed = driver.runtime().scenes().activeScene();
    EXPECT_EQ(holed.name(), "Broken") << "a missing sprite is a hole, not a failed scene";
    EXPECT_FALSE(holed.find("C")->getComponent<SpriteRenderer>()->sprite());
    // The report names the path without an extension, as no file was found for it. Asking
    // loadSprite directly for a missing picture stays silent; a scene that names one does not.
    EXPECT_EQ(console.count((dir_ / "Resources" / "Pics" / "none").string()), 1u);
}

TEST(Sprites, RectMustLieInsideItsTextureAndPixelsPerUnitBePositive) {
    auto texture = Texture::create(10, 10);
    // From 5 with a width of 6 the rectangle would end at 11, one pixel past the texture; the
    // height, ending at 10, still fits.
    EXPECT_THROW(Sprite::create(*texture, {5, 5, 6, 5}), ArgumentError);
    EXPECT_THROW(Sprite::create(*texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 0),
                 ArgumentOutOfRangeError);
    const auto black = Texture::create(1, 1, Color::black());
    const auto pixel = Sprite::create(*black);
    // One pixel at the default 100 per unit is 0.01 units wide, and the centred pivot puts half of
    // it on each side of the origin.
    EXPECT_EQ(pixel->bounds(), (Rect{-0.005f, -0.005f, 0.01f, 0.01f}));
}

}  // namespace
}  // namespace engine
