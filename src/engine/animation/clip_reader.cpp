// Clips as a field value: reads them from content, and binds them to the objects that they name.

#include "engine/animation/clips.h"
#include "engine/content/library.h"
#include "engine/core/strings.h"

#include <map>

namespace engine {
namespace {

using Channel = Curve::Channel;

/// The axes `first` to `first + count - 1` of one of a transform's vectors.
struct TransformChannel {
    std::string_view name;
    Channel channel;
    int first, count;
};

// Names for whole vectors and for single axes. "at" and "scale" cover x and y and leave z alone.
constexpr TransformChannel transform_channels[] = {
    {"at", Channel::Position, 0, 2}, {"x", Channel::Position, 0, 1},     {"y", Channel::Position, 1, 1},
    {"z", Channel::Position, 2, 1},  {"angle", Channel::Rotation, 2, 1}, {"rotation", Channel::Rotation, 0, 3},
    {"scale", Channel::Scale, 0, 2}, {"scale_x", Channel::Scale, 0, 1},  {"scale_y", Channel::Scale, 1, 1},
};

// A key before its value is parsed, as the channel decides the type. The value points into the
// content's data, which must outlive it.
struct WrittenKey {
    float time;
    Ease ease;
    const Data* value;
};

/// A word of a map's key as a value of its own, so that errors in it have a line.
Data word_at(const Data& where, std::string word) {
    return {.kind = Data::Kind::Plain, .text = std::move(word), .file = where.file, .line = where.line};
}

/// How many floats a type is made of; 0 for anything that can't be blended.
int numbers_in(const ValueType& type) {
    // Types are compared by address, which works because each has a single description object.
    if (&type == &value_type<float>()) return 1;
    if (&type == &value_type<vec2>()) return 2;
    if (&type == &value_type<vec3>()) return 3;
    return &type == &value_type<Color>() ? 4 : 0;
}

const ValueType& type_of_numbers(int count) {
    return count == 1 ? value_type<float>() : count == 2 ? value_type<vec2>() : value_type<vec3>();
}

// Parses each file once and keeps it for the life of the process. The cache goes by the path
// found, so a name that later resolves to another file is read anew. References into a std::map
// stay valid as it grows, so callers may hold on to the result.
const Data& animation_file(const Data& name) {
    static std::map<std::string, Data> parsed;
    const std::string file = fmt::format("animations/{}.yaml", name.as_text());
    const std::string path = content::find_file(file);
    if (path.empty()) name.fail(fmt::format("there is no animation '{}'", name.text));
    if (!parsed.contains(path)) parsed.emplace(path, content::read_yaml(file));
    return parsed.at(path);
}

// One reader serves all clips of a value. Targets and events gather in the shared Clips, and the
// clips refer to them by index; the clip and its ease start afresh with each read.
class ClipReader {
public:
    ClipReader(Clips& clips, const Data& all, const Reader& reader) : clips_(clips), all_(all), reader_(reader) {}

    Clip read(const std::string& name, const Data& data) {
        clip_ = {.name = name};
        for (const std::string& key : data.as_map().keys)
            if (!List<std::string>{"length", "loop", "ease", "next", "fade", "like", "keys", "events"}.contains(key))
                data.find(key)->fail(fmt::format("a clip has no '{}'", key));

        // Written first, so that the clip's own keys win.
        if (const Data* like = data.find("like")) read_keys(other_clip(*like));
        // The length of the clip named by "like" doesn't carry over. If its last key is at 2 and
        // this clip's is at 0.5, the length is 0.5 unless it is written out. Its events, loop and
        // next aren't taken over either, nor is a "like" of its own followed.
        clip_.length = 0;
        read_keys(data);
        if (const Data* events = data.find("events"))
            for (const Data& event : events->as_list()) read_cue(event);
        // The animator walks the cues in order and stops at the first that isn't due. Those at the
        // same time keep the order in which they were written.
        std::ranges::stable_sort(clip_.cues, {}, &Clip::Cue::time);

        if (const Data* length = data.find("length")) {
            // Relies on the sort above: the last cue is the latest. Keys may lie beyond the
            // written length, but a cue there would never fire.
            if (!clip_.cues.empty() && clip_.cues.back().time > length->as_float())
                length->fail("the clip ends before its last event");
            clip_.length = length->as_float();
        }
        // A clip without length can't loop, as the animator would wrap it forever.
        if (const Data* loop = data.find("loop")) clip_.loop = loop->as_bool() && clip_.length > 0;
        if (const Data* fade = data.find("fade")) clip_.next_fade = fade->as_float();
        if (const Data* next = data.find("next")) {
            // Called just for its check, so that a wrong name fails on reading and not when the
            // clip ends.
            other_clip(*next);
            clip_.next = next->text;
        }
        return std::move(clip_);
    }

private:
    const Data& other_clip(const Data& name) const {
        const Data* clip = all_.find(name.as_text());
        if (!clip) name.fail(fmt::format("there is no clip '{}'", name.text));
        return *clip;
    }

