/*
 * Converts hexadecimal text, times and rounded numbers, encrypts text, and helps with angles,
 * child objects, fonts and folders. Text is encrypted as one byte a character under the key that
 * GetKey builds from the device's identifier. Decryption takes the same path backwards, so it
 * needs the same identifier and the same `key` argument. The functions that round to the nearest
 * value share Even, while FloatToPoint1Truncate cuts instead.
 */
#include "core/util/UtilityExtras.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <unicode/unistr.h>

#include "base/Random.h"
#include "base/World.h"
#include "base/text/Text.h"
#include "base/time/Clock.h"
#include "core/localisation/SceneLocalizationManager.h"
#include "core/util/Utility.h"
#include "engine/device/Device.h"
#include "engine/ui/widgets/Label.h"
#include "net/wire/TripleDes.h"

namespace {

constexpr float kNearZero = 0.001f;

/// To the nearest whole number, halves to the even one.
float Even(double value) { return static_cast<float>(std::nearbyint(value)); }

// stoul stops quietly at the first character that is no digit, so the used length is compared: 1fz
// is refused. On a text without digits it throws by itself.
uint32_t ParseHex(std::string_view hex) {
    const std::string digits = Utility::DeleteHexPrefix(hex);
    size_t used = 0;
    const unsigned long value = std::stoul(digits, &used, 16);
    if (used != digits.size()) throw std::invalid_argument("Not a hexadecimal number: " + digits);
    if (value > UINT32_MAX) throw std::out_of_range("Too large: " + digits);
    return static_cast<uint32_t>(value);
}

}  // namespace

namespace Utility {

void SetParentSaveChildLocalTranform(SceneObject& parent, SceneObject& child) {
    // Read before the move and written back after it, so the local values hold whatever SetParent
    // does to them.
    const Vec3 position = child.LocalPosition(), scale = child.LocalScale();
    const Quat rotation = child.LocalRotation();
    child.SetParent(parent);
    child.SetLocalPosition(position);
    child.SetLocalScale(scale);
    child.SetLocalRotation(rotation);
}

std::string ToHexString(uint32_t value) { return Format("{0:x}", value); }

std::string DeleteHexPrefix(std::string_view text) { return ReplaceAll(text, "0x", ""); }

// Reads the 32 bits as a signed number, so ffffffff gives -1.
int32_t ToInt(std::string_view hex) { return static_cast<int32_t>(ParseHex(hex)); }

uint32_t ToUInt(std::string_view hex) { return ParseHex(hex); }

DateTime ToDateTime(double unixSeconds) { return DateTime::UnixEpoch() + TimeSpan::FromSeconds(unixSeconds); }

int ToUtcTime(DateTime time) { return static_cast<int>((time - DateTime::UnixEpoch()).TotalSeconds()); }

int CurrentUtcTime() { return ToUtcTime(Service<Clock>().UtcNow()); }

int DayCount() { return (Service<Clock>().Now() - DateTime::UnixEpoch()).Days(); }

// Flips the low 16 bits of the key into each UTF-16 unit, so the same call serves both directions:
// A (65) with key 3 gives B (66), and B with key 3 gives A.
std::string XOR_EncryptDecrypt(std::string_view str, int key) {
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(str);
    for (int i = 0; i < units.length(); ++i) units.setCharAt(i, static_cast<char16_t>(units[i] ^ (key & 0xFFFF)));
    std::string text;
    return units.toUTF8String(text);
}

Bytes GetKey() {
    const std::string identifier = Service<Device>().UniqueIdentifier();
    if (identifier.empty()) return {};
    Bytes key(c_KEY_SIZE);
    // A short identifier is repeated until the key is full, and a long one is cut off.
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(identifier[i % identifier.size()]);
    return key;
}

std::optional<Bytes> EncryptTextToMemory(std::string_view Data, ByteView key) {
    try {
        return TripleDes::Encrypt(GetKey(), key, ToByteArray(Data));
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

std::optional<std::string> DecryptTextFromMemory(ByteView Data, ByteView key) {
    const auto plain = TripleDes::Decrypt(GetKey(), key, Data);
    if (!plain) return std::nullopt;
    // One character a byte, as the text went in: read as UTF-8, characters from 128 to 255 would not come back.
    std::string text;
    for (const uint8_t byte : *plain) {
        if (byte < 0x80) {
            text.push_back(static_cast<char>(byte));
        } else {
            // Two-byte UTF-8: 0xE9 gives 0xC3 and 0xA9, the letter é.
            text.push_back(static_cast<char>(0xC0 | byte >> 6));
            text.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
        }
    }
    return text;
}

// Ignores y, so a purely vertical vector counts as zero.
bool V3ApproxiMateZero(Vec3 v) { return std::abs(v.x) < kNearZero && std::abs(v.z) < kNearZero; }
// The limits here and in V3Equal are squared distances: 0.01 stands for 0.1 and 0.0001 for 0.01.
bool V3Approximate(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 0.01f; }
bool V3Equal(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 0.0001f; }

// Halves go to the even hundredth: 0.125 becomes 12.5, then 12, then 0.12.
float FloatToPoint2(float value) { return Even(value * 100.0) / 100; }
Vec3 VectorToPoint2(Vec3 value) { return {FloatToPoint2(value.x), FloatToPoint2(value.y), FloatToPoint2(value.z)}; }
float FloatToNoPoint(float value) { return Even(value); }
Vec3 VectorToNoPoint(Vec3 value) { return {Even(value.x), Even(value.y), Even(value.z)}; }
float FloatToPoint1Truncate(float value) { return std::trunc(value * 10.0f) / 10; }
int16_t FloatToShortPoint1(float value) { return static_cast<int16_t>(Even(value * 10.0)); }
// Hundredths as a whole number, 1.5 as 150; past about 327.67 the result no longer fits 16 bits.
int16_t FloatToShort(float value) { return static_cast<int16_t>(Even(value * 100.0)); }
int32_t FloatToInt(float value) { return static_cast<int32_t>(Even(value * 100.0)); }
int32_t FloatToInt4(float value) { return static_cast<int32_t>(Even(value * 10000.0)); }

// Walks the running total up to the draw: for 2 and 3 with a draw of 4, 2 is too small and 5 is
// enough, so the index is 1. An empty list gives -1.
int GetProbIndex(std::span<const int> values) {
    int sum = 0;
    for (const int value : values) sum += value;
    const int draw = Service<Random>().Range(0, sum + 1);
    int running = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        running += values[i];
        if (running >= draw) return static_cast<int>(i);
    }
    return -1;
}

// 25 points give 1.5, 100 points reach the top of 3, and negative values stay at 1.
float GetStatFactor(float value) {
    constexpr float kPerPoint = 0.02f, kHighest = 3;
    return std::clamp(1 + kPerPoint * value, 1.0f, kHighest);
}

// The sign of the triple product: 1 or -1 for the two sides of fwd around up, 0 when the
// directions are parallel or opposite.
float AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    const float side = glm::dot(glm::cross(fwd, targetDir), up);
    return side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;
}

// Extends the angle between the directions to a full circle around the y axis: from (0, 0, 1), the
// target (1, 0, 0) gives 90 and (-1, 0, 0) gives 270. A zero vector gives 0.
float CalculateAngle(Vec3 fwd, Vec3 targetDir) {
    constexpr float kTurn = 360, kAlmostATurn = 359.9999f;
    const float lengths = glm::length(fwd) * glm::length(targetDir);
    if (lengths == 0) return 0;
    // Rounding can push the cosine just over 1, for which acos gives NaN, hence the clamp.
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(fwd, targetDir) / lengths, -1.0f, 1.0f)));
    if (AngleDir(fwd, targetDir, Vec3(0, 1, 0)) == -1) angle = kTurn - angle;
    return angle > kAlmostATurn ? angle - kTurn : angle;
}

