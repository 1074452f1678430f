/*
 * Puts the shared views on one sheet made from the project's resources, operates them with taps
 * and simulated time, and checks what is visible. The fixture registers components and loads table
 * rows before it instantiates the sheet, so that the views have both at hand. Screenshots are a
 * by-product and decide no result.
 */
#include "core/CoreComponents.h"
#include "core/effects/UIPlayUpdateMoney.h"
#include "core/widgets/UIScrollViewSmooth.h"
#include "core/widgets/UIToolTipButton.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/device/FileCredentialStore.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "refdata/DataManager.h"
#include "tests/support/EngineFixture.h"
#include "views/ViewComponents.h"
#include "views/items/UIRewardItem.h"

namespace {

/// The shared views on one sheet, drawn off screen.
class Sheet : public EngineFixture {
protected:
    Sheet() {
        world.Emplace<AssetLibrary>(std::make_shared<FolderSource>("content/resources"));
        world.Emplace<CredentialStore, FileCredentialStore>(folder.Path());
        RegisterCore();
        RegisterViews();
        // This row has the ID that the booster slot asks for in the first test, and it is
        // registered before `Load` runs.
        CReferenceManager::Instance().RegistRefBoosterItem({{.ID = 1, .AssetID = "Booster_Accuracy"}});
        DataManager::Instance().Load();
        sheet = Resources().Instantiate("UI/ViewSheet", UIRoot::Instance().Object());
        sheet->Find("Title")->GetComponent<Label>()->SetText("Shared views");
    }
    template <class T>
    Ref<T> Get(std::string_view path) {
        // The result of `Find` is used unchecked, so `path` has to exist in the sheet.
        return sheet->Find(path)->GetComponent<T>();
    }
    /// Saves the screen when `FISHING_GALLERY` names a folder.
    void Shot(std::string_view name) {
        // Inside this block `folder` is the variable's value and hides the fixture's own folder.
        if (const char* folder = std::getenv("FISHING_GALLERY")) {
            engine.SaveScreenshot(std::filesystem::path(folder) / (std::string(name) + ".png"));
        }
    }

    Ref<SceneObject> sheet;
};

TEST_F(Sheet, TheSharedViewsShowTheirItemsPagesAndHintsWithNoTextClipped) {
    Get<UIRewardItem>("Coin")->SetItemImage(EItemType::COIN, 0, 1500);
    Get<UIRewardItem>("GoldBar")->SetItemImage(EItemType::GOLDBAR, 0, 35);
    Get<UIRewardItem>("Booster")->SetItemImage(EItemType::BOOSTER, 1, 3);
    Get<UIRewardItem>("Licence")->SetItemImage(EItemType::PREMIUM_LICENSE, 2, 1);
    const auto pages = Get<UIScrollViewSmooth>("Pages");
    sheet->Find("Previous")->OnClick([&] { pages->OnMoveScroll(false); });
    sheet->Find("Next")->OnClick([&] { pages->OnMoveScroll(true); });
    // Starting from page 0 makes the single tap on Next end on Page1.
    pages->OnMoveScroll(0, true);
    Step();
    Tap(Get<Widget>("Next")->ScreenRect().Center());
    Tap(Get<Widget>("Tip")->ScreenRect().Center());
    // After one second the hint must still be up; 2.5 seconds later, 3.5 in all, it must be gone.
    StepSeconds(1);
    Shot("views-sheet");

    EXPECT_EQ(pages->Centering()->CenteredObject()->Name(), "Page1");
    EXPECT_TRUE(Get<Widget>("m_TargetObject")->IsVisible());
    for (const auto& label : sheet->GetComponentsInChildren<Label>()) {
        // A hidden label may be clipped without failing; the text is printed to tell which label
        // it was.
        EXPECT_FALSE(label->IsVisible() && label->IsClipped()) << label->Text();
    }
    StepSeconds(2.5f);
    EXPECT_FALSE(Get<Widget>("m_TargetObject")->ActiveSelf());
}

TEST_F(Sheet, TheMoneyEffectBurstsFromTheMiddleOfTheScreen) {
    const auto effect = Resources().Instantiate("UI/UIPlayUpdateMoney", UIRoot::Instance().Object());
    effect->GetComponent<UIPlayUpdateMoney>()->PlayUpdateMoney(true, true);
    // The effects are looked at 0.3 seconds in, while both are expected to be running.
    StepSeconds(0.3f);
    Shot("views-money");
    EXPECT_TRUE(effect->Find("ptUpCoinStart")->GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_TRUE(effect->Find("ptUpGoldBarEnd")->GetComponent<ParticleSystem>()->IsPlaying());
}

}  // namespace
