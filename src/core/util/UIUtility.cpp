/*
 * Turns game values into what the player sees: texts for times, sizes and names, sprite names and
 * colours for grades, and labels that count over several frames. Whatever depends on a grade goes
 * through Look, where an unlisted grade gives null and so ends as an empty name, a clear colour or
 * an untouched widget. Fish sizes arrive in centimetres and are converted in GetFishSize alone.
 * The routines take their arguments by value, since they outlive the call that starts them.
 */
#include "core/util/UIUtility.h"

#include <array>
#include <cmath>

#include <unicode/unistr.h>

#include "core/UIManager.h"
#include "core/localisation/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/containers/ScrollView.h"
#include "engine/ui/widgets/TextureWidget.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;
constexpr float kInchesPerCm = 0.393701f;
constexpr size_t kShortNameLength = 9;

/// The presentation of one grade, from normal to legendary.
struct GradeLook {
    std::string_view gaugeBar;
    std::string_view gaugeSquareBar;
    std::string_view levelBack;
    std::string_view gradeBack;
    // Kept apart from gradeBack although four rows repeat it: the fifth art name is spelled
    // differently.
    std::string_view upgradeFrame;
    std::string_view lureFrame;
    std::string_view term;
    Color backColor;
    Color tint;
    Color textColor;
};

// The art names are as the atlas has them, spelling and all.
constexpr std::array<GradeLook, 5> kGrades{{
    {"GaugeBar_Normal", "GaugeBar_Square_Normal", "LevelBack_Normal", "FrameGrade_Normal", "FrameGrade_Normal",
     "FishLureFrame_Normal", "Fish_Grade_1", Color::FromBytes(133, 131, 131), Color::FromBytes(133, 131, 131),
     Color::FromBytes(199, 180, 171)},
    {"GaugeBar_Uncommon", "GaugeBar_Square_Uncommon", "LevelBack_Uncommon", "FrameGrade_Uncommon",
     "FrameGrade_Uncommon", "FishLureFrame_Uncommon", "Fish_Grade_2", Color::FromBytes(27, 178, 61),
     Color::FromBytes(21, 172, 64), Color::FromBytes(99, 220, 98)},
    {"GaugeBar_Rare", "GaugeBar_Square_Square_Rare", "LevelBack_Rare", "FrameGrade_Rare", "FrameGrade_Rare",
     "FishLureFrame_Rare", "Fish_Grade_3", Color::FromBytes(2, 171, 230), Color::FromBytes(2, 165, 241),
     Color::FromBytes(108, 219, 255)},
    {"GaugeBar_Epic", "GaugeBar_Square_Epic", "LevelBack_Epic", "FrameGrade_Epic", "FrameGrade_Epic",
     "FishLureFrame_Epic", "Fish_Grade_4", Color::FromBytes(206, 38, 255), Color::FromBytes(178, 27, 255),
     Color::FromBytes(245, 139, 251)},
    {"GaugeBar_Legangary", "GaugeBar_Square_Legangary", "LevelBack_Legandary", "FrameGrade_Legandary",
     "FrameGrade_Legendary", "FishLureFrame_legendary", "Fish_Grade_5", Color::FromBytes(240, 44, 21),
     Color::FromBytes(228, 24, 24), Color::FromBytes(255, 90, 90)},
}};

// Grades count from 1, so grade 1 reads kGrades[0], grade 5 reads kGrades[4], and 0 or 6 gives
// null. Callers with a uint8_t grade land here too, by promotion to int.
const GradeLook* Look(int grade) {
    return grade >= 1 && grade <= static_cast<int>(kGrades.size()) ? &kGrades[grade - 1] : nullptr;
}
const GradeLook* Look(EGrade grade) { return Look(static_cast<int>(grade)); }

// The member pointer picks the column, so one lookup and one fallback serve each of the name
// getters.
std::string Name(EGrade grade, std::string_view GradeLook::*name) {
    const GradeLook* look = Look(grade);
    return look ? std::string(look->*name) : std::string();
}

}  // namespace

