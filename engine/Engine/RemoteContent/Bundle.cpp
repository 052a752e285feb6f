/*
 * Turns bundle text into a read-only table of assets by id. Read loads a file under a size cap and
 * hands the text to Parse, which checks the header members and the asset table before it builds
 * the bundle. Write goes the other way and lays out the same three members that Parse looks for.
 */
#include "Engine/RemoteContent/Bundle.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "Engine/Core/FileRead.h"
#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/JsonText.h"

namespace Engine::RemoteContent {

std::shared_ptr<const Bundle> Bundle::Parse(std::string_view text, const std::string& expectedName) {
    const std::string where = "The bundle '" + expectedName + "'";
    nlohmann::json doc = ParseJson(text, where);
    if (!doc.is_object()) throw std::runtime_error(where + " must be a JSON object.");
    auto name = doc.find("bundle");
    if (name == doc.end() || !name->is_string()) throw std::runtime_error(where + " has no \"bundle\" name.");
    if (name->get<std::string>() != expectedName)
        throw std::runtime_error(where + " holds the bundle '" + name->get<std::string>() + "' instead.");
    auto version = doc.find("formatVersion");
    // The comparison is between optionals, so an empty answer from Fit is refused just like a
    // wrong number.
    if (version == doc.end() || !version->is_number_integer() ||
        JsonNumber::Fit<int>(*version) != std::optional<int>(FormatVersion))
        throw std::runtime_error(where + " has an unknown \"formatVersion\" (expected " +
                                 std::to_string(FormatVersion) + ").");
    auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_object()) throw std::runtime_error(where + " has no \"assets\" object.");
    auto bundle = std::make_shared<Bundle>();
    bundle->_name = expectedName;
    // The values are moved out of the local document, which spares a deep copy of each asset tree.
    for (auto it = assets->begin(); it != assets->end(); ++it) bundle->_assets.emplace(it.key(), std::move(it.value()));
    return bundle;
}

std::shared_ptr<const Bundle> Bundle::Read(const std::filesystem::path& file, const std::string& expectedName,
                                           std::int64_t maxBytes) {
    std::string text;
    try {
        // A negative limit becomes 0 before the cast; cast directly, -1 would turn into the
        // largest size and lift the cap.
        text = ReadWholeFile(file, static_cast<std::size_t>(std::max<std::int64_t>(0, maxBytes)));
    } catch (const FileTooLargeError& e) {
        throw std::runtime_error(e.Describe("The bundle '" + expectedName + "'", "bytes its catalog entry declares"));
    } catch (const std::system_error&) {
        throw std::runtime_error("The bundle '" + expectedName + "' cannot be read from " + file.string() + ".");
    }
    return Parse(text, expectedName);
}

const nlohmann::json* Bundle::Find(const std::string& id) const {
    auto it = _assets.find(id);
    // The pointer leads into the bundle's own map, so it is good only while the caller keeps the
    // bundle alive.
    return it == _assets.end() ? nullptr : &it->second;
}

std::string Bundle::Write(const std::string& name, const nlohmann::json& assets) {
    nlohmann::json doc = nlohmann::json::object();
    doc["bundle"] = name;
    doc["formatVersion"] = FormatVersion;
    doc["assets"] = assets;
    return doc.dump();
}

}  // namespace Engine::RemoteContent
