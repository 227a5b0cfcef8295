/*
 * Draws small scenes into a bitmap and checks the colour of single pixels, or how many pixels have
 * a colour, instead of comparing with stored images. RenderTest sets up a camera at a known scale;
 * a test spawns its objects, calls shoot(), then asks seen_at() or count() about that shot, which
 * stays as it was until the next shoot(). The tests at the end leave the scene aside: they load an
 * atlas from several threads, compare the painted sizes of place layers and fill an AtlasSpace
 * until it refuses.
 */
#include "engine/content/library.h"
#include "engine/core/loading.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/platform/store.h"
#include "engine/render/artwork.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/atlas_space.h"
#include "engine/render/backend/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/glitch.h"
#include "engine/render/picture.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/core/camera/camera_letter_box.h"
#include "playtest/temporary_folder.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

constexpr Pixel black{0, 0, 0, 255}, white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Allows each channel to be 3 off, as half of 255 has no exact byte. The channels are widened to
// int first, so that a difference below zero doesn't wrap round.
MATCHER_P(LooksLike, expected, "") {
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(arg) - glm::ivec4(expected)), glm::ivec4(3)));
}

/// Draws whatever a test tells it to.
class Sketch : public Drawable {
public:
    // Must be set before the first draw: calling an empty std::function throws.
    std::function<void(DrawList&)> strokes;

    void draw(DrawList& list) const override { strokes(list); }
};
DESCRIBE_DERIVED(Sketch, Drawable)

/// A 640 x 360 screen whose camera shows ten pixels a unit, with the pictures of tests/render/content.
class RenderTest : public WorldTest {
protected:
    RenderTest() {
        content::set_folders({content::default_folder() + "/../tests/render/content"});
        screen::set_size({640, 360});
        store::close();
        // At this distance 36 units fill the 360 pixels of height: 18 / 31.177 is 0.577, the
        // tangent of half a 60 degree view. Objects at another depth don't have ten pixels a unit.
        camera = spawn("{at: [0, 0, -31.177], Camera: {}}")->get<Camera>();
    }
    ~RenderTest() override {
        // The world goes first, while the folders and the screen size its objects were made with
        // still hold.
        world::reset();
        store::close();
        screen::set_size(size_before_);
        content::set_folders(folders_before_);
    }

    void shoot() { shot = screenshot(); }
    // Reads the last shot through the camera's present pose, so a camera that has moved needs a
    // new shoot() first. Screen points count y from the bottom and bitmap rows from the top: y =
    // 230 is row 360 - 1 - 230 = 129.
    Pixel seen_at(Point point) const {
        const vec2 pixel = camera->world_to_screen(point);
        return shot.at(int(pixel.x), shot.size.y - 1 - int(pixel.y));
    }
    // Counts exact matches only; a blended edge pixel belongs to no colour.
    int count(Pixel color) const { return int(std::ranges::count(shot.pixels, color)); }

    Ref<Camera> camera;
    Bitmap shot;

private:
    // Member initialisers run before the constructor's body, so these two hold the values from
    // before the test changed them.
    std::vector<std::string> folders_before_ = content::folders();
    glm::ivec2 size_before_ = screen::size();
};

TEST_F(RenderTest, EveryPictureThatCantBeDrawnIsFoundBeforeItIsShown) {
    const playtest::TemporaryFolder scratch;
    const std::string flag = files::read(content::find_file("art/flag.svg")).value();
    // Cut inside an attribute, and cut before the end of the first tag: that one loads, and fails only when drawn.
    for (const std::size_t cut : {std::size_t(40), flag.find('>')}) {
        SCOPED_TRACE(cut);
        files::replace(scratch.path() / fmt::format("art/cut{}.svg", cut), flag.substr(0, cut));
        content::set_folders({content::default_folder() + "/../tests/render/content", scratch.path().string()});
        // The sizeless picture belongs to the test content and is listed in both rounds, beside
        // the one just cut.
        EXPECT_THAT(undrawable_pictures(),
                    testing::UnorderedElementsAre(testing::HasSubstr(fmt::format("cut{}.svg", cut)),
                                                  testing::HasSubstr("sizeless.svg")));
        // Otherwise the second round would list the first cut as well.
        std::filesystem::remove(scratch.path() / fmt::format("art/cut{}.svg", cut));
    }
    // The scratch folder is still among the content folders from the last round. Loading this
    // picture by name must succeed, which shows why undrawable_pictures() can't rely on loading
    // alone.
    files::replace(scratch.path() / "art/unclosed.svg", flag.substr(0, flag.find('>')));
    EXPECT_NO_THROW(Picture::named("unclosed"));
}

