#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "engine/scene/Scene.h"

// Conversions, comparisons and searches that the game keeps at hand beside the common utilities.
namespace Utility {

/// A new object of its own carrying a `T`, for a manager that the scene lacks.
template <class T>
T& CreateSceneComponent(std::string_view name) {
    return Scene::Instance().CreateObject(Format("Editmode_{0}", name)).template AddComponent<T>();
}
/// Calls the callback when it is set.
template <class... Args>
void SafeInvoke(const Callback<Args...>& callback, const Args&... args) {
    if (callback) callback(args...);
}
/// Moves `child` under `parent` and gives it back the local placement that it had.
void SetParentSaveChildLocalTranform(SceneObject& parent, SceneObject& child);

/// Lower-case hexadecimal digits, as the unsigned bits of the number.
std::string ToHexString(uint32_t value);
inline std::string ToHexString(int32_t value) { return ToHexString(static_cast<uint32_t>(value)); }
std::string DeleteHexPrefix(std::string_view text);
/// Throws `std::invalid_argument` or `std::out_of_range` for a text that is no such number.
int32_t ToInt(std::string_view hex);
uint32_t ToUInt(std::string_view hex);

/// From seconds since 1970 in UTC.
DateTime ToDateTime(double unixSeconds);
/// Whole seconds since 1970.
int ToUtcTime(DateTime time);
int CurrentUtcTime();
/// Whole days since 1970, by the local clock.
int DayCount();
/// The span from the first to the second moment, each given in its ticks.
inline TimeSpan DeltaTime(int64_t lFirstTime, int64_t lSecondTime) { return TimeSpan(lSecondTime - lFirstTime); }

/// Each character combined with the low 16 bits of `key`; twice gives the text back. This hides, it does not protect.
std::string XOR_EncryptDecrypt(std::string_view str, int key);

/// The length of the text cipher's key.
constexpr int c_KEY_SIZE = 24;
/// The text cipher's key, made from the device's identifier; empty when the device names none. As anyone holding the
/// device can make it again, the cipher hides texts and does not protect them.
Bytes GetKey();
/// Triple DES of the text, one byte a character; `key` is the 8-byte initialisation vector. Nothing on any failure.
std::optional<Bytes> EncryptTextToMemory(std::string_view Data, ByteView key);
/// The text back from `EncryptTextToMemory`; nothing when it does not decrypt.
std::optional<std::string> DecryptTextFromMemory(ByteView Data, ByteView key);

inline int64_t Max(int64_t a, int64_t b) { return a < b ? b : a; }
inline int64_t Min(int64_t a, int64_t b) { return b < a ? b : a; }

/// x and z within a thousandth of zero; y does not count.
bool V3ApproxiMateZero(Vec3 v);
bool V3Approximate(Vec3 a, Vec3 b);
bool V3Equal(Vec3 a, Vec3 b);

// Fixed-point conversions. Rounding goes to the nearest, and halves to the even neighbour.
float FloatToPoint2(float value);
Vec3 VectorToPoint2(Vec3 value);
float FloatToNoPoint(float value);
Vec3 VectorToNoPoint(Vec3 value);
float FloatToPoint1Truncate(float value);
int16_t FloatToShortPoint1(float value);
int16_t FloatToShort(float value);
int32_t FloatToInt(float value);
int32_t FloatToInt4(float value);
inline float ShortToFloatPoint1(int16_t value) { return value / 10.0f; }
inline float ShortToFloat(int16_t value) { return value / 100.0f; }
inline float IntToFloat(int32_t value) { return static_cast<float>(value) / 100; }
inline float IntToFloat4(int32_t value) { return static_cast<float>(value) / 10000; }
inline int16_t FloatToShotNoPoint(float value) { return static_cast<int16_t>(value); }
inline float ShortToFloatNoPoint(int16_t value) { return value; }

/// A place picked by weight from the world's random source: the first whose running total reaches a draw from 0 to
/// the sum, both included. -1 when none does.
int GetProbIndex(std::span<const int> values);
/// Always 0: nothing picks a random index any more.
inline int GetRandomIndex() { return 0; }
/// 2% for each point, from 1 up to 3.
float GetStatFactor(float value);

/// 1, -1 or 0: on which side of `fwd`, about `up`, the target lies.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
/// Degrees from 0 up to 360, turning about the world's up axis.
float CalculateAngle(Vec3 fwd, Vec3 targetDir);
/// Of `to` and its turns by 360 degrees either way, the one nearest to `from`.
float ClosestRot(float from, float to);
Vec3 ClosestRot(Vec3 from, Vec3 to);

/// A depth-first search below `trans`. `strType` 1 compares the first level in capitals, -1 in small letters.
Ref<SceneObject> FindChildByName(SceneObject& trans, std::string_view name, int strType = 0);
/// Adds the object's `T`s and those of all below it, depth first.
template <class T>
void GetAllComponents(std::vector<Ref<T>>& list, SceneObject& object) {
    if (const auto found = object.GetComponent<T>()) list.push_back(found);
    for (const auto& child : object.Children()) GetAllComponents(list, *child);
}
template <class T>
Ref<T> FindInParents(const SceneObject& object) {
    return object.GetComponentInParent<T>();
}
/// Every `T` of the scene, switched on or off.
template <class T>
std::vector<Ref<T>> FindCompomentAll() {
    std::vector<Ref<T>> found;
    GetAllComponents(found, Scene::Instance().Root());
    return found;
}

/// Gives each label below `parent` whose kit font the scene localiser replaces that replacement.
void LabelFontChange(SceneObject& parent);

/// Deletes the folder's files, then the folder, which must then be empty.
void DeleteFolderFile(const std::filesystem::path& path);
/// Goes down to the folders without subfolders and deletes those; the folders above them stay.
void DeleteFolder(const std::filesystem::path& path);

}  // namespace Utility
