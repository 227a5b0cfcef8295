/*
 * Times whole offscreen frames: 2000 sprites through the normal renderer, the same quads through
 * bare OpenGL as a reference, and a stack of backdrops under five filter values. Each benchmark
 * first resets the world and builds its own scene. One frame is drawn before the timed loop, so
 * first-use costs stay out of the result.
 */
#include "alone.h"
#include "engine/content/library.h"
#include "engine/platform/screen.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/shaders.h"
#include "engine/render/camera.h"
#include "engine/render/picture_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int sprite_count = 2000, picture_count = 20;

void place_camera() {
    world::reset();
    screen::set_size({1280, 720});
    make_object("Camera")->add<Camera>().set_position({0, 0, -35});
}

void scatter_sprites() {
    place_camera();
    const std::vector<std::string> names = content::list_files("art/enemies", ".svg");
    for (int index = 0; index < sprite_count; ++index) {
        Sprite& sprite = make_object("Sprite")->add<Sprite>();
        // The index wraps, so sprites 0, 20, 40 and so on share a picture and each picture gets
        // 100 sprites. With fewer than 20 files listed, at() throws.
        sprite.image = Picture::named("enemies/" + names.at(index % picture_count));
        sprite.size = {2, 2};
        sprite.set_position({dice::real(-34, 34), dice::real(-19, 19)});
    }
}

void draw_frames(benchmark::State& state) {
    state.counters["draw_calls"] = draw_offscreen();
    for (auto _ : state) draw_offscreen();
}

void draw_2000_sprites(benchmark::State& state) {
    scatter_sprites();
    draw_frames(state);
}

/// The floor for the one above: the same quads, worked out beforehand, drawn by one call with the same shader.
void draw_2000_raw_quads(benchmark::State& state) {
    scatter_sprites();
    // This leaves its context current and its target bound.
    draw_offscreen();
    Atlas atlas;
    // Positions are projected here, on the CPU, before the timing. Storing them as vec3 drops w,
    // so this relies on a projection that leaves w at 1.
    const glm::mat4 projection = Camera::main()->projection(Camera::main()->pose());
    struct Vertex {
        vec3 position;
        vec2 uv;
    };
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
    for (const Ref<Sprite>& sprite : find_all<Sprite>()) {
        // Runs before the quad's corners are added, so the size is the index of its first corner:
        // the second sprite gives 4, 5, 6, 4, 6, 7. The 8000 vertices fit in 16-bit indices.
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
        for (vec2 corner : Bounds::unit().corners())
            vertices.push_back({projection * glm::vec4(sprite->to_world(sprite->area().at(corner)), 1),
                                atlas.place_of(*sprite->image.file()).uv.at(corner)});
    }

    const gl::Program program(shaders::quad_vertex, shaders::quad_fragment, "TEXTURED");
    program.use();
    glBindVertexArray(0);
    // With no buffer bound, the attribute pointers are plain memory addresses. The vectors mustn't
    // grow or go away until the last draw.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].uv);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Array 2 isn't enabled, so every vertex reads this one constant.
    glVertexAttrib4f(2, 1, 1, 1, 1);
    // The only texture bound for the whole draw, so the uv of every picture must refer to it.
    glBindTexture(GL_TEXTURE_2D, atlas.white().texture);
    glEnable(GL_BLEND);
    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_SHORT, indices.data());
        // Waits for the GPU; without it the loop would time little more than handing over the
        // commands.
        glFinish();
    };
    draw();
    for (auto _ : state) draw();
    glDisable(GL_BLEND);
}

/// A place's five layers, through each filter.
void draw_backdrops(benchmark::State& state) {
    place_camera();
    Camera::main()->filter = Filter(state.range(0));
    clone(content::parse_template(R"(
        Backdrop sky: {image: places/reef/sky}
        Backdrop light: {image: places/reef/light, fit: Top, additive: true}
        Backdrop far: {image: places/reef/far, fit: Bottom}
        Backdrop near: {image: places/reef/near, fit: Bottom}
        Backdrop top: {image: places/reef/top, fit: Top})"));
    draw_frames(state);
}

// Wall time is what counts, as waiting for the GPU needn't use this thread's CPU. The CPU figure
// covers all threads of the process.
BENCHMARK_ALONE(draw_2000_sprites)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_ALONE(draw_2000_raw_quads)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_ALONE(draw_backdrops)
    ->ArgName("filter")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
