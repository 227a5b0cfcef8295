#include "engine/render/draw_list.h"

#include "engine/render/picture_file.h"

#include <algorithm>
#include <glm/matrix.hpp>

namespace engine {
namespace {

constexpr float far_away = 1e6f;
constexpr float most_tiles = 20000;

glm::u8vec4 premultiplied(Color color, bool additive = false) {
    const float alpha = std::clamp(color.a, 0.f, 1.f);
    const auto byte = [&](float channel) {
        return static_cast<int>(std::clamp(channel, 0.f, 1.f) * alpha * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), additive ? 0 : byte(1)};
}

// True when all corners lie beyond one side of the view. A corner that is no number counts as beyond.
bool outside_view(const Quad& quad) {
    glm::bvec4 reached{false};
    for (const Quad::Point& point : quad.points) {
        const vec3 at = point.position;
        reached = reached || glm::lessThan(glm::vec4{at.x, at.y, -at.x, -at.y}, glm::vec4{at.z});
    }
    return !glm::all(reached);
}

} // namespace

void DrawList::reset(const glm::mat4& projection, vec3 eye, float aspect, float roll) {
    roll_ = roll;
    world_projection_ = projection;
    canvas_projection_ = glm::mat4{0};
    canvas_projection_[0].x = 2 / (canvas_height * aspect);
    canvas_projection_[1].y = 2 / canvas_height;
    canvas_projection_[3].z = 1;
    eye_ = eye;
    quads_.clear();
    world_runs_.clear();
    screen_runs_.clear();
    begin(Pass::World, 0);
}

void DrawList::begin(Pass pass, int order, const glm::mat4& model) {
    pass_ = pass;
    // By z, not by the distance along the view: a shaking camera must not shuffle things that stand level.
    run_ = {.order = order, .distance = pass == Pass::Screen ? 0 : model[3].z};
    run_is_listed_ = false;
    set_transform(model);
}

void DrawList::set_transform(const glm::mat4& model) {
    local_to_view_ = (pass_ == Pass::World ? world_projection_ : canvas_projection_) * model;
}

void DrawList::set_clip(const Bounds& area) {
    Bounds bounds{vec2{far_away}, vec2{-far_away}};
    for (vec2 corner : area.corners()) {
        const vec3 at = project({corner, 0});
        bounds.take_in(vec2{at} / std::max(at.z, 1 / far_away) / 2.f + 0.5f);
    }
    run_.clip = bounds.overlap(Bounds::unit());
    run_is_listed_ = false;
}

void DrawList::clear_clip() {
    run_.clip = Bounds::unit();
    run_is_listed_ = false;
}

void DrawList::picture(const Picture& picture, const Bounds& area, const Paint& paint, const Bounds& source) {
    if (Quad* quad = add_box(picture.file(), area, source, premultiplied(paint.color, paint.additive))) {
        quad->boxed = true;
        if (paint.flash.a <= 0) return;
        // The shader keeps the picture's coverage, so the tint's alpha goes into the flash's colour only.
        const float opacity = std::clamp(paint.color.a, 0.f, 1.f);
        quad->accent =
            premultiplied({paint.flash.r * opacity, paint.flash.g * opacity, paint.flash.b * opacity, paint.flash.a});
    }
}

void DrawList::sliced(const Picture& picture, const Bounds& area, const Paint& paint, float pixel_size) {
    if (!picture.is_sliced()) return this->picture(picture, area, paint);

    // Borders that don't fit shrink alike on both axes, so that round corners stay round.
    const Bounds middle = picture.file()->middle;
    vec2 whole = picture.pixels() * pixel_size;
    const vec2 room = glm::abs(area.size()) / glm::max(whole * (1.f - middle.size()), 1 / far_away);
    whole *= std::min({room.x, room.y, 1.f}) * glm::sign(area.size());

    const std::array<vec2, 4> cuts{area.min, area.min + middle.min * whole, area.max - (1.f - middle.max) * whole,
                                   area.max};
    const std::array<vec2, 4> source{vec2{0}, middle.min, middle.max, vec2{1}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            this->picture(picture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, paint,
                          {{source[x].x, source[y].y}, {source[x + 1].x, source[y + 1].y}});
}

void DrawList::tiled(const Picture& picture, const Bounds& area, const Paint& paint, const Bounds& tile) {
    const Bounds shown = area.overlap(visible_area());
    if (shown.empty() || tile.empty()) return;
    const vec2 first = glm::floor(tile.fraction_of(shown.min));
    const vec2 count = glm::ceil(tile.fraction_of(shown.max)) - first;
    // So many tiles are each a few pixels small; one stretched copy looks much the same.
    if (count.x * count.y > most_tiles) return this->picture(picture, area, paint);

    // Each copy leaves out the outermost pixel of the picture, which blends with what lies beyond its edge when it is
    // sampled and would draw a thin seam where two copies meet.
    const vec2 edge = glm::min(1.f / glm::max(picture.pixels(), vec2(1)), vec2(0.25f));
    const auto inside = [&](vec2 fraction) { return edge + fraction * (1.f - 2.f * edge); };
    const vec2 overlap = tile.size() * 0.0008f;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Bounds copy{tile.at(first + vec2(x, y)), tile.at(first + vec2(x + 1, y + 1))};
            const Bounds part = copy.overlap(area);
            if (part.empty()) continue;
            // Copies that meet overlap by a hair, so that no sliver of what lies behind shows between them.
            Bounds drawn = part;
            if (x + 1 < count.x) drawn.max.x += overlap.x;
            if (y + 1 < count.y) drawn.max.y += overlap.y;
            this->picture(picture, drawn.overlap(area), paint,
                          {inside(copy.fraction_of(part.min)), inside(copy.fraction_of(part.max))});
        }
    }
}

