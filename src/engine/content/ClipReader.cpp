/*
 * Turns a parsed `<Clip>` element into an animation clip, with strict checks that report the place
 * of the fault. `ReadClip` goes through the children; a track's text is split into keys, each key
 * into a time and a value, and the value is read according to the track's channel. The latest key
 * or event found on the way becomes the clip's default length.
 */
#include "engine/content/ClipReader.h"

#include <fmt/format.h>

#include "base/text/Text.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/StyleSheet.h"
#include "engine/scene/FieldType.h"

namespace {

using Channel = AnimationTrack::Channel;

// Called before an element is read, so that a misspelt attribute is an error and not silently
// replaced by a default.
void AllowOnly(const LayoutNode& node, std::initializer_list<std::string_view> names) {
    for (const auto& attribute : node.attributes) {
        if (std::find(names.begin(), names.end(), attribute.name) != names.end()) continue;
        FailAt(attribute.place, fmt::format("<{}> has no attribute \"{}\"", node.element, attribute.name));
    }
}

// A missing attribute leaves the passed default; one that is there but does not parse is an error.
template <class T>
T Read(const LayoutNode& node, std::string_view name, T value) {
    const auto* attribute = node.Find(name);
    if (attribute && !ParseValue(attribute->value, value)) FailAt(node.place, fmt::format("bad \"{}\"", name));
    return value;
}

Channel ChannelOf(std::string_view property) {
    if (property == "position") return Channel::Position;
    if (property == "offset") return Channel::Offset;
    if (property == "rotation") return Channel::EulerAngles;
    if (property == "scale") return Channel::Scale;
    // Any other name is taken as a property; the track keeps the name itself beside the channel.
    return property == "active" ? Channel::Active : Channel::Property;
}

bool ParseKeyValue(std::span<const std::string_view> words, Channel channel, Vec4& value) {
    if (words.empty() || words.size() > 4) return false;
    if (const auto color = StyleSheet::Instance().FindColor(words[0])) {
        value = color->ToVector();
        return true;
    }
    if (bool flag = false; ParseValue(words[0], flag)) {
        value = Vec4(flag);
        return true;
    }
    // Axes that are not given keep this value, so a scale of "2 3" leaves z at 1, while a position
    // of "2 3" has z at 0.
    value = Vec4(channel == Channel::Scale ? 1 : 0);
    for (size_t i = 0; i < words.size(); ++i) {
        if (!ParseValue(words[i], value[static_cast<int>(i)])) return false;
    }
    // One number scales every axis, and turns about z.
    if (words.size() == 1) value = channel == Channel::EulerAngles ? Vec4(0, 0, value.x, 0) : Vec4(value.x);
    return true;
}

/// "time: value", optionally followed by an ease.
bool ParseKey(std::string_view text, Channel channel, Keyframe& key) {
    const auto sides = Split(text, ":");
    if (sides.size() != 2 || !ParseValue(Trim(sides[0]), key.time)) return false;
    auto words = SplitWords(sides[1]);
    // The last word counts as an ease only if another word is left for the value and it is not a
    // number. Otherwise it stays among the words and must be part of the value.
    if (words.size() > 1 && !ParseNumber<float>(words.back()) && ParseValue(words.back(), key.ease)) words.pop_back();
    return ParseKeyValue(words, channel, key.value);
}

AnimationTrack ReadTrack(const LayoutNode& node) {
    AllowOnly(node, {"path", "property", "ease", "keys"});
    const std::string& property = node.Require("property").value;
    AnimationTrack track{std::string(node.Value("path")), ChannelOf(property), property};
    for (const std::string_view text : Split(node.Require("keys").value, ";")) {
        Keyframe key{.ease = Read(node, "ease", Ease::Linear)};
        // Times may repeat but never go back, and the first may not be below 0. `ReadClip` relies
        // on this order when it takes the last key as the track's end.
        if (!ParseKey(text, track.channel, key) || key.time < (track.keys.empty() ? 0 : track.keys.back().time)) {
            FailAt(node.place, fmt::format("bad key \"{}\"", Trim(text)));
        }
        track.keys.push_back(key);
    }
    return track;
}

AnimationEvent ReadEvent(const LayoutNode& node) {
    AllowOnly(node, {"time", "method", "argument"});
    return {Read(node, "time", 0.0f), node.Require("method").value, std::string(node.Value("argument"))};
}

}  // namespace

std::shared_ptr<AnimationClip> ReadClip(const LayoutNode& node) {
    AllowOnly(node, {"name", "length", "loop"});
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName(std::string(node.Value("name")));
    float lastMoment = 0;
    for (const LayoutNode& child : node.children) {
        if (child.element == "Track") {
            lastMoment = std::max(lastMoment, clip->tracks.emplace_back(ReadTrack(child)).keys.back().time);
        } else if (child.element == "Event") {
            lastMoment = std::max(lastMoment, clip->events.emplace_back(ReadEvent(child)).time);
        } else {
            FailAt(child.place, fmt::format("a clip holds <Track> and <Event>, not <{}>", child.element));
        }
    }
    // A stable sort, so events at the same time keep the order in which they were written.
    std::stable_sort(clip->events.begin(), clip->events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // A given length wins even when it is shorter than the last key; a negative one becomes 0.
    clip->length = std::max(Read(node, "length", lastMoment), 0.0f);
    clip->loop = Read(node, "loop", false);
    return clip;
}
