/*
 * Connects the XML readers to the asset library by registering one decoder for layouts and one for
 * animation clips.
 */
#include "engine/content/ContentModule.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/content/AssetDecoders.h"
#include "engine/content/ClipReader.h"
#include "engine/content/LayoutLoader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"

namespace {

std::shared_ptr<Asset> DecodeLayout(const std::string& file, ByteView bytes, AssetLibrary& library) {
    // Each file gets a loader of its own, because the loader gathers the state of a single
    // document.
    return LayoutLoader(library).Load(file, bytes);
}

std::shared_ptr<Asset> DecodeClip(const std::string& file, ByteView bytes, AssetLibrary&) {
    return ReadClip(LayoutNode::Parse(file, bytes));
}

}  // namespace

void RegisterContent() {
    AssetDecoders::Instance().Add({Prefab::kKind, ".xml", DecodeLayout});
    // Both decoders share an ending and the layout one is tried first, so a clip file must be
    // asked for by its kind.
    AssetDecoders::Instance().Add({AnimationClip::kKind, ".xml", DecodeClip});
    ComponentRegistry::Instance().Add<AnimationPlayer, TweenAlpha, TweenPosition, TweenRotation, TweenScale>();
}