TEST_F(RenderTest, PicturesTellTheirMeasuresAndTheirFaults) {
    const Picture flag = Picture::named("flag");
    // The area is measured from the pivot: the flag is 8 by 4 units, with its pivot on the left
    // edge, one unit above the bottom.
    EXPECT_EQ(flag.area(), (Bounds{{0, -1}, {8, 3}}));
    EXPECT_FALSE(flag.is_sliced());
    EXPECT_TRUE(Picture::named("frame").is_sliced());

    for (const auto& [name, complaint] : {std::pair{"nowhere", "no picture 'nowhere'"}, {"sizeless", "width"}})
        EXPECT_THAT([&] { spawn("\nSprite: {image: " + std::string(name) + "}"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("text:2"), testing::HasSubstr(complaint))));
}

TEST_F(RenderTest, ASpriteHangsOnItsPivotAndFlipsAboutIt) {
    const Ref<Sprite> sprite = spawn("Sprite: {image: flag}")->get<Sprite>();
    shoot();
    EXPECT_EQ(seen_at({1, 2}), red);
    EXPECT_EQ(seen_at({7, 2}), green);
    EXPECT_EQ(seen_at({1, -0.5f}), blue);
    EXPECT_EQ(seen_at({-1, 2}), black);

    // Flipping both ways turns the picture half round its pivot: the green seen at (7, 2) moves to
    // (-7, -2), and (1, 2) is left empty.
    sprite->flip_x = sprite->flip_y = true;
    shoot();
    EXPECT_EQ(seen_at({-7, -2}), green);
    EXPECT_EQ(seen_at({1, 2}), black);
}

TEST_F(RenderTest, SpritesAreLayeredAndBlended) {
    // Each case lays a second sprite over a red one. With equal order and depth the later one
    // wins; a greater z lies further from the camera and loses, but order counts before depth. At
    // z = -40 the sprite is behind the camera, which stands at -31.177. A negative scale mirrors
    // without hiding. An alpha of 7 acts as 1, and half of additive green leaves the red whole.
    const std::tuple<std::string, std::string, Pixel> cases[] = {
        {"", "color: 00ff00", green},
        {"", "color: 00ff00, order: -1", red},
        {"at: [0, 0, 1], ", "color: 00ff00", red},
        {"at: [0, 0, 1], ", "color: 00ff00, order: 1", green},
        {"at: [0, 0, -40], ", "color: 00ff00, order: 1", red},
        {"scale: 0, ", "color: 00ff00", red},
        {"scale: [-1, 1, 0], ", "color: 00ff00", green},
        {"", "color: [00ff00, 0.5]", {128, 128, 0, 255}},
        {"", "color: [00ff00, 7]", green},
        {"", "color: [00ff00, 0.5], additive: true", {255, 128, 0, 255}},
        {"", "color: 00ff00, flash: ffffff", white},
    };
    spawn("Sprite: {size: [4, 4], color: ff0000}");
    for (const auto& [pose, fields, expected] : cases) {
        const Ref<Object> second = spawn("{" + pose + "Sprite: {size: [4, 4], " + fields + "}}");
        shoot();
        EXPECT_THAT(seen_at({0, 0}), LooksLike(expected)) << pose << fields;
        // Takes the sprite out of the picture, so the next case is again laid over the red one
        // alone.
        second->set_active(false);
    }
}

