/*
 * Parses YAML text into a node tree and walks it once to fill a ConfigGraphData. Sequences go
 * through List, which appends an element and lets a callback fill it; mappings go through Object,
 * which offers each key to a callback. The bool a field reader returns means that the key is
 * known, not that the value is good: false becomes an unknown-key error, while a bad value throws
 * by itself. All readers add to one shared count that limits the size of the walk.
 */
#include "Scripts/ConfigGraph/ConfigGraphReader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <yaml-cpp/yaml.h>

namespace Geartide::ConfigGraph {

namespace {

using namespace Data;

// The mark gives the exception the line and column of the node at fault.
YAML::Exception Error(const YAML::Node& at, const std::string& message) { return YAML::Exception(at.Mark(), message); }

// Each field is read by a member here named after the class it fills; an unknown key fails the
// read, as it would in a generated reader of these classes.
class Reader {
public:
    ConfigGraphData Graph(const YAML::Node& root) {
        ConfigGraphData graph;
        Object(root, "ConfigGraphData", [&](const std::string& key, const YAML::Node& value) {
            if (key == "InitialNodes") return List(value, graph.InitialNodes, [&](const YAML::Node& n, BaseNodeData& out) {
                // A plain node has only the shared fields, so every other key is refused.
                NodeFields(n, "BaseNodeData", out, [](const std::string&, const YAML::Node&) { return false; });
            });
            if (key == "BoxNodes") return List(value, graph.BoxNodes, [&](const YAML::Node& n, BoxNodeData& out) {
                ObjectNode(n, out, "BoxNodeData", "ContentId", &BoxNodeData::ContentId);
            });
            if (key == "MarkerNodes") return List(value, graph.MarkerNodes, [&](const YAML::Node& n, MarkerNodeData& out) {
                ObjectNode(n, out, "MarkerNodeData", "MarkerId", &MarkerNodeData::MarkerId);
            });
            if (key == "RoomNodes") return List(value, graph.RoomNodes, [&](const YAML::Node& n, RoomData& out) {
                ObjectNode(n, out, "RoomData", "ContentId", &RoomData::ContentId);
            });
            if (key == "LevelUpNodes") return List(value, graph.LevelUpNodes, [&](const YAML::Node& n, LevelUpNodeData& out) {
                NodeFields(n, "LevelUpNodeData", out, [&](const std::string& k, const YAML::Node& v) {
                    if (k == "Level") return Int(v, out.Level);
                    return false;
                });
            });
            if (key == "Groups") return List(value, graph.Groups, [&](const YAML::Node& n, GroupData& out) { Group(n, out); });
            return false;
        });
        return graph;
    }

private:
    void Count(const YAML::Node& node) {
        // The old count is compared, so exactly MaxValues values pass and the next one throws.
        // Mapping keys are not counted, only values.
        if (_values++ == ConfigGraphReader::MaxValues)
            throw Error(node, "the graph expands past " + std::to_string(ConfigGraphReader::MaxValues) + " values");
    }

    // A mapping, each of its keys handed to field, which answers false for a key of no field.
    template <class Field>
    void Object(const YAML::Node& node, const char* type, Field&& field) {
        Count(node);
        // Null leaves the target untouched. The targets are freshly made, so they keep their
        // defaults.
        if (node.IsNull()) return;
        if (!node.IsMap()) throw Error(node, std::string("expected a mapping for ") + type);
        for (const auto& entry : node) {
            const YAML::Node& key = entry.first;
            if (!key.IsScalar()) throw Error(key, std::string("expected a scalar key in ") + type);
            // The field callback does the reading as well as the matching, so the value has
            // already been stored when it returns true.
            if (!field(key.Scalar(), entry.second))
                throw Error(key, "Property '" + key.Scalar() + "' not found on type '" + type + "'.");
        }
    }

    // A sequence, each element read into a new last item.
    template <class T, class Element>
    bool List(const YAML::Node& node, std::vector<T>& out, Element&& element) {
        // Clearing first means that reading the same field again replaces the list instead of
        // extending it.
        out.clear();
        Count(node);
        if (node.IsNull()) return true;
        if (!node.IsSequence()) throw Error(node, "expected a sequence");
        // The element is filled in place through the reference from emplace_back, so a callback
        // must not append to this same list. Its own return value is ignored.
        for (const YAML::Node& item : node) element(item, out.emplace_back());
        return true;
    }

    // The reader of a node kind that names a station object by an id and a level.
    template <class T>
    void ObjectNode(const YAML::Node& node, T& out, const char* type, const char* idKey, std::string T::*id) {
        // The key and the member pointer arrive as a pair, which lets boxes and rooms store
        // ContentId and markers MarkerId through the same code.
        NodeFields(node, type, out, [&](const std::string& key, const YAML::Node& value) {
            if (key == idKey) return String(value, out.*id);
            if (key == "Level") return Int(value, out.Level);
            return false;
        });
    }

    template <class Own>
    void NodeFields(const YAML::Node& node, const char* type, BaseNodeData& out, Own&& own) {
        // The shared keys are tried first, so own sees only the rest and cannot redefine ID,
        // Position or Ports.
        Object(node, type, [&](const std::string& key, const YAML::Node& value) {
            if (key == "ID") return String(value, out.ID);
            if (key == "Position") return Vector(value, out.Position);
            if (key == "Ports") return Ports(value, out.Ports);
            return own(key, value);
        });
    }

