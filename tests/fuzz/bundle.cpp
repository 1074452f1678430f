/*
 * Opens a bundle made from the input, either taken as it is or laid over a sound body, and then
 * reads and looks up each entry that the opened bundle lists.
 */
#include "assets/bundles/BundleArchive.h"
#include "tests/fuzz/Fuzz.h"

namespace {

constexpr std::string_view kSignature = "FISHBDL1";

/// A bundle of the damaged body with a fitting hash, so that the fuzzer reaches the index and the blocks.
Bytes WithHeader(ByteView body) {
    Bytes bundle = ToBytes(kSignature);
    const Hash128 hash = Hash128::Of(body);
    bundle.insert(bundle.end(), hash.bytes.begin(), hash.bytes.end());
    bundle.insert(bundle.end(), body.begin(), body.end());
    return bundle;
}

}  // namespace

void Fuzz(ByteView input) {
    static const Bytes sound = [] {
        const Bytes bundle =
            BundleArchive::Write({{{BundleEntryKind::Object, "Bass", "Bass.xml"}, ToBytes("<Object/>")},
                                  {{BundleEntryKind::Texture, "Bass_Icon", "Bass.svg"}, Bytes(90, 'x')},
                                  {{BundleEntryKind::Support, "", "empty"}, {}}});
        // Only the body is kept here; WithHeader puts the signature and a hash of the damaged body
        // in front of it.
        return Bytes(bundle.begin() + static_cast<ptrdiff_t>(kSignature.size() + sizeof(Hash128::bytes)), bundle.end());
    }();
    // An even first byte passes the rest on as a whole bundle. An odd one, or no input, damages
    // the sound body: {3, 0xFF} flips every bit of its first byte.
    const bool whole = !input.empty() && input[0] % 2 == 0;
    const ByteView rest = input.empty() ? input : input.subspan(1);
    const std::optional<BundleArchive> bundle =
        BundleArchive::Open(whole ? Bytes(rest.begin(), rest.end()) : WithHeader(Damage(sound, rest)));
    if (!bundle) return;
    for (const BundleArchive::Entry& entry : bundle->Entries()) {
        bundle->Read(entry.path);
        bundle->Find(entry.name, entry.kind);
    }
}
