#include <gmock/gmock.h>

#include "app/Game.h"
#include "base/files/Files.h"
#include "core/localisation/TermTable.h"
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentError.h"
#include "engine/content/LayoutLoader.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/widgets/Label.h"
#include "tests/support/ConnectedFixture.h"

namespace {

/// Every layout of the packed content loads, binds each field that it must or declares it absent, and names only
/// terms that every language has. The game itself skips what is missing, so nobody would notice otherwise.
class LayoutsTest : public ConnectedFixture {
protected:
    /// The game names its components as it starts; no frame runs here.
    LayoutsTest() { StartGame(world, {}); }

    /// The layouts of screens, popups and the scene's rig, by the names that the game asks for.
    static std::vector<std::string> Layouts() {
        std::vector<std::string> names;
        for (const std::string& file : Resources().Files().List()) {
            const bool isLayout = file.starts_with("UI/") || file.starts_with("Scene/");
            if (isLayout && file.ends_with(".xml")) names.push_back(file);
        }
        return names;
    }

    /// Each message names the layout.
    std::vector<std::string> FaultsOf(const std::string& file) {
        std::vector<std::string> faults;
        LayoutLoader loader(Resources());
        std::shared_ptr<Prefab> prefab;
        try {
            prefab = loader.Load(file, Resources().Files().Read(file).value_or(Bytes{}));
        } catch (const ContentError& error) {
            return {error.what()};
        }
        faults = loader.UnboundFields();
        for (const Ref<Label>& label : prefab->Root().GetComponentsInChildren<Label>()) {
            if (label->Term().empty()) continue;
            for (const std::string& language : terms.languages) {
                if (terms.Find(label->Term(), language).empty()) {
                    faults.push_back(fmt::format("{}: {} has no text in {}", file, label->Term(), language));
                }
            }
        }
        return faults;
    }

    const TermTable terms = TermTable::FromCsv(ReadTextFile(ContentFolder() / "resources/Terms.csv").value_or(""));
};

TEST_F(LayoutsTest, EveryLayoutBindsItsFieldsAndNamesTermsThatEveryLanguageHas) {
    ASSERT_GE(terms.languages.size(), 2);
    const std::vector<std::string> layouts = Layouts();
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) EXPECT_THAT(FaultsOf(layout), testing::IsEmpty());
}

}  // namespace
