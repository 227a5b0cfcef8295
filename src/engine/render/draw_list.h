#pragma once

#include "engine/core/math.h"
#include "engine/render/backend/quad.h"
#include "engine/render/glyph.h"
#include "engine/render/picture.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

/// The height of the screen in canvas units, whatever its size in pixels.
inline constexpr float canvas_height = 1080;

enum class Pass {
    /// World units, seen through the camera.
    World,
    /// Canvas units from the centre of the view, y up; sorted among the world.
    Backdrop,
    /// The same units, over the world and its filter.
    Screen,
};

struct Paint {
    Color color{1, 1, 1, 1};
    bool additive = false;
    /// Replaces the picture's colours, as far as its alpha says.
    Color flash{0, 0, 0, 0};
};

struct Corner {
    vec3 position;
    /// In fractions of the picture, from the bottom left.
    vec2 uv;
    Color color;
};

struct Outline {
    Color color{0, 0, 0, 0};
    /// 0 to 1 of the distance field's reach.
    float width = 0;
};

/// Collects what one camera shows. Whatever lies outside the view is dropped as it comes in.
class DrawList {
public:
    /// Starts a frame. The projection is Camera::projection; `roll` is the camera's turn about z.
    void reset(const glm::mat4& projection, vec3 eye, float aspect, float roll = 0);

    /// Starts a group. Groups are drawn by order, then from far to near; inside one, in the sequence of the calls.
    void begin(Pass pass, int order, const glm::mat4& model = glm::mat4{1});
    /// Moves on to another local space within the group.
    void set_transform(const glm::mat4& model);
    /// Cuts what follows in this group to a box of the present local space. It is upright on the screen.
    void set_clip(const Bounds& area);
    void clear_clip();

    /// `source` is a part of the picture in fractions. Swapping the ends of either box mirrors the picture.
    /// In all of these an empty picture is plain colour.
    void picture(const Picture& picture, const Bounds& area, const Paint& paint, const Bounds& source = Bounds::unit());
    /// Stretches only the picture's middle; a pixel of its border is `pixel_size` local units.
    void sliced(const Picture& picture, const Bounds& area, const Paint& paint, float pixel_size = 1);
    /// Fills the area with copies, one of which lies on `tile`.
    void tiled(const Picture& picture, const Bounds& area, const Paint& paint, const Bounds& tile);
    /// Corners go round the quad. Repeat one for a triangle.
    void quad(const Picture& picture, const std::array<Corner, 4>& corners, bool additive = false);
    void glyph(Glyph glyph, const Bounds& area, Color color, const Outline& outline = {});

    /// Bounds, in the present local space, of the part of its z = 0 plane that is in view.
    Bounds visible_area() const;
    /// Where the camera stands, and its turn about z in degrees.
    vec3 eye() const { return eye_; }
    float roll() const { return roll_; }

    /// For the renderer, once all is collected: the runs of Pass::Screen, or of the others, in drawing order.
    std::span<const QuadRun> sorted_runs(Pass pass);
    std::span<const Quad> quads() const { return quads_; }

private:
    vec3 project(vec3 local) const;
    Quad* add_box(const Artwork* artwork, const Bounds& area, const Bounds& source, glm::u8vec4 color);
    Quad* add_if_seen(const Quad& quad);
    std::vector<QuadRun>& runs_of(Pass pass) { return pass == Pass::Screen ? screen_runs_ : world_runs_; }

    glm::mat4 world_projection_{1};
    glm::mat4 canvas_projection_{1};
    vec3 eye_{0};
    float roll_ = 0;

    Pass pass_ = Pass::World;
    glm::mat4 local_to_view_{1};
    QuadRun run_;
    bool run_is_listed_ = false;

    std::vector<Quad> quads_;
    std::vector<QuadRun> world_runs_;
    std::vector<QuadRun> screen_runs_;
};

} // namespace engine