TEST_F(RenderTest, SlicesKeepTheirBorderAndTilesTheirSize) {
    spawn("{at: [0, 10], Sprite: {image: frame, size: [30, 8]}}");
    spawn("{at: [-20, -10], Sprite: {image: flag, size: [20, 4], tiled: true}}");
    shoot();
    // The frame reaches from -15 to 15. Red at 14.5 and white at 13.5 show that its border stayed
    // narrow though the picture was stretched to 30 units.
    EXPECT_EQ(seen_at({14.5f, 10}), red);
    EXPECT_EQ(seen_at({13.5f, 10}), white);
    // The flag is 8 wide, so copies start at -20, -12 and -4, and the last is cut off at 0. So -11
    // is one unit into the second copy, -5 is seven units into it, -1 is in the third and 1 is
    // past the end.
    EXPECT_EQ(seen_at({-11, -8}), red);
    EXPECT_EQ(seen_at({-5, -8}), green);
    EXPECT_EQ(seen_at({-1, -8}), red);
    EXPECT_EQ(seen_at({1, -8}), black);
}

TEST_F(RenderTest, ALargePictureLosesNothingToItsEmptyParts) {
    spawn("Sprite: {image: islands, flip_x: true}");
    shoot();
    EXPECT_EQ(seen_at({12, 9}), white);
    // Sums the red channel rather than counting white pixels, so a half-lit edge pixel counts for
    // half. The expected light is that of three squares of 40 by 40 pixels, and a lost or doubled
    // part would miss it by far more than 20.
    int light = 0;
    for (const Pixel pixel : shot.pixels) light += pixel.r;
    EXPECT_NEAR(light / 255.0, 3 * 40 * 40, 20);
}

TEST_F(RenderTest, MixedSpritesShareOneCallAndUnseenOnesCostNone) {
    // The view is 64 units wide, so x = 200 is well outside it. Were this sprite drawn, it might
    // cost a call of its own.
    spawn("{at: [200, 0], Sprite: {image: islands}}");
    for (int index = 0; index < 50; ++index)
        spawn(index % 2 ? "Sprite: {image: flag, additive: true}" : "Sprite: {image: frame}");
    // Additive and plain sprites alternate here, so a call for each change of blending would make
    // about fifty.
    EXPECT_EQ(draw_offscreen(), 1);
}

TEST_F(RenderTest, GlyphsAreOutlinedAndClipped) {
    // A field whose distance rises from left to right: nothing, outline, letter.
    std::vector<std::uint8_t> ramp;
    for (int index = 0; index < 64 * 64; ++index) ramp.push_back(index % 64 * 4);
    const Glyph glyph = add_glyph(64, 64, ramp);
    // The clip starts at y = 0 and cuts off the lower half of the glyph: (5, 5) shows the letter,
    // (5, -5) the sprite behind it. That sprite's order of 500 doesn't lift it over the screen
    // pass.
    camera->add<Sketch>().strokes = [&](DrawList& list) {
        list.begin(Pass::Screen, 0);
        list.set_clip({{-300, 0}, {300, 300}});
        list.glyph(glyph, {{-300, -300}, {300, 300}}, {0, 1, 0}, {{1, 0, 0}, 0.5f});
    };
    spawn("Sprite: {size: [99, 99], color: 0000ff, order: 500}");
    shoot();
    EXPECT_EQ(seen_at({-8, 5}), blue);
    EXPECT_EQ(seen_at({-2, 5}), red);
    EXPECT_EQ(seen_at({5, 5}), green);
    EXPECT_EQ(seen_at({5, -5}), blue);
}

TEST_F(RenderTest, BackdropsCoverTheViewWhereverItGoes) {
    // The tint halves the red of the flag and its other colours have none, so a red channel of 255
    // in the bottom row can only come from the frame layer.
    spawn("Backdrop: {image: flag, color: 80ffff, fit: Tile, height: 0.37, parallax: [0.3, 0.3]}");
    spawn("Backdrop: {image: frame, fit: Bottom, height: 0.3, parallax: [0.5, 0.5], order: -99}");
    for (const vec2 place : {vec2(0), vec2(-777.7f, 431), vec2(5000, -900)}) {
        camera->set_position({place.x, place.y, -35});
        shoot();
        EXPECT_EQ(count(black), 0);
        for (int x = 0; x < shot.size.x; ++x) ASSERT_EQ(shot.at(x, shot.size.y - 1).r, 255) << x;
    }
}