namespace UIUtility {

// From an hour up the smaller rest is dropped: 125 gives 2 and 5, 3725 gives 1 and 2 with 5
// seconds lost, 90061 gives 1, 1 and 1. Exactly 3600 already takes the hour form.
std::string ConvertTimeToString(int seconds) {
    if (seconds < kHour) return LocalizeFormat("PublicTimeMS", seconds / kMinute, seconds % kMinute);
    if (seconds < kDay) return LocalizeFormat("PublicTimeHM", seconds / kHour, seconds % kHour / kMinute);
    return LocalizeFormat("PublicTimeDH", seconds / kDay, seconds % kDay / kHour, seconds % kDay % kHour / kMinute);
}

float GetFishSize(float cmSize) { return UIManager::Instance().IsSizeMeasureInch() ? cmSize * kInchesPerCm : cmSize; }

// The format is applied after the conversion, so 10 cm reads 3.9 when inches are chosen. A format
// that does not fit gives the empty text, and GetFishSizeAddMeasure then shows the unit alone.
std::string GetFishSize(float cmSize, std::string_view format) {
    return Utility::SafeStringFormat(format.empty() ? "{0:F1}" : format, GetFishSize(cmSize));
}

std::string GetFishSizeMeasure() {
    return Localize(UIManager::Instance().IsSizeMeasureInch() ? "Result_Inch" : "Result_Cm");
}

std::string GetFishSizeAddMeasure(float cmSize, std::string_view format) {
    return GetFishSize(cmSize, format) + GetFishSizeMeasure();
}

std::string GetCostSmallIcon(ECostType type) {
    if (type == ECostType::COIN) return "Icon_CoinSmall";
    if (type == ECostType::GOLDBAR) return "Icon_CashSmall";
    return {};
}

std::string GetGaugeBarGradeName(EGrade grade) { return Name(grade, &GradeLook::gaugeBar); }
std::string GetFishGaugeSquareBar(EGrade grade) { return Name(grade, &GradeLook::gaugeSquareBar); }
std::string GetLevelBackGradeName(EGrade grade) { return Name(grade, &GradeLook::levelBack); }
std::string GetFishGradeBack(EGrade grade) { return Name(grade, &GradeLook::gradeBack); }
std::string GetFishGradeName(EGrade grade) { return Localize(Name(grade, &GradeLook::term)); }

Color GetGradeBackColor(EGrade grade) {
    const GradeLook* look = Look(grade);
    return look ? look->backColor : Color{0, 0, 0, 0};
}

void SetLureGrade(uint8_t grade, Ref<Sprite> sprite) {
    if (const GradeLook* look = Look(grade)) sprite->SetSpriteName(look->lureFrame);
}

void SetLureUpgradeGrade(uint8_t grade, Ref<Sprite> sprite) {
    if (const GradeLook* look = Look(grade)) sprite->SetSpriteName(look->upgradeFrame);
}

void SetFishGradeColor(uint8_t grade, Ref<Sprite> sprite) {
    if (const GradeLook* look = Look(grade)) sprite->SetColor(look->tint);
}

void SetFishGradeTextColor(uint8_t grade, Ref<Label> label) {
    if (const GradeLook* look = Look(grade)) label->SetColor(look->textColor);
}

void SetLureProperty(Ref<UILureProperty> property, UILureProperty::EPropertySlotType type, uint8_t effect,
                     float Value) {
    if (!property) return;
    if (Value <= 0) return property->EmptySlot();
    property->ShowSlot();
    property->eLicenseAddOnEffect = effect;
    property->ePropertySlotType = type;
    property->SetPropertyValue(effect, Value);
}

// Adds to what the totals already hold, so the caller sets their start and may sum several maps:
// SizeUp 5 with an add-on of 3 becomes 8.
void AddLurePropertyValue(const std::map<ELicenseAddOnEffect, int>& values, int& SizeUp, int& FishProb, int& Damage) {
    for (const auto& [effect, value] : values) {
        if (effect == ELicenseAddOnEffect::ADD_FISH_SIZEUP) SizeUp += value;
        if (effect == ELicenseAddOnEffect::ADD_FISH_PROB) FishProb += value;
        if (effect == ELicenseAddOnEffect::ADD_DAMAGE) Damage += value;
    }
}

Ref<SceneObject> MakeSlot(Ref<SceneObject> original, Ref<SceneObject> parent, int Index) {
    if (!original) return nullptr;
    Scene& scene = Scene::Instance();
    const Ref<SceneObject> slot = scene.Instantiate(*original, parent ? *parent : scene.Root());
    // Padding to three digits, 7 as 007, keeps the order of names equal to that of indices up to
    // 999.
    slot->SetName(Format("{0:000}", Index));
    slot->SetActive(true);
    return slot;
}

void InitAnimation(Ref<AnimationPlayer> ani, std::string_view clipName, float time) {
    const auto clip = ani->FindClip(clipName);
    if (!clip) return;
    // Stopped first, so that a clip still playing does not carry on over the pose.
    ani->Stop();
    ani->Pose(clipName, time < 0 ? clip->length : time);
}

Routine CoDelay(float time, Callback<> onEnd) {
    co_await Seconds{time};
    onEnd();
}

void SetFishSizeGradation(Ref<SceneObject> object, uint8_t sizeCategory) {
    constexpr uint8_t kLargest = 2;
    object->SetActive(sizeCategory > kLargest);
}

// The closing 0 of the pattern makes zero show as 0 instead of nothing.
std::string ConvertStringAddComma(int64_t value) { return Utility::SafeStringFormat("{0:#,##0}", value); }

void SetUserName(Ref<Label> label, std::string_view name) {
    std::string shown(name.substr(0, name.find(' ')));
    // Counted in characters, so that a Hangul name is not cut inside a letter.
    const auto characters = icu::UnicodeString::fromUTF8(shown);
    // Equal sizes mean that no space was found: only an undivided name is shortened, while a first
    // word stays whole. Fisherman1 has ten characters and becomes Fisherman..., and Fisherman One
    // becomes Fisherman.
    if (shown.size() == name.size() && characters.length() > static_cast<int>(kShortNameLength)) {
        shown.clear();
        characters.tempSubString(0, kShortNameLength).toUTF8String(shown);
        shown += "...";
    }
    label->SetText(shown);
}

Vec2 LabelPixelSize(Ref<Label> label) { return label ? label->Size() : Vec2(0); }

// A missing label has size zero, so it gives failText too.
std::string SetLabelTextPossible(Ref<Label> label, std::string_view text, std::string_view failText) {
    return std::string(text.empty() || LabelPixelSize(label).x == 0 ? failText : text);
}

void SetSprite(std::string_view name, Ref<Sprite> sprite, Ref<TextureWidget> texture) {
    texture->Object().SetActive(false);
    sprite->Object().SetActive(true);
    sprite->SetSpriteName(name);
}

void ScrollViewMoveRelative(Ref<ScrollView> view, Vec2 moveRelative, bool bounds) {
    if (!view) return;
    view->SetOffset(Vec2(-moveRelative.x, moveRelative.y));
    // Called after the offset is set, so that it works on the new place; `bounds` is passed on and
    // does not decide whether this runs.
    view->RestrictWithinBounds(bounds);
}

// With times 1 and 3 and chips 0 to 100, the label rests for one second, shows about 50 at second
// 2 and ends on 100 at second 3. When endTime is not after startTime, the loop is skipped and the
// end value follows the wait.
Routine ChipLabelAnim(Ref<Label> label, float startTime, float endTime, int64_t startChip, int64_t endChip,
                      bool setFirstTime, Callback<> delegateEnd) {
    const auto show = [&](int64_t chips) { label->SetText(Utility::SafeStringFormat("{0:n0}", chips)); };
    if (setFirstTime) show(startChip);
    co_await Seconds{startTime};
    const double start = Time().Now();
    const float span = endTime - startTime;
    for (double elapsed = 0; elapsed < span; elapsed = Time().Now() - start) {
        const float fraction = Clamp01(static_cast<float>(elapsed / span));
        // Only the difference is scaled, so the start value keeps its full 64-bit precision.
        show(startChip + static_cast<int64_t>(static_cast<double>(endChip - startChip) * fraction));
        co_await NextFrame{};
    }
    // The last step of the loop may stay below the end, so the exact value is set here.
    show(endChip);
    delegateEnd();
}

// Without the clip or the label this ends at once and onComplete is not called. A looping clip
// restarts pose and count together and does not reach onComplete either.
Routine ScoreLabelRoutine(Ref<AnimationPlayer> ani, std::string clipName, Ref<Label> label, int64_t startScore,
                          int64_t endScore, Callback<> onComplete) {
    const auto clip = ani->FindClip(clipName);
    if (!clip || !label) co_return;
    const auto show = [&](int64_t score) { label->SetText(std::to_string(score)); };
    show(startScore);
    ani->Stop();
    for (float progress = 0;; progress += Time().UnscaledDelta()) {
        if (progress >= clip->length) {
            if (!clip->loop) break;
            progress = 0;
        }
        // A looping clip of length 0 gets here, and the fixed 1 spares it a division by zero.
        const float fraction = clip->length > 0 ? Clamp01(progress / clip->length) : 1;
        ani->Pose(clipName, fraction * clip->length);
        show(startScore + std::llround(static_cast<double>(endScore - startScore) * fraction));
        co_await NextFrame{};
    }
    show(endScore);
    onComplete();
}

}  // namespace UIUtility
