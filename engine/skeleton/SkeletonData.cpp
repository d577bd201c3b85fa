#include "engine/skeleton/SkeletonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

struct EaseName {
    std::string_view name;
    float (*ease)(float);
};
// Each maps 0 to 1 into that same range, and reachOfBones relies on it: a curve that overshoots
// would carry a joint past its keys and out of the bounds. Halfway, "in" gives 0.25 and "out"
// 0.75; "hold" stays at the old value until the next key's time.
constexpr std::array<EaseName, 5> kEases{{
    {"linear", [](float t) { return t; }},
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"hold", [](float) { return 0.0f; }},
}};

struct ChannelName {
    std::string_view name;
    Channel channel;
    std::size_t valueCount;
};
constexpr std::array<ChannelName, 3> kChannels{{
    {"rotate", Channel::Rotate, 1},
    {"move", Channel::Move, 2},
    {"scale", Channel::Scale, 2},
}};

// The limit is tested on the double, so that 1e300 is refused before it could become an infinite
// float.
constexpr double kLargestNumber = 1e6;

// A JSON file that is read without a check at every turn: whatever is missing or of the wrong kind
// reads as zero or empty, and the first such fault is logged.
class JsonFile {
public:
    // If there is no text, the root stays null and sound_ is already false, so the checks that
    // follow fail without logging.
    explicit JsonFile(const std::string& path) : path_(path) {
        const std::optional<std::string> text = files().readText(path);
        sound_ = text.has_value();
        if (!text) return;
        // The iterative parser keeps deep nesting from using up the call stack.
        document_.Parse<rapidjson::kParseIterativeFlag>(text->c_str());
        require(!document_.HasParseError(), GetParseError_En(document_.GetParseError()));
    }

    bool isSound() const { return sound_; }
    const Json& root() const { return document_; }

    bool require(bool condition, const char* fault, std::string_view subject = "") {
        // The exchange lets only the first fault through to the log, and sound_ never becomes true
        // again.
        if (!condition && std::exchange(sound_, false)) {
            logError("cannot read %s: %s %s", path_.c_str(), fault, std::string(subject).c_str());
        }
        return condition;
    }

    // Membership is tested first because RapidJSON's operator[] asserts on a missing key. The null
    // returned instead fails the next typed read, which then gives zero or empty.
    const Json& field(const Json& object, const char* key) {
        return require(object.IsObject() && object.HasMember(key), "missing", key) ? object[key]
                                                                                   : null_;
    }
    float number(const Json& value) {
        const bool fits = value.IsNumber() && std::abs(value.GetDouble()) <= kLargestNumber;
        return require(fits, "expected a number") ? value.GetFloat() : 0;
    }
    float number(const Json& object, const char* key) { return number(field(object, key)); }
    std::string text(const Json& value) {
        return require(value.IsString(), "expected a name") ? value.GetString() : "";
    }
    std::span<const Json> list(const Json& value) {
        if (!require(value.IsArray(), "expected a list")) return {};
        // A view into document_, so it must not outlive this JsonFile.
        return {value.Begin(), value.Size()};
    }
    std::span<const Json::Member> entries(const Json& value) {
        // An empty object has no first member to take the address of below.
        if (!require(value.IsObject(), "expected an object") || value.ObjectEmpty()) return {};
        return {&*value.MemberBegin(), value.MemberCount()};
    }

    // The place among `items` of the one that `name` names.
    int indexIn(const auto& items, const Json& name) {
        const std::string wanted = text(name);
        const auto found =
            std::ranges::find_if(items, [&](const auto& item) { return item.name == wanted; });
        // The 0 for an unknown name may point at nothing when the list is empty. It may be stored,
        // but not followed before isSound is checked; kChannels and kEases always have a first
        // entry, so there it can be used at once.
        return require(found != items.end(), "unknown name", wanted) ? found - items.begin() : 0;
    }
    int optionalIndexIn(const auto& items, const Json& name) {
        // An explicit null means none. A missing field also arrives here as null, but field has by
        // then marked the file as faulty.
        return name.IsNull() ? kNoIndex : indexIn(items, name);
    }

private:
    // Only a reference: the caller's string has to outlive this object.
    const std::string& path_;
    rapidjson::Document document_;
    const Json null_;
    bool sound_;
};

