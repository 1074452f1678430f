/*
 * Holds general helpers for number text, the version check, copies of scene objects, clip playback
 * and turning text into bytes. Both copy functions end in PlaceCopy and give a null reference when
 * there is nothing to copy. SimpleAnimationPlay calls onComplete even without a player, and
 * AnimationPlay even without the clip, so whoever waits for the callback goes on.
 */
#include "core/util/Utility.h"

#include <unicode/coll.h>

#include "core/ClientVersion.h"
#include "core/localisation/Localization.h"
#include "engine/content/AssetLibrary.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"

namespace {

// Uses the order of ICU's default locale and falls back to comparing bytes when no collator can be
// made.
bool SortsBefore(std::string_view first, std::string_view second) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(status));
    return collator ? collator->compareUTF8(first, second, status) == UCOL_LESS : first < second;
}

/// Copies on the shelf, so that nothing wakes before it has its place and its state.
Ref<SceneObject> PlaceCopy(SceneObject& original, SceneObject& parent, Vec3 position, bool active) {
    Scene& scene = Scene::Instance();
    const Ref<SceneObject> copy = scene.Instantiate(original, scene.Shelf());
    copy->SetActive(active);
    copy->SetLocalPosition(position);
    copy->SetLocalScale(Vec3(1));
    copy->SetParent(parent);
    return copy;
}

}  // namespace

namespace Utility {

std::string GetNumberChange(int64_t num) { return Format(Localization::Instance().CurrentCulture(), "{0:n0}", num); }

// Both bounds are inclusive, because each test only refuses a version that lies outside. The order
// is that of text, so 1.10.0 comes before 1.2.0.
bool IsClientVersion(std::string_view BundleVersionMin, std::string_view BundleVersionMax) {
    constexpr std::string_view kNoBound = "-1";
    const std::string& version = ClientVersion::Instance().BuildVersionDetailString();
    return (BundleVersionMin == kNoBound || !SortsBefore(version, BundleVersionMin)) &&
           (BundleVersionMax == kNoBound || !SortsBefore(BundleVersionMax, version));
}

Ref<SceneObject> InstantiatePanel(std::string_view path, SceneObject& parent, Vec3 pos) {
    const auto prefab = Resources().Load<Prefab>(path);
    return prefab ? PlaceCopy(prefab->Root(), parent, pos, false) : nullptr;
}

Ref<SceneObject> InstantiateSceneObject(Ref<SceneObject> tfOrg, SceneObject& parent, Vec3 vtPos) {
    return tfOrg ? PlaceCopy(*tfOrg, parent, vtPos, true) : nullptr;
}

Routine SimpleAnimationPlay(Ref<AnimationPlayer> ani, std::string clipName, Callback<> onComplete) {
    if (ani) {
        ani->Stop();
        ani->Play(clipName);
        do {
            co_await NextFrame{};
        } while (ani->IsPlaying());
    }
    onComplete();
}

Routine AnimationPlay(Ref<AnimationPlayer> ani, std::string clipName, Callback<> onComplete, float endTime) {
    if (const auto clip = ani->FindClip(clipName)) {
        const double start = Time().UnscaledNow();
        size_t nextEvent = 0;
        // With endTime at 0 or below, only the clip's end stops the loop, so a looping clip goes
        // on without end.
        for (float progress = 0; endTime <= 0 || Time().UnscaledNow() - start < endTime;
             progress += Time().UnscaledDelta()) {
            ani->Pose(clipName, std::min(progress, clip->length));
            // Several events can fall due within one long frame: at progress 0.25 those at 0.1 and
            // 0.2 are both sent, in list order.
            for (; nextEvent < clip->events.size() && clip->events[nextEvent].time <= progress; ++nextEvent) {
                ani->Object().SendMessage(clip->events[nextEvent].method, clip->events[nextEvent].argument);
            }
            if (progress >= clip->length) {
                if (!clip->loop) break;
                progress = 0;
            }
            co_await NextFrame{};
        }
        // Leaves the last pose standing for a frame before onComplete.
        co_await NextFrame{};
    }
    onComplete();
}

Bytes ToByteArray(std::string_view text) {
    constexpr char16_t kLargest = 255;
    const auto units = icu::UnicodeString::fromUTF8(text);
    Bytes bytes;
    for (int i = 0; i < units.length(); ++i) {
        // Works on UTF-16 units: é, two bytes in UTF-8, becomes the one byte 233, while a Hangul
        // syllable or half of a surrogate pair is over 255 and throws.
        if (units[i] > kLargest) throw std::overflow_error("A character does not fit in one byte");
        bytes.push_back(static_cast<uint8_t>(units[i]));
    }
    return bytes;
}

}  // namespace Utility
