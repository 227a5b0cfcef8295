/*
 * Stores each object's place relative to its parent and works out world poses on demand. Setters
 * write local values and call moved(), which marks cached poses stale down the tree; pose()
 * recalculates them, parents first. World setters convert into the parent's space and then use the
 * local ones. Position and z turn written during a physics step are also recorded as that step's
 * movement, so that drawn_pose() can take back a share of it between steps.
 */
#include "engine/scene/lifecycle.h"

#include <glm/matrix.hpp>

namespace engine {
namespace {

// The z turn acts first, then x, then y; angles_of depends on this order.
mat3 rotation_matrix(vec3 degrees) {
    if (degrees == vec3(0)) return mat3(1);
    const vec2 z = direction_of(degrees.z);
    const mat3 about_z(z.x, z.y, 0, -z.y, z.x, 0, 0, 0, 1);
    if (degrees.x == 0 && degrees.y == 0) return about_z;
    const vec2 x = direction_of(degrees.x), y = direction_of(degrees.y);
    return mat3(y.x, 0, -y.y, 0, 1, 0, y.y, 0, y.x) * mat3(1, 0, 0, 0, x.x, x.y, 0, -x.y, x.x) * about_z;
}

/// Inside a mirrored parent, turns go the other way round.
float handedness(const Pose& pose) {
    return pose.scale.x * pose.scale.y < 0 ? -1.0f : 1.0f;
}

/// Whether a write is part of a physics step's movement. The step's first write starts that movement anew.
template <class T> bool moves_on_step(std::int64_t& stamp, T& movement) {
    // A write outside a step sets the stamp to -1, so a jump made there is drawn at once. Within
    // one step, writes of +1 and +2 add up to 3.
    if (!timing::in_step())
        stamp = -1;
    else if (std::exchange(stamp, detail::step_count) != detail::step_count)
        movement = T(0);
    return stamp >= 0;
}

/// The turn in a pose, with its scale and mirroring taken out. An axis of scale 0 is found from the other two.
mat3 turn_of(const Pose& pose) {
    mat3 turn = pose.basis;
    int flat_axis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float length = glm::length(turn[axis]);
        // A column's length is its scale without the sign, so dividing by the negative length
        // undoes the mirroring too.
        if (length > 1e-12f)
            turn[axis] /= pose.scale[axis] < 0 ? -length : length;
        else
            flat_axis = axis;
    }
    if (flat_axis >= 0) turn[flat_axis] = glm::cross(turn[(flat_axis + 1) % 3], turn[(flat_axis + 2) % 3]);
    return turn;
}

bool upright(const mat3& turn) {
    return std::abs(turn[2].z - 1) < 1e-6f;
}

/// Degrees about x, y and z that `rotation_matrix` turns into this one.
vec3 angles_of(const mat3& turn) {
    const float sin_x = std::clamp(-turn[2][1], -1.0f, 1.0f);
    const float x = to_degrees(std::asin(sin_x));
    // With x close to 90 degrees, y and z turn about the same axis and can't be told apart, so y
    // takes the whole turn.
    if (std::abs(sin_x) > 0.9999f) return {x, to_degrees(std::atan2(-turn[0][2], turn[0][0])), 0};
    return {x, to_degrees(std::atan2(turn[2][0], turn[2][2])), to_degrees(std::atan2(turn[0][1], turn[1][1]))};
}

} // namespace

// Sets the local rotation that gives the object the same world turn as in `before`. The parent is
// read as it is now, so a new parent must be linked first.
void Node::keep_world_turn(const Pose& before) {
    const Object* parent = object_->parent_;
    const mat3 world = turn_of(before), outer = parent ? turn_of(parent->pose()) : mat3(1);
    if (upright(world) && upright(outer)) {
        // No tilt on either side: the turn about z is all there is, and it stays exact.
        set_local_rotation({0, 0, object_->rotation_.z});
        return set_angle(before.angle);
    }
    // Within a mirrored parent the same world turn reads mirrored.
    const vec3 outer_scale = parent ? parent->pose().scale : vec3(1);
    mat3 local = glm::transpose(outer) * world;
    // An entry flips when just one of its two axes is mirrored: with a parent scale of (-1, 1, 1),
    // 30 degrees about z becomes -30.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if ((outer_scale[row] < 0) != (outer_scale[column] < 0)) local[column][row] = -local[column][row];
    vec3 degrees = angles_of(local);
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(degrees[axis]) < 1e-4f) degrees[axis] = 0;
    set_local_rotation(degrees);
}

// Stopping early relies on pose(), which refreshes the ancestors along with the object, so a fresh
// object never sits below a stale one.
void Object::moved() {
    // A stale object has only stale descendants.
    if (std::exchange(pose_stale_, true)) return;
    for (Object* child : children_) child->moved();
}

// Position and rotation are passed in so that drawn_pose() can set them back; scale and layout
// offset are the current ones. A z turn of 10 inside a parent at 30 degrees gives an angle of 40,
// or 20 if the parent is mirrored.
Pose Object::placed_in(const Pose* parent, vec3 position, vec3 rotation) const {
    Pose pose{rotation_matrix(rotation), position + vec3(layout_offset_, 0), scale_, rotation.z};
    for (int axis = 0; axis < 3; ++axis) pose.basis[axis] *= scale_[axis];
    if (!parent) return pose;
    return {parent->basis * pose.basis, parent->apply(pose.position), parent->scale * scale_,
            parent->angle + handedness(*parent) * rotation.z};
}

