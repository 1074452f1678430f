#include "tools/packer/art/ArtStep.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "base/files/Files.h"
#include "engine/render/Image.h"
#include "tools/packer/art/FishArt.h"
#include "tools/packer/art/GlbWriter.h"
#include "tools/packer/art/PackArt.h"
#include "tools/packer/art/Picture.h"
#include "tools/packer/art/PlaceArt.h"
#include "tools/packer/art/RodArt.h"
#include "tools/packer/art/SoundArt.h"

namespace packer {
namespace {

using Path = std::filesystem::path;

constexpr const char* kCommonIcons = "icons_common";
/// A map's picture is shown at most 110 units wide. At this side it stays sharp on a screen twice the layout's size,
/// and its pixels weigh a quarter of what they would at twice the side in the download.
constexpr float kMapIconSide = 256;

// The positions in the script data follow the order of nodes that `ToGlb` promises.
constexpr const char* kFishLayout = R"(<Object id="objLists" component="AssetBundleEtcData"
    ScriptData='{"FishBase#0":{"pos":"0","data":{"m_Animation":"0/0","m_FishMeshRenderer":"0/0/0","m_LineTarget":"0/0/1/0"}}}'>
  <Model src="fish.glb"/>
</Object>
)";

constexpr const char* kRodLayout = R"(<Object component="LodLine" m_FishingCastDoneSound="splash.wav">
  <Model src="rod.glb">
    <With type="AnimationPlayer" playOnEnable="true"/>
    <At path="Tip" id="m_StartTarget">
      <Model id="m_EndTarget" src="float.glb" position="0 -0.3 0.25"/>
    </At>
  </Model>
  <LineRenderer id="m_Line" width="2.5" color="#F4FAFC"/>
</Object>
)";

constexpr const char* kPlaceLayout = R"(<Object component="MapBase">
  <Set field="m_AmbSoundData" m_AudioClip="ambience.wav" m_AudioVolume="0.6"/>
  <Environment toSun="{} {} {}" sun="{}" skyAmbient="{}" groundAmbient="{}" fog="{}30" fogStart="60" fogEnd="400"/>
  <Model src="place.glb"/>
  <PlaneCollider layer="Water"/>
</Object>
)";

/// Where the drawing of each bundled picture is kept, to tell whether its pixels need drawing again.
constexpr const char* kDrawings = "staging/drawings";

void Write(const Path& file, ByteView bytes) {
    if (const std::error_code error = WriteFileSafely(file, bytes)) throw std::system_error(error, file.string());
}

void Write(const Path& file, const std::string& content) {
    if (ReadTextFile(file) == content) return;
    Write(file, AsBytes(content));
}

class ArtWriter {
public:
    explicit ArtWriter(Path output) : m_output(std::move(output)) {}

    void AddSound(const Parameters& sound) {
        const std::string& id = sound.Text("id");
        m_sounds[id] = MakeSound(sound);
        if (!sound.Has("bundled")) Write(m_output / "resources/Sounds" / (id + ".wav"), m_sounds[id]);
    }

    void AddFish(const Parameters& species) const {
        const std::string& id = species.Text("id");
        const Model fish = MakeFish(species);
        Write(Bundle(id) / "fish.glb", ToGlb(fish));
        Write(Bundle(id) / (id + ".xml"), kFishLayout);
        WritePicture("icons_" + species.Text("map"), id + "_Icon", DrawFishIcon(fish));
    }

    void AddRod(const Parameters& rod) const {
        const std::string& id = rod.Text("id");
        const Model model = MakeRod(rod);
        Write(Bundle(id) / "rod.glb", ToGlb(model));
        Write(Bundle(id) / "float.glb", ToGlb(MakeFloat(rod)));
        Write(Bundle(id) / "splash.wav", Sound(rod, "splash"));
        Write(Bundle(id) / (id + ".xml"), kRodLayout);
        WritePicture(kCommonIcons, id + "_Icon", DrawRodIcon(model));
        WritePicture(kCommonIcons, rod.Text("license"), DrawLicenseIcon(rod));
    }

    void AddPlace(const Parameters& place) const {
        const std::string& id = place.Text("id");
        const Model model = MakePlace(place);
        const Vec3 toLight = DirectionToLight(place);
        const auto ambient = [](Vec3 tint) { return ToHex(glm::mix(Vec3(0.6f), tint, 0.2f)); };
        Write(Bundle(id) / "place.glb", ToGlb(model));
        Write(Bundle(id) / "ambience.wav", Sound(place, "ambience"));
        Write(Bundle(id) / (id + ".xml"),
              fmt::format(kPlaceLayout, toLight.x, toLight.y, toLight.z, ToHex(place.Colour("light") * 0.5f),
                          ambient(place.Colour("sky", 1)), ambient(place.Colour("water")), ToHex(place.Colour("sky"))));
        if (place.Has("mapIcon"))
            WritePicture(kCommonIcons, place.Text("mapIcon"), DrawPlace(model, {kMapIconSide, kMapIconSide}, 0.6f));
        if (place.Has("poster")) {
            Write(m_output / "resources/UI/Textures" / (place.Text("poster") + ".svg"),
                  DrawPlace(model, {720, 1280}, 0.52f));
        }
    }

    void AddPack(const Parameters& pack) const { WritePicture(kCommonIcons, pack.Text("id"), DrawPackIcon(pack)); }

private:
    // A bundled picture is shown at a fixed size and decoded at its own, so it is drawn here once, as the game would
    // draw it, and the game only unpacks the pixels where it would fill a thousand paths while a screen opens.
    void WritePicture(const std::string& bundle, const std::string& name, const std::string& svg) const {
        const Path png = Bundle(bundle) / (name + ".png");
        const Path drawing = m_output / kDrawings / Bundle(bundle).filename() / (name + ".svg");
        std::filesystem::remove(Bundle(bundle) / (name + ".svg"));  // what earlier versions bundled
        if (std::filesystem::exists(png) && ReadTextFile(drawing) == svg) return;
        const std::optional<Image> image = Image::Decode(AsBytes(svg));
        if (!image) throw std::runtime_error("cannot draw the picture " + png.string());
        Write(png, image->EncodePng());
        Write(drawing, svg);
    }

    Path Bundle(std::string name) const {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char letter) { return std::tolower(letter); });
        return m_output / "staging/bundles" / name;
    }

    const std::string& Sound(const Parameters& owner, const std::string& name) const {
        const auto found = m_sounds.find(owner.Text(name));
        if (found == m_sounds.end()) owner.Reject(name);
        return found->second;
    }

    Path m_output;
    std::map<std::string, std::string> m_sounds;
};

}  // namespace

void GenerateArt(const Path& source, const Path& output) {
    ArtWriter writer(output);
    for (const Parameters& sound : Parameters::Read(source / "sounds.xml")) writer.AddSound(sound);
    for (const Parameters& species : Parameters::Read(source / "fish.xml")) writer.AddFish(species);
    for (const Parameters& rod : Parameters::Read(source / "rods.xml")) writer.AddRod(rod);
    for (const Parameters& place : Parameters::Read(source / "places.xml")) writer.AddPlace(place);
    for (const Parameters& pack : Parameters::Read(source / "packs.xml")) writer.AddPack(pack);
}

}  // namespace packer
