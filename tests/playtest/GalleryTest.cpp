#include <cstdlib>
#include <regex>

#include <gmock/gmock.h>

#include "assets/bundles/BundleArchive.h"
#include "base/files/Files.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/FolderSource.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/widgets/Label.h"
#include "tests/support/EngineFixture.h"

namespace {

/// The built-in bundles, as the packer leaves them beside the test programs.
const std::filesystem::path kBundles = ContentFolder() / "streaming/Android";

/// A picture of the widget kit over a lake with a leaping fish, and where it goes.
constexpr std::string_view kStage = R"(<Object>
  <Camera position="0 2.6 0" rotation="6 0 0" fieldOfView="62" background="#A9CBD6"/>
  {environment}
  <Model src="place.glb"/>
  <Model src="fish.glb" position="-0.5 3.05 5" rotation="0 0 20" scale="1"/>
</Object>)";

constexpr float kSheetScale = 0.6f;
constexpr Vec3 kSheetPlace(0, -250, 0);

/// The files of some bundles and of one layout of our own, read together.
struct StageSource final : FileSource {
    std::optional<Bytes> Read(std::string_view name) const override {
        if (name == "Stage.xml") return ToBytes(layout);
        for (const BundleArchive& bundle : bundles) {
            if (auto bytes = bundle.Read(name)) return bytes;
        }
        return std::nullopt;
    }
    std::vector<std::string> List() const override { return {"Stage.xml"}; }

    std::vector<BundleArchive> bundles;
    std::string layout;
};

class GalleryTest : public EngineFixture {
protected:
    /// Pictures go to the gallery when `./check gallery` asks for them, and are thrown away otherwise.
    std::filesystem::path PictureFolder() {
        const char* gallery = std::getenv("FISHING_GALLERY");
        return gallery ? std::filesystem::path(gallery) : folder.Path();
    }
    static BundleArchive OpenBundle(const std::string& name) {
        std::optional<Bytes> bytes = ReadFile(kBundles / (name + ".bundle"));
        EXPECT_TRUE(bytes) << name;
        std::optional<BundleArchive> archive = BundleArchive::Open(bytes.value_or(Bytes{}));
        EXPECT_TRUE(archive) << name;
        return std::move(archive).value_or(BundleArchive{});
    }
    /// The light and fog of the place, from its own layout.
    static std::string EnvironmentOf(const BundleArchive& place, const std::string& name) {
        const Bytes layout = place.Read(name + ".xml").value_or(Bytes{});
        const std::string text(layout.begin(), layout.end());
        std::smatch found;
        return std::regex_search(text, found, std::regex("<Environment[^>]*/>")) ? found.str() : "";
    }
};

TEST_F(GalleryTest, TheWidgetKitStandsOverALakeWithAFish) {
    const auto source = std::make_shared<StageSource>();
    source->bundles.push_back(OpenBundle("lake_morning"));
    source->bundles.push_back(OpenBundle("bluegill"));
    const std::string environment = EnvironmentOf(source->bundles[0], "Lake_Morning");
    ASSERT_FALSE(environment.empty());
    source->layout = std::regex_replace(std::string(kStage), std::regex("\\{environment\\}"), environment);

    AssetLibrary stage(source, &Resources());
    ASSERT_TRUE(stage.Instantiate("Stage", scene.Root()));
    const auto sheet = Resources().Instantiate("UI/KitSheet", UIRoot::Instance().Object());
    sheet->Find("Title")->GetComponent<Label>()->SetText("Widgets");
    // Small and undimmed, so that the lake and the fish show beside it.
    sheet->Find("Dim")->SetActive(false);
    sheet->Find("Frame")->SetLocalScale(Vec3(kSheetScale));
    sheet->Find("Frame")->SetLocalPosition(kSheetPlace);
    StepSeconds(1);
    engine.SaveScreenshot(PictureFolder() / "KitSheet.png");
    for (const auto& label : sheet->GetComponentsInChildren<Label>()) {
        EXPECT_FALSE(label->IsVisible() && label->IsClipped()) << label->Text();
    }
}

}  // namespace
