/*
 * Lists the SVG files under sprites/ once, by name without folder or ending, and reads a picture
 * when Find first asks for it. A failed read stores nothing, so the next Find tries again.
 */
#include "engine/ui/paint/SpriteLibrary.h"

#include <filesystem>

#include <pugixml.hpp>

#include "engine/content/AssetLibrary.h"

namespace {

std::optional<SpriteArt> Read(const std::string& file) {
    auto bytes = Resources().Files().Read(file);
    pugi::xml_document document;
    if (!bytes || !document.load_buffer(bytes->data(), bytes->size())) return std::nullopt;
    const pugi::xml_node root = document.document_element();
    // The document parsed its own copy of the bytes, so its attributes can still be read after
    // these are moved out.
    SpriteArt art{.source = std::move(*bytes),
                  .size = {root.attribute("width").as_float(), root.attribute("height").as_float()},
                  .ink = Color::Parse(root.attribute("data-ink").value())};
    if (!(art.size.x > 0 && art.size.y > 0)) return std::nullopt;
    if (Insets slice; ParseValue(root.attribute("data-slice").value(), slice)) art.slice = slice;
    return art;
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
    for (const std::string& file : Resources().Files().List()) {
        if (!file.starts_with("sprites/") || !file.ends_with(".svg")) continue;
        // Files of the same name in two folders share one entry, and the one listed last wins.
        m_entries[std::filesystem::path(file).stem()].file = file;
    }
}

const SpriteArt* SpriteLibrary::Find(std::string_view name) {
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.art) entry.art = Read(entry.file);
    return entry.art ? &*entry.art : nullptr;
}