    void read_keys(const Data& clip) {
        // Set back for each clip, so the ease of a "like" clip applies to its own keys and doesn't
        // leak into those of the clip being read.
        ease_ = Ease::InOutSine;
        if (const Data* ease = clip.find("ease")) from_data(ease_, *ease);
        const Data* objects = clip.find("keys");
        if (!objects) return;
        for (const std::string& path : objects->as_map().keys) {
            const Data& channels = *objects->find(path);
            Object& object = reader_.find(word_at(channels, path));
            for (const std::string& name : channels.as_map().keys) read_channel(object, name, *channels.find(name));
        }
    }

    void read_channel(Object& object, const std::string& name, const Data& keys) {
        // These names come first, so a plain "x" is always the position. A component's field of
        // that name needs the type in front, as in "Component.x".
        for (const TransformChannel& known : transform_channels)
            if (known.name == name)
                return add_curves({index_of(object), known.channel, nullptr, known.first}, type_of_numbers(known.count),
                                  keys);
        if (name == "active") return add_switch(object, nullptr, keys);

        const List<std::string> names = split(name, '.');
        // "alpha" is short for the fourth number of a color field, so its keys are single floats.
        const std::string field_name = name == "alpha" ? "color" : names.back();
        Component& component = owner_of(object, names.size() > 1 ? names[0] : "", field_name, keys);
        const Field* field = component.type().field(field_name);
        // A component without the field gets here only through "enabled", which owner_of lets pass
        // when a type is named. A switch with no field stands for that state.
        if (!field) return add_switch(component, nullptr, keys);
        if (name == "alpha")
            return add_curves({index_of(component), Channel::Field, field, 3}, value_type<float>(), keys);
        // Types made of floats become curves and are blended. The others change at once, at their
        // key's time.
        if (numbers_in(*field->type) > 0)
            return add_curves({index_of(component), Channel::Field, field, 0}, *field->type, keys);
        if (field->type->holds_references()) keys.fail(fmt::format("'{}' can't be keyed; set it from an event", name));
        add_switch(component, field, keys);
    }

    /// The object's first component that has this field, and this type if one is named.
    static Component& owner_of(Object& object, const std::string& type_name, const std::string& field,
                               const Data& where) {
        const Type* type = find_type(type_name);
        for (const auto& component : object.components()) {
            // A type that isn't known matches no component, so it ends in the error below. A base
            // type matches the components derived from it.
            if (!type_name.empty() && !(type && component->type().is_a(*type))) continue;
            if (component->type().field(field) || (type && field == "enabled")) return *component;
        }
        where.fail(fmt::format("'{}' has no {} with a field '{}'", object.path(),
                               type_name.empty() ? "component" : type_name, field));
    }

    /// A map from "time" or "time Ease" to values, or one value for the whole clip.
    std::vector<WrittenKey> written_keys(const Data& data) {
        // A single value becomes one key at 0 and adds nothing to the clip's length.
        if (!data.is_map()) return {{0, ease_, &data}};
        if (data.keys.empty()) data.fail("a channel needs a key");
        std::vector<WrittenKey> keys;
        for (const std::string& label : data.keys) {
            const List<std::string> words = split(label, ' ');
            // "0.5 InOutSine" gives a key at 0.5 with that ease; "0.5" alone takes the clip's
            // ease.
            WrittenKey key{word_at(data, words[0]).as_float(), ease_, data.find(label)};
            if (words.size() > 1) from_data(key.ease, word_at(data, words[1]));
            // Times must rise strictly, so two keys at the same time are an error too. The last
            // key is then the latest, which the length below relies on.
            if (!keys.empty() && key.time <= keys.back().time) data.fail("keys must be written in order of time");
            keys.push_back(key);
        }
        clip_.length = std::max(clip_.length, keys.back().time);
        return keys;
    }

    Value read_value_of(const ValueType& type, const Data& data) const {
        Value value(type);
        type.read(value.data(), data, reader_);
        return value;
    }

