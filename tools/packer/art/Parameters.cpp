/*
 * Reads the elements below an XML file's root into name and value pairs, and converts the values
 * on request. Failed lookups and conversions end in Reject, which throws with the origin that Read
 * noted.
 */
#include "tools/packer/art/Parameters.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

#include "base/files/Files.h"

namespace packer {

std::vector<Parameters> Parameters::Read(const std::filesystem::path& file) {
    // An unreadable file becomes empty text, which the parser refuses for want of a root element.
    const std::string text = ReadTextFile(file).value_or("");
    const auto origin = [&](ptrdiff_t offset) {
        // Clamped because the parser can report an offset of -1 when it knows none.
        const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
        return file.string() + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
    };

    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) throw std::runtime_error(origin(result.offset) + ": " + result.description());

    std::vector<Parameters> elements;
    for (const pugi::xml_node node : document.document_element()) {
        Parameters& element = elements.emplace_back();
        element.m_origin = origin(node.offset_debug());
        for (const pugi::xml_attribute attribute : node.attributes())
            element.m_values[attribute.name()] = attribute.value();
    }
    return elements;
}

const std::string& Parameters::Text(const std::string& name) const {
    if (!Has(name)) Reject(name);
    return m_values.at(name);
}

std::vector<float> Parameters::Numbers(const std::string& name, size_t atLeast) const {
    std::istringstream words(Text(name));
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // Stopping before the end means a word that is no number, as in "0.3 x".
    if (!words.eof() || numbers.size() < atLeast) Reject(name);
    return numbers;
}

Vec3 Parameters::Colour(const std::string& name, size_t index) const {
    std::istringstream words(Text(name));
    std::string word;
    for (size_t i = 0; i <= index; ++i) {
        if (!(words >> word)) Reject(name);
    }
    unsigned rgb = 0;
    const char* end = word.data() + word.size();
    // Exactly "#" and six hex digits pass: "#17A2B8" gives 23, 162 and 184, each divided by 255.
    // Comparing the end pointer rejects a word that is hex only at its start.
    if (word.size() != 7 || word[0] != '#' || std::from_chars(word.data() + 1, end, rgb, 16).ptr != end) Reject(name);
    return Vec3(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF) / 255.f;
}

uint64_t Parameters::Seed() const {
    uint64_t seed = 0;
    // Depends on the order of letters and wraps at 64 bits: "ab" gives 97 * 131 + 98 = 12805.
    // Another factor would change the random details of generated art.
    for (const unsigned char letter : Text("id")) seed = seed * 131 + letter;
    return seed;
}

void Parameters::Reject(const std::string& name) const {
    throw std::runtime_error(m_origin + ": \"" + name + "\" is missing or wrong");
}

}  // namespace packer
