#pragma once

#include <memory>

class AnimationClip;
struct LayoutNode;

/// The clip that a `<Clip>` element describes. Throws `ContentError`.
std::shared_ptr<AnimationClip> ReadClip(const LayoutNode& node);