TEST_F(RenderTest, BackdropsRollAndZoomWithTheCamera) {
    spawn("Backdrop: {image: flag, color: 80ffff, fit: Tile, height: 0.37, parallax: [0.3, 0.3]}");
    spawn("Backdrop: {image: frame, fit: Bottom, height: 0.3, parallax: [0.5, 0.5], order: -99}");
    // Counts the pixels of full red in the top row and in the bottom row; a count equal to the
    // width means that the frame layer fills that edge.
    const auto red_rows = [&] {
        int top = 0, bottom = 0;
        for (int x = 0; x < shot.size.x; ++x) {
            top += shot.at(x, 0).r == 255;
            bottom += shot.at(x, shot.size.y - 1).r == 255;
        }
        return std::pair(top, bottom);
    };
    camera->set_position({0, 0, -35});
    shoot();
    const Bitmap upright = shot;
    EXPECT_EQ(red_rows().second, shot.size.x);

    for (const float roll : {45.f, 90.f, 180.f, 270.f, 360.f}) {
        camera->set_local_rotation({0, 0, roll});
        shoot();
        EXPECT_EQ(count(black), 0) << roll;
    }
    // The last shot of the loop is the one at 360 degrees, so that angle must stay last. A few
    // pixels may differ, as the sine and cosine of a whole turn are not exact.
    int alike = 0;
    for (std::size_t at = 0; at < shot.pixels.size(); ++at) alike += shot.pixels[at] == upright.pixels[at];
    EXPECT_GT(alike, int(shot.pixels.size()) * 95 / 100) << "a whole roll comes back round";

    camera->set_local_rotation({0, 0, 180});
    shoot();
    EXPECT_EQ(red_rows().first, shot.size.x) << "upside down, the ground's edge is at the top";

    camera->set_local_rotation({0, 0, 0});
    camera->set_position({0, 0, -150});
    shoot();
    EXPECT_EQ(count(black), 0);
    EXPECT_EQ(red_rows().second, shot.size.x) << "zoomed out, the layer still meets the edge";
    int tall = 0;
    for (int y = 0; y < shot.size.y; ++y) tall += shot.at(shot.size.x / 2, y) != upright.at(shot.size.x / 2, y);
    EXPECT_GT(tall, shot.size.y / 4) << "and what it shows has shrunk";
}

TEST_F(RenderTest, AGradientTakesOnTheCamerasFlash) {
    spawn("Backdrop: {color: 0000ff}");
    run_frames(1);
    shoot();
    EXPECT_EQ(seen_at({0, 0}), blue);
    // No frame runs between this change and the next shot, so it must take effect in the drawing
    // itself.
    camera->background = {1, 0, 0};
    shoot();
    EXPECT_EQ(seen_at({0, 0}), red);
}

TEST_F(RenderTest, ScreenAndWorldPointsMatchUnderATiltedCamera) {
    // Ten units right of the middle are 320 + 100 = 420 pixels, five units up are 180 + 50 = 230.
    EXPECT_NEAR(camera->world_to_screen({10, 5}).x, 420, 0.1f);
    EXPECT_NEAR(camera->world_to_screen({10, 5}).y, 230, 0.1f);
    camera->set_local_rotation({8, -12, 130});
    camera->set_local_scale({2, 2, 0});
    camera->viewport = {0.25f, 0, 0.5f, 1};
    // A pixel stands for a whole ray, so the way back needs the depth, 6, at which to stop.
    EXPECT_LT(glm::distance(camera->screen_to_world(camera->world_to_screen({3, -4, 6}), 6), vec3(3, -4, 6)), 0.01f);
}