void DrawList::quad(const Picture& picture, const std::array<Corner, 4>& corners, bool additive) {
    Quad quad;
    quad.artwork = picture.file();
    std::ranges::transform(corners, quad.points.begin(), [&](const Corner& corner) {
        return Quad::Point{project(corner.position), corner.uv, premultiplied(corner.color, additive)};
    });
    add_if_seen(quad);
}

void DrawList::glyph(Glyph glyph, const Bounds& area, Color color, const Outline& outline) {
    if (!glyph.artwork) return;
    if (Quad* quad = add_box(glyph.artwork, area, Bounds::unit(), premultiplied(color))) {
        quad->accent = premultiplied(outline.color);
        quad->outer_edge = 0.5f - 0.5f * std::clamp(outline.width, 0.f, 0.95f);
    }
}

Bounds DrawList::visible_area() const {
    const glm::mat3 plane_to_view{vec3{local_to_view_[0]}, vec3{local_to_view_[1]}, vec3{local_to_view_[3]}};
    if (!std::isnormal(glm::determinant(plane_to_view))) return {};
    const glm::mat3 view_to_plane = glm::inverse(plane_to_view);

    Bounds bounds{vec2{far_away}, vec2{-far_away}};
    int rays_that_hit = 0;
    for (vec2 corner : Bounds{vec2{-1}, vec2{1}}.corners()) {
        const vec3 hit = view_to_plane * vec3{corner, 1};
        if (hit.z <= 0) continue;
        bounds.take_in(vec2{hit} / hit.z);
        ++rays_that_hit;
    }
    if (rays_that_hit == 0) return {};
    // With its horizon in view, the plane is visible without end.
    return rays_that_hit == 4 ? bounds : Bounds{vec2{-far_away}, vec2{far_away}};
}

std::span<const QuadRun> DrawList::sorted_runs(Pass pass) {
    std::ranges::stable_sort(runs_of(pass), [](const QuadRun& a, const QuadRun& b) {
        return a.order != b.order ? a.order < b.order : a.distance > b.distance;
    });
    return runs_of(pass);
}

vec3 DrawList::project(vec3 local) const {
    return local_to_view_ * glm::vec4{local, 1};
}

Quad* DrawList::add_box(const Artwork* artwork, const Bounds& area, const Bounds& source, glm::u8vec4 color) {
    if (color == glm::u8vec4{0} || area.size().x == 0 || area.size().y == 0) return nullptr;
    Quad quad;
    quad.artwork = artwork;
    const std::array<vec2, 4> corners = area.corners(), uvs = source.corners();
    for (size_t index = 0; index < corners.size(); ++index)
        quad.points[index] = {project({corners[index], 0}), uvs[index], color};
    return add_if_seen(quad);
}

Quad* DrawList::add_if_seen(const Quad& quad) {
    if (outside_view(quad) || run_.clip.empty()) return nullptr;
    std::vector<QuadRun>& runs = runs_of(pass_);
    if (!std::exchange(run_is_listed_, true)) runs.emplace_back(run_).first = quads_.size();
    quads_.push_back(quad);
    runs.back().end = quads_.size();
    return &quads_.back();
}

} // namespace engine