bool readAtlas(SkeletonData& data, const std::string& path) {
    JsonFile file(path);
    const std::string image = file.text(file.field(file.root(), "image"));
    const float density = file.number(file.root(), "density");
    file.require(density > 0, "the density is not positive");
    // Stops before the density is used as a divisor and before an image is loaded for a faulty
    // atlas.
    if (!file.isSound()) return false;
    data.texture = textures().load(assetBeside(path, image));
    if (!data.texture) return false;

    for (const auto& [key, picture] : file.entries(file.field(file.root(), "pictures"))) {
        const std::string name = file.text(key);
        const Rect source{file.number(picture, "x"), file.number(picture, "y"),
                          file.number(picture, "width"), file.number(picture, "height")};
        const Vec2 pivot{file.number(picture, "pivotX"), file.number(picture, "pivotY")};
        file.require(Rect::of(data.texture->size()).encloses(source), "outside the image:", name);
        // The pivot counts down from the picture's top left, while the target counts up from the
        // joint. A source of 40 by 60 with pivot (20, 50) and density 2 gives left -10, bottom -5,
        // width 20 and height 30.
        data.pictures.push_back({name,
                                 source,
                                 {-pivot.x / density, (pivot.y - source.height) / density,
                                  source.width / density, source.height / density}});
    }
    return file.isSound();
}

