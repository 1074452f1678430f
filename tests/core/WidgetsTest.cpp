#include "core/CoreComponents.h"
#include "core/audio/VibrationManager.h"
#include "core/widgets/UIScrollViewSmooth.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/device/Preferences.h"
#include "engine/ui/UIRoot.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MemorySource.h"

namespace {

class Widgets : public EngineFixture {
protected:
    Widgets() {
        world.Emplace<AssetLibrary>(std::make_shared<FolderSource>("content/resources"));
        RegisterCore();
    }

    void Show(std::string_view xml) {
        const auto source = std::make_shared<MemorySource>();
        source->files["Test.xml"] = "<DrawPanel>" + std::string(xml) + "</DrawPanel>";
        AssetLibrary(source, &Resources()).Instantiate("Test", UIRoot::Instance().Object());
        Step();
    }
    template <class T = Widget>
    Ref<T> Get(std::string_view name) {
        return UIRoot::Instance().Object().Find(name)->GetComponent<T>();
    }
    /// Moves the finger by `by` pixels in `steps` equal frames.
    void Swipe(Vec2 by, int steps) {
        const Vec2 from = Get("view")->ScreenRect().Center();
        Input::Instance().Press(from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            Input::Instance().Move(from + by * (static_cast<float>(i) / steps));
            Step();
        }
        Input::Instance().Release();
        StepSeconds(1);
    }
    std::string Centered() { return Get<CenterOnChild>("pages")->CenteredObject()->Name(); }
};

TEST_F(Widgets, APagedViewTurnsOnePageASwipeAndStopsAtItsEnds) {
    Show(R"(<UIScrollViewSmooth name="view" movement="horizontal" width="400" height="200" m_OffetPower="30"
                                m_centerOnChild="pages">
              <Grid name="pages" columns="0" cell="400 200" component="CenterOnChild">
                <Widget name="p0"/><Widget name="p1"/><Widget name="p2"/><Widget name="p3"/><Widget name="p4"/>
              </Grid></UIScrollViewSmooth>)");
    const auto view = Get<UIScrollViewSmooth>("view");
    view->OnMoveScroll(-1, true);
    EXPECT_EQ(Centered(), "p0");
    view->OnMoveScroll(2, true);
    EXPECT_EQ(Centered(), "p2");
    EXPECT_NEAR(view->Offset().x, 800, 0.1f);

    Swipe({-300, 0}, 2);
    EXPECT_EQ(Centered(), "p3");
    EXPECT_NEAR(view->Offset().x, 1200, 0.1f);
    // Far in all, but the first step is under the threshold.
    Swipe({-300, 0}, 40);
    EXPECT_EQ(Centered(), "p3");
    Swipe({240, 0}, 2);
    EXPECT_EQ(Centered(), "p2");

    view->OnMoveScroll(true);
    view->OnMoveScroll(true);
    StepSeconds(1);
    view->OnMoveScroll(true);
    StepSeconds(1);
    Swipe({-300, 0}, 2);
    EXPECT_EQ(Centered(), "p4");
    EXPECT_TRUE(view->isScroll);
}

TEST_F(Widgets, VibrationFollowsTheStoredChoice) {
    Preferences::Instance().SetInt(VibrationManager::VIBRATION_KEY, 5);
    VibrationManager& vibration = VibrationManager::Instance();
    EXPECT_EQ(Preferences::Instance().GetInt(VibrationManager::VIBRATION_KEY, -1), 1);
    vibration.VibrateLight();
    vibration.VibrateSuccess();
    vibration.SetVibration(false);
    vibration.VibrateError();
    EXPECT_FALSE(vibration.CanVibration());
    EXPECT_EQ(device.Vibrations,
              (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(500), std::chrono::milliseconds(100)}));
}

}  // namespace
