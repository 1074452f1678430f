/*
 * Makes the core layer's classes known to the component registry, so that layouts can name them,
 * and installs the translator that gives labels their texts. The translator looks each term up in
 * the localisation and passes language changes on. RegisterCore() works on the current world, and
 * has to run before a layout that names these components is loaded.
 */
#include "core/CoreComponents.h"

#include "core/PhaseManager.h"
#include "core/audio/BGMManager.h"
#include "core/effects/FollowTarget.h"
#include "core/effects/ScaleObjectFromDistance.h"
#include "core/effects/SkyRotate.h"
#include "core/effects/UIPlayUpdateMoney.h"
#include "core/localisation/FontSizeLocal.h"
#include "core/localisation/FontSizeManager.h"
#include "core/localisation/Localization.h"
#include "core/localisation/SceneLocalizationManager.h"
#include "core/localisation/UILabelScale.h"
#include "core/localisation/UIObjectLanguage.h"
#include "core/popups/PanelFloatingNetwork.h"
#include "core/popups/PanelFloatingNetworkPlayer.h"
#include "core/popups/UserTouchDefence.h"
#include "core/widgets/AniSequencePlayer.h"
#include "core/widgets/AnimationEvents.h"
#include "core/widgets/UILureProperty.h"
#include "core/widgets/UIParticle.h"
#include "core/widgets/UIScrollViewSmooth.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Translator.h"

namespace {

class TermTranslator final : public Translator, public Tracked {
public:
    TermTranslator() {
        // Raises the translator's own Changed in turn, so whoever shows texts can depend on
        // Translator without knowing Localization.
        Localization::Instance().Changed.Add(this, [this] { Changed(); });
    }

    std::optional<std::string> Translate(std::string_view term) const override {
        std::string text = Localize(term);
        // An empty text counts as no translation, and nullopt lets the caller tell that apart from
        // a real one.
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    }
};

}  // namespace

void RegisterCore() {
    // Stored under the interface type, so it is looked up as Translator and the class can stay
    // private to this source.
    World::Current().Emplace<Translator, TermTranslator>();
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Add<PhaseManager, AudioManager, BGMManager, UIPopupPanel, PanelFloatingNetwork, PanelFloatingNetworkPlayer,
                 UserTouchDefence>();
    registry.Add<AnimationEventAudio, AnimationEventFunction, AnimationEventListener, AnimationEventParticle>();
    registry.Add<AniSequencePlayer, UIToolTipButton, UIScrollViewSmooth, UIPlayUpdateMoney, FollowTarget, SkyRotate>();
    // One class serves both tooltips: the one that also shows an object beside its text is named for it.
    registry.AddAs<UIToolTipButton>("UIToolTipButtonShowHide");
    // Particles and animated meshes take their place in the interface the same way.
    registry.Add<UIParticle>();
    registry.Add<UILureProperty>();
    registry.Add<ScaleObjectFromDistance>();
    registry.Add<UIObjectLanguage, FontSizeLocal, FontSizeManager, UILabelScale, SceneLocalizationManager>();
    // A second name for the class registered above: layouts that say UIImageAnimation get a
    // UIParticle.
    registry.AddAs<UIParticle>("UIImageAnimation");
}