// Of `to` and its neighbours one turn away, gives the one nearest `from`, so that a blend takes
// the short way: from 350 to 10 gives 370. On a tie the lower angle wins: from 0 to 180 gives
// -180.
float ClosestRot(float from, float to) {
    const float plus = to + 360, minus = to - 360;
    const float near = std::abs(from - to), nearPlus = std::abs(from - plus), nearMinus = std::abs(from - minus);
    if (near < nearPlus && near < nearMinus) return to;
    return nearMinus < nearPlus ? minus : plus;
}

Vec3 ClosestRot(Vec3 from, Vec3 to) {
    return {ClosestRot(from.x, to.x), ClosestRot(from.y, to.y), ClosestRot(from.z, to.z)};
}

namespace {

// Depth first: a child's whole branch is searched before its next sibling. Case is ignored for
// direct children when strType is 1 or -1; deeper names must match exactly.
Ref<SceneObject> FindBelow(SceneObject& parent, std::string_view name, int strType, bool isFirstLevel) {
    for (const auto& child : parent.Children()) {
        std::string childName = child->Name(), wanted(name);
        if (isFirstLevel && strType == 1) childName = ToUpper(childName), wanted = ToUpper(wanted);
        if (isFirstLevel && strType == -1) childName = ToLower(childName), wanted = ToLower(wanted);
        if (childName == wanted) return *child;
        if (const Ref<SceneObject> found = FindBelow(*child, name, strType, false)) return found;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> FindChildByName(SceneObject& trans, std::string_view name, int strType) {
    return name.empty() ? Ref<SceneObject>(trans) : FindBelow(trans, name, strType, true);
}

void LabelFontChange(SceneObject& parent) {
    const Ref<SceneLocalizationManager> localiser = SceneLocalizationManager::instance();
    if (!localiser) return;
    std::vector<Ref<Label>> labels;
    GetAllComponents(labels, parent);
    for (const Ref<Label>& label : labels) {
        // An empty family name means no replacement, and the label keeps its font.
        if (std::string font = localiser->FontFamily(label->Font); !font.empty()) label->Font = std::move(font);
    }
}

void DeleteFolderFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.is_regular_file(error)) std::filesystem::remove(entry.path(), error);
    }
    // Removes only an empty directory, so a folder that still holds a subfolder stays.
    std::filesystem::remove(path, error);
}

void DeleteFolder(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return;
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.is_directory(error)) folders.push_back(entry.path());
    }
    if (folders.empty()) return DeleteFolderFile(path);
    for (const auto& folder : folders) DeleteFolder(folder);
}

}  // namespace Utility
