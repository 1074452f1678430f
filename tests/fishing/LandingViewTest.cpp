#include <algorithm>
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/SkinnedMeshRenderer.h"
#include "fishing/GameController.h"
#include "fishing/controls/InputManager.h"
#include "fishing/scene/CameraView.h"
#include "fishing/scene/FishBase.h"
#include "lobby/PanelMain.h"
#include "messages/FishingMessages.h"
#include "tests/fishing/BuiltInModels.h"
#include "tests/fishing/FishingFixture.h"

namespace {

/// Where a shown thing lies on the screen, in pixels.
struct ScreenBox {
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
};

/// Catches landed with the fish's own model, from each page of the lobby that a cast starts from: the home page, the
/// fishing page and the battle page, which turn the camera each its own way.
struct LandingViewTest : FishingFixture {
    LandingViewTest() {
        Net().StartGameAckEvent = [this](const GS2CProtocol_StartGameAck& ack) {
            controller.SetResultInfo(ack.HookFishInfo);
        };
        controller.ResultShow.Add(&controller, [this] { ++results; });
    }

    /// Lands the fish `fishID` after a short fight and returns the box of its skin on the screen during the result.
    ScreenBox Land(int fishID, float cameraYaw) {
        controller.OnMainCameraRotate(cameraYaw);
        FishingNetwork::Instance().SendStartGameReq(EGameMode::SINGLE, EResultCasting::GREAT, LureInUse());
        Wait(0.5f);
        auto info = std::make_shared<CHookFishInfo>(*controller.ResultInfo());
        info->FishID = fishID;
        controller.SetResultInfo(info);
        controller.OnLoadAssetBundle(
            models.Load(DataManager::Instance().GetFishInfo(fishID)->AssetID, AssetEnum::Fish));
        InputManager::Instance().SetDragState(CommonDefine::DragStates::Fight);
        controller.OnFightStart();
        // Long enough for the camera to follow the fish out and back.
        Wait(2);
        controller.CurrentFight().SetStamina(0);
        const int before = results;
        EXPECT_TRUE(StepUntil([&] { return results > before; }, 20));
        // The fish swims on the spot as long as the result shows: every pose of a few seconds counts.
        ScreenBox box;
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            Include(box);
        }
        controller.OnFinghtCancle();
        Step();
        return box;
    }

    /// Adds the fish's skin as its joints bend it now.
    void Include(ScreenBox& box) {
        const Ref<FishBase> fish = controller.FishBaseInfo();
        ASSERT_TRUE(fish && fish->m_FishMeshRenderer && fish->m_FishMeshRenderer->SharedMesh);
        const SkinnedMeshRenderer& skin = *fish->m_FishMeshRenderer;
        const Mesh& mesh = *skin.SharedMesh;
        const Camera& camera = *controller.MainCamera()->m_MainCamera;
        for (const MeshVertex& vertex : mesh.Vertices) {
            Vec4 world(0);
            for (int i = 0; i < 4; ++i) {
                const int joint = vertex.joints[i];
                if (vertex.weights[i] == 0 || joint >= static_cast<int>(mesh.InverseBindPoses.size())) continue;
                world += vertex.weights[i] *
                         (skin.Joints[joint]->LocalToWorld() * mesh.InverseBindPoses[joint] * Vec4(vertex.position, 1));
            }
            const Vec3 seen = camera.WorldToScreenPoint(Vec3(world));
            box.min = glm::min(box.min, Vec2(seen));
            box.max = glm::max(box.max, Vec2(seen));
        }
    }

    GameController& controller = GameController::Instance();
    BuiltInModels models;
    int results = 0;
};

TEST_F(LandingViewTest, TheSmallestAndTheLargestFishAreShownWholeInTheMiddleFromEveryPage) {
    const auto& fishes = CReferenceManager::Instance().GetRefFishs();
    const auto bySize = [](const auto& a, const auto& b) { return a.second->SizeCategory < b.second->SizeCategory; };
    const auto [smallest, largest] = std::ranges::minmax_element(fishes, bySize);
    const Vec2 screen(controller.MainCamera()->m_MainCamera->PixelSize());
    for (const float yaw : {-PanelMain::kPageAngle, 0.f, PanelMain::kPageAngle}) {
        for (const auto& fish : {smallest->second, largest->second}) {
            const ScreenBox box = Land(fish->FishID, yaw);
            const std::string seen = std::string(fish->AssetID) + " from the page turned by " + std::to_string(yaw);
            EXPECT_GE(box.min.x, 0.05f * screen.x) << seen;
            EXPECT_LE(box.max.x, 0.95f * screen.x) << seen;
            EXPECT_NEAR((box.min.x + box.max.x) / 2, screen.x / 2, 0.02f * screen.x) << seen;
            EXPECT_GE(box.min.y, 0.2f * screen.y) << seen;
            EXPECT_LE(box.max.y, 0.8f * screen.y) << seen;
        }
    }
}

}  // namespace
