#include "assets/lists/AssetCatalog.h"
#include "assets/lists/AssetNames.h"
#include "tests/fuzz/Fuzz.h"

/// A list is taken whole or not at all, and whatever it names must stay inside the bundle folders.
void Fuzz(ByteView input) {
    static const std::string sound = "3,pack_a.bundle,0,00112233445566778899aabbccddeeff,bass:cod\n4,fish_b.b,1,\n";
    AssetCatalog catalog;
    catalog.SetBuiltInFolder("app/");
    catalog.SetBaseUrl("web");
    if (!catalog.LoadAssetList(true, AsBytes(sound))) std::abort();
    if (!catalog.LoadAssetList(false, Damage(ToBytes(sound), input))) return;
    catalog.LoadLookupTable();

    for (const std::string_view name : {"pack_a", "fish_b", "bass", "cod"}) {
        const std::string bundle = GetBundleFileName(catalog.GetFullAssetNameFromLookup(std::string(name)));
        const std::string path = catalog.GetBundlePath(bundle);
        if (path.find("/../") != std::string::npos || path.ends_with("/..")) std::abort();
        catalog.GetAssetHash(bundle);
        catalog.IsLoadFromAttached(bundle);
    }
}