// Each key is a list of its time and `valueCount` further items, which `readKey` makes a Key of.
template <class Key>
std::vector<Key> readKeys(JsonFile& file, const Json& line, std::size_t valueCount, auto readKey) {
    std::vector<Key> keys;
    for (const Json& entry : file.list(line)) {
        const std::span<const Json> items = file.list(entry);
        // Leaves at once, since readKey would index past the end of a short key.
        if (!file.require(items.size() == 1 + valueCount, "a key has the wrong length")) break;
        keys.push_back(readKey(file.number(items.front()), items.subspan(1)));
    }
    file.require(!keys.empty(), "a list of keys is empty");
    // Pose searches by time, so the order matters. Being stable, the sort keeps keys of equal time
    // in file order, which allows a sudden jump: the later one holds from that time on.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

Animation::BoneLine readBoneLine(JsonFile& file, int bone, const Json::Member& line) {
    const ChannelName& kind = kChannels[file.indexIn(kChannels, line.name)];
    const auto readKey = [&](float time, std::span<const Json> items) {
        // A turn has one number, so items[1] would be its ease name; y stays 0.
        const Vec2 value{file.number(items[0]), kind.valueCount > 1 ? file.number(items[1]) : 0};
        return Animation::BoneKey{time, value, kEases[file.indexIn(kEases, items.back())].ease};
    };
    // The added 1 is the ease name: a rotate key such as [0.5, 90, "smooth"] has three items, the
    // time among them.
    return {bone, kind.channel,
            readKeys<Animation::BoneKey>(file, line.value, kind.valueCount + 1, readKey)};
}

Animation readAnimation(JsonFile& file, const SkeletonData& data, const Json::Member& entry) {
    Animation animation{file.text(entry.name), file.number(entry.value, "duration"), {}, {}};
    file.require(animation.duration >= 0, "negative duration of", animation.name);
    // "bones" and "slots" must both be present, if only as empty objects.
    for (const auto& [name, lines] : file.entries(file.field(entry.value, "bones"))) {
        const int bone = file.indexIn(data.bones, name);
        for (const Json::Member& line : file.entries(lines)) {
            animation.bones.push_back(readBoneLine(file, bone, line));
        }
    }
    const auto readKey = [&](float time, std::span<const Json> items) {
        // A null picture is a valid key: it hides the slot from that time on.
        return Animation::SlotKey{time, file.optionalIndexIn(data.pictures, items[0])};
    };
    for (const auto& [name, line] : file.entries(file.field(entry.value, "slots"))) {
        animation.slots.push_back(
            {file.indexIn(data.slots, name), readKeys<Animation::SlotKey>(file, line, 1, readKey)});
    }
    return animation;
}

bool readFigure(SkeletonData& data) {
    JsonFile file(data.path);
    for (const Json& bone : file.list(file.field(file.root(), "bones"))) {
        // The parent is sought among the bones already added, so one that is listed later, or the
        // bone itself, is an unknown name. This is what lets Pose::place and reachOfBones manage
        // with a single pass.
        data.bones.push_back({file.text(file.field(bone, "name")),
                              file.optionalIndexIn(data.bones, file.field(bone, "parent")),
                              {file.number(bone, "x"), file.number(bone, "y")},
                              file.number(bone, "rotation")});
    }
    for (const Json& slot : file.list(file.field(file.root(), "slots"))) {
        data.slots.push_back({file.text(file.field(slot, "name")),
                              file.indexIn(data.bones, file.field(slot, "bone")),
                              file.optionalIndexIn(data.pictures, file.field(slot, "picture"))});
    }
    for (const Json::Member& entry : file.entries(file.field(file.root(), "animations"))) {
        data.animations.push_back(readAnimation(file, data, entry));
    }
    return file.isSound();
}

// How far from the figure's origin a joint can get, and how much its pictures can be enlarged.
struct Reach {
    float distance = 0, scale = 1;
};

// As if the chain of bones were stretched straight, each at its farthest and largest.
std::vector<Reach> reachOfBones(const SkeletonData& data) {
    std::vector<Reach> reaches;
    for (const SkeletonData::Bone& bone : data.bones) {
        // The scale starts at 1, which covers the rest pose and animations that do not scale.
        reaches.push_back({std::hypot(bone.position.x, bone.position.y)});
    }
    for (const Animation& animation : data.animations) {
        for (const Animation::BoneLine& line : animation.bones) {
            Reach& own = reaches[line.bone];
            // The keys alone suffice: values in between lie on the straight line from one to the
            // next, so the extremes are at its ends. Turns are ignored, as they do not change a
            // distance.
            for (const Animation::BoneKey& key : line.keys) {
                if (line.channel == Channel::Move) {
                    const Vec2 moved = data.bones[line.bone].position + key.value;
                    own.distance = std::max(own.distance, std::hypot(moved.x, moved.y));
                } else if (line.channel == Channel::Scale) {
                    own.scale = std::max({own.scale, std::abs(key.value.x), std::abs(key.value.y)});
                }
            }
        }
    }
    for (std::size_t i = 0; i < reaches.size(); ++i) {
        if (data.bones[i].parent == kNoIndex) continue;
        const Reach parent = reaches[data.bones[i].parent], own = reaches[i];
        // Parents are already final here. A parent at distance 10 and scale 2 with a child at 5
        // and 1.5 puts the child at 20 and 3.
        reaches[i] = {parent.distance + parent.scale * own.distance, parent.scale * own.scale};
    }
    return reaches;
}

Rect boundsOf(const SkeletonData& data) {
    const std::vector<Reach> reaches = reachOfBones(data);
    float radius = 0;
    const auto include = [&](const SkeletonData::Slot& slot, int picture) {
        if (picture == kNoIndex) return;
        const Rect& box = data.pictures[picture].target;
        // The distance from the joint to the box's farthest corner: a box from -10 to 10 across
        // and -5 to 25 up gives hypot(10, 25), about 26.9.
        const float corner =
            std::hypot(std::max(-box.left(), box.right()), std::max(-box.bottom(), box.top()));
        radius = std::max(radius, reaches[slot.bone].distance + reaches[slot.bone].scale * corner);
    };
    for (const SkeletonData::Slot& slot : data.slots) include(slot, slot.picture);
    // Pictures that appear only in an animation count too, each on the bone of its slot.
    for (const Animation& animation : data.animations) {
        for (const Animation::SlotLine& line : animation.slots) {
            for (const auto& key : line.keys) include(data.slots[line.slot], key.picture);
        }
    }
    // A square around the circle of that radius, so it holds whichever way the bones turn. With no
    // pictures it is empty.
    return {-radius, -radius, 2 * radius, 2 * radius};
}

}  // namespace

std::optional<SkeletonData> SkeletonData::read(const std::string& json, const std::string& atlas) {
    SkeletonData data;
    data.path = json;
    // The atlas goes first because slots and slot keys name its pictures. boundsOf follows indices
    // unchecked and so has to wait for both.
    if (!readAtlas(data, atlas) || !readFigure(data)) return std::nullopt;
    data.bounds = boundsOf(data);
    return data;
}

}  // namespace engine
