/*
 * Draws a frame: the world through each camera in order of depth, then the screen pass on top. For
 * each camera that shows the world, the drawables fill one shared draw list, which the batcher
 * turns into draw calls, and the camera's filters then pass the result from one texture to the
 * next. Pictures are loaded into the atlas at the first frame after the count of scene loads has
 * changed. The list is reused, so the order of the cameras decides what it holds when the screen
 * pass comes.
 */
#include "engine/render/renderer.h"

#include "engine/content/library.h"
#include "engine/platform/screen.h"
#include "engine/render/backend/batcher.h"
#include "engine/render/backend/filter_pass.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/glitch.h"
#include "engine/render/picture_file.h"

namespace engine {
namespace {

// Returns the filters in the order they are applied: a live glitch first, then the camera's own.
// That makes two at most, which is as many as asides_ has room for.
std::vector<FilterPass::Settings> filters_of(const Camera& camera) {
    std::vector<FilterPass::Settings> filters;
    if (const Ref<Glitch> glitch = camera.get<Glitch>(); glitch && glitch->live())
        filters.push_back(
            {"GLITCH",
             {clamp01(glitch->scrambling / Glitch::full_scrambling), glitch->calibration, clamp01(glitch->noise)}});
    switch (camera.filter) {
    case Filter::None: break;
    case Filter::Television: filters.push_back({"TELEVISION"}); break;
    case Filter::VideoTape: filters.push_back({"VIDEO_TAPE"}); break;
    case Filter::Comic: filters.push_back({"COMIC"}); break;
    case Filter::Pixels: filters.push_back({"PIXELS"}); break;
    }
    return filters;
}

// A box of pixels in a framebuffer.
struct Surface {
    GLuint framebuffer;
    Bounds area;

    void bind() const {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(area.min.x, area.min.y, area.size().x, area.size().y);
        // glClear heeds the scissor box but not the viewport, so without this test clearing one
        // camera's box would wipe the whole framebuffer.
        glEnable(GL_SCISSOR_TEST);
        scissor(area);
    }

    void clear(Color color) const {
        bind();
        glClearColor(color.r, color.g, color.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

DESCRIBE(Glitch, scrambling, calibration, noise)

class Renderer::Implementation {
public:
    int draw(GLuint framebuffer) {
        load_scene_pictures();
        draw_calls_ = 0;
        const Surface whole{framebuffer, {vec2(0), screen::size()}};
        const Ref<Camera> main = Camera::main();
        List<Ref<Camera>> cameras = find_all<Camera>();
        // Lowest depth first, so that higher ones paint over it. Cameras of equal depth keep the
        // order in which they were found.
        std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });

        // What lies under a camera that fills the screen need not be painted.
        const auto first = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [&](const Ref<Camera>& camera) {
            // The search runs from the top down and so stops at the uppermost camera that covers
            // everything.
            return camera->pixel_area() == whole.area;
        });
        // With no such camera some pixels may stay bare, so all are blackened first. Otherwise the
        // cameras below it are dropped: of A, B and C with B filling the screen, B and C remain.
        if (first == cameras.rend())
            whole.clear({0, 0, 0});
        else
            cameras.erase(cameras.begin(), std::prev(first.base()));
        for (const Ref<Camera>& camera : cameras) draw_camera(*camera, {framebuffer, camera->pixel_area()});

        // The list is the main camera's by now, as that is the last to show the world.
        if (!main) collect(glm::mat4{0}, Pose{}, whole.area);
        // Goes straight to the framebuffer, after the cameras are done, so no camera's filter
        // touches it.
        draw_pass(Pass::Screen, {framebuffer, canvas_area()});
        return draw_calls_;
    }

private:
    void load_scene_pictures() {
        // Stores the new count and compares the old one with it, so the rest runs once per change.
        // While the count is still 0, nothing is loaded.
        if (std::exchange(scene_loads_, scenes::loads()) == scenes::loads()) return;
        std::vector<const PictureFile*> files;
        for (const Asset* asset : content::assets_in_use())
            if (const auto* file = dynamic_cast<const PictureFile*>(asset)) files.push_back(file);
        // The large ones first: they pack better, and no thread is left with one at the end. The letters go before
        // them, all together on the first shared page, as a line of text that spans two pages costs a call a letter.
        std::ranges::stable_sort(files, std::greater(), [](const PictureFile* file) { return file->pixels.y; });
        std::vector<const Artwork*> artworks = all_glyphs();
        artworks.insert(artworks.end(), files.begin(), files.end());
        atlas_.keep_only(artworks);
        atlas_.load(artworks);
    }

    void collect(const glm::mat4& projection, const Pose& pose, const Bounds& area) {
        // The list holds one camera's view at a time. Each drawable is guarded, so one that throws
        // is reported and the others still draw.
        list_.reset(projection, pose.position, area.size().x / area.size().y, pose.angle);
        for (Component* drawable : world::find_components(type_of<Drawable>()))
            drawable->guarded([&] { static_cast<Drawable*>(drawable)->draw(list_); });
    }

    void draw_camera(const Camera& camera, const Surface& surface) {
        // Returns before collecting, so the list keeps what an earlier camera put there.
        if (!camera.shows_world) return surface.clear(camera.background);
        const Pose& pose = camera.object().drawn_pose();
        collect(camera.projection(pose), pose, surface.area);

        // Each filter reads what the step before it drew aside; the last step draws on the surface itself.
        const std::vector<FilterPass::Settings> filters = filters_of(camera);
        // With two filters the world goes to aside 0, the first filter reads that and draws on
        // aside 1, and the second reads aside 1 and draws on the surface. Without filters, step 0
        // is the surface itself.
        const auto destination = [&](size_t step) -> Surface {
            if (step == filters.size()) return surface;
            gl::fit(asides_[step], surface.area.size());
            return {asides_[step]->id(), {vec2(0), surface.area.size()}};
        };
        destination(0).clear(camera.background);
        draw_pass(Pass::World, destination(0));
        for (size_t step = 0; step < filters.size(); ++step) {
            destination(step + 1).bind();
            // Wrapped before it is narrowed, as a float loses the fractions of a second when the
            // time grows large.
            filter_pass_.draw(asides_[step]->texture(), filters[step], float(std::fmod(timing::real_now(), 1000)));
            ++draw_calls_;
        }
    }

    void draw_pass(Pass pass, const Surface& surface) {
        surface.bind();
        draw_calls_ += batcher_.draw(list_.sorted_runs(pass), list_.quads(), surface.area);
    }

    Atlas atlas_;
    // Must stay below the atlas, which has to exist when the batcher is built with it.
    Batcher batcher_{atlas_};
    FilterPass filter_pass_;
    std::array<std::optional<gl::Target>, 2> asides_;
    DrawList list_;
    int scene_loads_ = 0;
    int draw_calls_ = 0;
};

Renderer::Renderer() : implementation_(std::make_unique<Implementation>()) {}

// Defined here because unique_ptr can delete Implementation only where that class is complete.
Renderer::~Renderer() = default;

int Renderer::draw(unsigned framebuffer, float frame_fraction) {
    world::prepare_drawing(frame_fraction);
    return implementation_->draw(framebuffer);
}

} // namespace engine
