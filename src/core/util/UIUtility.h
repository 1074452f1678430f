#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/widgets/UILureProperty.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "messages/Enums.h"

class AnimationPlayer;
class ScrollView;
class TextureWidget;

/// How the screens present times, fish sizes, grades and costs. Setters skip a missing widget.
namespace UIUtility {

/// The time left: minutes and seconds below an hour, hours and minutes below a day, else days, hours and minutes.
std::string ConvertTimeToString(int seconds);

/// Inches or centimetres, as the player has chosen.
float GetFishSize(float cmSize);
/// With one decimal when `format` is empty.
std::string GetFishSize(float cmSize, std::string_view format);
std::string GetFishSizeMeasure();
/// The size directly followed by its unit.
std::string GetFishSizeAddMeasure(float cmSize, std::string_view format = {});

std::string GetCostSmallIcon(ECostType type);

// Sprite names by grade; empty for a grade outside the five.
std::string GetGaugeBarGradeName(EGrade grade);
inline std::string GetFishGaugeBar(EGrade grade) { return GetGaugeBarGradeName(grade); }
std::string GetFishGaugeSquareBar(EGrade grade);
std::string GetLevelBackGradeName(EGrade grade);
std::string GetFishGradeBack(EGrade grade);
/// The grade's name in the player's language.
std::string GetFishGradeName(EGrade grade);
/// Transparent for a grade outside the five.
Color GetGradeBackColor(EGrade grade);

// These leave the widget as it is for a grade outside the five.
void SetLureGrade(uint8_t grade, Ref<Sprite> sprite);
void SetLureUpgradeGrade(uint8_t grade, Ref<Sprite> sprite);
void SetFishGradeColor(uint8_t grade, Ref<Sprite> sprite);
void SetFishGradeTextColor(uint8_t grade, Ref<Label> label);

/// Shows an effect row with that effect and value, or hides the row for a value that is not above 0.
void SetLureProperty(Ref<UILureProperty> property, UILureProperty::EPropertySlotType type, uint8_t effect, float Value);
/// Adds the size, bite and damage add-ons to their totals and skips the rest.
void AddLurePropertyValue(const std::map<ELicenseAddOnEffect, int>& values, int& SizeUp, int& FishProb, int& Damage);

/// A switched-on copy of `original` under `parent`, named by its index with at least three digits.
Ref<SceneObject> MakeSlot(Ref<SceneObject> original, Ref<SceneObject> parent, int Index);
/// Shows the clip's pose at `time` without playing it; a negative time is the clip's end.
void InitAnimation(Ref<AnimationPlayer> ani, std::string_view clipName, float time);
/// Waits on game time.
Routine CoDelay(float time, Callback<> onEnd);
/// Only large fish show the object.
void SetFishSizeGradation(Ref<SceneObject> object, uint8_t sizeCategory);

/// Grouped digits in the device's culture.
std::string ConvertStringAddComma(int64_t value);
/// The first word, or a long name cut to nine characters and an ellipsis.
void SetUserName(Ref<Label> label, std::string_view name);
/// A negative maximum is no bound.
inline bool IsConditionValueOk(int curValue, int goalValueMin, int goalValueMax) {
    return curValue >= goalValueMin && (goalValueMax < 0 || curValue <= goalValueMax);
}
/// Zero when there is no label.
Vec2 LabelPixelSize(Ref<Label> label);
/// `failText` when the text is empty or the label has no width.
std::string SetLabelTextPossible(Ref<Label> label, std::string_view text, std::string_view failText);
/// Shows the sprite under that name in place of the texture.
void SetSprite(std::string_view name, Ref<Sprite> sprite, Ref<TextureWidget> texture);
/// Moves the view so that its content stands at `moveRelative`, and keeps it within bounds.
void ScrollViewMoveRelative(Ref<ScrollView> view, Vec2 moveRelative, bool bounds);

/// Counts the label from `startChip` to `endChip` between the two times, in game seconds from now.
Routine ChipLabelAnim(Ref<Label> label, float startTime, float endTime, int64_t startChip, int64_t endChip,
                      bool setFirstTime, Callback<> delegateEnd);
/// Counts the label along with the clip, on real time.
Routine ScoreLabelRoutine(Ref<AnimationPlayer> ani, std::string clipName, Ref<Label> label, int64_t startScore,
                          int64_t endScore, Callback<> onComplete);

}  // namespace UIUtility