// The reference is to the cache, which is overwritten once the object has moved and is asked
// again. Copy it to keep an old pose.
const Pose& Node::pose() const {
    const Object& self = *object_;
    if (std::exchange(self.pose_stale_, false))
        self.pose_ = self.placed_in(self.parent_ ? &self.parent_->pose() : nullptr, self.position_, self.rotation_);
    return self.pose_;
}

const Pose& Object::drawn_pose() const {
    if (std::exchange(drawn_stamp_, detail::drawing_stamp) != detail::drawing_stamp) {
        const Pose* outer = parent_ ? &parent_->drawn_pose() : nullptr;
        // Only movement of the latest step lags. With a step_move_ of 2 and a lag of 0.25, the
        // object is drawn 0.5 short of its position.
        const float move_lag = moved_on_step_ == detail::step_count ? detail::drawing_lag : 0;
        const float turn_lag = turned_on_step_ == detail::step_count ? detail::drawing_lag : 0;
        lags_ = move_lag != 0 || turn_lag != 0 || (parent_ && parent_->lags_);
        if (lags_)
            drawn_pose_ =
                placed_in(outer, position_ - step_move_ * move_lag, rotation_ - vec3(0, 0, step_turn_ * turn_lag));
    }
    return lags_ ? drawn_pose_ : pose();
}

// World movement in the latest step, summed up the chain. It is a difference, so the parent's
// basis applies but not its position. Turns of the parents don't count.
vec3 Object::position_lag() const {
    const vec3 own = moved_on_step_ == detail::step_count ? step_move_ : vec3(0);
    return parent_ ? parent_->position_lag() + parent_->pose().basis * own : own;
}

void Object::set_layout_offset(vec2 offset) {
    if (std::exchange(layout_offset_, offset) != offset) moved();
}

// Undoes placed_in from the outermost parent inwards. An axis of scale 0 can't be undone and gives
// 0.
vec3 Node::to_local(Point world) const {
    const Object& self = *object_;
    const vec3 in_parent = self.parent_ ? self.parent_->to_local(world) : vec3(world);
    vec3 local =
        glm::transpose(rotation_matrix(self.rotation_)) * (in_parent - self.position_ - vec3(self.layout_offset_, 0));
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = std::abs(self.scale_[axis]) > 1e-12f ? local[axis] / self.scale_[axis] : 0;
    return local;
}

vec3 Node::position() const {
    return object_->parent_ ? pose().position : object_->position_ + vec3(object_->layout_offset_, 0);
}

void Node::set_position(Point position) {
    const vec3 local = object_->parent_ ? object_->parent_->to_local(position) : vec3(position);
    set_local_position(local - vec3(object_->layout_offset_, 0));
}

void Node::set_x(float x) {
    set_position({x, position().y, position().z});
}

void Node::set_y(float y) {
    set_position({position().x, y, position().z});
}

void Node::move_with(Target leader, Point offset) {
    Object& self = *object_;
    const vec3 goal = leader->position() + vec3(offset);
    vec3 lag = leader->object().position_lag();
    // The parent's own movement already carries this object, so only the rest is recorded: if the
    // leader moved 3 and an unturned, unscaled parent 1, that is 2.
    if (self.parent_)
        lag = self.parent_->to_local(goal) - self.parent_->to_local(goal - lag + self.parent_->position_lag());
    set_position(goal);
    // Must follow set_position, which writes the movement and its stamp itself.
    self.step_move_ = lag;
    self.moved_on_step_ = detail::step_count;
}

vec3 Node::local_position() const {
    return object_->position_;
}

void Node::set_local_position(Point position) {
    Object& self = *object_;
    if (moves_on_step(self.moved_on_step_, self.step_move_)) self.step_move_ += vec3(position) - self.position_;
    self.position_ = position;
    self.moved();
}

void Node::set_local_x(float x) {
    set_local_position({x, local_position().y, local_position().z});
}

void Node::set_local_y(float y) {
    set_local_position({local_position().x, y, local_position().z});
}

float Node::angle() const {
    return wrap_angle(object_->parent_ ? pose().angle : object_->rotation_.z);
}

// Reverses the angle sum in placed_in: a world angle of 20 inside a mirrored parent at 30 gives
// -(20 - 30) = 10.
void Node::set_angle(float degrees) {
    const Object* parent = object_->parent_;
    set_local_angle(parent ? handedness(parent->pose()) * (degrees - parent->pose().angle) : degrees);
}

float Node::local_angle() const {
    return wrap_angle(object_->rotation_.z);
}

void Node::set_local_angle(float degrees) {
    set_local_rotation({object_->rotation_.x, object_->rotation_.y, degrees});
}

void Node::turn(float degrees) {
    set_local_angle(wrap_angle(object_->rotation_.z + degrees));
}

vec3 Node::local_rotation() const {
    return object_->rotation_;
}

void Node::set_local_rotation(vec3 degrees) {
    Object& self = *object_;
    // Only the z turn is smoothed between steps; a change of tilt shows at once.
    if (moves_on_step(self.turned_on_step_, self.step_turn_))
        self.step_turn_ += angle_between(self.rotation_.z, degrees.z);
    self.rotation_ = degrees;
    self.moved();
}

vec3 Node::local_scale() const {
    return object_->scale_;
}

void Node::set_local_scale(vec3 scale) {
    if (std::exchange(object_->scale_, scale) != scale) object_->moved();
}

void Node::set_scale(float x, float y) {
    set_local_scale({x, y, object_->scale_.z});
}

} // namespace engine
