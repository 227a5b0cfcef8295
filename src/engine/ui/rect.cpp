#include "engine/ui/rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"

#include <vector>

namespace engine {
namespace {

struct Layout {
    Bounds area;
    bool grid = false;
};

/// Filled while the engine places every widget. Placing moves objects and resizes nothing, so each parent's
/// rectangle is worked out once in a pass rather than once for each child and grandchild. A table of its own, kept
/// from pass to pass, so that a pass allocates nothing.
class PassLayouts {
public:
    bool open() const { return open_; }
    void begin() {
        open_ = true;
        ++pass_;
        filled_ = 0;
    }
    void end() { open_ = false; }
    const Layout& of(const Object& object);

private:
    struct Entry {
        const Object* object = nullptr;
        std::uint64_t pass = 0;
        Layout layout;
    };

    bool open_ = false;
    std::uint64_t pass_ = 0;
    std::size_t filled_ = 0;
    std::vector<Entry> entries_ = std::vector<Entry>(256);
} pass_layouts;

Bounds work_out_area(const Node& node);

const Layout& PassLayouts::of(const Object& object) {
    const auto find = [this, &object]() -> Entry& {
        const std::size_t mask = entries_.size() - 1;
        std::size_t at = (reinterpret_cast<std::uintptr_t>(&object) >> 4) & mask;
        while (entries_[at].pass == pass_ && entries_[at].object != &object) at = (at + 1) & mask;
        return entries_[at];
    };
    if (const Entry& known = find(); known.pass == pass_) return known.layout;
    // Worked out before the entry is taken: it asks for the parents' layouts, which may fill or grow the table.
    const Layout layout{work_out_area(object), bool(object.get<Grid>())};
    if (2 * (filled_ + 1) > entries_.size()) {
        // Twice as large, and empty: what this pass has worked out so far is worked out again.
        entries_.assign(2 * entries_.size(), {});
        filled_ = 0;
    }
    ++filled_;
    Entry& entry = find();
    entry = {&object, pass_, layout};
    return entry.layout;
}

Bounds parent_area(const Node& node) {
    const Ref<Object> parent = node.parent();
    return parent ? area_of(*parent) : Bounds{};
}

void lay_out() {
    each<Canvas>([](Canvas& canvas) { canvas.face_camera(); });
    for (const Ref<Grid>& grid : find_all<Grid>()) grid->arrange();
    pass_layouts.begin();
    each<Rect>([](Rect& rect) { rect.place(); });
    pass_layouts.end();
}

const world::System before_drawing(world::Phase::FrameEnd, lay_out);

Bounds work_out_area(const Node& node) {
    if (const Ref<Canvas> canvas = node.get<Canvas>(); canvas && Canvas::screen_of(node) == canvas.get())
        return Bounds::around(vec2(0), canvas_size());
    if (const Ref<Rect> rect = node.get<Rect>()) return rect->area();
    if (const Ref<Image> image = node.get<Image>()) return image->image.area(image->image.pixels());
    return parent_area(node);
}

} // namespace

DESCRIBE(Rect, size, anchor, pivot, stretch)

Bounds Rect::area() const {
    vec2 extent = size;
    if (stretch != vec2(0))
        extent += stretch * parent_area(*this).size();
    else if (size == vec2(0) && get<Image>())
        extent = get<Image>()->image.pixels();
    return {-pivot * extent, (1.f - pivot) * extent};
}

void Rect::place() {
    const Ref<Object> parent = this->parent();
    if (!parent) return;
    if (pass_layouts.open()) {
        const Layout& layout = pass_layouts.of(*parent);
        if (!layout.grid) object().set_layout_offset(layout.area.at(anchor));
    } else if (!parent->get<Grid>()) {
        object().set_layout_offset(area_of(*parent).at(anchor));
    }
}

Bounds area_of(const Node& node) {
    return pass_layouts.open() ? pass_layouts.of(node.object()).area : work_out_area(node);
}

} // namespace engine
