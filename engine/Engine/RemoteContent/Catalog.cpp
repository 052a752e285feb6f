/*
 * Builds the catalog from its JSON document and stops at the first wrong entry with an error that
 * names its place. Bundles are read first into a working table, because each asset then looks up
 * its bundle there and collects that bundle's dependencies, direct and indirect, into its own
 * location. The finished asset locations go to the locator, while the bundle locations stay in the
 * catalog for lookup by name. Both use the same location objects, so a bundle can be recognised by
 * its pointer.
 */
#include "Engine/RemoteContent/Catalog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"
#include "Engine/Core/JsonText.h"

namespace Engine::RemoteContent {
namespace {
// A missing key and a null count as the same thing: an error when required, otherwise an empty
// text. A required text that is present but empty passes, which is why FromJson tests names and
// addresses for emptiness itself.
std::string Text(const nlohmann::json& entry, const char* key, const std::string& where, bool required) {
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) {
        if (required) throw std::runtime_error(where + ": \"" + key + "\" is missing.");
        return {};
    }
    if (!it->is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be a text.");
    return it->get<std::string>();
}

// An absent or null list is an empty one, but a single item that is not a text fails the whole
// list instead of being skipped.
std::vector<std::string> Texts(const nlohmann::json& entry, const char* key, const std::string& where) {
    std::vector<std::string> out;
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return out;
    if (!it->is_array()) throw std::runtime_error(where + ": \"" + key + "\" must be an array of texts.");
    for (const auto& v : *it) {
        if (!v.is_string()) throw std::runtime_error(where + ": \"" + key + "\" must be an array of texts.");
        out.push_back(v.get<std::string>());
    }
    return out;
}

// Takes digits in either case and no dashes or braces. The cast matters because isxdigit is
// undefined for negative char values.
bool IsGuid(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
}  // namespace

// With separators and a leading dot refused, a name stays a single path component: "core.bundle"
// passes, while "../core" and "a/b" do not.
bool Catalog::IsSafeFileName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    for (char c : name) {
        bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<const Catalog> Catalog::FromJson(const nlohmann::json& doc, const std::string& source) {
    if (!doc.is_object()) throw std::runtime_error(source + ": the catalog must be a JSON object.");
    auto catalog = std::make_shared<Catalog>();
    std::string locatorId = Text(doc, "locatorId", source, false);
    catalog->_locator = std::make_shared<ResourceLocator>(locatorId.empty() ? "Catalog" : locatorId);
    catalog->_remoteBaseUrl = Text(doc, "remoteBaseUrl", source, false);

    // Bundles first, in file order; a bundle's dependencies must come before it.
    struct BundleEntry {
        ResourceLocationPtr location;
        std::vector<std::string> dependencies;
    };
    // Keeps the dependency names beside each location. They are needed only to work out the
    // assets' dependencies below and are dropped when the function returns.
    std::unordered_map<std::string, BundleEntry> bundles;
    if (auto list = doc.find("bundles"); list != doc.end()) {
        if (!list->is_array()) throw std::runtime_error(source + ": \"bundles\" must be an array.");
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto& entry = (*list)[i];
            std::string where = source + ", bundles[" + std::to_string(i) + "]";
            if (!entry.is_object()) throw std::runtime_error(where + ": a bundle must be an object.");
            std::string name = Text(entry, "name", where, true);
            if (name.empty()) throw std::runtime_error(where + ": \"name\" is empty.");
            if (bundles.count(name)) throw std::runtime_error(where + ": the bundle '" + name + "' is listed twice.");
            ResourceLocation::BundleFacts facts;
            facts.fileName = Text(entry, "file", where, true);
            if (!IsSafeFileName(facts.fileName))
                throw std::runtime_error(where +
                                         ": \"file\" must be a plain file name (letters, digits, '.', '_', "
                                         "'-'), not '" +
                                         facts.fileName + "'.");
            auto size = entry.find("size");
            std::optional<int64_t> bytes;
            if (size != entry.end() && size->is_number_integer()) bytes = JsonNumber::Fit<int64_t>(*size);
            // Bytes stays empty when the size is absent, is no integer (such as 12.5 or "12") or
            // does not fit 64 bits, so one test covers these cases and negative counts.
            if (!bytes || *bytes < 0) throw std::runtime_error(where + ": \"size\" must be the file's byte count.");
            facts.size = *bytes;
            if (auto remote = entry.find("remote"); remote != entry.end()) {
                if (!remote->is_boolean()) throw std::runtime_error(where + ": \"remote\" must be true or false.");
                facts.remote = remote->get<bool>();
            }
            std::vector<std::string> deps = Texts(entry, "dependencies", where);
            // The bundle itself is not in the table yet, so it cannot name itself, and no cycle
            // can form. The walk over dependencies further down relies on this to end, and on each
            // name being present.
            for (const auto& dep : deps)
                if (!bundles.count(dep))
                    throw std::runtime_error(where + ": the dependency '" + dep +
                                             "' is not a bundle listed before it.");
            BundleEntry made{ResourceLocation::MakeBundle(name, facts), deps};
            // The location is copied into the catalog before the next line moves the entry away;
            // the two lines cannot be swapped.
            catalog->_bundles.emplace(name, made.location);
            bundles.emplace(name, std::move(made));
        }
    }

    auto list = doc.find("assets");
    // Both lists are optional. A catalog without assets is complete here, and one without bundles
    // fails at its first asset, whose bundle is unknown.
    if (list == doc.end()) return catalog;
    if (!list->is_array()) throw std::runtime_error(source + ": \"assets\" must be an array.");
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& entry = (*list)[i];
        std::string where = source + ", assets[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw std::runtime_error(where + ": an asset must be an object.");
        std::string address = Text(entry, "address", where, true);
        if (address.empty()) throw std::runtime_error(where + ": \"address\" is empty.");
        std::string typeName = Text(entry, "type", where, true);
        auto kind = ParseKind(typeName);
        // Bundle is a kind that ParseKind may know, but bundles are declared in their own list and
        // are refused as assets.
        if (!kind || *kind == AssetKind::Bundle)
            throw std::runtime_error(where + ": unknown asset type '" + typeName + "'.");
        std::string bundleName = Text(entry, "bundle", where, true);
        auto bundle = bundles.find(bundleName);
        if (bundle == bundles.end()) throw std::runtime_error(where + ": unknown bundle '" + bundleName + "'.");
        std::string id = Text(entry, "id", where, false);
        if (id.empty()) id = address;
        std::string guid = Text(entry, "guid", where, false);
        if (!guid.empty() && !IsGuid(guid))
            throw std::runtime_error(where + ": \"guid\" must be 32 hexadecimal digits.");

        // The asset's own bundle, then what that bundle needs, each once.
        std::vector<ResourceLocationPtr> deps{bundle->second.location};
        // Breadth first: if "main" needs "a" and "b", and both need "shared", the queue runs a, b,
        // shared, shared. The second "shared" is skipped, and the result is main, a, b, shared.
        std::vector<std::string> pending = bundle->second.dependencies;
        while (!pending.empty()) {
            std::string next = pending.front();
            pending.erase(pending.begin());
            const auto& dep = bundles.at(next);
            // Comparing pointers is enough, since each bundle name has exactly one location
            // object.
            if (std::find(deps.begin(), deps.end(), dep.location) != deps.end()) continue;
            deps.push_back(dep.location);
            pending.insert(pending.end(), dep.dependencies.begin(), dep.dependencies.end());
        }
        catalog->_locator->Add(
            ResourceLocation::MakeAsset(address, id, *kind, guid, Texts(entry, "labels", where), std::move(deps)));
    }
    return catalog;
}

std::shared_ptr<const Catalog> Catalog::Read(const std::filesystem::path& file) {
    std::error_code ec;
    // With an error code, exists answers false instead of throwing, so a path that cannot be
    // examined is reported as missing too.
    if (!std::filesystem::exists(file, ec))
        throw std::runtime_error("The content catalog " + file.string() + " does not exist.");
    return FromJson(ReadJsonFile(file, "The content catalog " + file.string()), file.string());
}

ResourceLocationPtr Catalog::FindBundle(const std::string& name) const {
    auto it = _bundles.find(name);
    return it == _bundles.end() ? nullptr : it->second;
}

}  // namespace Engine::RemoteContent