TEST_F(RenderTest, TheLetterBoxBarsWhatIsTooTallOrTooWide) {
    camera->background = {1, 1, 1};
    camera->add<CameraLetterBox>();
    // The options' choice of aspect is only shown there; the bars follow the screen alone.
    CameraLetterBox::LetterBoxSize = 1;
    // The view is kept between 16:9 and 21:9. 640 x 480 is too tall: 360 rows remain, with bars of
    // 60 above and below. 1280 x 360 is too wide: 360 * 21 / 9 = 840 columns remain, with bars of
    // 220. 720 x 360 lies between the two and gets no bars.
    const std::pair<glm::ivec2, Bounds> cases[] = {
        {{640, 480}, {{0, 60}, {640, 420}}},
        {{1280, 360}, {{220, 0}, {1060, 360}}},
        {{720, 360}, {{0, 0}, {720, 360}}},
    };
    for (const auto& [size, view] : cases) {
        screen::set_size(size);
        run_frames(1);
        shoot();
        EXPECT_EQ(canvas_area(), view);
        EXPECT_EQ(count(white), view.size().x * view.size().y);
        // White is the view and black the bars; together they must account for the whole screen,
        // with no blended row between them.
        EXPECT_EQ(count(white) + count(black), size.x * size.y);
    }
}

TEST_F(RenderTest, EachFilterHasItsOwnLookAndIsRemembered) {
    spawn("Backdrop: {image: flag, color: 8090a0, fit: Tile}");
    CameraLetterBox& letter_box = camera->add<CameraLetterBox>();
    // The fallback is -1, so a 0 means that adding the letter box has stored the choice.
    EXPECT_EQ(store::get_int("Shader", -1), 0);

    std::vector<Bitmap> looks;
    for (int number = 0; number <= 4; ++number) {
        letter_box.ApplyShader(number);
        shoot();
        // Every look is held against all the earlier ones and must differ from each in more than
        // half of the pixels.
        for (const Bitmap& other : looks) {
            int alike = 0;
            for (std::size_t at = 0; at < shot.pixels.size(); ++at) alike += shot.pixels[at] == other.pixels[at];
            EXPECT_LT(alike, shot.pixels.size() / 2) << number;
        }
        looks.push_back(shot);
    }
    // The loop ended with number 4, and a letter box made afterwards on another camera takes it up
    // from the store.
    EXPECT_EQ(spawn("{Camera: {depth: -5}, CameraLetterBox: {}}")->get<Camera>()->filter, Filter::Pixels);
    // A number beyond the known ones looks like number 0.
    letter_box.ApplyShader(9);
    EXPECT_TRUE(screenshot().pixels == looks[0].pixels);
}

TEST_F(RenderTest, TheGlitchBreaksUpThePictureOnlyWhileEnabledAndTearsItAtFullStrength) {
    spawn("Backdrop: {image: flag, color: 8090a0, fit: Tile}");
    const auto differing = [](const Bitmap& one, const Bitmap& other) {
        int count = 0;
        for (std::size_t at = 0; at < one.pixels.size(); ++at) count += one.pixels[at] != other.pixels[at];
        return count;
    };
    shoot();
    const Bitmap plain = shot;
    Glitch& glitch = camera->add<Glitch>();
    glitch.set_enabled(false);
    glitch.scrambling = Glitch::full_scrambling;
    shoot();
    EXPECT_EQ(differing(shot, plain), 0) << "switched off, it changes nothing";

    glitch.set_enabled(true);
    // With all three strengths at zero but the glitch enabled, this shot is the one to compare
    // with: the difference measured below then comes from the strengths, not from switching it on.
    glitch.scrambling = glitch.calibration = glitch.noise = 0;
    shoot();
    const Bitmap faint = shot;
    glitch.scrambling = Glitch::full_scrambling;
    glitch.calibration = 10;
    glitch.noise = 1;
    shoot();
    const int whole = int(shot.pixels.size());
    EXPECT_GT(differing(shot, faint), whole / 4) << "at full strength it tears, rolls and snows";
}

