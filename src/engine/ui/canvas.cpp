/*
 * Paints the widgets of a canvas in one recursive walk, and places screen canvases in front of the
 * main camera. A draw builds a Painter, which picks the pass and the starting matrix, then carries
 * that matrix down the tree; a swelling control alters it, and it is restored on the way up.
 * Nested canvases are left out of the walk and draw themselves. The focus mark goes last, over the
 * rest.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/focus.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text/glyphs.h"
#include "engine/ui/widget.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float least_distance = 1;
constexpr float focus_margin = 19, focus_sway = 2.5f, focus_sways_per_second = 0.9f;

class Painter {
public:
    Painter(DrawList& list, const Canvas& canvas) : list_(list), canvas_(canvas), screen_(Canvas::screen_of(canvas)) {
        // World positions are turned into canvas units by the outermost screen canvas, even for a
        // nested one, so both share one coordinate system.
        if (screen_) to_pass_ = world_to_canvas(*screen_);
        list.begin(screen_ ? Pass::Screen : Pass::World, canvas.order, transform_of(canvas));
    }

    void paint(const Object& object) {
        const glm::mat4 outer = to_pass_;
        const Ref<Selectable> control = object.get<Selectable>();
        if (control && control->swell() != 1) swell(*control);
        for (const auto& component : object.components()) {
            if (!component->live() || !component->type().is_a(type_of<Widget>())) continue;
            list_.set_transform(transform_of(object));
            static_cast<const Widget&>(*component).paint(list_, control ? control->tint() : Color{});
        }

        const bool clips = bool(object.get<ScrollList>());
        if (clips) clip_to(object);
        for (const Object* child : object.children())
            if (child->active() && !child->get<Canvas>()) paint(*child);
        if (clips) list_.clear_clip();
        to_pass_ = outer;
    }

    void paint_focus_mark() {
        const Ref<Selectable> focused = focus::current();
        if (!focused || focused->get_in_parents<Canvas>().get() != &canvas_ || !focused->mark()) return;
        if (!is_on_screen(*focused)) return;
        // The phase is cut to a fraction of one turn before it is narrowed to float, so the sine
        // gets a small argument however long the clock has run.
        const float sway = std::sin(2 * pi * float(std::fmod(timing::real_now() * focus_sways_per_second, 1)));
        list_.set_transform(transform_of(*focused));
        list_.sliced(focused->mark(), grown(area_of(*focused), focus_margin + focus_sway * sway), {});
    }

private:
    glm::mat4 transform_of(const Node& node) const {
        return to_pass_ * (screen_ ? matrix_of(node.pose()) : drawn_transform(node));
    }

    // Only the picture swells: the transform stays free for tweens.
    void swell(const Selectable& control) {
        const vec3 centre = control.to_world(centre_of(area_of(control)));
        // Read from the right, this moves the centre to the origin, scales, and moves it back, so
        // the centre stays put. Children inherit the swell through the matrix.
        to_pass_ = glm::translate(glm::scale(glm::translate(to_pass_, centre), vec3(control.swell())), -centre);
    }

    void clip_to(const Object& object) {
        list_.set_transform(transform_of(object));
        list_.set_clip(area_of(object));
    }

    DrawList& list_;
    const Canvas& canvas_;
    const Canvas* screen_;
    glm::mat4 to_pass_{1};
};

} // namespace

DESCRIBE_DERIVED(Canvas, Drawable, in_world, order, focus_mark)

const Canvas* Canvas::screen_of(const Node& node) {
    const Canvas* outermost = nullptr;
    for (const Object* object = &node.object(); object; object = object->parent().get())
        if (const Ref<Canvas> canvas = object->get<Canvas>()) outermost = canvas.get();
    return outermost && !outermost->in_world ? outermost : nullptr;
}

void Canvas::face_camera() {
    const Ref<Camera> camera = Camera::main();
    // A nested canvas follows its parent, so it must not be moved again.
    if (!camera || screen_of(*this) != this) return;
    const float distance = std::max(-camera->position().z, least_distance);
    // The height of the view at this distance, shared among the canvas units: with 60 degrees at
    // distance 10 it is 11.55, so one of 1080 units is about 0.0107.
    const float unit = 2 * distance * std::tan(to_radians(camera->field_of_view / 2)) / canvas_height;
    const float outer_scale = parent() ? parent()->world_scale().y : 1;
    set_position(camera->position() + vec3(0, 0, distance));
    set_angle(camera->angle());
    // The parent's scale multiplies the local one, so it is divided out. Under a parent scaled to
    // zero the old scale stays.
    if (outer_scale != 0) set_scale(unit / outer_scale);
}

void Canvas::on_create() {
    prepare_letters();
}

void Canvas::draw(DrawList& list) const {
    prepare_letters();
    Painter painter(list, *this);
    painter.paint(object());
    painter.paint_focus_mark();
}

} // namespace engine