    bool Ports(const YAML::Node& node, Brannock::SerializedDictionary<std::string, PortData>& out) {
        out.Clear();
        Count(node);
        if (node.IsNull()) return true;
        if (!node.IsMap()) throw Error(node, "expected a mapping of ports");
        for (const auto& entry : node) {
            const YAML::Node& key = entry.first;
            if (!key.IsScalar()) throw Error(key, "expected a port id");
            PortData port;
            // The dictionary is keyed by the mapping key; the port's ID field is read separately
            // and the two are not compared. A null port is added with no ID and no links.
            Object(entry.second, "PortData", [&](const std::string& k, const YAML::Node& v) {
                if (k == "ID") return String(v, port.ID);
                if (k == "Links") return List(v, port.Links, [&](const YAML::Node& n, EdgeData& edge) { Edge(n, edge); });
                return false;
            });
            // std::invalid_argument is not a std::runtime_error, so a refused key is rethrown as a
            // YAML::Exception. Callers then have one error type to catch, with the key's position.
            try {
                out.Add(key.Scalar(), std::move(port));
            } catch (const std::invalid_argument& e) {
                throw Error(key, e.what());
            }
        }
        return true;
    }

    void Edge(const YAML::Node& node, EdgeData& out) {
        Object(node, "EdgeData", [&](const std::string& key, const YAML::Node& value) {
            if (key == "NodeId") return String(value, out.NodeId);
            if (key == "PortId") return String(value, out.PortId);
            return false;
        });
    }

    void Group(const YAML::Node& node, GroupData& out) {
        Object(node, "GroupData", [&](const std::string& key, const YAML::Node& value) {
            if (key == "Name") return String(value, out.Name);
            if (key == "Position") return Vector(value, out.Position);
            if (key == "NodeIds") {
                out.NodeIds.Clear();
                // List fills vectors, so the ids are gathered in one and then moved over to the
                // set, where repeated ids collapse into one.
                std::vector<std::string> ids;
                List(value, ids, [&](const YAML::Node& n, std::string& id) { String(n, id); });
                for (const std::string& id : ids) out.NodeIds.Add(id);
                return true;
            }
            return false;
        });
    }

    bool Vector(const YAML::Node& node, glm::vec2& out) {
        // Object throws on failure, so getting past it is success. A missing X or Y leaves that
        // component as it was.
        Object(node, "Vector2", [&](const std::string& key, const YAML::Node& value) {
            if (key == "X") return Float(value, out.x);
            if (key == "Y") return Float(value, out.y);
            return false;
        });
        return true;
    }

    const std::string& Scalar(const YAML::Node& node) {
        Count(node);
        // A null node is not a scalar in yaml-cpp and is refused here, which is why String deals
        // with null before calling.
        if (!node.IsScalar()) throw Error(node, "expected a scalar");
        return node.Scalar();
    }

    bool String(const YAML::Node& node, std::string& out) {
        if (node.IsNull()) {
            // This path skips Scalar, so it counts the value itself; each string is thus counted
            // once either way.
            Count(node);
            out.clear();
            return true;
        }
        out = Scalar(node);
        return true;
    }

    bool Int(const YAML::Node& node, int32_t& out) {
        const std::string& text = Scalar(node);
        const char* begin = text.data();
        const char* end = begin + text.size();
        // from_chars accepts no leading plus, so it is stepped over: +7 reads as 7.
        if (begin != end && *begin == '+') ++begin;
        int32_t value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        // The whole text must be used up: 12x stops at the x and throws, and 2147483648 throws as
        // out of range. The target is written only after this check.
        if (error != std::errc() || stop != end || begin == end)
            throw Error(node, "'" + text + "' is not a 32-bit integer");
        out = value;
        return true;
    }

    bool Float(const YAML::Node& node, float& out) {
        const std::string& text = Scalar(node);
        const char* begin = text.data();
        const char* end = begin + text.size();
        bool negative = false;
        // The sign is taken off by hand so that it also applies to the infinity spellings, which
        // from_chars does not know.
        if (begin != end && (*begin == '+' || *begin == '-')) negative = *begin++ == '-';
        // from_chars would accept a minus of its own, so without this check --1 would read as 1.
        if (begin != end && (*begin == '+' || *begin == '-')) throw Error(node, "'" + text + "' is not a number");
        const std::string_view rest(begin, static_cast<std::size_t>(end - begin));
        if (rest == ".inf" || rest == ".Inf" || rest == ".INF") {
            out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            return true;
        }
        // A NaN with a minus is not matched here; it falls through to from_chars, which stops at
        // the dot, and throws.
        if (!negative && (rest == ".nan" || rest == ".NaN" || rest == ".NAN")) {
            out = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        float value = 0;
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || stop != end || begin == end)
            throw Error(node, "'" + text + "' is not a number");
        // For -1.5, from_chars has read 1.5 and the sign is put back here. A value too large for a
        // float, such as 1e50, has already thrown.
        out = negative ? -value : value;
        return true;
    }

    // Runs over the entire walk and is never reset, so a Reader serves one graph.
    std::size_t _values = 0;
};

}  // namespace

ConfigGraphData ConfigGraphReader::Read(std::string_view yaml) {
    // Aliases share nodes in the parsed tree, so the tree stays small; the expansion happens in
    // the walk, where it is counted. Empty text loads as a null node, which Object accepts,
    // leaving the graph empty.
    const YAML::Node root = YAML::Load(std::string(yaml));
    return Reader().Graph(root);
}

}  // namespace Geartide::ConfigGraph