/// A large plain picture that notes how much of its kind is being painted at once.
class Slab : public Artwork {
public:
    static inline std::atomic<int> painting = 0, most_painting = 0;

    Bitmap paint() const override {
        const int now = ++painting;
        // Raises the record to now unless another thread has set a higher one. A failed exchange
        // loads the current record into most, so the loop compares afresh and no higher value is
        // overwritten.
        for (int most = most_painting; now > most && !most_painting.compare_exchange_weak(most, now);) {
        }
        // Keeps each painting open long enough for those on other threads to overlap with it;
        // otherwise the record could stay at 1.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --painting;
        return Bitmap(painted_size(), Pixel{255});
    }
    glm::ivec2 painted_size() const override { return {1400, 750}; }
};

// A scene of many large pictures must not have them all in memory at once while it loads: the painters keep only so
// far ahead of the uploads, however many cores there are.
TEST_F(RenderTest, ALoadPaintsOnlySoManyLargePicturesAhead) {
    draw_offscreen();
    const std::vector<Slab> slabs(24);
    std::vector<const Artwork*> artworks;
    // These pointers hold because the vector is const and never moves its elements.
    for (const Slab& slab : slabs) artworks.push_back(&slab);
    Atlas atlas;
    const std::int64_t uploads = loading::done(loading::Work::PictureUpload);
    atlas.load(artworks);
    EXPECT_EQ(loading::done(loading::Work::PictureUpload), uploads + 24);
    const size_t bytes = 1400 * 750 * sizeof(Pixel);
    // With a single core one painting at a time will do. hardware_concurrency() may also return 0
    // when it can't tell, and then this asks for nothing.
    EXPECT_GE(Slab::most_painting, std::min<size_t>(2, std::thread::hardware_concurrency()));
    // Allows one picture above the limit, for a painter that starts just before the limit is
    // reached.
    EXPECT_LE(size_t(Slab::most_painting) * bytes, Atlas::most_bytes_ahead + bytes);
    for (const Slab& slab : slabs) EXPECT_NE(atlas.place_of(slab).texture, 0u);
    // Looking up the places above must not have uploaded anything more.
    EXPECT_EQ(loading::done(loading::Work::PictureUpload), uploads + 24) << "all were loaded at once";
}

// A place's wide layers are painted at the same size in every place: drawn about as wide as the screen, a larger
// painting only costs its load time and memory.
TEST(PlaceLayers, EveryPlacePaintsItsWideLayersAlike) {
    const glm::ivec2 far = Picture::named("places/lagoon/far").file()->painted_size();
    EXPECT_EQ(far, glm::ivec2(1280, 673));
    for (const std::string& name : content::list_files("art/places", ".svg")) {
        const PictureFile& layer = *Picture::named("places/" + name).file();
        // Only layers 1920 wide are compared; narrower ones may be painted at any width.
        if (layer.pixels.x == 1920) {
            EXPECT_EQ(layer.painted_size().x, far.x) << name;
        }
    }
}

TEST(AtlasSpace, FillsUpWithoutOverlapAndReusesWhatIsGivenBack) {
    AtlasSpace space;
    const glm::ivec2 size{1200, 808};
    std::vector<Bounds> taken;
    // Ends when take() returns nothing, which is how a full space refuses.
    while (const auto corner = space.take(size)) {
        const Bounds box{*corner, *corner + size};
        EXPECT_LE(std::max(box.max.x, box.max.y), AtlasSpace::side);
        for (const Bounds& other : taken) EXPECT_TRUE(box.overlap(other).empty());
        taken.push_back(box);
    }
    // Three columns of 1200 and five rows of 808 take up 3600 by 4040.
    ASSERT_EQ(taken.size(), 3 * 5);
    space.give_back(taken[7].min, size);
    // With all else taken, the corner just given back is the one place where this size still fits.
    EXPECT_EQ(space.take(size), glm::ivec2(taken[7].min));
}

} // namespace