    /// One curve for each number of the type, from the axis of `curve` on.
    void add_curves(Curve curve, const ValueType& type, const Data& data) {
        const std::vector<WrittenKey> keys = written_keys(data);
        // Keys of [1, 2] and [3, 4] for "at" become two curves: 1 to 3 on the first axis and 2 to
        // 4 on the second.
        for (int part = 0; part < numbers_in(type); ++part, ++curve.axis) {
            curve.keys.clear();
            for (const WrittenKey& key : keys) {
                const Value value = read_value_of(type, *key.value);
                curve.keys.push_back({key.time, static_cast<const float*>(value.data())[part], key.ease});
            }
            // The later channel wins, axis by axis: a clip's own "x" replaces that half of an
            // inherited "at" and keeps its y.
            std::erase_if(clip_.curves, [&](const Curve& other) {
                return std::tie(other.target, other.channel, other.field, other.axis) ==
                       std::tie(curve.target, curve.channel, curve.field, curve.axis);
            });
            clip_.curves.push_back(curve);
        }
    }

    // Without a field, the switch sets the node's own on or off state from a bool. Any ease
    // written with a key has no effect here.
    void add_switch(Node& node, const Field* field, const Data& data) {
        Switch added{index_of(node), field};
        for (const WrittenKey& key : written_keys(data))
            added.keys.push_back({key.time, read_value_of(field ? *field->type : value_type<bool>(), *key.value)});
        std::erase_if(clip_.switches,
                      [&](const Switch& other) { return other.target == added.target && other.field == field; });
        clip_.switches.push_back(std::move(added));
    }

    /// A time, then a call as in any event. Without a target it goes to the animator's own object if it can.
    void read_cue(const Data& written) {
        if (written.as_list().size() < 2) written.fail("expected [time, target, Component.Method, arguments...]");
        const float time = written.items[0].as_float();
        // A copy, as the shared data must stay as written. The time's place is taken by ".", the
        // animator's own object. If the next word names a component found there, that target
        // stays: [0.5, Door.Open] becomes [., Door.Open]. Otherwise it is dropped, and [0.5, Gate,
        // Door.Open] becomes [Gate, Door.Open].
        Data call = written;
        call.items[0] = word_at(written, ".");
        const List<std::string> names = split(call.items[1].as_text(), '.');
        const Type* type = names.size() == 2 ? find_type(names[0]) : nullptr;
        if (!type || !reader_.find(call.items[0]).find_component(*type)) call.items.erase(call.items.begin());

        // The size before the event is added is the index that it will have, so this must come
        // before the emplace_back below.
        clip_.cues.push_back({time, clips_.events.size()});
        clip_.length = std::max(clip_.length, time);
        from_data(clips_.events.emplace_back(), Data::list({call}), reader_);
    }

    int index_of(Node& node) {
        // For a node not found, the search ends at the list's size, which is the index that the
        // new entry gets.
        const auto index = std::ranges::find(clips_.targets, &node, &AnyRef::node) - clips_.targets.begin();
        if (index == clips_.targets.size()) clips_.targets.emplace_back(node);
        return int(index);
    }

    Clips& clips_;
    const Data& all_;
    const Reader& reader_;
    Clip clip_;
    Ease ease_ = Ease::InOutSine;
};

class ClipsType final : public detail::TypeOf<Clips> {
    void read(void* value, const Data& data, const Reader& reader) const override {
        const Data& all = (data.is_map() ? data : animation_file(data)).as_map();
        // Filled on the side and moved into place at the end, so an error halfway leaves the old
        // value untouched.
        Clips clips;
        ClipReader clip_reader(clips, all, reader);
        std::vector<Clip> list;
        for (const std::string& name : all.keys) list.push_back(clip_reader.read(name, *all.find(name)));
        clips.list = std::make_shared<const std::vector<Clip>>(std::move(list));
        as(value) = std::move(clips);
    }
    // Gives the clips' names alone, which can't be read back as clips.
    Data write(const void* value) const override {
        Data names = Data::list();
        if (as(value).list)
            for (const Clip& clip : *as(value).list) names.items.push_back(Data::quoted(clip.name));
        return names;
    }
    bool holds_references() const override { return true; }
    // Only targets and events refer to objects. The clips hold indices into these lists, so they
    // can be shared unchanged.
    void remap(void* value) const override {
        value_type<List<Ref<Node>>>().remap(&as(value).targets);
        value_type<List<Event>>().remap(&as(value).events);
    }
    bool incomplete(const void* value) const override { return !as(value).list; }
};

} // namespace

template <> const ValueType& value_type<Clips>() {
    return detail::single<ClipsType>();
}

} // namespace engine
